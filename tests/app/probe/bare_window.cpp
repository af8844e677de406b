// The floor for the program's start-up: a plain Qt window of the main
// window's size and flags that paints the two colours window_probe waits
// for (the navigation column and the white page), and nothing else. With
// KORVANTIS_TRACE set it marks "painted" as the program does.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "pages/timing_trace.h"

namespace {

class BareWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.fillRect(QRect(0, 0, 198, height()), QColor(24, 64, 128));
    if (!painted_) {
      painted_ = true;
      // Runs once the paint has been handed to the window system.
      QTimer::singleShot(0, this, [] { TimingTraceMark("painted"); });
    }
  }

 private:
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  TimingTraceMark("main");
  QApplication app(argc, argv);
  TimingTraceMark("application");
  BareWindow window;
  window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  window.setWindowTitle(QStringLiteral("Korvantis"));
  window.setFixedSize(1143, 632);
  window.show();
  return QApplication::exec();
}
