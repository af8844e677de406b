// "Play scenario..." in the LCD's context menu: a scenario file, as
// korvantis-render --scenario reads it, played on the live page.
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

#include "pages/app_language.h"
#include "pages/device_page.h"
#include "pages/scenario_player.h"
#include "pages/tra_button.h"
#include "tools/scenario/scenario_parser.h"

// One menu entry both starts and stops a scenario. Its wording is chosen again each time the menu
// opens, because the player's state can change while the menu is closed.
void CDevicePage::AddScenarioMenuEntry() {
  QAction* play = lcd_menu_->addAction(HostText("Play scenario...", "播放场景..."), this, [this] { PlayScenario(); });
  connect(lcd_menu_, &QMenu::aboutToShow, this, [this, play] {
    const bool playing = scenario_player_ != nullptr && scenario_player_->playing();
    play->setText(playing ? HostText("Stop scenario", "停止场景") : HostText("Play scenario...", "播放场景..."));
  });
}

// The current player is left alone until the new file has been opened, parsed and matched to this
// page, so a cancelled dialog or a bad file changes nothing.
void CDevicePage::PlayScenario() {
  if (scenario_player_ != nullptr && scenario_player_->playing()) return scenario_player_->Stop();
  QFileDialog dialog(this, HostText("Play scenario", "播放场景"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters(
      {HostText("Scenarios (*.scenario)", "场景 (*.scenario)"), HostText("All files (*)", "所有文件 (*)")});
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString path = dialog.selectedFiles().constFirst();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    QMessageBox::warning(this, QStringLiteral("Korvantis"), HostText("Can't read %1.", "无法读取 %1。").arg(path));
    return;
  }
  ScenarioError error;
  auto scenario = ParseScenario(file.readAll().toStdString(), error);
  if (!scenario) {
    // A positive line number gives a prefix like "demo.scenario:12"; otherwise the prefix is the
    // file name alone.
    const QString where = QFileInfo(path).fileName() + (error.line > 0 ? QStringLiteral(":%1").arg(error.line) : "");
    QMessageBox::warning(this, QStringLiteral("Korvantis"),
                         QStringLiteral("%1: %2").arg(where, QString::fromStdString(error.message)));
    return;
  }
  // Profiles are compared by address, so the scenario must refer to the very object this page was
  // built with. This has to come before the scenario is moved into the player.
  if (&scenario->instrument->profile() != &profile_) {
    QMessageBox::warning(this, QStringLiteral("Korvantis"),
                         HostText("This scenario is for the %1.", "此场景属于 %1。")
                             .arg(QString::fromUtf8(scenario->instrument->profile().name)));
    return;
  }
  // On the first run this deletes null, which does nothing. The new player is the page's child, so
  // Qt deletes it with the page unless a later scenario replaces it first.
  delete scenario_player_;
  scenario_player_ = new CScenarioPlayer(
      std::move(*scenario), [this](std::uint8_t code, bool down) { ShowKeyDown(code, down); }, this);
  scenario_player_->Start();
}

// The button that posts the code, by click or by hold.
void CDevicePage::ShowKeyDown(std::uint8_t code, bool down) {
  for (const PageKey& key : layout_.keys) {
    // The first key in layout order that carries the code ends the search; a code that no key
    // carries leaves the page as it is.
    if (key.click_code != code && key.hold_code != code) continue;
    if (CTraButton* button = Key(key.control_id)) button->setDown(down);
    return;
  }
}
