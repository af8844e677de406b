/*
 * Adds four bench buttons, a status line and a Stop button to the instrument page. Each button's
 * slot hands a command to RunBench, which starts it on the bench runner, turns the buttons off and
 * starts a poll timer. From then on ShowBenchState reads the runner's state on every tick, and it
 * alone brings the page back to idle once the command has ended.
 */
#include "pages/dialog_corvane.h"

#include <QLabel>
#include <QPushButton>

#include "bench/bench_commands.h"
#include "pages/app_language.h"
#include "pages/dialog_units.h"
#include "pages/enter_presses_button.h"

namespace {

struct BenchButton {
  int control_id;
  const char* text;
  // A pointer to the slot, so that the constructor can connect every row in the same loop.
  void (CDialogCorvane::*slot)();
  // What the terse caption does, as its tooltip and accessible description.
  const char* english;
  const char* chinese;
};

constexpr BenchButton kBenchButtons[] = {
    {1097, "Test1", &CDialogCorvane::OnTest1, "Check the CRC-8 routines", "检查 CRC-8 校验程序"},
    {1098, "ReadSyscfg", &CDialogCorvane::OnReadSyscfg, "Turn a captured text dump into a binary image",
     "把捕获的文本转储转换为二进制映像"},
    {1099, "syscfg1", &CDialogCorvane::OnSyscfg1, "Capture a device's serial console", "捕获设备串口控制台的输出"},
    {1100, "Algo", &CDialogCorvane::OnAlgo, "Test the block memory routines", "测试块内存程序"},
};

// Also roughly how long the page may go on showing a command that has already ended.
constexpr int kBenchPollMs = 200;

}  // namespace

CDialogCorvane::CDialogCorvane(QWidget* parent, const DeviceProfile& profile)
    : CDevicePage(corvane::kInstrument.page_layout(), profile, parent) {
  // Here y is in pixels and moves down by DialogY(17) for buttons DialogY(14) high. After the four
  // buttons it stands at DialogY(130) + 4 * DialogY(17), where the status line goes, with Stop
  // below it.
  int y = DialogY(130);
  for (const BenchButton& b : kBenchButtons) {
    auto* button = new QPushButton(QString::fromLatin1(b.text), this);
    // Keeps Enter pressed elsewhere in a dialog from setting off a bench command.
    button->setAutoDefault(false);
    button->setGeometry(DialogX(248), y, DialogX(60), DialogY(14));
    button->setToolTip(HostText(b.english, b.chinese));
    connect(button, &QPushButton::clicked, this, b.slot);
    RegisterPlainControl(b.control_id, button);
    bench_buttons_.push_back(button);
    y += DialogY(17);
  }
  bench_status_ = new QLabel(this);
  bench_status_->setGeometry(DialogX(200), y, DialogX(108), DialogY(12));
  bench_status_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  bench_status_->hide();
  stop_button_ = new QPushButton(HostText("Stop", "停止"), this);
  stop_button_->setAutoDefault(false);
  stop_button_->setGeometry(DialogX(248), y + DialogY(14), DialogX(60), DialogY(14));
  stop_button_->hide();
  // With auto-default off, the button needs this filter to answer Enter while it has the focus.
  PressOnEnter(stop_button_);
  connect(stop_button_, &QPushButton::clicked, this, &CDialogCorvane::OnStopBench);
  bench_poll_.setInterval(kBenchPollMs);
  connect(&bench_poll_, &QTimer::timeout, this, &CDialogCorvane::ShowBenchState);
}

void CDialogCorvane::OnTest1() {
  RunBench("Test1", [](BenchProgress&) { RunTest1(); });
}
void CDialogCorvane::OnReadSyscfg() {
  RunBench("ReadSyscfg", [](BenchProgress&) { RunReadSyscfg(); });
}
void CDialogCorvane::OnSyscfg1() {
  // The one command that is handed the progress object; the other three run without it.
  RunBench("syscfg1", [](BenchProgress& progress) { RunSyscfg1(progress); });
}
void CDialogCorvane::OnAlgo() {
  RunBench("Algo", [](BenchProgress&) { RunAlgo(); });
}

void CDialogCorvane::RunBench(const char* name, BenchRunner::Command command) {
  // A second command waits for the first to end: its buttons are off meanwhile.
  if (!bench_.Start(std::move(command))) return;
  // Set only once the start has succeeded, so a refused command can't rename the running one. Only
  // the pointer is kept, so the name must outlive the run, as the callers' literals do.
  bench_name_ = name;
  for (QPushButton* button : bench_buttons_) button->setEnabled(false);
  // The last run may have left Stop disabled, as OnStopBench turns it off.
  stop_button_->setEnabled(true);
  ShowBenchState();
  bench_poll_.start();
}

void CDialogCorvane::ShowBenchState() {
  const bool running = bench_.Running();
  bench_status_->setVisible(running);
  stop_button_->setVisible(running);
  if (running) {
    const QString bytes = QString::number(static_cast<qulonglong>(bench_.progress().bytes()));
    // A stop request outranks the byte count, and the count outranks the name: at 0 bytes the text
    // is "syscfg1 running...", at 512 it is "512 bytes captured".
    bench_status_->setText(bench_.progress().StopRequested() ? HostText("Stopping...", "正在停止...")
                           : bench_.progress().bytes() > 0
                               ? HostText("%1 bytes captured", "已捕获 %1 字节").arg(bytes)
                               : HostText("%1 running...", "%1 运行中...").arg(QString::fromLatin1(bench_name_)));
    return;
  }
  bench_poll_.stop();
  for (QPushButton* button : bench_buttons_) button->setEnabled(true);
}

void CDialogCorvane::OnStopBench() {
  bench_.RequestStop();
  // One request is enough. The poll timer keeps running, so "Stopping..." stays up until the
  // runner reports the end.
  stop_button_->setEnabled(false);
  ShowBenchState();
}

void CDialogCorvane::StopPageWork() {
  bench_.Stop();
  // Brings the buttons up to date at once instead of at the next poll tick.
  ShowBenchState();
}
