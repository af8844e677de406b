// Draws the host art (keys, knobs, bezels, icons, logo, cursor) as PNG files
// with alpha, named by resource number. Run by hand when the art changes; the
// PNGs it writes are committed beside it:
//
//   cmake --build build/default --target korvantis_make_host_art
//   QT_QPA_PLATFORM=offscreen build/default/pages/korvantis_make_host_art resources/host
//
// Only the logo and the application icon draw text; they use whatever sans
// font the machine has, which is why the results are committed rather than
// made by the build.

#include <QConicalGradient>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cstdio>
#include <functional>

namespace {

QString out_dir;

void Save(int number, const QImage& image) {
  const QString path = QDir(out_dir).filePath(QStringLiteral("%1.png").arg(number));
  if (!image.save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

void Draw(int number, int width, int height, const std::function<void(QPainter&)>& paint) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  paint(p);
  p.end();
  Save(number, image);
}

QFont Sans(int pixel_size, int weight = QFont::Bold) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(pixel_size);
  f.setWeight(static_cast<QFont::Weight>(weight));
  return f;
}

// 158: the orange function key, a glossy rounded cap in a dark rim.
void FunctionKey() {
  Draw(158, 100, 36, [](QPainter& p) {
    const QRectF rim(1, 1, 98, 34);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 30, 10));
    p.drawRoundedRect(rim, 9, 9);
    QLinearGradient body(0, 3, 0, 33);
    body.setColorAt(0.0, QColor(255, 190, 90));
    body.setColorAt(0.45, QColor(245, 135, 30));
    body.setColorAt(1.0, QColor(200, 90, 10));
    p.setBrush(body);
    p.drawRoundedRect(rim.adjusted(2, 2, -2, -2), 7, 7);
    QLinearGradient gloss(0, 4, 0, 17);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 150));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    p.drawRoundedRect(QRectF(7, 4, 86, 12), 5, 5);
  });
}

// 182: the black round key of the power clip.
void CliporaKey() {
  Draw(182, 72, 73, [](QPainter& p) {
    const QPointF c(36, 36.5);
    p.setPen(Qt::NoPen);
    QRadialGradient shadow(c + QPointF(0, 2), 36);
    shadow.setColorAt(0.85, QColor(0, 0, 0, 120));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setBrush(shadow);
    p.drawEllipse(c + QPointF(0, 1.5), 35, 35);
    QLinearGradient ring(0, 2, 0, 70);
    ring.setColorAt(0, QColor(120, 120, 125));
    ring.setColorAt(1, QColor(20, 20, 22));
    p.setBrush(ring);
    p.drawEllipse(c, 33, 33);
    QRadialGradient cap(c - QPointF(8, 10), 40);
    cap.setColorAt(0, QColor(70, 70, 75));
    cap.setColorAt(0.6, QColor(25, 25, 28));
    cap.setColorAt(1, QColor(10, 10, 12));
    p.setBrush(cap);
    p.drawEllipse(c, 29, 29);
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawEllipse(QRectF(18, 12, 30, 14));
  });
}

// 183: the metal knob face: knurled rim, brushed top and a pointer mark.
void KnobFace() {
  Draw(183, 90, 90, [](QPainter& p) {
    const QPointF c(45, 45);
    p.setPen(Qt::NoPen);
    QRadialGradient shadow(c + QPointF(0, 3), 45);
    shadow.setColorAt(0.8, QColor(0, 0, 0, 110));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(shadow);
    p.drawEllipse(c + QPointF(0, 2), 44, 44);
    p.setBrush(QColor(70, 72, 76));
    p.drawEllipse(c, 41, 41);
    // Knurling: alternating light and dark teeth round the rim.
    for (int i = 0; i < 60; ++i) {
      const double a0 = i * 6.0;
      QPainterPath tooth;
      tooth.moveTo(c);
      tooth.arcTo(QRectF(4, 4, 82, 82), a0, 3.0);
      tooth.closeSubpath();
      p.setBrush(i % 2 ? QColor(150, 152, 158) : QColor(95, 97, 102));
      p.drawPath(tooth);
    }
    QConicalGradient brushed(c, 45);
    brushed.setColorAt(0.0, QColor(235, 236, 240));
    brushed.setColorAt(0.125, QColor(160, 162, 168));
    brushed.setColorAt(0.25, QColor(225, 226, 230));
    brushed.setColorAt(0.375, QColor(150, 152, 158));
    brushed.setColorAt(0.5, QColor(235, 236, 240));
    brushed.setColorAt(0.625, QColor(160, 162, 168));
    brushed.setColorAt(0.75, QColor(225, 226, 230));
    brushed.setColorAt(0.875, QColor(150, 152, 158));
    brushed.setColorAt(1.0, QColor(235, 236, 240));
    p.setBrush(brushed);
    p.setPen(QPen(QColor(90, 92, 98), 1.5));
    p.drawEllipse(c, 33, 33);
    QRadialGradient sheen(c - QPointF(10, 12), 34);
    sheen.setColorAt(0, QColor(255, 255, 255, 90));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawEllipse(c, 33, 33);
    p.setBrush(QColor(230, 120, 20));
    p.drawRoundedRect(QRectF(42, 15, 6, 16), 3, 3);
  });
}

// 184 and 185: the dotted arcs beside a knob, each ending in an arrow head
// that shows which way a click turns it.
void Arc(int number, bool left) {
  Draw(number, 40, 115, [left](QPainter& p) {
    const double mirror = left ? 1.0 : -1.0;
    p.translate(left ? 0 : 40, 0);
    p.scale(mirror, 1);
    const QPointF centre(70, 57.5);
    const double radius = 58;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 75, 85));
    const int dots = 11;
    for (int i = 0; i < dots; ++i) {
      const double a = qDegreesToRadians(180.0 + (i - (dots - 1) / 2.0) * 8.5);
      const QPointF d(centre.x() + radius * std::cos(a), centre.y() - radius * std::sin(a));
      const double r = 2.2 + 0.25 * (i % 2);
      p.drawEllipse(d, r, r);
    }
    // Arrow head at the lower end, pointing down and round the knob: the
    // left arc turns it anticlockwise.
    const double end = qDegreesToRadians(180.0 + ((dots - 1) / 2.0 + 1.2) * 8.5);
    const QPointF tip(centre.x() + radius * std::cos(end), centre.y() - radius * std::sin(end));
    QPainterPath head;
    head.moveTo(tip + QPointF(2, 8));
    head.lineTo(tip + QPointF(-7, -4));
    head.lineTo(tip + QPointF(8, -5));
    head.closeSubpath();
    p.setBrush(QColor(230, 120, 20));
    p.drawPath(head);
  });
}

// 176 to 181: the soldering station's dark key faces.
void SolvaneKey(int number, int width, int height) {
  Draw(number, width, height, [width, height](QPainter& p) {
    const QRectF outer(1, 1, width - 2, height - 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 10, 12));
    p.drawRoundedRect(outer, 8, 8);
    QLinearGradient face(0, 3, 0, height - 3);
    face.setColorAt(0, QColor(78, 80, 86));
    face.setColorAt(0.5, QColor(46, 48, 52));
    face.setColorAt(1, QColor(28, 29, 32));
    p.setBrush(face);
    p.drawRoundedRect(outer.adjusted(3, 3, -3, -4), 6, 6);
    p.setBrush(QColor(255, 255, 255, 35));
    p.drawRoundedRect(QRectF(8, 6, width - 16, height * 0.28), 4, 4);
  });
}

void SolvaneKeys() {
  SolvaneKey(176, 52, 56);  // upper right
  SolvaneKey(177, 52, 57);  // lower right
  SolvaneKey(178, 52, 56);  // upper left
  SolvaneKey(179, 52, 57);  // lower left
  SolvaneKey(180, 66, 57);  // upper middle
  SolvaneKey(181, 66, 57);  // lower middle
}

// 174: the power clip's body: a dark moulded case with a bezel, corner
// screws, a name plate and the cable glands at both ends.
void CliporaBody() {
  Draw(174, 330, 440, [](QPainter& p) {
    p.setPen(Qt::NoPen);
    // Cable glands left and right.
    QLinearGradient gland(0, 180, 0, 240);
    gland.setColorAt(0, QColor(60, 60, 64));
    gland.setColorAt(0.5, QColor(120, 120, 126));
    gland.setColorAt(1, QColor(40, 40, 44));
    p.setBrush(gland);
    p.drawRoundedRect(QRectF(0, 185, 30, 50), 6, 6);
    p.drawRoundedRect(QRectF(300, 185, 30, 50), 6, 6);
    QLinearGradient shell(0, 0, 330, 0);
    shell.setColorAt(0, QColor(38, 40, 46));
    shell.setColorAt(0.5, QColor(66, 70, 78));
    shell.setColorAt(1, QColor(34, 36, 42));
    p.setBrush(shell);
    p.drawRoundedRect(QRectF(14, 4, 302, 432), 26, 26);
    p.setBrush(QColor(92, 96, 106));
    p.drawRoundedRect(QRectF(24, 42, 282, 366), 12, 12);
    p.setBrush(QColor(18, 18, 20));
    p.drawRoundedRect(QRectF(30, 48, 270, 354), 8, 8);
    for (QPointF s : {QPointF(34, 22), QPointF(296, 22), QPointF(34, 420), QPointF(296, 420)}) {
      QRadialGradient screw(s - QPointF(1.5, 1.5), 7);
      screw.setColorAt(0, QColor(220, 220, 225));
      screw.setColorAt(1, QColor(110, 110, 118));
      p.setBrush(screw);
      p.drawEllipse(s, 6, 6);
      p.setPen(QPen(QColor(60, 60, 66), 1.5));
      p.drawLine(s + QPointF(-4, 0), s + QPointF(4, 0));
      p.setPen(Qt::NoPen);
    }
    p.setPen(QColor(240, 150, 40));
    p.setFont(Sans(15));
    p.drawText(QRectF(60, 10, 210, 26), Qt::AlignCenter, QStringLiteral("CLIPORA"));
    p.setPen(QColor(170, 175, 185));
    p.setFont(Sans(10, QFont::Normal));
    p.drawText(QRectF(60, 410, 210, 20), Qt::AlignCenter, QStringLiteral("IN  ◀  USB-C PD  ▶  OUT"));
  });
}

// 175: the logo on the navigation column: a little instrument and the name.
void Logo() {
  Draw(175, 160, 40, [](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 140, 30));
    p.drawRoundedRect(QRectF(2, 4, 34, 32), 6, 6);
    p.setBrush(QColor(20, 40, 70));
    p.drawRoundedRect(QRectF(6, 8, 20, 14), 2, 2);
    p.setPen(QPen(QColor(90, 230, 200), 1.6));
    p.drawPolyline(QPolygonF(
        {QPointF(8, 18), QPointF(12, 18), QPointF(14, 11), QPointF(17, 20), QPointF(19, 14), QPointF(24, 14)}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 232, 236));
    p.drawEllipse(QPointF(31, 15), 3, 3);
    p.drawEllipse(QPointF(31, 27), 3, 3);
    p.drawRoundedRect(QRectF(6, 26, 20, 6), 2, 2);
    p.setPen(QColor(240, 244, 250));
    p.setFont(Sans(20));
    p.drawText(QRectF(42, 0, 118, 40), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Korvantis"));
  });
}

// 128: the application icon, the logo's instrument on its own.
void AppIcon() {
  Draw(128, 128, 128, [](QPainter& p) {
    p.setPen(Qt::NoPen);
    QLinearGradient case_(0, 8, 0, 120);
    case_.setColorAt(0, QColor(255, 170, 60));
    case_.setColorAt(1, QColor(210, 100, 15));
    p.setBrush(case_);
    p.drawRoundedRect(QRectF(6, 14, 116, 100), 18, 18);
    p.setBrush(QColor(18, 34, 62));
    p.drawRoundedRect(QRectF(16, 24, 70, 52), 6, 6);
    p.setPen(QPen(QColor(90, 230, 200), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF(
        {QPointF(22, 58), QPointF(34, 58), QPointF(41, 34), QPointF(50, 66), QPointF(57, 46), QPointF(80, 46)}));
    p.setPen(Qt::NoPen);
    for (QPointF k : {QPointF(104, 40), QPointF(104, 74)}) {
      QRadialGradient metal(k - QPointF(3, 3), 12);
      metal.setColorAt(0, QColor(250, 250, 252));
      metal.setColorAt(1, QColor(140, 142, 150));
      p.setBrush(metal);
      p.drawEllipse(k, 11, 11);
    }
    p.setBrush(QColor(40, 40, 46));
    for (int i = 0; i < 3; ++i) p.drawRoundedRect(QRectF(16 + i * 25, 86, 20, 16), 4, 4);
  });
}

// The small icons of the navigation buttons and the window buttons.
void Icon(int number, int size, const std::function<void(QPainter&)>& paint) {
  Draw(number, size, size, [&](QPainter& p) {
    p.scale(size / 32.0, size / 32.0);
    paint(p);
  });
}

void Icons() {
  const QColor ink(240, 244, 250);
  const QColor accent(245, 150, 40);
  // 143: welcome, a house.
  Icon(143, 32, [&](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawPolygon(QPolygonF({QPointF(16, 3), QPointF(30, 15), QPointF(2, 15)}));
    p.setBrush(ink);
    p.drawRect(QRectF(6, 15, 20, 14));
    p.setBrush(QColor(40, 80, 150));
    p.drawRect(QRectF(13, 20, 6, 9));
  });
  // 144: information, for the about item.
  Icon(144, 32, [&](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 110, 210));
    p.drawEllipse(QPointF(16, 16), 14, 14);
    p.setBrush(ink);
    p.drawEllipse(QPointF(16, 9), 2.5, 2.5);
    p.drawRoundedRect(QRectF(13.5, 13, 5, 12), 2, 2);
  });
  // 145: a meter with a needle, for the metering instruments.
  Icon(145, 32, [&](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRoundedRect(QRectF(2, 5, 28, 22), 4, 4);
    p.setPen(QPen(QColor(40, 80, 150), 2));
    p.drawArc(QRectF(6, 10, 20, 20), 30 * 16, 120 * 16);
    p.setPen(QPen(accent, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 21), QPointF(22, 12));
  });
  // 146: leave the program, a power symbol.
  Icon(146, 32, [&](QPainter& p) {
    p.setPen(QPen(QColor(235, 80, 70), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(5, 6, 22, 22), 120 * 16, 300 * 16);
    p.drawLine(QPointF(16, 3), QPointF(16, 15));
  });
  // 147: a hot-air nozzle with rising heat.
  Icon(147, 32, [&](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRoundedRect(QRectF(4, 18, 16, 10), 3, 3);
    p.drawPolygon(QPolygonF({QPointF(18, 19), QPointF(28, 21), QPointF(28, 25), QPointF(18, 27)}));
    p.setPen(QPen(accent, 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
      QPainterPath wave;
      wave.moveTo(8 + i * 6, 15);
      wave.cubicTo(5 + i * 6, 11, 11 + i * 6, 9, 8 + i * 6, 4);
      p.drawPath(wave);
    }
  });
  // 148: a soldering iron tip, also on the firmware update button.
  Icon(148, 32, [&](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRoundedRect(QRectF(3, 19, 14, 9), 3, 3);
    p.setBrush(QColor(180, 185, 195));
    p.drawPolygon(QPolygonF({QPointF(16, 20), QPointF(27, 14), QPointF(29, 16), QPointF(17, 27)}));
    p.setBrush(accent);
    p.drawEllipse(QPointF(27, 7), 3.5, 3.5);
    p.setPen(QPen(accent, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(27, 0.5), QPointF(27, 2));
    p.drawLine(QPointF(21, 7), QPointF(22.5, 7));
    p.drawLine(QPointF(31.5, 7), QPointF(32, 7));
  });
  // 149: a supply's lightning bolt.
  Icon(149, 32, [&](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRoundedRect(QRectF(3, 3, 26, 26), 5, 5);
    p.setBrush(accent);
    p.drawPolygon(QPolygonF(
        {QPointF(18, 5), QPointF(9, 18), QPointF(15, 18), QPointF(13, 27), QPointF(23, 13), QPointF(17, 13)}));
  });
  // 155 and 157: minimise and close on the caption bar.
  Icon(155, 24, [&](QPainter& p) {
    p.setPen(QPen(ink, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 22), QPointF(24, 22));
  });
  Icon(157, 24, [&](QPainter& p) {
    p.setPen(QPen(ink, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, 9), QPointF(23, 23));
    p.drawLine(QPointF(23, 9), QPointF(9, 23));
  });
}

// 140: the pointing hand; its fingertip is the hot spot (9, 1).
void HandCursor() {
  Draw(140, 32, 32, [](QPainter& p) {
    QPainterPath hand;
    hand.moveTo(9, 1);
    hand.cubicTo(11, 1, 12, 2, 12, 4);
    hand.lineTo(12, 12);
    hand.cubicTo(13, 10, 16, 10, 16, 13);
    hand.cubicTo(17, 11, 20, 11, 20, 14);
    hand.cubicTo(21, 12, 24, 12, 24, 15);
    hand.lineTo(24, 22);
    hand.cubicTo(24, 27, 21, 30, 17, 30);
    hand.lineTo(13, 30);
    hand.cubicTo(10, 30, 8, 28, 6, 25);
    hand.lineTo(2, 18);
    hand.cubicTo(1, 16, 3, 14, 5, 15);
    hand.lineTo(7, 18);
    hand.lineTo(7, 4);
    hand.cubicTo(7, 2, 8, 1, 9, 1);
    p.setPen(QPen(Qt::black, 1.3));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(12, 13), QPointF(12, 19));
    p.drawLine(QPointF(16, 14), QPointF(16, 19));
    p.drawLine(QPointF(20, 15), QPointF(20, 19));
  });
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  out_dir = QString::fromLocal8Bit(argv[1]);
  FunctionKey();
  CliporaKey();
  KnobFace();
  Arc(184, true);
  Arc(185, false);
  SolvaneKeys();
  CliporaBody();
  Logo();
  AppIcon();
  Icons();
  HandCursor();
  return 0;
}
