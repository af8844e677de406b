#pragma once

#include <cstdint>

namespace kit {

// A reading as the number fonts print it, formatted by the graphics
// library's formatters; `unit` may be null.
struct NumberText {
  char text[24];
};
NumberText Milli3(std::uint32_t milli, const char* unit);
NumberText Milli4(std::uint32_t milli, const char* unit);
NumberText Hms(std::uint32_t seconds);

}  // namespace kit
