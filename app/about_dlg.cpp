#include "app/about_dlg.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "pages/app_language.h"
#include "pages/host_art.h"
#include "tools/simbox/simulated_bench.h"

namespace {

constexpr int kAppIcon = 128;

// Who rehearses with --simulated-box sees here that no real box is involved.
QString SimulatedBoxNote() {
  const SimulatedBench* bench = SimulatedBench::Running();
  if (bench == nullptr) return {};
  const QString model =
      QStringLiteral("0x") + QString::number(bench->choice().model, 16).rightJustified(3, QLatin1Char('0')).toUpper();
  const QString note = bench->choice().mode == 0
                           ? HostText("Simulated box: model %1 in its boot loader", "模拟设备：型号 %1，引导模式")
                           : HostText("Simulated box: model %1 running its application", "模拟设备：型号 %1，运行应用程序");
  return QStringLiteral("<br><br>") + note.arg(model);
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(HostText("About Korvantis", "关于 Korvantis"));
  auto* icon = new QLabel(this);
  icon->setPixmap(HostIcon(kAppIcon).pixmap(64, 64));
  auto* text = new QLabel(this);
  text->setText(QStringLiteral("<b>Korvantis %1</b><br>%2")
                    .arg(QStringLiteral(KORVANTIS_VERSION),
                         HostText("Bench companion for USB bench instruments", "USB 台式仪器的桌面助手")) +
                SimulatedBoxNote());
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  buttons->button(QDialogButtonBox::Ok)->setText(HostText("OK", "确定"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* row = new QHBoxLayout;
  row->addWidget(icon);
  row->addWidget(text, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(buttons);
}
