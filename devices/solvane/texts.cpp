/*
 * Finds a text by id in solvane_texts::kTexts through kit::PairedText.
 */
#include "devices/solvane/texts.h"

#include "devices/common/paired_text.h"

namespace solvane {

const char* Text(int id) { return kit::PairedText(solvane_texts::kTexts, id); }

}  // namespace solvane
