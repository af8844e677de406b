#pragma once

#include "gui_assets/voltaro_texts.h"

namespace voltaro {

using enum voltaro_texts::TextId;

// The power supply's own texts (voltaro.texts), in the instrument's language.
const char* Text(int id);

}  // namespace voltaro
