#pragma once

#include <QTimer>
#include <vector>

#include "bench/bench_runner.h"
#include "devices/corvane/corvane_profile.h"
#include "pages/device_page.h"

class QLabel;
class QPushButton;

// The six-port bench monitor: a 320 x 240 LCD, one knob and the four bench
// buttons. The bench commands run off the window thread, one at a time;
// while one runs the page shows it with a Stop button.
class CDialogCorvane : public CDevicePage {
  Q_OBJECT

 public:
  explicit CDialogCorvane(QWidget* parent = nullptr, const DeviceProfile& profile = CorvaneProfile());

  bool BenchRunning() const { return bench_.Running(); }
  QLabel* bench_status() const { return bench_status_; }
  QPushButton* stop_button() const { return stop_button_; }

 public slots:
  void OnTest1();
  void OnReadSyscfg();
  void OnSyscfg1();
  void OnAlgo();
  // Ends the running command without waiting: the window stays live while
  // it finishes and shows its last message.
  void OnStopBench();

 protected:
  void StopPageWork() override;

 private:
  void RunBench(const char* name, BenchRunner::Command command);
  void ShowBenchState();

  BenchRunner bench_;
  const char* bench_name_ = "";
  QTimer bench_poll_;
  std::vector<QPushButton*> bench_buttons_;
  QLabel* bench_status_ = nullptr;
  QPushButton* stop_button_ = nullptr;
};
