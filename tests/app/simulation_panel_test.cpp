#include "pages/simulation_panel.h"

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <memory>

#include "devices/registry.h"
#include "devices/solvane/solvane_profile.h"
#include "pages/instrument_page.h"
#include "pages/reading_control.h"
#include "platform/beeper.h"
#include "platform/doubles/recording_beeper.h"
#include "qt_app.h"
#include "runtime/sim_holds.h"
#include "runtime/sim_readings.h"
#include "runtime/sim_ticker.h"
#include "runtime/sim_time.h"
#include "test_devices.h"

namespace {

// The soldering station's page with the simulation running in real time,
// driven through its panel by keys and clicks.
class SimulationPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApp();
    InstallBeeper(&beeper_);
    page_.reset(MakeInstrumentPage(solvane::kInstrument, SolvaneProfile(), nullptr));
    page_->ShowInFrame(QRect(0, 0, 938, 576));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page_.get()));
    ASSERT_EVENTUALLY(!page_->LcdPicture().isNull());
    panel_ = page_->findChild<CSimulationPanel*>();
    ASSERT_NE(panel_, nullptr);
  }
  void TearDown() override {
    page_.reset();
    ticker_.Stop();
    ActiveSimTime().SetPaused(false);
    ActiveSimTime().SetSpeedTenths(10);
    SimReleaseAll();
    InstallBeeper(nullptr);
  }

  CReadingControl* Reading(const char* english) {
    for (CReadingControl* reading : panel_->readings()) {
      if (reading->slider()->accessibleName() == english) return reading;
    }
    ADD_FAILURE() << english;
    return nullptr;
  }
  // The channel 1 temperature as the standard screen shows it.
  QImage TemperatureOnLcd() { return page_->LcdPicture().copy(196, 82, 88, 34); }
  // Until the simulation has run on by at least `ms`, so the screens have refreshed.
  void SimulatedWait(std::uint32_t ms) {
    const std::uint32_t until = SimReadings.sim_ms + ms;
    ASSERT_EVENTUALLY(SimReadings.sim_ms >= until);
    QTest::qWait(50);  // one more frame presented
  }

  RecordingBeeper beeper_;
  SimTicker ticker_;
  std::unique_ptr<CDevicePage> page_;
  CSimulationPanel* panel_ = nullptr;
};

TEST_F(SimulationPanelTest, ASliderHoldsItsReadingOnTheLcdAndFollowGivesItBack) {
  CReadingControl* iron = Reading("Iron 1 temperature");
  ASSERT_NE(iron, nullptr);
  EXPECT_TRUE(iron->follow()->isChecked());
  iron->slider()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(iron->slider(), Qt::Key_Home);
  EXPECT_FALSE(iron->follow()->isChecked());
  EXPECT_EQ(iron->spin_box()->value(), 0);
  SimulatedWait(600);
  EXPECT_EQ(SimReadings.iron_temp, 0);
  const QImage at_zero = TemperatureOnLcd();

  QTest::keyClick(iron->slider(), Qt::Key_End);
  EXPECT_EQ(iron->spin_box()->value(), 500);
  ASSERT_EVENTUALLY(TemperatureOnLcd() != at_zero);
  EXPECT_EQ(SimReadings.iron_temp, 500);
  EXPECT_EQ(SimReadings.iron_history[0], 500);

  // A value typed beyond the range is its nearest end.
  iron->spin_box()->setFocus(Qt::TabFocusReason);
  iron->spin_box()->selectAll();
  QTest::keyClicks(iron->spin_box(), "9999");
  QTest::keyClick(iron->spin_box(), Qt::Key_Return);
  EXPECT_EQ(iron->spin_box()->value(), 500);

  QTest::mouseClick(iron->follow(), Qt::LeftButton, {}, QPoint(4, iron->follow()->height() / 2));
  EXPECT_TRUE(iron->follow()->isChecked());
  EXPECT_FALSE(SimIsHeld(SimReadings.iron_temp));
  SimulatedWait(600);
  EXPECT_NE(SimReadings.iron_temp, 500);
}

TEST_F(SimulationPanelTest, PauseStopsTheClockAndAStepRunsOneTenth) {
  QTest::mouseClick(panel_->pause_button(), Qt::LeftButton);
  ASSERT_TRUE(ActiveSimTime().Paused());
  QTest::qWait(60);  // a tick already running ends
  const std::uint32_t paused_at = SimReadings.sim_ms;
  const QImage lcd = page_->LcdPicture();
  QTest::qWait(300);  // proving a stop takes time to pass
  EXPECT_EQ(SimReadings.sim_ms, paused_at);
  EXPECT_EQ(page_->LcdPicture(), lcd);

  QTest::mouseClick(panel_->step_button(), Qt::LeftButton);
  ASSERT_EVENTUALLY(SimReadings.sim_ms == paused_at + 100);

  QTest::mouseClick(panel_->pause_button(), Qt::LeftButton);
  EXPECT_FALSE(ActiveSimTime().Paused());
  ASSERT_EVENTUALLY(SimReadings.sim_ms > paused_at + 100);
}

TEST_F(SimulationPanelTest, EveryControlIsNamedAndTheSpeedsAreOffered) {
  for (QWidget* control : panel_->findChildren<QWidget*>()) {
    if ((control->focusPolicy() & Qt::TabFocus) == 0 || qobject_cast<QAbstractSpinBox*>(control->parentWidget())) {
      continue;
    }
    if (control->inherits("QScrollArea")) continue;
    EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
  }
  EXPECT_EQ(panel_->readings().size(), solvane::kInstrument.inputs().size());
  ASSERT_EQ(panel_->speed_box()->count(), 4);
  panel_->speed_box()->setCurrentIndex(3);
  EXPECT_EQ(ActiveSimTime().SpeedTenths(), 50);
  // Folded, only its title is left.
  QTest::mouseClick(panel_->fold_button(), Qt::LeftButton);
  EXPECT_FALSE(panel_->pause_button()->isVisible());
  QTest::mouseClick(panel_->fold_button(), Qt::LeftButton);
  EXPECT_TRUE(panel_->pause_button()->isVisible());
}

// The panel sits right of all the page paints and shows, close to it: over
// nothing of the page, and with no empty stretch before it.
TEST(SimulationPanelPlaceTest, RightOfWhatThePageShowsWithoutAGap) {
  TestApp();
  for (const Instrument* instrument : Instruments()) {
    const std::string name(instrument->render_name);
    const DeviceProfile quiet = QuietDevice(instrument->profile().lcd_width, instrument->profile().lcd_height);
    std::unique_ptr<CDevicePage> page(MakeInstrumentPage(*instrument, quiet, nullptr));
    page->ShowInFrame(QRect(0, 0, 938, 576));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    // What the supply's task hides as it starts on its only variant.
    if (name == "voltaro") page->SetControlsVisible(std::vector<int>{1070, 1071, 1072, 1073, 1054, 1074}, false);
    auto* panel = page->findChild<CSimulationPanel*>();
    ASSERT_NE(panel, nullptr) << name;
    const QRect place = panel->geometry();
    panel->hide();
    const QImage shot = page->grab().toImage();
    const QRgb background = page->background().rgb();
    auto painted_in = [&](int left, int right) {
      for (int y = 0; y < shot.height(); ++y) {
        for (int x = std::max(left, 0); x < right; ++x) {
          if (shot.pixel(x, y) != background) return true;
        }
      }
      return false;
    };
    EXPECT_FALSE(painted_in(place.left() - 4, place.right() + 1)) << name << ": the panel covers the page";
    EXPECT_TRUE(painted_in(place.left() - 40, place.left())) << name << ": a gap before the panel";
    page.reset();  // its task reads the profile until it has ended
  }
}

}  // namespace
