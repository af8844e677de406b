/*
 * Passes an id and the station's own table to the shared text lookup.
 */
#include "devices/calidor/texts.h"

#include "devices/common/paired_text.h"

namespace calidor {

const char* Text(int id) { return kit::PairedText(calidor_texts::kTexts, id); }

}  // namespace calidor
