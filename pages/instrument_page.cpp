/*
 * Builds the page for an instrument in three steps: it looks the render name up in a small table
 * of factories, falls back to a plain CDevicePage on the instrument's layout, and then adds the
 * simulation panel. Arriving frames drive the panel's refresh.
 */
#include "pages/instrument_page.h"

#include <string_view>

#include "pages/dialog_calidor.h"
#include "pages/dialog_corvane.h"
#include "pages/dialog_shuntex.h"
#include "pages/dialog_voltaro.h"
#include "pages/simulation_panel.h"

namespace {

template <typename Page>
CDevicePage* Make(const DeviceProfile& profile, QWidget* parent) {
  // The page constructors take the parent first, the table's functions the profile first.
  return new Page(parent, profile);
}

// The pages with controls of their own: radio buttons, bench commands, the
// station's events.
struct OwnPage {
  std::string_view render_name;
  CDevicePage* (*make)(const DeviceProfile& profile, QWidget* parent);
};
constexpr OwnPage kOwnPages[] = {
    {"voltaro", Make<CDialogVoltaro>},
    {"shuntex", Make<CDialogShuntex>},
    {"corvane", Make<CDialogCorvane>},
    {"calidor", Make<CDialogCalidor>},
};

}  // namespace

CDevicePage* MakeInstrumentPage(const Instrument& instrument, const DeviceProfile& profile, QWidget* parent) {
  CDevicePage* page = nullptr;
  for (const OwnPage& own : kOwnPages) {
    // Compares text, not pointers. The loop runs on after a match, so each name may stand in the
    // table just once, or a second page would be made.
    if (own.render_name == instrument.render_name) page = own.make(profile, parent);
  }
  if (page == nullptr) page = new CDevicePage(instrument.page_layout(), profile, parent);
  CSimulationPanel* panel = AddSimulationPanel(instrument, page);
  QObject::connect(page, &CDevicePage::FrameArrived, panel, &CSimulationPanel::RefreshIfDue);
  return page;
}
