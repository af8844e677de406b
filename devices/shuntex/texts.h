#pragma once

#include "gui_assets/shuntex_texts.h"

namespace shuntex {

using enum shuntex_texts::TextId;

// The short killer's own texts (shuntex.texts), in the instrument's language.
const char* Text(int id);

}  // namespace shuntex
