#include "app/about_dlg.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "pages/app_language.h"
#include "pages/host_art.h"

namespace {
constexpr int kAppIcon = 128;
}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(HostText("About Korvantis", "关于 Korvantis"));
  auto* icon = new QLabel(this);
  icon->setPixmap(HostIcon(kAppIcon).pixmap(64, 64));
  auto* text = new QLabel(this);
  text->setText(QStringLiteral("<b>Korvantis %1</b><br>%2")
                    .arg(QStringLiteral(KORVANTIS_VERSION),
                         HostText("Bench companion for USB bench instruments", "USB 台式仪器的桌面助手")));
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
