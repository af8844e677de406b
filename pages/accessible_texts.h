#pragma once

#include <QString>
#include <string_view>

#include "devices/common/page_layout.h"

// What assistive technology reads out for the parts of an instrument page,
// in the host language.

// A key by its caption, or by the function key that presses it where it
// has none ("Key F3"); a knob part by its knob and what it does ("Knob 1,
// turn left").
QString KeyAccessibleName(const PageKey& key);

// The LCD as a picture named after its instrument ("Voltaro screen").
QString LcdAccessibleName(std::string_view instrument);

// The screen `shown` (a ShownScreen() value) of that instrument in words
// ("Digital screen", "Settings menu"); empty when nothing is shown yet or
// the number names no screen.
QString LcdScreenDescription(std::string_view instrument, int shown);
