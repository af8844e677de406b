#include "pages/host_art.h"

#include <QPixmap>

// The resources sit in a static library; nothing references them until this
// runs, so without it the linker would leave them out.
static void InitHostArtResources() {
  static const bool done = [] {
    Q_INIT_RESOURCE(host);
    return true;
  }();
  (void)done;
}

QString HostArtPath(int resource) {
  InitHostArtResources();
  return QStringLiteral(":/host/%1.png").arg(resource);
}

QImage LoadHostArt(int resource) { return QImage(HostArtPath(resource)); }

QIcon HostIcon(int resource) { return QIcon(HostArtPath(resource)); }

QCursor HandCursor() {
  const QPixmap hand(HostArtPath(kHandCursorResource));
  if (hand.isNull()) return QCursor(Qt::PointingHandCursor);
  // The fingertip of our hand picture.
  return QCursor(hand, 9, 1);
}
