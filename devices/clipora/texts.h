#pragma once

#include "gui_assets/clipora_texts.h"

namespace clipora {

using enum clipora_texts::TextId;

// The power clip's own texts (clipora.texts), in the instrument's language.
const char* Text(int id);

}  // namespace clipora
