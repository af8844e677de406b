#pragma once

#include "gui_assets/calidor_texts.h"

namespace calidor {

using enum calidor_texts::TextId;

// The hot-air station's own texts (calidor.texts), in the instrument's language.
const char* Text(int id);

}  // namespace calidor
