/*
 * Checks what screen readers and keyboard users get from the instrument pages and the main window:
 * names and descriptions in English and Chinese, the LCD as an accessible child of its page, the
 * focus mark, key presses and the Tab order. The name tests only build their pages; the LCD and
 * keyboard fixtures install a recording host first, and a page starts its device task once it is
 * shown in its frame. The host language, the key queue and the installed host are shared by the
 * whole process, so tests put the language back to English and the fixtures destroy the page
 * before they take the host away.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "app/korvantis_dlg.h"
#include "app/nav_button.h"
#include "devices/clipora/clipora_profile.h"
#include "devices/solvane/solvane_profile.h"
#include "page_factories.h"
#include "pages/accessible_texts.h"
#include "pages/app_language.h"
#include "pages/dialog_calidor.h"
#include "pages/dialog_corvane.h"
#include "pages/dialog_shuntex.h"
#include "pages/dialog_voltaro.h"
#include "pages/instrument_page.h"
#include "pages/simulation_panel.h"
#include "pages/tra_button.h"
#include "qt_app.h"
#include "runtime/key_codes.h"
#include "runtime/key_queue.h"
#include "runtime/lcd_target.h"
#include "runtime/shown_screen.h"
#include "runtime/task_flags.h"
#include "support/recording_host.h"
#include "test_devices.h"

namespace {

struct PageCase {
  const char* name;
  PageFactory make;
};

const PageCase kPages[] = {
    {"Voltaro", Factory<CDialogVoltaro>()},       {"Shuntex", Factory<CDialogShuntex>()},
    {"Clipora", PlainPage(clipora::kInstrument)}, {"Corvane", Factory<CDialogCorvane>()},
    {"Solvane", PlainPage(solvane::kInstrument)}, {"Calidor", Factory<CDialogCalidor>()},
};

// An object without an accessible interface gives an empty string, so a check for a name fails
// there instead of following a null pointer.
QString Text(QObject* object, QAccessible::Text t) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  return iface != nullptr ? iface->text(t) : QString();
}

// The host language for one test; English again afterwards.
class HostLanguage {
 public:
  explicit HostLanguage(std::uint16_t language) { SetAppLanguage(language); }
  ~HostLanguage() { SetAppLanguage(kAppLanguageEnglish); }
  // A copy would put English back when it dies, while the original's scope still needs its
  // language.
  HostLanguage(const HostLanguage&) = delete;
  HostLanguage& operator=(const HostLanguage&) = delete;
};

// Every button of every page, shown at run time or not (the Voltaro's
// radio buttons are hidden while its task runs), in both languages.
TEST(AccessibleNamesTest, EveryButtonOfEveryPageHasAName) {
  TestApp();
  for (const std::uint16_t language : {kAppLanguageEnglish, kAppLanguageChinese}) {
    // Set before the page is built, so that texts made in the constructor and texts made on
    // request are both in this language.
    HostLanguage host(language);
    for (const PageCase& page_case : kPages) {
      // Declared ahead of the page, which refers to it: locals are destroyed in reverse order, so
      // the profile outlives the page.
      const DeviceProfile profile = QuietDevice(320, 240);
      std::unique_ptr<CDevicePage> page(page_case.make(profile));
      const auto buttons = page->findChildren<QAbstractButton*>();
      // Without this, a page that had lost all its buttons would pass through an empty loop.
      ASSERT_FALSE(buttons.isEmpty()) << page_case.name;
      for (QAbstractButton* button : buttons) {
        // trimmed() makes a name of nothing but blanks count as missing.
        EXPECT_FALSE(Text(button, QAccessible::Name).trimmed().isEmpty())
            << page_case.name << " " << button->metaObject()->className() << " at " << button->x() << "," << button->y()
            << " in language " << language;
      }
    }
  }
}

// Captions such as Main.V are expected unchanged in Chinese, while the names made up for knob
// parts and for the Solvane's keys are translated.
struct NameCase {
  int page;  // index into kPages
  int control;
  const char* english;
  const char* chinese;
};

TEST(AccessibleNamesTest, KeysAndKnobPartsSayWhatTheyAreInTheHostLanguage) {
  TestApp();
  const NameCase cases[] = {
      {0, 1058, "Fun1", "Fun1"},
      {0, 1065, "Knob 1, turn left", "旋钮 1，向左转"},
      {0, 1064, "Knob 1, press", "旋钮 1，按下"},
      {0, 1066, "Knob 1, turn right", "旋钮 1，向右转"},
      {0, 1069, "Knob 2, turn right", "旋钮 2，向右转"},
      {0, 1070, "Main.V", "Main.V"},
      {1, 1085, "Knob 1, press", "旋钮 1，按下"},
      {1, 1079, "LED1", "LED1"},
      {2, 1057, "Fun3", "Fun3"},
      {3, 1097, "Test1", "Test1"},
      {4, 1055, "Key F3", "按键 F3"},
      {4, 1054, "Key F6", "按键 F6"},
      {5, 1096, "Knob 2, turn right", "旋钮 2，向右转"},
  };
  for (const std::uint16_t language : {kAppLanguageEnglish, kAppLanguageChinese}) {
    HostLanguage host(language);
    for (const NameCase& c : cases) {
      const DeviceProfile profile = QuietDevice(320, 240);
      // The row {4, 1055, ...} builds the Solvane page, entry 4 of kPages, and asks it for control
      // 1055.
      std::unique_ptr<CDevicePage> page(kPages[c.page].make(profile));
      QWidget* control = page->Control(c.control);
      ASSERT_NE(control, nullptr) << c.control;
      EXPECT_EQ(Text(control, QAccessible::Name), language == kAppLanguageEnglish ? c.english : c.chinese)
          << kPages[c.page].name << " " << c.control;
    }
  }
}

// Where the caption does not say what happens, the description does.
TEST(AccessibleNamesTest, KeysAndBenchButtonsDescribeWhatTheyDo) {
  TestApp();
  const DeviceProfile profile = QuietDevice(320, 240);
  std::unique_ptr<CDevicePage> voltaro(Factory<CDialogVoltaro>()(profile));
  // The description adds the keyboard key that presses the control to its caption.
  EXPECT_EQ(Text(voltaro->Control(1058), QAccessible::Description), "Fun1 (F1)");
  EXPECT_FALSE(Text(voltaro->Control(1067), QAccessible::Description).isEmpty());
  std::unique_ptr<CDevicePage> corvane(Factory<CDialogCorvane>()(profile));
  for (int id : {1097, 1098, 1099, 1100}) {
    EXPECT_FALSE(Text(corvane->Control(id), QAccessible::Description).isEmpty()) << id;
  }
}

TEST(AccessibleNamesTest, WindowButtonsAreNamedByWhatTheyDo) {
  TestApp();
  struct Case {
    int control;
    const char* english;
    const char* chinese;
  };
  const Case cases[] = {
      {1052, "Update device firmware", "更新设备固件"},   {1049, "Minimise", "最小化"}, {1048, "Close", "关闭"},
      {1053, "Firmware update progress", "固件更新进度"}, {1, "Exit APP", "退出应用"},
  };
  for (const bool chinese : {false, true}) {
    // A default-constructed QLocale is a copy of the current default, so each pass can put it back
    // at its end.
    const QLocale before;
    if (chinese) QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    {
      // Built after the default locale is set: here the expected language follows the locale, as
      // the test makes no SetAppLanguage() call before the checks.
      CKorvantisDlg window;
      for (const Case& c : cases) {
        EXPECT_EQ(Text(window.Control(c.control), QAccessible::Name), chinese ? c.chinese : c.english) << c.control;
      }
      EXPECT_EQ(Text(window.Control(1052), QAccessible::Description), "Update device firmware!");
      // The caption bar reads as the page's title and the box's status.
      EXPECT_EQ(Text(window.Control(1000), QAccessible::Name), "Welcome");
      EXPECT_EQ(Text(window.Control(1000), QAccessible::Description), chinese ? "设备离线" : "Offline");
    }
    // The inner block has destroyed the window by now, so no live widget sees the locale and the
    // language change back.
    QLocale::setDefault(before);
    SetAppLanguage(kAppLanguageEnglish);
  }
}

// A screen number without a name, kShownNothing and an unknown instrument all give an empty text:
// the Voltaro has a name for screen 5 but none for 6.
TEST(LcdScreenDescriptionTest, NamesKnownScreensAndTheMenuOnly) {
  struct Case {
    const char* instrument;
    int shown;
    const char* english;
  };
  const Case cases[] = {
      {"Voltaro", 0, "Standard screen"},
      {"Voltaro", 5, "Digital screen"},
      {"Voltaro", 6, ""},
      {"Calidor", 4, "Factory adjust screen"},
      {"Corvane", 0, "Port monitor screen"},
      {"Solvane", kShownMenu, "Settings menu"},
      {"Clipora", kShownNothing, ""},
      {"unknown", 0, ""},
  };
  for (const Case& c : cases) {
    // The test sets no language itself, so the English texts rely on the tests before it having
    // put English back.
    EXPECT_EQ(LcdScreenDescription(c.instrument, c.shown), c.english) << c.instrument << " " << c.shown;
  }
}

// A device that enters its screen 5, then its settings menu when told to.
std::atomic<bool> go_to_menu{false};

// Presents frames until the test sets go_to_menu or the task is told to leave. A request to leave
// during the first loop still passes ShowingMenu(), and the second loop then ends at once.
void ScreenThenMenu(RoutineCursor&) {
  ShowingScreen(5);
  LcdFillRect(0, 0, LcdTarget.lcd_width, LcdTarget.lcd_height, 0x001F);
  while (!TaskShouldLeave() && !go_to_menu.load()) LcdPresent();
  ShowingMenu();
  while (!TaskShouldLeave()) LcdPresent();
}

class LcdAccessibleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApp();
    InstallHost(&host_);
    // Reset while no page exists, so that the new task cannot run into the value an earlier test
    // left and skip its screen.
    go_to_menu.store(false);
    // Named as the instrument, so that its screens have names.
    profile_ =
        DeviceProfile{.name = "Voltaro", .lcd_width = 480, .lcd_height = 320, .run_next_routine = ScreenThenMenu};
    page_.reset(new CDialogVoltaro(nullptr, profile_));
  }
  void TearDown() override {
    // The page goes first: destroying it ends its task, which must not run on without the host.
    page_.reset();
    InstallHost(nullptr);
  }

  // The LCD is expected as child 0 of the page's interface. It is asked for anew at each call, so
  // a test keeps no pointer beyond the page's life.
  QAccessibleInterface* Lcd() { return QAccessible::queryAccessibleInterface(page_.get())->child(0); }

  // Host and profile stand ahead of the page, since members are destroyed in reverse order and
  // both must outlive it.
  RecordingHost host_;
  DeviceProfile profile_;
  std::unique_ptr<CDevicePage> page_;
};

TEST_F(LcdAccessibleTest, IsANamedPictureAheadOfTheKeys) {
  // The page was built before either language was set here, so the Chinese name shows that the
  // text is made when it is asked for and not in the constructor.
  for (const std::uint16_t language : {kAppLanguageEnglish, kAppLanguageChinese}) {
    HostLanguage host(language);
    QAccessibleInterface* lcd = Lcd();
    ASSERT_NE(lcd, nullptr);
    EXPECT_EQ(lcd->role(), QAccessible::Graphic);
    EXPECT_EQ(lcd->text(QAccessible::Name), language == kAppLanguageEnglish ? "Voltaro screen" : "Voltaro 屏幕");
  }
  QAccessibleInterface* page = QAccessible::queryAccessibleInterface(page_.get());
  EXPECT_EQ(page->indexOfChild(Lcd()), 0);
  // The keys follow it, each where the page says it is.
  ASSERT_GT(page->childCount(), 1);
  // child() and indexOfChild() must undo each other, or a screen reader that steps from one
  // sibling to the next would lose its place.
  for (int i = 1; i < page->childCount(); ++i) EXPECT_EQ(page->indexOfChild(page->child(i)), i);
  EXPECT_EQ(page->child(1)->object(), page_->Key(1058));

  page_->ShowInFrame(QRect(0, 0, 938, 576));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(page_.get()));
  // Accessible rectangles are in screen coordinates, so the LCD's corner is mapped from the page
  // to the screen; the size stays as it is.
  const QRect on_screen(page_->mapToGlobal(page_->lcd_rect().topLeft()), page_->lcd_rect().size());
  EXPECT_EQ(Lcd()->rect(), on_screen);
  EXPECT_FALSE(Lcd()->state().invisible);
  EXPECT_EQ(page->childAt(on_screen.center().x(), on_screen.center().y()), Lcd());
  const QPoint on_key = page_->Key(1058)->mapToGlobal(page_->Key(1058)->rect().center());
  EXPECT_EQ(page->childAt(on_key.x(), on_key.y())->object(), page_->Key(1058));
  page_->HideFromFrame();
  EXPECT_TRUE(Lcd()->state().invisible);
}

// That it also tells assistive technology of the change needs the
// accessibility bus, which the offscreen platform has none of: the AT-SPI
// end-to-end script listens for it.
TEST_F(LcdAccessibleTest, DescribesTheScreenShown) {
  EXPECT_EQ(Lcd()->text(QAccessible::Description), "") << "nothing runs";
  page_->ShowInFrame(QRect(0, 0, 938, 576));
  // The task reaches its screen in its own time, so the text is polled rather than read once.
  EXPECT_EVENTUALLY(Lcd()->text(QAccessible::Description) == "Digital screen");
  go_to_menu.store(true);
  EXPECT_EVENTUALLY(Lcd()->text(QAccessible::Description) == "Settings menu");
  {
    HostLanguage host(kAppLanguageChinese);
    EXPECT_EQ(Lcd()->text(QAccessible::Description), "设置菜单");
  }
  page_->HideFromFrame();
  // Read without polling: the task is expected to have ended by the time HideFromFrame() returns.
  EXPECT_EQ(Lcd()->text(QAccessible::Description), "") << "the task has ended";
}

class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApp();
    // The queue is shared by the whole process; codes left by an earlier test would show up in
    // Drain().
    KeyQueueReset();
    InstallHost(&host_);
    profile_ = QuietDevice(480, 320);
    page_.reset(new CDialogVoltaro(nullptr, profile_));
    page_->ShowInFrame(QRect(0, 0, 938, 576));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page_.get()));
    // An exposed window says nothing about the task, so the start of the device is awaited on its
    // own.
    ASSERT_TRUE(QTest::qWaitFor([] { return quiet_device_started.load(); }));
    page_->activateWindow();
    // Keyboard focus belongs to the active window; without one, QApplication::focusWidget() could
    // be null in the tests below.
    ASSERT_TRUE(QTest::qWaitForWindowActive(page_.get()));
  }
  void TearDown() override {
    page_.reset();
    InstallHost(nullptr);
  }

  // KeyQueuePop() returns 0 for an empty queue, so the loop ends there and 0 can never be a key
  // code. The queue is empty afterwards, ready for the next comparison.
  std::vector<std::uint8_t> Drain() {
    std::vector<std::uint8_t> codes;
    while (const std::uint8_t code = KeyQueuePop()) codes.push_back(code);
    return codes;
  }

  RecordingHost host_;
  DeviceProfile profile_;
  std::unique_ptr<CDevicePage> page_;
};

TEST_F(KeyboardTest, TabRunsThroughTheKeysInTheirOrderAndMarksTheFocusedOne) {
  // The order is not that of the numbers: each knob runs turn left, press, turn right, which is
  // 1065, 1064, 1066 and then 1068, 1067, 1069.
  const int order[] = {1058, 1059, 1060, 1061, 1065, 1064, 1066, 1068, 1067, 1069};
  // The page itself holds the focus at the start, so the first Tab must land on 1058.
  ASSERT_TRUE(page_->hasFocus());
  for (int id : order) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), page_->Key(id)) << id;
    EXPECT_TRUE(page_->Key(id)->ShowsFocusMark()) << id;
  }
  // The mark is painted around the key.
  CTraButton* last = page_->Key(1069);
  const QImage picture = last->grab().toImage();
  // The leftmost column at half height lies on the mark.
  EXPECT_EQ(picture.pixelColor(0, picture.height() / 2), QColor(0, 120, 215));
  // Pointing at a key also gives it the focus, but a window the mouse
  // moves the focus in shows no mark.
  page_->window()->setAttribute(Qt::WA_KeyboardFocusChange, false);
  EXPECT_FALSE(last->ShowsFocusMark());
}

TEST_F(KeyboardTest, SpaceAndEnterPressTheFocusedKeyAndHoldLikeTheMouse) {
  // Qt reports the main Enter key as Key_Return and the one on the keypad as Key_Enter, so both
  // are tried.
  for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
    CTraButton* fun2 = page_->Key(1059);
    fun2->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fun2, key);
    EXPECT_EQ(Drain(), std::vector<std::uint8_t>{KEY_FUN2}) << key;
    // Held past the hold period: its hold code, then the click on release.
    QTest::keyPress(fun2, key);
    EXPECT_EQ(page_->held_control(), 1059) << key;
    // One waiting code means that the first hold period has passed; the release follows at once,
    // before a second hold code can come.
    ASSERT_EVENTUALLY(KeyQueue.Waiting() == 1);
    QTest::keyRelease(fun2, key);
    EXPECT_EQ(page_->held_control(), 0) << key;
    EXPECT_EQ(Drain(), (std::vector<std::uint8_t>{KEY_FUN2_LONG, KEY_FUN2})) << key;
  }
}

// Down the navigation column, through the page shown, then the window's
// buttons at the top right, and round again.
TEST(TabOrderTest, RunsDownTheColumnThroughThePageToTheWindowButtons) {
  TestApp();
  CKorvantisDlg window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  window.SelectPage(1);
  ASSERT_EVENTUALLY(window.current_page() == 1);
  auto* voltaro = static_cast<CDevicePage*>(window.Page(1));
  // The task shows the keys of its supply variant and hides the radio buttons.
  ASSERT_EVENTUALLY(!voltaro->Control(1070)->isVisible());
  std::vector<QWidget*> expected;
  // The window's own stops down the column. The first of them, 1002, is added once more at the end
  // of the list, where Tab must come round to it.
  for (int id : {1002, 1004, 1007, 1003, 1008, 1005, 1006, 1052, 1}) expected.push_back(window.Control(id));
  for (int id : {1058, 1059, 1060, 1061, 1065, 1064, 1066, 1068, 1067, 1069}) expected.push_back(voltaro->Key(id));
  // Then the simulation panel beside the bezel, control by control.
  const auto* panel = voltaro->findChild<CSimulationPanel*>();
  ASSERT_NE(panel, nullptr);
  // The panel's stops are gathered by their focus policy, not listed, so a new control joins them
  // by itself as long as the Tab order follows the order of the children.
  for (QWidget* control : panel->findChildren<QWidget*>()) {
    // A spin box's own text field takes the focus for it.
    const bool proxy = qobject_cast<QAbstractSpinBox*>(control->parentWidget()) != nullptr;
    if ((control->focusPolicy() & Qt::TabFocus) != 0 && !control->isWindow() && !proxy) expected.push_back(control);
  }
  // Nine window stops and ten keys make 19, so at least five stops of the panel must have been
  // found; an empty panel cannot pass unnoticed.
  ASSERT_GT(expected.size(), 19u + 4u);
  for (int id : {1049, 1048, 1002}) expected.push_back(window.Control(id));
  expected.front()->setFocus(Qt::TabFocusReason);
  // Stop 0 was given the focus directly, so the first Tab is checked against stop 1.
  for (std::size_t i = 1; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), expected[i])
        << "stop " << i << " " << QApplication::focusWidget()->metaObject()->className() << " expected "
        << expected[i]->metaObject()->className();
  }
  // The page takes the focus as it is shown; Tab goes on to its first key.
  voltaro->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(voltaro, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), voltaro->Key(1058));
}

}  // namespace
