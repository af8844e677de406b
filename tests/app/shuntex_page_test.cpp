// The short killer on its own page: the knob's arcs, its face, its hold and
// the mouse wheel reach the running instrument.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QWheelEvent>
#include <chrono>
#include <memory>
#include <thread>

#include "pages/dialog_shuntex.h"
#include "pages/tra_button.h"
#include "platform/beeper.h"
#include "qt_app.h"
#include "runtime/device_status.h"
#include "runtime/records_reset.h"
#include "runtime/rgb565.h"
#include "support/recording_host.h"

namespace {

// Takes as long as a real buzzer, so a long press meets the task busy.
class SleepingBeeper final : public Beeper {
 public:
  void Tone(int, int duration_ms) override { Sleep(duration_ms); }
  void Silence(int duration_ms) override { Sleep(duration_ms); }

 private:
  static void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

constexpr int kLeftArc = 1082;
constexpr int kFace = 1085;
constexpr int kRightArc = 1086;
const QPoint kLcd(40, 40);

class ShuntexPage : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApp();
    ResetRecords(ShuntexProfile());
    InstallHost(&host_);
    InstallBeeper(&beeper_);
    page_ = std::make_unique<CDialogShuntex>();
    page_->ShowInFrame(QRect(0, 0, 938, 576));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page_.get()));
    // The start values come after the task's queue reset: from then on no
    // click is lost.
    ASSERT_TRUE(QTest::qWaitFor([] { return DeviceStatus.set_millivolts == 5000; }));
  }
  void TearDown() override {
    page_.reset();
    InstallBeeper(nullptr);
    InstallHost(nullptr);
  }

  CTraButton* Key(int id) const { return page_->Key(id); }

  void Wheel(int id, int delta) {
    CTraButton* key = Key(id);
    const QPointF at = QPointF(key->rect().center());
    QWheelEvent wheel(at, key->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(key, &wheel);
  }

  // The page paints a frame once: a grab shows the LCD only when the task
  // has presented a new one since the last.
  bool LcdShows(int x, int y, std::uint16_t rgb565) {
    const QRgb want = 0xFF000000u | Rgb565ToSurface(rgb565);
    return page_->grab().toImage().pixel(kLcd + QPoint(x, y)) == want;
  }
  // The task's surface itself, once the page has shown a frame of it. With
  // no ticks and no keys the screens draw nothing more meanwhile.
  bool SurfaceShows(int x, int y, std::uint16_t rgb565) {
    return page_->lcd().PixelAt(x, y) == Rgb565ToSurface(rgb565);
  }
  bool WaitForSetMillivolts(int millivolts) {
    return QTest::qWaitFor([millivolts] { return DeviceStatus.set_millivolts == millivolts; }, 3000);
  }

  RecordingHost host_;
  SleepingBeeper beeper_;
  std::unique_ptr<CDialogShuntex> page_;
};

TEST_F(ShuntexPage, ArcsAndWheelTurnTheSetVoltage) {
  QTest::mouseClick(Key(kRightArc), Qt::LeftButton);
  EXPECT_TRUE(WaitForSetMillivolts(5100));
  QTest::mouseClick(Key(kLeftArc), Qt::LeftButton);
  EXPECT_TRUE(WaitForSetMillivolts(5000));
  // Three notches in one move of a fast wheel: 300 mV, however many turns
  // of the screen take them.
  Wheel(kFace, 360);
  EXPECT_TRUE(WaitForSetMillivolts(5300));
  Wheel(kRightArc, -120);
  EXPECT_TRUE(WaitForSetMillivolts(5200));
}

TEST_F(ShuntexPage, FaceClickSwitchesTheKnobToTheCurrent) {
  QTest::mouseClick(Key(kFace), Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([] { return DeviceStatus.shuntex.edit_target == 1; }, 3000));
  QTest::mouseClick(Key(kRightArc), Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([] { return DeviceStatus.set_milliamps == 6100; }, 3000));
}

// Held past two hold periods: the first hold code opens the menu behind a
// 1.5 s beep, the second and the release click wait meanwhile and must
// neither send the menu back nor move its selection.
TEST_F(ShuntexPage, LongPressOpensTheMenuAndStaysThere) {
  QElapsedTimer held;
  held.start();
  QTest::mousePress(Key(kFace), Qt::LeftButton);
  QTest::qWait(1200);
  QTest::mouseRelease(Key(kFace), Qt::LeftButton);
  // A window thread held up for long lets the release come after the beep;
  // that is another press altogether.
  if (held.elapsed() > 1800) GTEST_SKIP() << "the release came " << held.elapsed() << " ms after the press";
  EXPECT_TRUE(QTest::qWaitFor([this] { return LcdShows(300, 100, 0xFFFF); }, 5000)) << "the menu is up";
  QTest::qWait(2500);
  EXPECT_TRUE(SurfaceShows(300, 100, 0xFFFF)) << "and stays";
  EXPECT_TRUE(SurfaceShows(16, 48, 0x07FF)) << "with its first row selected";
  EXPECT_EQ(DeviceStatus.shuntex.edit_target, 0);
}

}  // namespace
