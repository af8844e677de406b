/*
 * Finds a station text by its id through kit::PairedText.
 */
#include "devices/solvane/station_texts.h"

#include "devices/common/paired_text.h"

namespace solvane {

const char* StationText(int id) { return kit::PairedText(solvane_texts::kTexts, id); }

}  // namespace solvane
