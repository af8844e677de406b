#pragma once

#include <functional>

#include "devices/common/instrument.h"
#include "pages/device_page.h"
#include "pages/instrument_page.h"
#include "runtime/device_task.h"

// How a test makes the page of an instrument: its own page class, or the
// plain device page on its layout.
using PageFactory = std::function<CDevicePage*(const DeviceProfile&)>;

template <typename Page>
PageFactory Factory() {
  return [](const DeviceProfile& profile) { return new Page(nullptr, profile); };
}

inline PageFactory PlainPage(const Instrument& instrument) {
  return [&instrument](const DeviceProfile& profile) { return MakeInstrumentPage(instrument, profile, nullptr); };
}
