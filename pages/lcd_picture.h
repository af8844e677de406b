#pragma once

#include <QImage>
#include <QString>

// A picture of an LCD as the page shows it, made `scale` times larger by
// repeating pixels, so that every LCD pixel stays a sharp square.
QImage ScaledLcdPicture(const QImage& on_screen, int scale);

// The file name offered for a picture of `device`'s LCD taken now.
QString LcdPictureFileName(const QString& device);

// Asks where to save a picture of `on_screen` and at which size, starting in
// the folder used last time, and saves it there as PNG. Says so in a
// message box when the file cannot be written.
void SaveLcdPictureAs(QWidget* parent, const QImage& on_screen, const QString& device);
