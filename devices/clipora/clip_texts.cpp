/*
 * Passes an id and the clip's own table to the shared text lookup.
 */
#include "devices/clipora/clip_texts.h"

#include "devices/common/paired_text.h"

namespace clipora {

const char* ClipText(int id) { return kit::PairedText(clipora_texts::kTexts, id); }

}  // namespace clipora
