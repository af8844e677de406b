/*
 * Looks up a text by id in the Calidor's table.
 */
#include "devices/calidor/calidor_texts.h"

#include "devices/common/paired_text.h"

namespace calidor {

const char* CalidorText(int id) { return kit::PairedText(calidor_texts::kTexts, id); }

}  // namespace calidor
