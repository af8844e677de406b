#pragma once

#include "pages/device_page.h"
#include "pages/knob_keys.h"

// The small instruments with one knob right of the LCD: the face posts the
// first function key's codes, the arcs the third's and fourth's clicks.
DevicePageLayout SingleKnobLayout(int template_number, KnobControls ids);
