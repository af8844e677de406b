// The registry is the one place the window and the renderer learn about the
// instruments: its entries must find each other and lay out sound pages.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "devices/registry.h"

namespace {

TEST(InstrumentRegistry, EveryInstrumentIsFoundByItsOwnNameAndNoOther) {
  std::set<std::string> names;
  for (const Instrument* instrument : Instruments()) {
    EXPECT_TRUE(names.insert(instrument->render_name).second) << instrument->render_name;
    EXPECT_EQ(FindInstrument(instrument->render_name), instrument);
  }
  EXPECT_EQ(FindInstrument("toaster"), nullptr);
  EXPECT_EQ(FindInstrument(""), nullptr);
}

TEST(InstrumentRegistry, NavigationButtonsAndPageControlsAreDistinct) {
  std::set<int> nav_controls;
  for (const Instrument* instrument : Instruments()) {
    EXPECT_TRUE(nav_controls.insert(instrument->nav.control_id).second) << instrument->render_name;
    std::set<int> controls;
    for (const PageKey& key : instrument->page_layout().keys) {
      EXPECT_TRUE(controls.insert(key.control_id).second) << instrument->render_name << " " << key.control_id;
    }
  }
}

// The LCD's frame is painted over the bezel's window: a window that does not
// hold the whole LCD would leave part of the screen on the page's background.
TEST(InstrumentRegistry, TheLcdLiesInsideItsBezelWindow) {
  for (const Instrument* instrument : Instruments()) {
    const PageLayout layout = instrument->page_layout();
    const DeviceProfile& profile = instrument->profile();
    const PageRect& window = layout.bezel.window;
    ASSERT_FALSE(window.Empty()) << instrument->render_name;
    EXPECT_LE(window.left, layout.lcd_origin.x) << instrument->render_name;
    EXPECT_LE(window.top, layout.lcd_origin.y) << instrument->render_name;
    EXPECT_GE(window.left + window.width, layout.lcd_origin.x + profile.lcd_width) << instrument->render_name;
    EXPECT_GE(window.top + window.height, layout.lcd_origin.y + profile.lcd_height) << instrument->render_name;
  }
}

}  // namespace
