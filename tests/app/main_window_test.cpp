/*
 * Drives a real CKorvantisDlg through simulated clicks and keys and checks which page, title,
 * highlighted button and device task result. The fixture builds and shows a new window for each of
 * its tests, and GoTo clicks a navigation button, then waits, because page switches are posted
 * rather than done inside the click. Task, DeviceStatus and SimReadings are globals that outlive
 * the window, so a test that depends on a starting value sets it or waits for it first. The
 * closing tests also read back the files written on the way out, and two tests outside the fixture
 * cover language selection by locale.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "app/about_dlg.h"
#include "app/caption_bar.h"
#include "app/korvantis_dlg.h"
#include "app/nav_button.h"
#include "devices/registry.h"
#include "pages/app_language.h"
#include "pages/device_page.h"
#include "pages/instrument_card.h"
#include "pages/lcd_recorder.h"
#include "pages/sa_prefs_sub_dlg.h"
#include "qt_app.h"
#include "runtime/device_status.h"
#include "runtime/lcd_screenshot.h"
#include "runtime/sim_readings.h"
#include "runtime/task_flags.h"
#include "support/apng_reader.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace {

// Page indexes, which also index kNavControls. The control ids there are not in page order: page 2
// is control 1007 and page 3 is 1003, so an id can't be computed from an index.
constexpr int kWelcome = 0;
constexpr int kVoltaro = 1;
constexpr int kClipora = 3;
constexpr int kSolvane = 5;

// Navigation controls by page index, and the exit button.
constexpr int kNavControls[] = {1002, 1004, 1007, 1003, 1008, 1005, 1006};
constexpr int kExit = 1;

class MainWindowTest : public ::testing::Test {
 protected:
  // TestApp() comes first because Qt needs its application object before a widget is made. The
  // exit flag is cleared because it is global and could still hold an earlier test's value.
  void SetUp() override {
    TestApp();
    Task.screenshot_on_exit.store(0);
    window_ = std::make_unique<CKorvantisDlg>();
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    QCoreApplication::processEvents();
  }
  // Resetting an already empty pointer does nothing, so a test may destroy the window itself to
  // check what that leaves behind.
  void TearDown() override { window_.reset(); }

  void Click(int control) { QTest::mouseClick(window_->Control(control), Qt::LeftButton); }

  // Clicks the page's button and lets the posted switch happen.
  void GoTo(int index) {
    // If the page is already current the wait is met at once, so GoTo can't show that a reselected
    // page restarted its task; tests of that watch Task.task_finished instead.
    Click(kNavControls[index]);
    ASSERT_EVENTUALLY(window_->current_page() == index);
  }

  // Gathers the ids of all highlighted buttons, so comparing with a one-element vector proves both
  // that the right button is selected and that no other page's button is. The exit button is not
  // scanned.
  std::vector<int> SelectedControls() const {
    std::vector<int> selected;
    for (int id : kNavControls) {
      if (window_->NavButton(id)->selected()) selected.push_back(id);
    }
    return selected;
  }

  std::unique_ptr<CKorvantisDlg> window_;
};

TEST_F(MainWindowTest, StartsOnTheWelcomePageOffline) {
  EXPECT_EQ(window_->current_page(), kWelcome);
  EXPECT_EQ(window_->caption_bar()->title(), "Welcome");
  EXPECT_EQ(window_->caption_bar()->status(), "Offline");
  EXPECT_EQ(SelectedControls(), std::vector<int>{1002});
  EXPECT_EQ(window_->windowTitle(), "Korvantis");
  EXPECT_EQ(CDevicePage::RunningTaskPage(), nullptr);
}

TEST_F(MainWindowTest, LayoutFollowsTheTemplateInPixels) {
  EXPECT_EQ(window_->size(), QSize(1143, 632));
  // The page area ends at 203 + 938 = 1141 and 54 + 576 = 630, two pixels inside the 1143 by 632
  // window on the right and at the bottom. The exit button ends flush with the bottom: 584 + 48 =
  // 632.
  EXPECT_EQ(window_->page_rect(), QRect(203, 54, 938, 576));
  EXPECT_EQ(window_->Control(1000)->geometry(), QRect(198, 0, 852, 50));
  EXPECT_EQ(window_->Control(1004)->geometry(), QRect(0, 100, 200, 48));
  EXPECT_EQ(window_->Control(kExit)->geometry(), QRect(0, 584, 200, 48));
  EXPECT_EQ(window_->Control(1052)->toolTip(), "Update device firmware!");
  EXPECT_EQ(window_->Control(1049)->toolTip(), "Minilize frame!");
  const QImage shot = window_->grab().toImage();
  EXPECT_EQ(shot.pixelColor(5, 300), QColor(24, 64, 128)) << "navigation column";
}

TEST_F(MainWindowTest, SwitchingEndsTheOldTaskBeforeTheNewPageShows) {
  GoTo(kVoltaro);
  // The pointer is used again after the switch, so this test relies on a page being hidden, not
  // destroyed, when another one replaces it.
  CSAPrefsSubDlg* voltaro = window_->Page(kVoltaro);
  EXPECT_EQ(CDevicePage::RunningTaskPage(), voltaro);
  EXPECT_EQ(Task.task_running.load(), 1);

  GoTo(kSolvane);
  EXPECT_FALSE(voltaro->isVisible());
  EXPECT_TRUE(window_->Page(kSolvane)->isVisible());
  EXPECT_EQ(window_->Page(kSolvane)->geometry(), window_->page_rect());
  EXPECT_EQ(CDevicePage::RunningTaskPage(), window_->Page(kSolvane));
  EXPECT_EQ(window_->caption_bar()->title(), "Solvane");
  EXPECT_EQ(SelectedControls(), std::vector<int>{1005});

  GoTo(kWelcome);
  EXPECT_EQ(CDevicePage::RunningTaskPage(), nullptr);
  // task_finished reads 1 once a task has ended; starting a task puts it back to 0, which the
  // restart tests wait for.
  EXPECT_EQ(Task.task_finished.load(), 1);
}

TEST_F(MainWindowTest, EveryButtonShowsItsPageWithItsTitle) {
  const char* titles[] = {"Welcome", "Voltaro", "Shuntex", "Clipora", "Corvane", "Solvane", "Calidor"};
  for (int index = 0; index < 7; ++index) {
    GoTo(index);
    EXPECT_EQ(window_->caption_bar()->title(), titles[index]);
    EXPECT_EQ(SelectedControls(), std::vector<int>{kNavControls[index]});
  }
}

// The home page's cards open the instruments' pages, each with a picture of
// its main screen, and the page says what the box's status is.
TEST_F(MainWindowTest, HomePageCardsOpenEachInstrument) {
  auto* home = window_->Page(0);
  ASSERT_NE(home, nullptr);
  const QList<CInstrumentCard*> cards = home->findChildren<CInstrumentCard*>();
  ASSERT_EQ(cards.size(), static_cast<int>(Instruments().size()));
  const QList<QLabel*> labels = home->findChildren<QLabel*>();
  EXPECT_TRUE(
      std::any_of(labels.begin(), labels.end(), [](const QLabel* l) { return l->text() == "Status: Offline"; }));
  // The welcome page has no card, so card i opens page i + 1: the first card, i = 0, must lead to
  // page 1.
  for (int i = 0; i < cards.size(); ++i) {
    CInstrumentCard* card = cards[i];
    EXPECT_EQ(card->accessibleName(), Instruments()[static_cast<std::size_t>(i)]->nav.english);
    EXPECT_EVENTUALLY(card->HasPicture()) << i;
    QTest::mouseClick(card, Qt::LeftButton);
    ASSERT_EVENTUALLY(window_->current_page() == i + 1);
    EXPECT_EQ(window_->caption_bar()->title(), Instruments()[static_cast<std::size_t>(i)]->page_title);
    // The cards lie on the home page, so it has to be shown again before the next one can be
    // clicked.
    GoTo(0);
  }
}

// The window shows before anything that can wait: the cards' pictures come
// once it has been painted, and a device page is made on its first show.
TEST(MainWindowStartTest, CardPicturesComeAfterTheWindowIsPainted) {
  // Does without the fixture, whose SetUp would show the window before its unpainted state could
  // be checked.
  TestApp();
  CKorvantisDlg window;
  auto* home = window.Page(kWelcome);
  ASSERT_NE(home, nullptr);
  const QList<CInstrumentCard*> cards = home->findChildren<CInstrumentCard*>();
  ASSERT_FALSE(cards.isEmpty());
  for (const CInstrumentCard* card : cards) EXPECT_FALSE(card->HasPicture());
  for (int index = 1; index < 7; ++index) EXPECT_EQ(window.Page(index), nullptr) << index;
  window.show();
  for (const CInstrumentCard* card : cards) EXPECT_EVENTUALLY(card->HasPicture());
  // The waits above ran the event loop, so this second look proves that painting and loading the
  // pictures did not create any device page.
  for (int index = 1; index < 7; ++index) EXPECT_EQ(window.Page(index), nullptr) << index;
}

TEST_F(MainWindowTest, ClicksFasterThanSwitchesAreServedInOrder) {
  for (int round = 0; round < 5; ++round) {
    // Five rounds of eight make 40 clicks with no wait for a switch in between. Each round ends on
    // page 1 twice and the next begins with it, so reselections are mixed in with real switches.
    for (int index : {1, 2, 3, 4, 5, 6, 1, 1}) Click(kNavControls[index]);
  }
  Click(kNavControls[kClipora]);
  ASSERT_EVENTUALLY(window_->current_page() == kClipora);
  // The rounds visit page 3 as well, so the wait above may end on one of those visits. Running the
  // pending events first makes the next check see where the queue really ends.
  QCoreApplication::processEvents();
  EXPECT_EQ(window_->current_page(), kClipora);
  EXPECT_EQ(CDevicePage::RunningTaskPage(), window_->Page(kClipora));
  int shown = 0;
  // Device pages are made on first show, so Page() can be null and is tested before isVisible().
  // Each visible page adds one to the sum.
  for (int index = 0; index < 7; ++index) shown += window_->Page(index) && window_->Page(index)->isVisible();
  EXPECT_EQ(shown, 1);
}

TEST_F(MainWindowTest, ReselectingThePageRestartsItsTask) {
  GoTo(kVoltaro);
  Task.task_finished.store(7);  // a marker the restart must overwrite
  // current_page() already equals this index and can't reveal a restart; the marker going from 7
  // to 0 does.
  Click(kNavControls[kVoltaro]);
  ASSERT_EVENTUALLY(Task.task_finished.load() == 0);
  EXPECT_EQ(Task.task_running.load(), 1);
  EXPECT_EQ(CDevicePage::RunningTaskPage(), window_->Page(kVoltaro));
}

TEST_F(MainWindowTest, CtrlDigitsChooseThePagesAsTheButtonsDo) {
  const char* titles[] = {"Welcome", "Voltaro", "Shuntex", "Clipora", "Corvane", "Solvane", "Calidor"};
  // No index equals the one before it, nor the welcome page shown at the start, so each key press
  // must cause a real switch.
  for (int index : {1, 5, 6, 2, 0, 3, 4}) {
    // Qt's digit key codes are consecutive: index 0 gives Ctrl+1 and index 6 gives Ctrl+7.
    QTest::keyClick(window_.get(), static_cast<Qt::Key>(Qt::Key_1 + index), Qt::ControlModifier);
    ASSERT_EVENTUALLY(window_->current_page() == index);
    EXPECT_EQ(window_->caption_bar()->title(), titles[index]);
    EXPECT_EQ(SelectedControls(), std::vector<int>{kNavControls[index]});
    EXPECT_EQ(CDevicePage::RunningTaskPage(), index == kWelcome ? nullptr : window_->Page(index));
    EXPECT_EQ(window_->NavButton(kNavControls[index])->toolTip(), QStringLiteral("Ctrl+%1").arg(index + 1));
  }
  // Like a second click, the key of the shown page restarts its task.
  Task.task_finished.store(7);
  // The loop ended on index 4, whose key is Ctrl+5.
  QTest::keyClick(window_.get(), Qt::Key_5, Qt::ControlModifier);
  ASSERT_EVENTUALLY(Task.task_finished.load() == 0);
  EXPECT_EQ(CDevicePage::RunningTaskPage(), window_->Page(4));
}

TEST_F(MainWindowTest, AboutBoxNamesVersionBuildDateAndLicences) {
  CAboutDlg about(window_.get());
  const QString version = about.findChild<QLabel*>("about_version")->text();
  EXPECT_TRUE(version.contains(KORVANTIS_TEST_VERSION)) << version.toStdString();
  // Only the shape of the date is matched, so the test doesn't depend on the day it was built.
  EXPECT_TRUE(version.contains(QRegularExpression("Built on \\d{4}-\\d{2}-\\d{2}"))) << version.toStdString();
  const QString licences = about.findChild<QTextBrowser*>("about_licences")->toPlainText();
  for (const char* shipped : {"Qt 6", "liblzo2", "DejaVu Sans Mono", "Sony fixed", "WenQuanYi Zen Hei"}) {
    EXPECT_TRUE(licences.contains(shipped)) << shipped;
  }
}

TEST_F(MainWindowTest, AnIndexOutsideTheTableLeavesNothingShown) {
  GoTo(kVoltaro);
  // Valid indexes run from 0 to 6, so 7 is the first one past the end. The call hides the old page
  // and ends its task, yet current_page() keeps the last valid index.
  EXPECT_FALSE(window_->ShowPage(7));
  EXPECT_EQ(window_->caption_bar()->title(), "");
  EXPECT_FALSE(window_->Page(kVoltaro)->isVisible());
  EXPECT_EQ(window_->current_page(), kVoltaro);
  EXPECT_EQ(CDevicePage::RunningTaskPage(), nullptr);
}

TEST_F(MainWindowTest, SelectedButtonTurnsWhiteExceptCalidor) {
  // The column as the window paints it under the button's corner.
  const auto corner = [this](int control) {
    const QRect r = window_->NavButton(control)->geometry();
    return window_->grab(r).toImage().pixelColor(2, 2);
  };
  // Sampled while this button is not selected, to give the plain column colour that it must still
  // show once its page is chosen.
  const QColor column = corner(1006);
  GoTo(kVoltaro);
  EXPECT_EQ(corner(1004), QColor(Qt::white));
  GoTo(6);
  EXPECT_EQ(corner(1006), column) << "the column's own colour, no highlight";
  EXPECT_NE(corner(1006), window_->palette().color(QPalette::Button));
}

TEST_F(MainWindowTest, NavigationTextColoursFollowPointerAndFocus) {
  CNavButton* button = window_->NavButton(1004);
  EXPECT_EQ(button->TextColor(), CNavButton::kTextOut);
  button->setFocus();
  EXPECT_EQ(button->TextColor(), CNavButton::kTextFocus);
  // The event is sent straight to the button, so the result doesn't hang on where the real pointer
  // is. The button still has the focus, which shows that the pointer's colour takes precedence.
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)));
  QApplication::sendEvent(button, &enter);
  EXPECT_EQ(button->TextColor(), CNavButton::kTextOver);
  EXPECT_EQ(button->cursor().shape(), Qt::BitmapCursor);
}

TEST_F(MainWindowTest, EscapeDoesNotCloseTheWindow) {
  // A QDialog rejects itself on Escape by default, which would close the main window. The key is
  // tried on the page too, since a key a widget ignores passes on to its parent.
  QTest::keyClick(window_.get(), Qt::Key_Escape);
  GoTo(kVoltaro);
  QTest::keyClick(window_->Page(kVoltaro), Qt::Key_Escape);
  QTest::keyClick(window_->Page(kVoltaro), Qt::Key_Return);
  EXPECT_TRUE(window_->isVisible());
}

TEST_F(MainWindowTest, FunctionKeysReachTheShownPage) {
  ScopedTempDir dir;  // the power clip's meter writes its table file
  GoTo(kClipora);
  window_->activateWindow();
  // The task empties the key queue as it starts, before its first frame: a
  // key pressed before that frame could be lost.
  ASSERT_EVENTUALLY(!static_cast<CDevicePage*>(window_->Page(kClipora))->LcdPicture().isNull());
  // The power clip's first key steps its status icons on the first screen.
  const std::uint16_t icons = DeviceStatus.clipora.icon_set;
  // One press goes to the window and one to the page, and both must count exactly once. The icon
  // set cycles through three values: from 2, two steps give (2 + 2) % 3 = 1, while a lost or
  // doubled press would end on another value.
  QTest::keyClick(window_.get(), Qt::Key_F1);
  QTest::keyClick(window_->Page(kClipora), Qt::Key_F1);
  ASSERT_EVENTUALLY(DeviceStatus.clipora.icon_set.load() == static_cast<std::uint16_t>((icons + 2) % 3));
}

// Held past half a second and let go before the next half: one long press.
TEST_F(MainWindowTest, AHeldFunctionKeyGivesTheLongPress) {
  ScopedTempDir dir;
  GoTo(kClipora);
  window_->activateWindow();
  // Starting from 1 matters: if the language were already 0, the final wait would succeed without
  // the key having done anything.
  ASSERT_EVENTUALLY(DeviceStatus.language.load() == 1);
  QTest::keyPress(window_.get(), Qt::Key_F1);
  QTest::qWait(700);
  QTest::keyRelease(window_.get(), Qt::Key_F1);
  // The long press opened the settings menu and letting go did not leave
  // it: "Modi" there switches the language of its first row.
  QTest::qWait(100);
  QTest::keyClick(window_.get(), Qt::Key_F3);
  ASSERT_EVENTUALLY(DeviceStatus.language.load() == 0);
}

TEST_F(MainWindowTest, TimersDriveTheSimulation) {
  const std::uint32_t start = SimReadings.sim_ms;
  const std::uint16_t ticks = SimReadings.port_cells[0].ticks;
  QTest::qWait(450);
  EXPECT_GE(SimReadings.sim_ms - start, 200u);
  // The operands are promoted to int, so the cast back to 16 bits keeps the difference right when
  // the counter wraps: from 65530 to 4 gives -65526, which becomes 10.
  EXPECT_GE(static_cast<std::uint16_t>(SimReadings.port_cells[0].ticks - ticks), 10);
}

TEST_F(MainWindowTest, WindowMenuOffersTheAboutBox) {
  QMenu* menu = window_->window_menu();
  const QList<QAction*> actions = menu->actions();
  ASSERT_FALSE(actions.isEmpty());
  EXPECT_EQ(actions.last()->text(), "&About Korvantis...");
  EXPECT_TRUE(actions[actions.size() - 2]->isSeparator());
  // The click has to return while the menu is still open, so its handler can't block in the menu's
  // exec(); the test closes the menu itself.
  QTest::mouseClick(window_->caption_bar(), Qt::RightButton);
  EXPECT_EVENTUALLY(menu->isVisible());
  menu->close();
}

TEST_F(MainWindowTest, CloseButtonEndsTheTaskWithoutScreenshot) {
  ScopedTempDir dir;
  GoTo(kVoltaro);
  Click(1048);
  EXPECT_FALSE(window_->isVisible());
  EXPECT_EQ(window_->result(), QDialog::Rejected);
  // Destroying the window here makes the checks below cover its destruction as well as its
  // closing.
  window_.reset();
  EXPECT_EQ(Task.task_finished.load(), 1);
  EXPECT_EQ(CDevicePage::RunningTaskPage(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / kScreenshotFileName));
}

// Returns the raw bytes of a file, or an empty vector if it can't be opened, so callers check the
// size before they index into it.
std::vector<unsigned char> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(MainWindowTest, ClosingTheWindowWritesTheLcdRecording) {
  ScopedTempDir dir;
  GoTo(kVoltaro);
  auto* page = qobject_cast<CDevicePage*>(window_->Page(kVoltaro));
  ASSERT_NE(page, nullptr);
  // The recorder is handed the picture taken below, so the page must have drawn its first frame by
  // then.
  ASSERT_EVENTUALLY(!page->LcdPicture().isNull());
  const QImage shown = page->LcdPicture();
  const std::filesystem::path path = dir.path() / "closing.png";
  page->lcd_recorder()->Start(QString::fromStdString(path.string()), 1, shown, shown);
  ASSERT_TRUE(page->lcd_recorder()->Recording());
  Click(1048);
  // Nothing waits between the click and these checks, so closing must finish the file before the
  // click returns. The page can still be queried because the window is hidden, not yet destroyed.
  EXPECT_FALSE(page->lcd_recorder()->Recording());
  const ApngPlayback playback = ReadApng(ReadFile(path));
  EXPECT_EQ(playback.error, "");
  ASSERT_FALSE(playback.frames.empty());
  EXPECT_EQ(playback.frames.front().picture.width, 480);
}

// Reads a little-endian 32-bit number at any offset; at + 3 must lie inside the vector. The bytes
// 40 01 00 00 in hex give 64 + 256 = 320. The top byte is made unsigned first, since shifting it
// as an int could reach the sign bit.
std::uint32_t Le32(const std::vector<unsigned char>& bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

TEST_F(MainWindowTest, ExitOnADevicePageSavesItsScreenAndCloses) {
  ScopedTempDir dir;
  GoTo(kClipora);
  const auto pressed = std::chrono::steady_clock::now();
  Click(kExit);
  // The two seconds pass inside the click itself, so the time is taken before it and compared
  // right after.
  EXPECT_GE(std::chrono::steady_clock::now() - pressed, std::chrono::milliseconds(2000));
  EXPECT_FALSE(window_->isVisible());
  EXPECT_EQ(Task.task_finished.load(), 1);
  const std::vector<unsigned char> bmp = ReadFile(dir.path() / kScreenshotFileName);
  // A BMP with 54 bytes of headers and four bytes per pixel: 54 + 307200 = 307254 bytes. The
  // headers hold the width at offset 18 and the height at 22, and this assertion keeps the reads
  // of both in range.
  ASSERT_EQ(bmp.size(), 54u + 240u * 320u * 4u);
  EXPECT_EQ(Le32(bmp, 18), 240u);
  EXPECT_EQ(Le32(bmp, 22), 320u);
}

TEST_F(MainWindowTest, ExitBeforeAnyDevicePageWaitsAndWritesNothing) {
  ScopedTempDir dir;
  // Earlier tests in the same process can leave this global at 1, the value left by a finished
  // task, and the next test shows that exit doesn't wait after one.
  Task.task_finished.store(0);  // as at start-up: no task has ever finished
  const auto pressed = std::chrono::steady_clock::now();
  Click(kExit);
  EXPECT_GE(std::chrono::steady_clock::now() - pressed, std::chrono::milliseconds(2000));
  EXPECT_FALSE(window_->isVisible());
  EXPECT_FALSE(std::filesystem::exists(dir.path() / kScreenshotFileName));
}

TEST_F(MainWindowTest, ExitAfterLeavingADevicePageDoesNotWait) {
  GoTo(kVoltaro);
  // Going back to the welcome page ends the task before exit is clicked, so nothing is left to
  // wait for.
  GoTo(kWelcome);
  const auto pressed = std::chrono::steady_clock::now();
  Click(kExit);
  EXPECT_LT(std::chrono::steady_clock::now() - pressed, std::chrono::milliseconds(2000));
  EXPECT_EQ(Task.screenshot_on_exit.load(), 0);
}

// The language alone decides, not the territory: China and Taiwan both give Chinese, while German
// and the C locale fall back to English.
TEST(AppLanguageTest, ChineseLocalesGiveChineseEverythingElseEnglish) {
  struct Case {
    QLocale locale;
    std::uint16_t language;
  };
  const Case cases[] = {
      {QLocale(QLocale::Chinese, QLocale::China), kAppLanguageChinese},
      {QLocale(QLocale::Chinese, QLocale::Taiwan), kAppLanguageChinese},
      {QLocale(QLocale::English, QLocale::UnitedStates), kAppLanguageEnglish},
      {QLocale(QLocale::German, QLocale::Germany), kAppLanguageEnglish},
      {QLocale::c(), kAppLanguageEnglish},
  };
  for (const Case& c : cases) EXPECT_EQ(AppLanguageFor(c.locale), c.language) << c.locale.name().toStdString();
}

TEST(AppLanguageTest, HostTextsFollowTheLocale) {
  TestApp();
  struct Case {
    QLocale locale;
    const char* welcome;
    const char* exit;
    const char* status;
  };
  const Case cases[] = {
      {QLocale(QLocale::English, QLocale::UnitedKingdom), "!Welcome!", "Exit APP", "Offline"},
      {QLocale(QLocale::Chinese, QLocale::China), "欢迎使用", "退出应用", "设备离线"},
  };
  for (const Case& c : cases) {
    // Must come before the window is made: the texts are checked straight after construction,
    // without the window ever being shown.
    QLocale::setDefault(c.locale);
    CKorvantisDlg window;
    EXPECT_EQ(window.NavButton(1002)->text(), QString::fromUtf8(c.welcome));
    EXPECT_EQ(window.NavButton(kExit)->text(), QString::fromUtf8(c.exit));
    EXPECT_EQ(window.caption_bar()->status(), QString::fromUtf8(c.status));
    // Page titles are the same in both languages.
    EXPECT_EVENTUALLY(window.current_page() == kWelcome);
    EXPECT_EQ(window.caption_bar()->title(), "Welcome");
  }
  // The suite's later tests look for English names.
  QLocale::setDefault(QLocale::c());
  // Qt's default locale and the application's own language are separate process-wide settings, so
  // both are put back.
  SetAppLanguage(kAppLanguageEnglish);
}

}  // namespace
