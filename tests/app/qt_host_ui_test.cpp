#include "app/qt_host_ui.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QProgressBar>
#include <QTest>
#include <QThread>
#include <atomic>
#include <thread>

#include "pages/dialog_shuntex.h"
#include "pages/dialog_voltaro.h"
#include "qt_app.h"
#include "runtime/task_flags.h"
#include "test_devices.h"

namespace {

class QtHostUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApp();
    window_ = std::make_unique<QWidget>();
    progress_ = new QProgressBar(window_.get());
    host_ = std::make_unique<QtHostUi>(window_.get(), progress_);
    InstallHost(host_.get());
  }
  void TearDown() override {
    InstallHost(nullptr);
    host_.reset();
  }

  std::unique_ptr<QWidget> window_;
  QProgressBar* progress_ = nullptr;
  std::unique_ptr<QtHostUi> host_;
};

// Closes the next message box once it is up and says on which thread it ran
// and what it said.
struct BoxWatch {
  std::atomic<bool> seen_on_ui_thread{false};
  QString text;

  void CloseNextBox() {
    QTimer::singleShot(10, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return CloseNextBox();
      text = box->text();
      seen_on_ui_thread = QThread::currentThread() == qApp->thread();
      box->accept();
    });
  }
};

TEST_F(QtHostUiTest, MessageFromAnotherThreadIsShownByTheUiThreadWhileTheCallerWaits) {
  BoxWatch watch;
  watch.CloseNextBox();
  std::atomic<bool> returned{false};
  std::thread caller([&] {
    Host().ShowMessage("Send command <<BOX_CMD_HELLO>> fail!", HostUi::MessageKind::kError);
    returned = true;
  });
  EXPECT_EVENTUALLY(returned.load());
  caller.join();
  EXPECT_TRUE(watch.seen_on_ui_thread);
  EXPECT_EQ(watch.text, "Send command <<BOX_CMD_HELLO>> fail!");
}

TEST_F(QtHostUiTest, MessageFromTheUiThreadIsShownDirectly) {
  BoxWatch watch;
  watch.CloseNextBox();
  Host().ShowMessage("Simple Click F1!", HostUi::MessageKind::kInformation);
  EXPECT_EQ(watch.text, "Simple Click F1!");
}

TEST_F(QtHostUiTest, ProgressFromAWorkerReachesTheBarInOrder) {
  std::thread worker([] {
    Host().SetProgressRange(40);
    for (int pos = 0; pos <= 40; ++pos) Host().SetProgressPos(pos);
    Host().SetProgressText("Flash sectors success!");
    Host().SetProgressPos(0);
  });
  worker.join();
  EXPECT_EVENTUALLY(progress_->toolTip() == QString("Flash sectors success!"));
  EXPECT_EQ(progress_->maximum(), 40);
  EXPECT_EQ(progress_->value(), 0);
}

TEST_F(QtHostUiTest, AClosedHostAnswersModalRequestsAtOnce) {
  host_->Close();
  std::thread caller([] { EXPECT_EQ(Host().AskSaveFileName("Angle.txt"), std::nullopt); });
  caller.join();
  // The request it left behind shows nothing when it is finally run.
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A device whose screen asks for a message box on its first turn.
std::atomic<bool> asked{false};
void AskingScreen(RoutineCursor&) {
  asked = true;
  Host().ShowMessage("from the screen", HostUi::MessageKind::kInformation);
  while (!TaskShouldLeave()) LcdPresent();
}

// The task waits for the UI thread to show its box while the UI thread
// waits for the task to end: the request is dropped instead of both
// waiting for ever.
TEST_F(QtHostUiTest, StoppingATaskThatWaitsForAMessageBoxDoesNotHang) {
  asked = false;
  const DeviceProfile asking{.name = "asking", .lcd_width = 320, .lcd_height = 240, .run_next_routine = AskingScreen};
  CDialogShuntex page(nullptr, asking);
  page.ShowInFrame(QRect(0, 0, 938, 576));
  while (!asked) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  page.HideFromFrame();
  EXPECT_EQ(Task.task_finished.load(), 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Controls are shown and hidden on the page whose task asked, through the
// UI thread.
TEST_F(QtHostUiTest, TaskShowsAndHidesItsPageControls) {
  const DeviceProfile quiet = QuietDevice(320, 240);
  CDialogShuntex page(nullptr, quiet);
  page.ShowInFrame(QRect(0, 0, 938, 576));
  const int leds[] = {1079, 1076};
  std::thread task_side([&] { Host().SetControlsVisible(leds, false); });
  task_side.join();
  EXPECT_TRUE(page.Control(1079)->isVisible());
  EXPECT_EVENTUALLY(!page.Control(1079)->isVisible());
  EXPECT_FALSE(page.Control(1076)->isVisible());
  EXPECT_TRUE(page.Control(1080)->isVisible());
  page.HideFromFrame();
}

TEST_F(QtHostUiTest, VoltaroTaskLeavesOnlyTheControlsOfItsVariant) {
  CDialogVoltaro page;
  page.ShowInFrame(QRect(0, 0, 938, 576));
  for (int id : {1070, 1071, 1072, 1073, 1054, 1074})
    EXPECT_EVENTUALLY(!page.Control(id)->isVisible()) << "radio part " << id;
  for (int id : {1058, 1059, 1060, 1061, 1064, 1065, 1066, 1067, 1068, 1069}) {
    EXPECT_TRUE(page.Control(id)->isVisible()) << id;
  }
  page.HideFromFrame();
}

}  // namespace
