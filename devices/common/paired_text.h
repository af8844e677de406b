#pragma once

#include <span>

namespace kit {

// A text of an instrument's table of English and Chinese pairs (the
// generated kTexts), in the instrument's language: entry 2 * id for
// English, the one after it for Chinese. An id outside the table gives "".
const char* PairedText(std::span<const char* const> table, int id);

}  // namespace kit
