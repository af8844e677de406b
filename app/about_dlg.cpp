/*
 * Puts together the dialog that shows the program's version, build date and licences. The
 * constructor does all the work: the two helpers in the unnamed namespace only return HTML,
 * Licences for the scrollable browser and SimulatedBoxNote for the end of the version label. The
 * texts are fixed at that point, so a bench started or stopped later shows only in the next dialog
 * made.
 */
#include "app/about_dlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "boxlink/sim/simulated_bench.h"
#include "pages/app_language.h"
#include "pages/host_art.h"

namespace {

// What the program and its pictures are made from, under whose terms.
QString Licences() {
  // Only the headings go through HostText; the licence entries read the same in either language.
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

// Who rehearses with --simulated-box sees here that no real box is involved.
QString SimulatedBoxNote() {
  const SimulatedBench* bench = SimulatedBench::Running();
  // Without a running bench the version label gets nothing appended, not even the blank line that
  // otherwise precedes the note.
  if (bench == nullptr) return {};
  // At least three hex digits, upper case after a lower-case prefix: model 26 gives "1a", then
  // "01a", then "0x01A".
  const QString model =
      QStringLiteral("0x") + QString::number(bench->choice().model, 16).rightJustified(3, QLatin1Char('0')).toUpper();
  const QString note =
      bench->choice().mode == 0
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
  text->setObjectName(QStringLiteral("about_version"));
  // The build date fills its own %1 first; the outer call then replaces its three markers in one
  // pass, so a marker inside an inserted text stays as it is. The note joins last, outside that
  // replacement.
  text->setText(QStringLiteral("<b>Korvantis %1</b><br>%2<br>%3")
                    .arg(QStringLiteral(KORVANTIS_VERSION),
                         HostText("Built on %1", "构建日期 %1").arg(QStringLiteral(KORVANTIS_BUILD_DATE)),
                         HostText("Bench companion for USB bench instruments", "USB 台式仪器的桌面助手")) +
                SimulatedBoxNote());
  auto* licences = new QTextBrowser(this);
  licences->setObjectName(QStringLiteral("about_licences"));
  licences->setHtml(Licences());
  licences->setMinimumSize(420, 220);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  buttons->button(QDialogButtonBox::Ok)->setText(HostText("OK", "确定"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  // No parent yet: addLayout below makes it a child of the dialog's own layout.
  auto* row = new QHBoxLayout;
  row->addWidget(icon);
  row->addWidget(text, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(licences, 1);
  layout->addWidget(buttons);
}
