#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A key code by its name without KEY_ ("FUN2", "KNOB2_RIGHT"), case as
// written in runtime/key_codes.h; nullopt for a name no key has.
std::optional<std::uint8_t> KeyCodeNamed(std::string_view name);
// The name of a code, or its number for a code without one.
std::string KeyCodeName(std::uint8_t code);
// "FUN1, FUN1_LONG, ..." for messages.
std::string KeyCodeNames();
