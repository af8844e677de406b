#pragma once

#include <QImage>
#include <QString>
#include <optional>

class QWidget;

// A picture of an LCD as the page shows it, made `scale` times larger by
// repeating pixels, so that every LCD pixel stays a sharp square.
QImage ScaledLcdPicture(const QImage& on_screen, int scale);

// The file name offered for a picture of `device`'s LCD taken now.
QString LcdPictureFileName(const QString& device);

// Where to save a picture or a recording of an LCD, and at which size.
struct LcdFileChoice {
  QString path;
  int scale = 1;
};
enum class LcdFileKind { kPicture, kRecording };

// Asks where to save and at which size, starting in the folder used last
// time; nothing when the user cancels.
std::optional<LcdFileChoice> AskLcdFile(QWidget* parent, LcdFileKind kind, const QString& device);

// Asks where to save a picture of `on_screen` and at which size, and saves
// it there as PNG. Says so in a message box when the file cannot be written.
void SaveLcdPictureAs(QWidget* parent, const QImage& on_screen, const QString& device);
