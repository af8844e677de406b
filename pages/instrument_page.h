#pragma once

#include "devices/common/instrument.h"
#include "pages/device_page.h"

class QWidget;

// The page of a registered instrument running `profile`: its own page class
// where it has controls besides keys and knobs, otherwise a plain device
// page on its layout.
CDevicePage* MakeInstrumentPage(const Instrument& instrument, const DeviceProfile& profile, QWidget* parent);
