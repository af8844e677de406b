// The floor for the program's start-up: a plain Qt window of the main
// window's size and flags that paints the two colours window_probe waits
// for (the navigation column and the white page), and nothing else. With
// KORVANTIS_TRACE set it marks "painted" as the program does.
//
// With --text it also shows a paragraph and a bold line, and reads the font
// configuration beside the application object as the program does: the
// floor for a window that shows any text at all, which the first text's
// fonts, shaping and glyphs make far higher than a bare one.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <optional>

#include "app/font_config_warm_up.h"
#include "pages/timing_trace.h"

namespace {

const char* const kParagraph =
    "This window stands for one that shows text: a paragraph about as long as the ones a short page shows, "
    "wrapped to the page's width, laid out and drawn with the system's default font, and one line in bold "
    "below it, so that a second face of the font is loaded and drawn as well.";

class BareWindow : public QWidget {
 public:
  explicit BareWindow(bool text) : text_(text) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.fillRect(QRect(0, 0, 198, height()), QColor(24, 64, 128));
    if (text_) {
      painter.drawText(QRect(220, 20, 900, 120), Qt::TextWordWrap, QString::fromUtf8(kParagraph));
      QFont bold = font();
      bold.setBold(true);
      painter.setFont(bold);
      painter.drawText(QRect(220, 150, 900, 40), 0, QStringLiteral("Instruments"));
    }
    if (!painted_) {
      painted_ = true;
      // Runs once the paint has been handed to the window system.
      QTimer::singleShot(0, this, [] { TimingTraceMark("painted"); });
    }
  }

 private:
  bool text_;
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  TimingTraceMark("main");
  const bool text = argc > 1 && std::strcmp(argv[1], "--text") == 0;
  std::optional<FontConfigWarmUp> fonts;
  if (text) fonts.emplace();
  QApplication app(argc, argv);
  TimingTraceMark("application");
  BareWindow window(text);
  window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  window.setWindowTitle(QStringLiteral("Korvantis"));
  window.setFixedSize(1143, 632);
  window.show();
  return QApplication::exec();
}
