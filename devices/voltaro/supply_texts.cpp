/*
 * Looks up a supply text by its id in the paired table.
 */
#include "devices/voltaro/supply_texts.h"

#include "devices/common/paired_text.h"

namespace voltaro {

const char* SupplyText(int id) { return kit::PairedText(voltaro_texts::kTexts, id); }

}  // namespace voltaro
