#include "pages/host_art.h"

#include <QPixmap>
#include <algorithm>

#include "pages/host_art_pixels.h"

// The build packs the pictures as plain pixels: a picture is shown straight
// from the program's own memory, with no decoder to load and nothing to
// decode, which the first paint of the window and of every page would
// otherwise wait for.
QImage LoadHostArt(int resource) {
  const std::span<const HostArtPixels> table = HostArtTable();
  const auto found = std::lower_bound(table.begin(), table.end(), resource,
                                      [](const HostArtPixels& art, int number) { return art.resource < number; });
  if (found == table.end() || found->resource != resource) return QImage();
  return QImage(reinterpret_cast<const uchar*>(found->argb), found->width, found->height, found->width * 4,
                QImage::Format_ARGB32);
}

QIcon HostIcon(int resource) {
  const QImage picture = LoadHostArt(resource);
  return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
}

// Made once and never destroyed: a pixmap must not outlive the application
// object, which static destruction would let it.
QCursor HandCursor() {
  static const QCursor* const cursor = [] {
    const QPixmap hand = QPixmap::fromImage(LoadHostArt(kHandCursorResource));
    // The fingertip of our hand picture.
    return hand.isNull() ? new QCursor(Qt::PointingHandCursor) : new QCursor(hand, 9, 1);
  }();
  return *cursor;
}
