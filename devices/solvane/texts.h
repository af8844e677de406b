#pragma once

#include "gui_assets/solvane_texts.h"

namespace solvane {

using enum solvane_texts::TextId;

// The station's own texts (solvane.texts), in the instrument's language.
const char* Text(int id);

}  // namespace solvane
