#include "pages/host_art.h"

#include <QHash>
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

// Pages and their keys ask for the same pictures again and again (every
// function key, every visit); each is decoded once.
QImage LoadHostArt(int resource) {
  static QHash<int, QImage> decoded;
  if (const auto found = decoded.constFind(resource); found != decoded.constEnd()) return *found;
  const QImage picture(HostArtPath(resource));
  decoded.insert(resource, picture);
  return picture;
}

QIcon HostIcon(int resource) { return QIcon(HostArtPath(resource)); }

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
