/*
 * Draws an instrument's start screen at half size and shows it on a button above its title and
 * summary. The constructor reserves the icon area but sets no icon; SetPicture fills it later with
 * an image such as MainScreenPicture returns. MainScreenPicture keeps its results in a static hash
 * that has no lock, so calls to it must not overlap.
 */
#include "pages/instrument_card.h"

#include <QHash>

#include "pages/app_language.h"
#include "pages/host_art.h"
#include "tools/render/device_render.h"

namespace {

// Half the LCD's size keeps six cards on one page.
constexpr int kPictureScale = 2;
constexpr int kTurns = 10;

}  // namespace

QImage MainScreenPicture(const Instrument& instrument) {
  static QHash<QString, QImage> made;
  const QString name = QString::fromUtf8(instrument.render_name);
  if (const auto found = made.constFind(name); found != made.constEnd()) return *found;
  DeviceRenderRequest request;
  request.device = instrument.render_name;
  request.turns = kTurns;
  RgbImage picture;
  std::string error;
  QImage image;
  if (RenderInstrument(instrument, request, picture, error)) {
    // This QImage merely wraps the bytes of `picture`, with rows packed at three bytes a pixel;
    // copy() detaches the result from that local buffer.
    image = QImage(picture.rgb.data(), picture.width, picture.height, picture.width * 3, QImage::Format_RGB888)
                .copy()
                .scaled(picture.width / kPictureScale, picture.height / kPictureScale, Qt::KeepAspectRatio,
                        Qt::SmoothTransformation);
  }
  // A failed drawing is stored too, as a null image, so later calls return at once instead of
  // running the instrument again.
  made.insert(name, image);
  return image;
}

CInstrumentCard::CInstrumentCard(const Instrument& instrument, QWidget* parent)
    : QToolButton(parent), instrument_(instrument) {
  const QString title = HostText(instrument.nav.english, instrument.nav.chinese);
  const QString summary = HostText(instrument.summary_english, instrument.summary_chinese);
  setText(title + "\n" + summary);
  setAccessibleName(title);
  setAccessibleDescription(summary);
  setToolTip(summary);
  const DeviceProfile& profile = instrument.profile();
  setIconSize(QSize(profile.lcd_width / kPictureScale, profile.lcd_height / kPictureScale));
  setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  setCursor(HandCursor());
  setAutoRaise(true);
}

void CInstrumentCard::SetPicture(const QImage& screen) {
  // QPixmap belongs to the GUI thread, so the conversion happens here and not where the image is
  // drawn.
  if (!screen.isNull()) setIcon(QIcon(QPixmap::fromImage(screen)));
}
