#include "pages/dialog_corvane.h"

#include <QPushButton>

#include "bench/bench_commands.h"
#include "pages/single_knob.h"

namespace {

struct BenchButton {
  int control_id;
  const char* text;
  void (CDialogCorvane::*slot)();
};

constexpr BenchButton kBenchButtons[] = {
    {1097, "Test1", &CDialogCorvane::OnTest1},
    {1098, "ReadSyscfg", &CDialogCorvane::OnReadSyscfg},
    {1099, "syscfg1", &CDialogCorvane::OnSyscfg1},
    {1100, "Algo", &CDialogCorvane::OnAlgo},
};

}  // namespace

CDialogCorvane::CDialogCorvane(QWidget* parent, const DeviceProfile& profile)
    : CDevicePage(SingleKnobLayout(189, {1088, 1089, 1090}), profile, parent) {
  int y = DialogY(130);
  for (const BenchButton& b : kBenchButtons) {
    auto* button = new QPushButton(QString::fromLatin1(b.text), this);
    button->setAutoDefault(false);
    button->setGeometry(DialogX(248), y, DialogX(60), DialogY(14));
    connect(button, &QPushButton::clicked, this, b.slot);
    RegisterPlainControl(b.control_id, button);
    y += DialogY(17);
  }
}

void CDialogCorvane::OnTest1() { RunTest1(); }
void CDialogCorvane::OnReadSyscfg() { RunReadSyscfg(); }
void CDialogCorvane::OnSyscfg1() { RunSyscfg1(); }
void CDialogCorvane::OnAlgo() { RunAlgo(); }
