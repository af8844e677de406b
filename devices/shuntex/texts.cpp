/*
 * Fetches the text for an id from kTexts through PairedText.
 */
#include "devices/shuntex/texts.h"

#include "devices/common/paired_text.h"

namespace shuntex {

const char* Text(int id) { return kit::PairedText(shuntex_texts::kTexts, id); }

}  // namespace shuntex
