/*
 * Drives the instrument pages with small test devices in both directions: which codes clicks,
 * holds, the wheel and the keyboard put into the key queue, and how the frames a device task
 * presents are painted, copied and let go. Most tests call Show(), which replaces the page and
 * waits until its device has started, then act on controls by number and drain the queue to
 * compare codes. Tests that need a painting device build the page themselves. The queue, the host
 * and the simulated readings are shared by the process, so SetUp() resets the queue and TearDown()
 * destroys the page before it removes the host.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "devices/clipora/clipora_profile.h"
#include "devices/solvane/solvane_profile.h"
#include "page_factories.h"
#include "pages/dialog_calidor.h"
#include "pages/dialog_corvane.h"
#include "pages/dialog_shuntex.h"
#include "pages/dialog_voltaro.h"
#include "pages/instrument_page.h"
#include "pages/lcd_picture.h"
#include "pages/tra_button.h"
#include "qt_app.h"
#include "runtime/key_codes.h"
#include "runtime/key_queue.h"
#include "runtime/sim_readings.h"
#include "runtime/task_flags.h"
#include "support/recording_host.h"
#include "test_devices.h"

namespace {

// Pops until the queue gives 0, its sign for empty, and returns the codes in the order they came
// out. Each call leaves the queue empty, so a test can compare one step after another.
std::vector<std::uint8_t> DrainQueue() {
  std::vector<std::uint8_t> codes;
  while (const std::uint8_t code = KeyQueuePop()) codes.push_back(code);
  return codes;
}

// A page shown on its own with a device that never takes keys.
class PageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApp();
    KeyQueueReset();
    InstallHost(&host_);
  }
  void TearDown() override {
    // Destroying the page ends its task, so this comes before the host is taken away.
    page_.reset();
    InstallHost(nullptr);
  }

  // The page stays owned by page_, so the returned pointer is good only until the next Show() or
  // reset. The waits make sure that a test acts on a visible page with a running task.
  CDevicePage* Show(const PageFactory& make, std::uint16_t width = 320, std::uint16_t height = 240) {
    page_.reset();  // its task reads the profile until it has ended
    profile_ = QuietDevice(width, height);
    page_.reset(make(profile_));
    page_->ShowInFrame(QRect(0, 0, 938, 576));
    // EXPECT and not ASSERT, since GoogleTest's ASSERT macros return without a value and this
    // function returns a pointer.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(page_.get()));
    EXPECT_TRUE(QTest::qWaitFor([] { return quiet_device_started.load(); }));
    return page_.get();
  }

  CTraButton* Key(int id) {
    CTraButton* key = page_->Key(id);
    EXPECT_NE(key, nullptr) << id;
    return key;
  }

  // Qt counts 120 to a wheel notch, and a positive delta turns the wheel away from the user. The
  // event goes straight to the control, so the mouse pointer need not be over it.
  void Wheel(int id, int delta) {
    CTraButton* key = Key(id);
    const QPointF at = QPointF(key->rect().center());
    QWheelEvent wheel(at, key->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(key, &wheel);
  }

  RecordingHost host_;
  DeviceProfile profile_;
  std::unique_ptr<CDevicePage> page_;
};

// One control and the code that a short click on it must post.
struct ClickCase {
  const char* page;
  PageFactory make;
  int control;
  std::uint8_t click;
};

TEST_F(PageTest, EveryKeyAndKnobPartPostsItsClickCode) {
  // For the two-knob pages the codes for left, press and right are 23, 19, 22 on the first knob
  // and 25, 26, 24 on the second. The plain keys go up in threes, 1, 4, 7 and so on, since a key's
  // hold code follows its click code.
  const ClickCase cases[] = {
      // clang-format off
      {"Voltaro", Factory<CDialogVoltaro>(), 1058, 1},  {"Voltaro", Factory<CDialogVoltaro>(), 1059, 4},
      {"Voltaro", Factory<CDialogVoltaro>(), 1060, 7},  {"Voltaro", Factory<CDialogVoltaro>(), 1061, 10},
      {"Voltaro", Factory<CDialogVoltaro>(), 1065, 23}, {"Voltaro", Factory<CDialogVoltaro>(), 1064, 19},
      {"Voltaro", Factory<CDialogVoltaro>(), 1066, 22}, {"Voltaro", Factory<CDialogVoltaro>(), 1068, 25},
      {"Voltaro", Factory<CDialogVoltaro>(), 1067, 26}, {"Voltaro", Factory<CDialogVoltaro>(), 1069, 24},
      {"Calidor", Factory<CDialogCalidor>(), 1017, 1},  {"Calidor", Factory<CDialogCalidor>(), 1018, 4},
      {"Calidor", Factory<CDialogCalidor>(), 1019, 7},  {"Calidor", Factory<CDialogCalidor>(), 1020, 10},
      {"Calidor", Factory<CDialogCalidor>(), 1091, 23}, {"Calidor", Factory<CDialogCalidor>(), 1092, 19},
      {"Calidor", Factory<CDialogCalidor>(), 1093, 22}, {"Calidor", Factory<CDialogCalidor>(), 1094, 25},
      {"Calidor", Factory<CDialogCalidor>(), 1095, 26}, {"Calidor", Factory<CDialogCalidor>(), 1096, 24},
      {"Solvane", PlainPage(solvane::kInstrument), 1051, 1},  {"Solvane", PlainPage(solvane::kInstrument), 1052, 4},
      {"Solvane", PlainPage(solvane::kInstrument), 1055, 7},  {"Solvane", PlainPage(solvane::kInstrument), 1056, 10},
      {"Solvane", PlainPage(solvane::kInstrument), 1053, 13}, {"Solvane", PlainPage(solvane::kInstrument), 1054, 16},
      {"Shuntex", Factory<CDialogShuntex>(), 1082, 10}, {"Shuntex", Factory<CDialogShuntex>(), 1085, 1},
      {"Shuntex", Factory<CDialogShuntex>(), 1086, 7},  {"Corvane", Factory<CDialogCorvane>(), 1088, 10},
      {"Corvane", Factory<CDialogCorvane>(), 1089, 1},  {"Corvane", Factory<CDialogCorvane>(), 1090, 7},
      // clang-format on
  };
  for (const ClickCase& c : cases) {
    // Each row gets a new page, so no press or hold carries over from the row before.
    Show(c.make);
    QTest::mouseClick(Key(c.control), Qt::LeftButton);
    EXPECT_EQ(DrainQueue(), std::vector<std::uint8_t>{c.click}) << c.page << " " << c.control;
  }
}

TEST_F(PageTest, HoldRepeatsTheHoldCodeThenClicksOnRelease) {
  Show(Factory<CDialogVoltaro>(), 480, 320);
  CTraButton* fun2 = Key(1059);
  QTest::mousePress(fun2, Qt::LeftButton);
  EXPECT_EQ(page_->held_control(), 1059);
  // Nothing before the first 500 ms have passed.
  EXPECT_EQ(KeyQueue.Waiting(), 0);
  // One hold code comes per period of 500 ms, so two of them take about a second. The release then
  // adds the click code, which gives 5, 5, 4.
  ASSERT_EVENTUALLY(KeyQueue.Waiting() == 2);
  QTest::mouseRelease(fun2, Qt::LeftButton);
  EXPECT_EQ(page_->held_control(), 0);
  EXPECT_EQ(DrainQueue(), (std::vector<std::uint8_t>{5, 5, 4}));
  // Released: the timer has stopped.
  QTest::qWait(600);
  EXPECT_EQ(KeyQueue.Waiting(), 0);
}

TEST_F(PageTest, KnobHoldGivesLongPressCodesArcHoldRepeatsTheTurn) {
  struct Case {
    int control;
    std::uint8_t hold;
    std::uint8_t click;
  };
  // Control 1064 is the press of knob 1, whose hold code 20 differs from its click code 19.
  // Control 1065 is its left arc, where both are 23, so holding it keeps turning the knob.
  for (const Case& c : {Case{1064, 20, 19}, Case{1065, 23, 23}}) {
    Show(Factory<CDialogVoltaro>(), 480, 320);
    QTest::mousePress(Key(c.control), Qt::LeftButton);
    ASSERT_EVENTUALLY(KeyQueue.Waiting() == 1);
    QTest::mouseRelease(Key(c.control), Qt::LeftButton);
    EXPECT_EQ(DrainQueue(), (std::vector<std::uint8_t>{c.hold, c.click})) << c.control;
  }
}

TEST_F(PageTest, ControlsWithoutHoldCodeGiveOneCodeOnRelease) {
  struct Case {
    PageFactory make;
    int control;
    std::uint8_t click;
  };
  // These two have no hold code, so held_control() stays 0 even while the button is down, and only
  // the release posts anything.
  for (const Case& c : {Case{Factory<CDialogCalidor>(), 1017, 1}, Case{Factory<CDialogCorvane>(), 1090, 7}}) {
    Show(c.make);
    QTest::mousePress(Key(c.control), Qt::LeftButton);
    EXPECT_EQ(page_->held_control(), 0);
    // Past the 500 ms after which a control with a hold code would have posted it.
    QTest::qWait(700);
    QTest::mouseRelease(Key(c.control), Qt::LeftButton);
    EXPECT_EQ(DrainQueue(), std::vector<std::uint8_t>{c.click}) << c.control;
  }
}

TEST_F(PageTest, PressOnFreeSpaceForgetsTheHeldControl) {
  Show(PlainPage(solvane::kInstrument));
  QTest::mousePress(Key(1051), Qt::LeftButton);
  ASSERT_EQ(page_->held_control(), 1051);
  // A second press elsewhere on the page, the first button still down.
  QTest::mousePress(page_.get(), Qt::LeftButton, {}, QPoint(900, 560));
  EXPECT_EQ(page_->held_control(), 0);
  // Longer than a hold period: the forgotten control must not post its hold code although its
  // button never came up.
  QTest::qWait(700);
  EXPECT_EQ(KeyQueue.Waiting(), 0);
  QTest::mouseRelease(page_.get(), Qt::LeftButton, {}, QPoint(900, 560));
}

TEST_F(PageTest, WheelOverAnyPartOfAKnobTurnsItOneArcCodePerNotch) {
  struct Case {
    const char* name;
    PageFactory make;
    int control;
    std::vector<int> deltas;
    std::vector<std::uint8_t> codes;
  };
  // The direction comes from the wheel and not from the part under the pointer: 1069 is the right
  // arc of knob 2, yet -240, two notches towards the user, gives the left code 25 twice. Parts of
  // a notch are kept until they fill one, so 60, 30 and 30 make 120 and one code, while -60 alone
  // gives none.
  const Case cases[] = {
      {"away turns right", Factory<CDialogVoltaro>(), 1067, {120}, {24}},
      {"towards turns left", Factory<CDialogVoltaro>(), 1069, {-240}, {25, 25}},
      {"arc of knob 1", Factory<CDialogVoltaro>(), 1065, {120}, {22}},
      {"fine steps add up", Factory<CDialogCalidor>(), 1092, {60, 30, 30}, {22}},
      {"half a notch is nothing", Factory<CDialogCalidor>(), 1095, {-60}, {}},
      {"single knob", Factory<CDialogCorvane>(), 1089, {120, -120, -120}, {7, 10, 10}},
  };
  for (const Case& c : cases) {
    Show(c.make);
    for (int delta : c.deltas) Wheel(c.control, delta);
    EXPECT_EQ(DrainQueue(), c.codes) << c.name;
  }
}

TEST_F(PageTest, WheelOverAKeyPostsNothing) {
  Show(Factory<CDialogVoltaro>(), 480, 320);
  Wheel(1058, 120);
  EXPECT_EQ(KeyQueue.Waiting(), 0);
}

TEST_F(PageTest, FunctionKeysPressThePagesKeys) {
  Show(PlainPage(solvane::kInstrument));
  // The Solvane has a key for each of the six numbers.
  for (int n = 1; n <= 6; ++n) page_->PressFunctionKey(n);
  EXPECT_EQ(DrainQueue(), (std::vector<std::uint8_t>{1, 4, 7, 10, 13, 16}));

  Show(Factory<CDialogVoltaro>(), 480, 320);
  const int hidden[] = {1060};
  page_->SetControlsVisible(hidden, false);
  // The Voltaro has four keys, so 5 and 6 post nothing, and neither does 3 while its key 1060 is
  // hidden. That leaves 1, 4 and 10.
  for (int n = 1; n <= 6; ++n) page_->PressFunctionKey(n);
  EXPECT_EQ(DrainQueue(), (std::vector<std::uint8_t>{1, 4, 10}));

  Show(Factory<CDialogCorvane>());
  // The Corvane page has no key for function key 1, so the press is dropped.
  page_->PressFunctionKey(1);
  EXPECT_EQ(KeyQueue.Waiting(), 0);
}

TEST_F(PageTest, CliporaKeysPostTheirCodesLikeFunctionKeys) {
  Show(PlainPage(clipora::kInstrument), 240, 320);
  for (int id : {1055, 1056, 1057}) QTest::mouseClick(Key(id), Qt::LeftButton);
  EXPECT_EQ(DrainQueue(), (std::vector<std::uint8_t>{1, 4, 7}));
  // There is no fourth key on this page, so the last press adds no code and the result equals that
  // of the three clicks.
  for (int n = 1; n <= 4; ++n) page_->PressFunctionKey(n);
  EXPECT_EQ(DrainQueue(), (std::vector<std::uint8_t>{1, 4, 7}));
  EXPECT_TRUE(host_.messages().empty());
}

// The long press of the first key opens the menu that its click, or a
// second hold code, leaves: a press gives one hold code, however long it is
// held, and no click after it.
TEST_F(PageTest, CliporaHoldGivesOneHoldCodeWithoutTheClick) {
  struct Case {
    int control;
    std::uint8_t hold;
  };
  // Each hold code is one above the click code of the same key, 2 and 1 for the first, which is
  // why the check below takes c.hold - 1.
  for (const Case& c : {Case{1055, 2}, Case{1056, 5}, Case{1057, 8}}) {
    Show(PlainPage(clipora::kInstrument), 240, 320);
    QTest::mousePress(Key(c.control), Qt::LeftButton);
    ASSERT_EVENTUALLY(KeyQueue.Waiting() == 1);
    if (c.control == 1055) QTest::qWait(1100);  // two more hold periods: no repeat
    QTest::mouseRelease(Key(c.control), Qt::LeftButton);
    EXPECT_EQ(DrainQueue(), (std::vector<std::uint8_t>{c.hold})) << c.control;
    // Leaving out the click belongs to the held press alone and must not carry over to this one.
    QTest::mouseClick(Key(c.control), Qt::LeftButton);
    EXPECT_EQ(DrainQueue(), (std::vector<std::uint8_t>{static_cast<std::uint8_t>(c.hold - 1)}))
        << "the next short press clicks again";
  }
}

TEST_F(PageTest, HeldFunctionKeysActAsHeldPageKeys) {
  Show(PlainPage(clipora::kInstrument), 240, 320);
  // The hold runs from FunctionKeyDown() to FunctionKeyUp(), as it does between press and release
  // of the mouse.
  page_->FunctionKeyDown(1);
  ASSERT_EVENTUALLY(KeyQueue.Waiting() == 1);
  page_->FunctionKeyUp(1);
  EXPECT_EQ(DrainQueue(), (std::vector<std::uint8_t>{2}));
  // Down and up at once, well inside the hold period, so only the click code 7 comes.
  page_->FunctionKeyDown(3);
  page_->FunctionKeyUp(3);
  EXPECT_EQ(DrainQueue(), (std::vector<std::uint8_t>{7}));

  Show(Factory<CDialogVoltaro>(), 480, 320);
  page_->FunctionKeyDown(2);
  ASSERT_EVENTUALLY(KeyQueue.Waiting() == 1);
  page_->FunctionKeyUp(2);
  EXPECT_EQ(DrainQueue(), (std::vector<std::uint8_t>{5, 4})) << "the other pages click after the hold";
  // One more hold period goes by; a timer that outlived the key would post another 5.
  QTest::qWait(600);
  EXPECT_EQ(KeyQueue.Waiting(), 0) << "the hold ended with the key";
}

TEST_F(PageTest, KeysCarryTheirPicturesAndTheHandCursor) {
  struct Case {
    PageFactory make;
    int control;
    QSize frame;
  };
  const Case cases[] = {
      // clang-format off
      {Factory<CDialogVoltaro>(), 1058, {100, 36}}, {Factory<CDialogVoltaro>(), 1064, {90, 90}},
      {Factory<CDialogVoltaro>(), 1065, {40, 115}}, {PlainPage(clipora::kInstrument), 1055, {72, 73}},
      {PlainPage(solvane::kInstrument), 1051, {66, 57}},  {PlainPage(solvane::kInstrument), 1055, {52, 56}},
      // clang-format on
  };
  for (const Case& c : cases) {
    Show(c.make);
    CTraButton* key = Key(c.control);
    EXPECT_TRUE(key->has_picture(0)) << c.control;
    EXPECT_EQ(key->frame_size(0), c.frame) << c.control;
    EXPECT_FALSE(key->has_picture(2)) << c.control;
    // A cursor made from a picture reports BitmapCursor whatever it shows, so this tells it from
    // Qt's built-in shapes but does not look at the picture itself.
    EXPECT_EQ(key->cursor().shape(), Qt::BitmapCursor) << c.control;
  }
}

TEST_F(PageTest, PageControlsOfTheTemplatesExist) {
  Show(Factory<CDialogVoltaro>(), 480, 320);
  // The cast gives null for a missing control and for one of another class, so both fail here.
  for (int id : {1070, 1071, 1072}) EXPECT_NE(qobject_cast<QRadioButton*>(page_->Control(id)), nullptr) << id;
  EXPECT_EQ(qobject_cast<QLabel*>(page_->Control(1054))->text(), "Main.A");
  Show(Factory<CDialogShuntex>());
  EXPECT_EQ(qobject_cast<QLabel*>(page_->Control(1078))->text(), "LED3");
  Show(Factory<CDialogCorvane>());
  EXPECT_EQ(qobject_cast<QPushButton*>(page_->Control(1098))->text(), "ReadSyscfg");
}

TEST_F(PageTest, ShowingStartsTheTaskAndHidingEndsIt) {
  CDevicePage* page = Show(Factory<CDialogShuntex>());
  EXPECT_EQ(CDevicePage::RunningTaskPage(), page);
  EXPECT_EQ(Task.task_running.load(), 1);
  // The flags are read right after this call without polling: it must not return before the task
  // has ended.
  page->HideFromFrame();
  EXPECT_EQ(CDevicePage::RunningTaskPage(), nullptr);
  EXPECT_EQ(Task.task_running.load(), 0);
  EXPECT_EQ(Task.task_finished.load(), 1);
  EXPECT_FALSE(page->isVisible());
}

TEST_F(PageTest, DestroyingAShownPageEndsItsTask) {
  Show(Factory<CDialogCorvane>());
  page_.reset();
  // A page that is gone must not stay registered as the one whose task runs.
  EXPECT_EQ(CDevicePage::RunningTaskPage(), nullptr);
  EXPECT_EQ(Task.task_finished.load(), 1);
}

// Grabbing paints the page: the LCD shows the frame the task presented,
// and the never-drawn part of the LCD shows the bezel beneath it.
TEST_F(PageTest, LcdIsPaintedOneToOneWithTheKeyColourLeftOut) {
  struct Case {
    const char* name;
    PageFactory make;
    std::uint16_t width;
    std::uint16_t height;
    QPoint origin;
    QColor bezel;
  };
  const Case cases[] = {
      {"Voltaro", Factory<CDialogVoltaro>(), 480, 320, {20, 10}, Qt::black},
      {"Clipora", PlainPage(clipora::kInstrument), 240, 320, {45, 67}, QColor(32, 32, 32)},
      {"Solvane", PlainPage(solvane::kInstrument), 320, 240, {40, 40}, QColor(32, 32, 32)},
  };
  for (const Case& c : cases) {
    // The old task reads profile_ until it has ended, so its page goes before the profile is
    // overwritten.
    page_.reset();
    profile_ = PaintingDevice(c.width, c.height);
    page_.reset(c.make(profile_));
    page_->ShowInFrame(QRect(0, 0, 938, 576));
    // The last pixel of the LCD: for the Voltaro 20 + 479 and 10 + 319, which is (499, 329). Red
    // there shows that the frame is painted unscaled and reaches its far corner.
    const QPoint painted = c.origin + QPoint(c.width - 1, c.height - 1);
    const QColor red(255, 3, 7);
    QImage shot;
    // The picture is kept in the condition itself, so the checks below look at the very one that
    // passed.
    ASSERT_EVENTUALLY((shot = page_->grab().toImage()).pixelColor(painted) == red) << c.name;
    // The device leaves a square at the top left undrawn. The point (5, 5) lies in it and shows
    // the bezel, while the first column past the square is red.
    EXPECT_EQ(shot.pixelColor(c.origin + QPoint(5, 5)), c.bezel) << c.name;
    EXPECT_EQ(shot.pixelColor(c.origin + QPoint(kUndrawnSquare, 0)), red) << c.name;
    EXPECT_NE(shot.pixelColor(c.origin + QPoint(c.width, 0)), red) << c.name << ": nothing right of the LCD";
    EXPECT_NE(shot.pixelColor(c.origin + QPoint(0, c.height)), red) << c.name << ": nothing below the LCD";
  }
}

// Presents one red frame, then nothing more until it is told to leave.
void PaintRedOnce(RoutineCursor&) {
  // The whole screen is filled, so the centre of the LCD, where the test looks, is covered.
  LcdFillRect(0, 0, LcdTarget.lcd_width, LcdTarget.lcd_height, kPaintedRed);
  LcdPresent();
  while (!TaskShouldLeave()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST_F(PageTest, RepaintsKeepTheLastFrameUntilThePageIsLeft) {
  profile_ = DeviceProfile{.name = "once", .lcd_width = 320, .lcd_height = 240, .run_next_routine = PaintRedOnce};
  // Built by hand, because Show() would put in the quiet device and wait for that one to start.
  page_.reset(new CDialogCorvane(nullptr, profile_));
  page_->ShowInFrame(QRect(0, 0, 938, 576));
  const QPoint inside = page_->lcd_rect().center();
  const QColor red(255, 3, 7);
  ASSERT_EVENTUALLY(page_->grab().toImage().pixelColor(inside) == red);
  // No frame comes after the first: every repaint must still show it.
  for (int i = 0; i < 3; ++i) {
    // Lets the event loop turn before each new grab.
    QTest::qWait(20);
    EXPECT_EQ(page_->grab().toImage().pixelColor(inside), red) << "repaint " << i;
  }
  page_->HideFromFrame();
  EXPECT_NE(page_->grab().toImage().pixelColor(inside), red) << "a page left shows its bezel";
}

// Shown again, a screen draws the very picture it showed before: nothing in
// it is new to the task, but the page has let its frame go and must get it.
TEST_F(PageTest, APageShownAgainGetsItsScreenBackUnchanged) {
  profile_ = PaintingDevice(320, 240);
  page_.reset(MakeInstrumentPage(solvane::kInstrument, profile_, nullptr));
  const QColor red(255, 3, 7);
  // The same page object serves both visits. Hiding it ends its task, so the second visit starts a
  // new one that draws the same pixels again.
  for (const char* visit : {"first visit", "second visit"}) {
    page_->ShowInFrame(QRect(0, 0, 938, 576));
    const QPoint inside = page_->lcd_rect().center();
    EXPECT_EVENTUALLY(page_->grab().toImage().pixelColor(inside) == red) << visit;
    page_->HideFromFrame();
  }
}

TEST_F(PageTest, EveryInstrumentLcdOffersItsPicture) {
  for (const PageFactory& make :
       {Factory<CDialogVoltaro>(), Factory<CDialogShuntex>(), PlainPage(clipora::kInstrument),
        Factory<CDialogCorvane>(), PlainPage(solvane::kInstrument), Factory<CDialogCalidor>()}) {
    Show(make);
    const QList<QAction*> actions = page_->lcd_menu()->actions();
    // Checked first, since the three entries below are read by index.
    ASSERT_GE(actions.size(), 3) << page_->template_number();
    EXPECT_EQ(actions[0]->text(), "Save LCD picture...");
    EXPECT_EQ(actions[1]->text(), "Copy LCD picture");
    EXPECT_EQ(actions[2]->text(), "Record LCD...");
    // The scenario entry may stand anywhere in the menu, while the first three have fixed places;
    // another test triggers the copy entry by its index 1.
    EXPECT_TRUE(
        std::any_of(actions.begin(), actions.end(), [](QAction* a) { return a->text() == "Play scenario..."; }));
  }
}

TEST_F(PageTest, LcdPictureIsTheFrameShownAndCopiesToTheClipboard) {
  profile_ = PaintingDevice(240, 320);
  page_.reset(MakeInstrumentPage(clipora::kInstrument, profile_, nullptr));
  page_->ShowInFrame(QRect(0, 0, 938, 576));
  // Until a frame has reached the page, the picture is a null image and not an empty screen.
  EXPECT_TRUE(page_->LcdPicture().isNull()) << "no picture before the first frame";
  const QColor red(255, 3, 7);
  const QPoint origin = page_->lcd_rect().topLeft();
  QImage shot;
  ASSERT_EVENTUALLY((shot = page_->grab().toImage()).pixelColor(origin + QPoint(100, 100)) == red);

  const QImage picture = page_->LcdPicture();
  ASSERT_EQ(picture.size(), QSize(240, 320));
  // Samples every seventh row and fifth column, each compared with the page's own painting at the
  // same place, moved by the LCD's origin.
  for (int y = 0; y < 320; y += 7) {
    for (int x = 0; x < 240; x += 5) {
      ASSERT_EQ(picture.pixelColor(x, y), shot.pixelColor(origin + QPoint(x, y))) << x << "," << y;
    }
  }
  EXPECT_EQ(picture.pixelColor(5, 5), QColor(32, 32, 32)) << "the bezel where the screen never drew";

  const QImage doubled = ScaledLcdPicture(picture, 2);
  ASSERT_EQ(doubled.size(), QSize(480, 640));
  // Each pixel p must fill the two by two block that starts at 2p, with no blending between
  // neighbours: (19, 0) fills (38, 0) to (39, 1).
  for (const QPoint p : {QPoint(0, 0), QPoint(19, 0), QPoint(20, 0), QPoint(239, 319), QPoint(120, 19)}) {
    for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
      EXPECT_EQ(doubled.pixel(2 * p + d), picture.pixel(p)) << p.x() << "," << p.y();
    }
  }

  QGuiApplication::clipboard()->clear();
  // Entry 1 is the copy entry. The clipboard is cleared first, so an older picture cannot pass for
  // this one.
  page_->lcd_menu()->actions()[1]->trigger();
  // Images of different formats compare as unequal, so the clipboard's copy is converted before
  // the comparison.
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), picture);
}

TEST_F(PageTest, KeysAndKnobsNameTheirKeyboardKeyOrTheWheel) {
  for (const PageFactory& make :
       {Factory<CDialogVoltaro>(), Factory<CDialogShuntex>(), PlainPage(clipora::kInstrument),
        Factory<CDialogCorvane>(), PlainPage(solvane::kInstrument), Factory<CDialogCalidor>()}) {
    Show(make);
    for (CTraButton* key : page_->findChildren<CTraButton*>()) {
      const QString tip = key->toolTip();
      // A key's tip either ends in its keyboard key in brackets, as in Fun1 (F1), or is that key's
      // name alone; the parts of a knob speak of the mouse wheel instead.
      EXPECT_TRUE(tip.contains(QRegularExpression("\\(F[1-6]\\)$|^F[1-6]$")) || tip.contains("mouse wheel"))
          << page_->template_number() << " control " << key->control_id() << ": " << tip.toStdString();
    }
  }
}

TEST_F(PageTest, BackgroundsFollowThePage) {
  struct Case {
    PageFactory make;
    bool white;
  };
  for (const Case& c : {Case{Factory<CDialogVoltaro>(), true}, Case{Factory<CDialogCalidor>(), false},
                        Case{PlainPage(solvane::kInstrument), false}, Case{Factory<CDialogCorvane>(), true}}) {
    Show(c.make);
    // A point close to the lower right corner of the page, where its background shows.
    const QColor corner = page_->grab().toImage().pixelColor(930, 570);
    EXPECT_EQ(corner == QColor(Qt::white), c.white) << page_->template_number();
  }
}

// Enter presses the focused key as Space does, and nothing else.
TEST_F(PageTest, EnterAndEscapeEndNothing) {
  Show(Factory<CDialogVoltaro>(), 480, 320);
  // A plain QDialog closes on Escape and presses its default button on Return; a page must stay
  // open and post nothing when no key has the focus.
  QTest::keyClick(page_.get(), Qt::Key_Escape);
  QTest::keyClick(page_.get(), Qt::Key_Return);
  EXPECT_TRUE(page_->isVisible());
  EXPECT_EQ(KeyQueue.Waiting(), 0);
  QTest::keyClick(Key(1058), Qt::Key_Return);
  EXPECT_TRUE(page_->isVisible());
  EXPECT_EQ(DrainQueue(), std::vector<std::uint8_t>{KEY_FUN1});
}

TEST_F(PageTest, CalidorLongCodesComeFromShiftedKeys) {
  Show(Factory<CDialogCalidor>(), 480, 320);
  page_->activateWindow();
  // The keys are sent to the page as typed input, so its window must be the active one.
  ASSERT_TRUE(QTest::qWaitForWindowActive(page_.get()));
  // With Shift, each key posts the code after its click code: 1, 4, 7 and 10 become 2, 5, 8 and
  // 11. Holding the mouse on key 1017 gives no such code.
  for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4})
    QTest::keyClick(page_.get(), key, Qt::ShiftModifier);
  EXPECT_EQ(DrainQueue(), (std::vector<std::uint8_t>{2, 5, 8, 11}));
  // The same step applies to the knob presses: 19 becomes 20 and 26 becomes 27.
  QTest::keyClick(Key(1092), Qt::Key_Space, Qt::ShiftModifier);
  QTest::keyClick(Key(1095), Qt::Key_Space, Qt::ShiftModifier);
  EXPECT_EQ(DrainQueue(), (std::vector<std::uint8_t>{20, 27})) << "the long press alone, no click after it";
  QTest::keyClick(Key(1092), Qt::Key_Space);
  EXPECT_EQ(DrainQueue(), (std::vector<std::uint8_t>{19})) << "Space alone still clicks";
}

TEST_F(PageTest, CalidorStationEventsSetTheStationAndPostItsCodes) {
  struct Case {
    const char* english;
    std::vector<std::uint8_t> codes;
    int in_stand;
    int service_screen;
  };
  // Besides its codes, an event sets readings: the stand event sets in_stand to 1, and the delay
  // and adjust events set service_screen to 3 and 4.
  const Case cases[] = {
      {"Handle in stand", {30}, 1, 0},        {"Handle lifted", {31}, 0, 0}, {"Power-off delay", {33, 32, 32}, 0, 3},
      {"Factory adjust", {33, 32, 32}, 0, 4}, {"Power back", {33}, 0, 0},
  };
  const auto events = calidor::kInstrument.events();
  // The cases are matched to the events by position, so the counts must agree before either is
  // indexed.
  ASSERT_EQ(events.size(), std::size(cases));
  // The LCD's menu: the page's own entries, a separator, the station's.
  Show(Factory<CDialogCalidor>(), 480, 320);
  const QList<QAction*> actions = page_->lcd_menu()->actions();
  const auto separator = std::find_if(actions.begin(), actions.end(), [](QAction* a) { return a->isSeparator(); });
  ASSERT_NE(separator, actions.end());
  // The index of the first station entry, just after the separator; event i stands at first + i.
  // The size check below shows that nothing follows the station's entries.
  const int first = static_cast<int>(separator - actions.begin()) + 1;
  ASSERT_EQ(actions.size(), first + static_cast<int>(events.size()));
  for (std::size_t i = 0; i < events.size(); ++i) {
    const Case& c = cases[i];
    // The readings outlive each event, so both are cleared before the next one; a service_screen
    // of 4 left by one event must not be taken for the work of another.
    SimReadings.calidor.in_stand = 0;
    SimReadings.calidor.service_screen = 0;
    EXPECT_STREQ(events[i].english, c.english);
    EXPECT_STRNE(events[i].chinese, "");
    QAction* entry = actions[first + static_cast<int>(i)];
    EXPECT_EQ(entry->text(), c.english);
    // Triggering the menu entry, and not the event itself, also checks that the entry is tied to
    // the right event.
    entry->trigger();
    EXPECT_EQ(DrainQueue(), c.codes) << c.english;
    EXPECT_EQ(SimReadings.calidor.in_stand, c.in_stand) << c.english;
    EXPECT_EQ(SimReadings.calidor.service_screen, c.service_screen) << c.english;
  }
}

}  // namespace
