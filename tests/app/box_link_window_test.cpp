/*
 * Runs the main window against a simulated box: the greeting, a firmware update, closing while one
 * runs, the About box, and the command-line option that picks the box. Open() sets up the bench
 * and its fault before it builds the window, so that the fault is in place for the first greeting.
 * The tests press the window's real buttons, follow status and progress while the event loop
 * turns, and hold a write on the bus to stop an update at a known point. Held writes must be
 * released before the window is destroyed, and the window goes before the bench.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>

#include "app/about_dlg.h"
#include "app/caption_bar.h"
#include "app/command_line.h"
#include "app/korvantis_dlg.h"
#include "boxlink/box_protocol.h"
#include "boxlink/sim/sim_firmware.h"
#include "boxlink/sim/simulated_bench.h"
#include "qt_app.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kUpdateButton = 1052;
constexpr int kProgressBar = 1053;
constexpr int kCloseButton = 1048;
// One step of the progress bar per 2048-byte page. The division drops a remainder, so the count
// fits only an image of whole pages.
constexpr int kPagedPages = SimulatedBench::kTestImageSize / 2048;

// The window as `korvantis --simulated-box=MODEL,MODE` runs it.
class BoxLinkWindowTest : public ::testing::Test {
 protected:
  void Open(SimulatedBoxChoice choice, std::optional<SimFault> fault = std::nullopt) {
    TestApp();
    bench_.emplace(choice);
    if (fault) bench_->box().AddFault(*fault);
    window_ = std::make_unique<CKorvantisDlg>();
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }
  void TearDown() override {
    // Nothing may still be stuck in a held write when the window is destroyed. The bench is empty
    // here if a test has already dropped it.
    if (bench_) bench_->bus().ReleaseHeldWrites();
    window_.reset();
    bench_.reset();
  }

  QString Status() const { return window_->caption_bar()->status(); }
  QProgressBar* Progress() const { return static_cast<QProgressBar*>(window_->Control(kProgressBar)); }
  void Click(int control) { QTest::mouseClick(window_->Control(control), Qt::LeftButton); }
  // Waits with qWait(), so the window's events keep being handled, and gives up after ten seconds.
  // The result comes from a fresh look at the bus, so a timeout gives false.
  bool WaitForHeldWrite() {
    const auto give_up = Clock::now() + std::chrono::seconds(10);
    while (bench_->bus().HeldWrites() == 0 && Clock::now() < give_up) QTest::qWait(5);
    return bench_->bus().HeldWrites() > 0;
  }
  // Answers the next message box with `button` as soon as it shows, and
  // remembers its text.
  void AnswerNextMessageBox(QMessageBox::StandardButton button) {
    auto* poll = new QTimer(window_.get());
    QObject::connect(poll, &QTimer::timeout, poll, [this, poll, button] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      // The texts are copied before the click, since the box may be gone after it.
      asked_ = box->text();
      asked_detail_ = box->informativeText();
      // button() returns null for a button the box does not have, so this counts on a question
      // with both Yes and No.
      answers_ = box->button(QMessageBox::Yes)->text() + QStringLiteral("/") + box->button(QMessageBox::No)->text();
      poll->deleteLater();
      box->button(button)->click();
    });
    poll->start(5);
  }

  std::optional<SimulatedBench> bench_;
  std::unique_ptr<CKorvantisDlg> window_;
  QString asked_;
  QString asked_detail_;
  QString answers_;
};

TEST_F(BoxLinkWindowTest, TheEventLoopKeepsTurningWhileABoxNeverAnswers) {
  const auto opened = Clock::now();
  Open({0x105, 1}, SimFault{BOX_CMD_HELLO, 0, SimFaultAction::kNoReply});
  EXPECT_LT(Clock::now() - opened, std::chrono::seconds(2)) << "the window waited for the greeting";
  // The greeting waits 7.5 s for its answer; meanwhile the loop turns.
  QTimer tick;
  auto last = Clock::now();
  // The longest gap between two ticks of the 5 ms timer is the longest time the event loop was
  // kept from turning.
  Clock::duration longest{};
  QObject::connect(&tick, &QTimer::timeout, [&] {
    const auto now = Clock::now();
    longest = std::max(longest, now - last);
    last = now;
  });
  tick.start(5);
  // Taken again after the start, so that the setup of the timer does not count as a gap.
  last = Clock::now();
  QTest::qWait(600);
  EXPECT_LT(longest, std::chrono::milliseconds(50));
  EXPECT_EQ(Status(), "Offline");
  const auto closing = Clock::now();
  window_.reset();
  // Two seconds are well below the 7.5 s of the greeting, so closing must break the wait off.
  EXPECT_LT(Clock::now() - closing, std::chrono::seconds(2)) << "closing waited out the greeting";
}

TEST_F(BoxLinkWindowTest, TheUpdateButtonTakesTheBoxThroughBootModeAndBackOnline) {
  Open({0x105, 1});
  ASSERT_EVENTUALLY_WITHIN(Status() == QString("Online"), 10000);
  // The box starts in mode 1 and is online, so the first click only takes it to its boot loader;
  // the second one writes the image.
  Click(kUpdateButton);
  ASSERT_EVENTUALLY_WITHIN(Status() == QString("Boot Mode"), 10000);
  Click(kUpdateButton);
  ASSERT_EVENTUALLY_WITHIN(Progress()->maximum() == kPagedPages, 10000);
  ASSERT_EVENTUALLY_WITHIN(Progress()->value() > 0, 10000);
  ASSERT_EVENTUALLY_WITHIN(Progress()->toolTip() == QString("Flash sectors success!"), 10000);
  // The bar goes back to 0 after the last page, while the tool tip keeps the result.
  EXPECT_EQ(Progress()->value(), 0);
  ASSERT_EVENTUALLY_WITHIN(Status() == QString("Online"), 10000);
  const std::vector<std::uint8_t> image = MakeFirmwareImage(SimulatedBench::kTestImageSize, 159);
  EXPECT_EQ(bench_->box().flash().Read(0x08004000, SimulatedBench::kTestImageSize), image);
}

TEST_F(BoxLinkWindowTest, ClosingDuringAnUpdateAsksAndARefusalKeepsTheWindow) {
  Open({0x105, 0});
  ASSERT_EVENTUALLY_WITHIN(Status() == QString("Boot Mode"), 10000);
  // The held write keeps the update running for as long as the test needs, so the question cannot
  // come too late.
  bench_->bus().AddFault(bench_->box(), {USB_IAP_Erase, 2, SimFaultAction::kHoldWrite});
  Click(kUpdateButton);
  ASSERT_TRUE(WaitForHeldWrite());

  // Set up before the click, which does not return until the message box has been answered.
  AnswerNextMessageBox(QMessageBox::No);
  Click(kCloseButton);
  EXPECT_EQ(asked_, "A firmware update is running...");
  EXPECT_FALSE(asked_detail_.isEmpty());
  EXPECT_EQ(answers_, "&Yes/&No");
  EXPECT_TRUE(window_->isVisible());

  bench_->bus().ReleaseHeldWrites();
  ASSERT_EVENTUALLY_WITHIN(Status() == QString("Online"), 10000);
  // After the refusal the update ran on to its end, with every page programmed.
  EXPECT_EQ(bench_->box().flash().programmed().size(), static_cast<std::size_t>(kPagedPages));
  // With no update running, the window closes without asking.
  asked_.clear();
  Click(kCloseButton);
  EXPECT_FALSE(window_->isVisible());
  EXPECT_TRUE(asked_.isEmpty());
}

TEST_F(BoxLinkWindowTest, ClosingAnywayStopsTheUpdateAfterThePageBeingWritten) {
  Open({0x105, 0});
  ASSERT_EVENTUALLY_WITHIN(Status() == QString("Boot Mode"), 10000);
  // Held in the middle of the second page.
  bench_->bus().AddFault(bench_->box(), {USB_IAP_Loadcode, 2, SimFaultAction::kHoldWrite});
  Click(kUpdateButton);
  ASSERT_TRUE(WaitForHeldWrite());

  AnswerNextMessageBox(QMessageBox::Yes);
  Click(kCloseButton);
  EXPECT_EQ(asked_, "A firmware update is running...");
  EXPECT_FALSE(window_->isVisible());
  // Released after the window has closed but before it is destroyed, so that the page in hand can
  // be finished.
  bench_->bus().ReleaseHeldWrites();
  window_.reset();
  // Two pages and no third: the second address is 0x08004000 plus 2048, which is 0x08004800.
  EXPECT_EQ(bench_->box().flash().programmed(), (std::vector<std::uint32_t>{0x08004000, 0x08004800}));
  EXPECT_EQ(bench_->box().mode(), 0) << "the box stays in its boot loader";
}

TEST_F(BoxLinkWindowTest, TheQuestionSpeaksChineseToo) {
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
  Open({0x105, 0});
  ASSERT_EVENTUALLY_WITHIN(Status() == QString("引导模式"), 10000);
  bench_->bus().AddFault(bench_->box(), {USB_IAP_Erase, 1, SimFaultAction::kHoldWrite});
  Click(kUpdateButton);
  ASSERT_TRUE(WaitForHeldWrite());
  AnswerNextMessageBox(QMessageBox::No);
  Click(kCloseButton);
  // The texts were copied while the box was up, so the locale can go back before they are
  // compared.
  QLocale::setDefault(before);
  EXPECT_EQ(asked_, "固件更新正在进行...");
  EXPECT_EQ(answers_, "是(&Y)/否(&N)");
  EXPECT_TRUE(window_->isVisible());
}

TEST_F(BoxLinkWindowTest, TheAboutBoxSaysTheBoxIsSimulated) {
  Open({0x401, 0});
  QString text;
  {
    // The block ends the dialog before window_.reset(): a parent deletes its children, and this
    // child lives on the stack.
    CAboutDlg about(window_.get());
    for (const QLabel* label : about.findChildren<QLabel*>()) text += label->text();
  }
  EXPECT_TRUE(text.contains("Simulated box: model 0x401 in its boot loader")) << text.toStdString();
  window_.reset();
  bench_.reset();
  // With the bench gone, the same dialog must not mention a simulation.
  CAboutDlg real(nullptr);
  text.clear();
  for (const QLabel* label : real.findChildren<QLabel*>()) text += label->text();
  EXPECT_FALSE(text.contains("Simulated")) << text.toStdString();
}

TEST(SimulatedBoxOption, TakesAModelAndAModeOrTheDefaults) {
  TestApp();
  struct Case {
    QStringList arguments;
    std::optional<int> rejected;
    std::optional<std::uint32_t> model;
    std::uint8_t mode;
  };
  // An empty model means that no simulated box is chosen, and the option without a value gives
  // 0x105 in mode 1. A model is read as hexadecimal with or without its prefix, so 118 is 0x118.
  const Case cases[] = {
      {{"korvantis"}, std::nullopt, std::nullopt, 0},
      {{"korvantis", "--simulated-box"}, std::nullopt, 0x105, 1},
      {{"korvantis", "--simulated-box=0x401,boot"}, std::nullopt, 0x401, 0},
      {{"korvantis", "--simulated-box=118,app"}, std::nullopt, 0x118, 1},
      {{"korvantis", "--simulated-box=0x105,silent"}, std::nullopt, 0x105, 1},
      {{"korvantis", "--simulated-box", "118,app"}, 2, std::nullopt, 0},  // the value is optional, so joined
      {{"korvantis", "--simulated-box=0x103,app"}, 2, std::nullopt, 0},
      {{"korvantis", "--simulated-box=0x105,on"}, 2, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    CKorvantisCommandLine command_line;
    EXPECT_EQ(command_line.RejectUnknown(c.arguments), c.rejected);
    const std::optional<SimulatedBoxChoice> choice = command_line.SimulatedBox();
    // Stops the test on a mismatch, so that c.model has a value wherever it is read below.
    ASSERT_EQ(choice.has_value(), c.model.has_value());
    if (choice) {
      EXPECT_EQ(choice->model, *c.model);
      EXPECT_EQ(choice->mode, c.mode);
    }
  }
}

}  // namespace
