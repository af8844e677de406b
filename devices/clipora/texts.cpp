/*
 * Binds the shared paired-text lookup to this instrument's own table.
 */
#include "devices/clipora/texts.h"

#include "devices/common/paired_text.h"

namespace clipora {

const char* Text(int id) { return kit::PairedText(clipora_texts::kTexts, id); }

}  // namespace clipora
