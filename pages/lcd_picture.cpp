/*
 * Saves an LCD image as a PNG file at actual or double size. AskLcdFile runs the file dialog, for
 * recordings as well as pictures, and returns the path with a scale, or nothing on cancel.
 * SaveLcdPictureAs passes that scale to ScaledLcdPicture and reports a failed write. The folder
 * chosen is kept in the settings for the next dialog.
 */
#include "pages/lcd_picture.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>

#include "pages/app_language.h"

namespace {

constexpr auto kFolderKey = "lcd_pictures/folder";

QSettings Settings() { return QSettings(QStringLiteral("Korvantis"), QStringLiteral("Korvantis")); }

QString LastFolder() {
  const QString folder = Settings().value(kFolderKey).toString();
  // The remembered folder may have been deleted or unmounted since, hence the check before the
  // pictures folder and then the home folder are tried.
  if (!folder.isEmpty() && QDir(folder).exists()) return folder;
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  return pictures.isEmpty() ? QDir::homePath() : pictures;
}

}  // namespace

QImage ScaledLcdPicture(const QImage& on_screen, int scale) {
  const QImage opaque = on_screen.convertToFormat(QImage::Format_RGB32);
  if (scale <= 1) return opaque;
  // The fast transformation takes the nearest pixel without blending: at scale 2, a 320 x 240
  // image becomes 640 x 480 and each pixel a 2 x 2 block.
  return opaque.scaled(opaque.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QString LcdPictureFileName(const QString& device) {
  // The time is written with hyphens because Windows forbids colons in file names.
  return QStringLiteral("%1 %2.png").arg(device, QDateTime::currentDateTime().toString("yyyy-MM-dd HH-mm-ss"));
}

std::optional<LcdFileChoice> AskLcdFile(QWidget* parent, LcdFileKind kind, const QString& device) {
  const bool picture = kind == LcdFileKind::kPicture;
  const QString actual = picture ? HostText("PNG picture, actual size (*.png)", "PNG 图片，原尺寸 (*.png)")
                                 : HostText("Animated PNG, actual size (*.png)", "动画 PNG，原尺寸 (*.png)");
  const QString doubled = picture ? HostText("PNG picture, double size (*.png)", "PNG 图片，两倍尺寸 (*.png)")
                                  : HostText("Animated PNG, double size (*.png)", "动画 PNG，两倍尺寸 (*.png)");
  const QString title = picture ? HostText("Save LCD picture", "保存 LCD 图片") : HostText("Record LCD", "录制 LCD");
  QFileDialog dialog(parent, title, LastFolder());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // The filter doubles as the size choice and is read back below by comparing its text, so the two
  // strings must differ in every language.
  dialog.setNameFilters({actual, doubled});
  dialog.setDefaultSuffix(QStringLiteral("png"));
  dialog.selectFile(LcdPictureFileName(device));
  // Qt's own dialog on every desktop, so that it looks and answers the same
  // everywhere, keyboard included.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString path = dialog.selectedFiles().constFirst();
  // Reached after the user accepts, so cancelling leaves the remembered folder alone. It is stored
  // before anything is written, so a failed save still moves it.
  Settings().setValue(kFolderKey, QFileInfo(path).absolutePath());
  return LcdFileChoice{path, dialog.selectedNameFilter() == doubled ? 2 : 1};
}

void SaveLcdPictureAs(QWidget* parent, const QImage& on_screen, const QString& device) {
  const std::optional<LcdFileChoice> choice = AskLcdFile(parent, LcdFileKind::kPicture, device);
  if (!choice) return;
  if (!ScaledLcdPicture(on_screen, choice->scale).save(choice->path, "PNG")) {
    QMessageBox::warning(parent, QStringLiteral("Korvantis"),
                         HostText("Can't save the picture to %1.", "无法把图片保存到 %1。").arg(choice->path));
  }
}
