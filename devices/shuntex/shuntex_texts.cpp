/*
 * Looks a Shuntex text up by its id through PairedText.
 */
#include "devices/shuntex/shuntex_texts.h"

#include "devices/common/paired_text.h"

namespace shuntex {

const char* ShuntexText(int id) { return kit::PairedText(shuntex_texts::kTexts, id); }

}  // namespace shuntex
