#include "app/about_dlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "pages/app_language.h"
#include "pages/host_art.h"

namespace {

constexpr int kAppIcon = 128;

// What the program and its pictures are made from, under whose terms.
QString Licences() {
  return HostText("<p><b>Made with</b></p>", "<p><b>使用的软件与字体</b></p>") +
         QStringLiteral(
             "<p><b>Qt 6</b> — GNU Lesser General Public License v3.</p>"
             "<p><b>liblzo2</b> (LZO data compression) — GNU General Public License v2 or later.</p>"
             "<p><b>libudev</b>, <b>ALSA library</b> — GNU Lesser General Public License v2.1 or later.</p>") +
         HostText("<p><b>Fonts the screen glyphs were drawn from</b></p>", "<p><b>屏幕字形取材的字体</b></p>") +
         QStringLiteral(
             "<p><b>DejaVu Sans Mono</b> — Bitstream Vera Fonts licence; DejaVu changes are in the public "
             "domain. Copyright © 2003 Bitstream, Inc.</p>"
             "<p><b>Sony fixed 8×16</b> (X11 fonts) — copyright 1989 Sony Corp.; permission to use, copy, "
             "modify and distribute granted, provided the notice is kept.</p>"
             "<p><b>WenQuanYi Zen Hei</b> — GNU General Public License v2 with the font embedding "
             "exception.</p>");
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(HostText("About Korvantis", "关于 Korvantis"));
  auto* icon = new QLabel(this);
  icon->setPixmap(HostIcon(kAppIcon).pixmap(64, 64));
  auto* text = new QLabel(this);
  text->setObjectName(QStringLiteral("about_version"));
  text->setText(QStringLiteral("<b>Korvantis %1</b><br>%2<br>%3")
                    .arg(QStringLiteral(KORVANTIS_VERSION),
                         HostText("Built on %1", "构建日期 %1").arg(QStringLiteral(KORVANTIS_BUILD_DATE)),
                         HostText("Bench companion for USB bench instruments", "USB 台式仪器的桌面助手")));
  auto* licences = new QTextBrowser(this);
  licences->setObjectName(QStringLiteral("about_licences"));
  licences->setHtml(Licences());
  licences->setMinimumSize(420, 220);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  buttons->button(QDialogButtonBox::Ok)->setText(HostText("OK", "确定"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* row = new QHBoxLayout;
  row->addWidget(icon);
  row->addWidget(text, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(licences, 1);
  layout->addWidget(buttons);
}
