#pragma once

#include <span>
#include <string>
#include <string_view>

#include "devices/common/instrument.h"

// Every instrument, in the order of the main window's navigation column.
std::span<const Instrument* const> Instruments();

// Nullptr for a name no instrument has.
const Instrument* FindInstrument(std::string_view render_name);

// "voltaro, shuntex, ..." for messages.
std::string InstrumentNames();
