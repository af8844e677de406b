/*
 * Fetches one of the supply's texts by its position in kTexts.
 */
#include "devices/voltaro/texts.h"

#include "devices/common/paired_text.h"

namespace voltaro {

const char* Text(int id) { return kit::PairedText(voltaro_texts::kTexts, id); }

}  // namespace voltaro
