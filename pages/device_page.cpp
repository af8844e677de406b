#include "pages/device_page.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWheelEvent>
#include <atomic>
#include <utility>

#include "pages/host_art.h"
#include "pages/tra_button.h"
#include "runtime/key_queue.h"

namespace {

constexpr int kHoldPeriodMs = 500;
constexpr int kWheelStep = 120;  // one notch of a common mouse wheel
constexpr int kCliporaBodyImage = 174;

std::atomic<CDevicePage*> running_task_page{nullptr};
std::atomic<bool> stopping_task{false};

// The 3D edge a raised bump makes: raised outside, sunken inside.
void PaintBumpEdge(QPainter& painter, const QRect& r, const QPalette& palette) {
  const QColor light = palette.color(QPalette::Light);
  const QColor dark = palette.color(QPalette::Dark);
  auto frame = [&painter](const QRect& f, const QColor& top_left, const QColor& bottom_right) {
    painter.setPen(top_left);
    painter.drawLine(f.topLeft(), f.topRight());
    painter.drawLine(f.topLeft(), f.bottomLeft());
    painter.setPen(bottom_right);
    painter.drawLine(f.bottomLeft(), f.bottomRight());
    painter.drawLine(f.topRight(), f.bottomRight());
  };
  frame(r, light, dark);
  frame(r.adjusted(1, 1, -1, -1), dark, light);
}

// A frame given by its corners as (left, top)-(right, bottom), right and
// bottom exclusive.
QRect Corners(int left, int top, int right, int bottom) { return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)); }

// The LCD frame with the key colour made transparent, as the page shows it.
QImage FrameImage(const SurfacePixel* pixels, int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    const SurfacePixel* src = pixels + static_cast<std::size_t>(y) * width;
    for (int x = 0; x < width; ++x) row[x] = src[x] == kLcdKeyColor ? 0u : (0xFF000000u | src[x]);
  }
  return image;
}

}  // namespace

CDevicePage::CDevicePage(DevicePageLayout layout, const DeviceProfile& profile, QWidget* parent)
    : CSAPrefsSubDlg(layout.template_number, layout.background, parent),
      layout_(std::move(layout)),
      profile_(profile),
      lcd_(profile.lcd_width, profile.lcd_height),
      handoff_([this] { repaints_.Post([this] { update(lcd_rect()); }); }) {
  hold_timer_.setInterval(kHoldPeriodMs);
  hold_timer_.setTimerType(Qt::PreciseTimer);
  connect(&hold_timer_, &QTimer::timeout, this, &CDevicePage::OnHoldTick);
  // Decoded once: the page repaints under every frame its screens present.
  if (layout_.bezel == Bezel::kCliporaBody) body_ = LoadHostArt(kCliporaBodyImage);
  CreateKeys();
}

CDevicePage::~CDevicePage() {
  if (running_task_page.load(std::memory_order_acquire) == this) OnHidden();
}

CDevicePage* CDevicePage::RunningTaskPage() { return running_task_page.load(std::memory_order_acquire); }

bool CDevicePage::StoppingTask() { return stopping_task.load(std::memory_order_acquire); }

void CDevicePage::CreateKeys() {
  for (const PageKey& key : layout_.keys) {
    auto* button = new CTraButton(key.control_id, this);
    button->setGeometry(key.rect);
    button->setText(QString::fromUtf8(key.caption));
    button->LoadImages(key.image, key.frame_width, key.frame_height);
    button->SetCursorResource(kHandCursorResource);
    connect(button, &QAbstractButton::clicked, this, [this, id = key.control_id] { OnKeyClicked(*FindKey(id)); });
    RegisterPlainControl(key.control_id, button);
    buttons_.push_back(button);
  }
}

void CDevicePage::RegisterPlainControl(int control_id, QWidget* control) {
  RegisterControl(control_id, control);
  control->installEventFilter(this);
}

CTraButton* CDevicePage::Key(int control_id) const {
  for (CTraButton* button : buttons_) {
    if (button->control_id() == control_id) return button;
  }
  return nullptr;
}

const PageKey* CDevicePage::FindKey(int control_id) const {
  for (const PageKey& key : layout_.keys) {
    if (key.control_id == control_id) return &key;
  }
  return nullptr;
}

const PageKey* CDevicePage::FindKnobPart(int knob, KnobPart part) const {
  for (const PageKey& key : layout_.keys) {
    if (key.knob == knob && key.part == part) return &key;
  }
  return nullptr;
}

void CDevicePage::OnKeyClicked(const PageKey& key) {
  if (layout_.hold_replaces_click && std::exchange(hold_posted_, false)) return;
  if (key.click_code != 0) KeyQueuePush(key.click_code);
}

CTraButton* CDevicePage::FunctionKeyButton(int number) const {
  for (const PageKey& key : layout_.keys) {
    CTraButton* button = Key(key.control_id);
    if (key.function_key == number && button->isVisibleTo(this) && button->isEnabled()) return button;
  }
  return nullptr;
}

void CDevicePage::PressFunctionKey(int number) {
  if (CTraButton* button = FunctionKeyButton(number)) button->click();
}

void CDevicePage::FunctionKeyDown(int number) {
  if (CTraButton* button = FunctionKeyButton(number)) OnLeftButtonDown(button);
}

void CDevicePage::FunctionKeyUp(int number) {
  OnLeftButtonUp();
  PressFunctionKey(number);
}

void CDevicePage::OnShown() {
  running_task_page.store(this, std::memory_order_release);
  ActiveTaskRunner().Start(profile_, lcd_, &handoff_);
}

void CDevicePage::StopRunningTask() {
  stopping_task.store(true, std::memory_order_release);
  ActiveTaskRunner().Stop();
  stopping_task.store(false, std::memory_order_release);
  running_task_page.store(nullptr, std::memory_order_release);
}

void CDevicePage::OnHidden() {
  stopping_task.store(true, std::memory_order_release);
  StopPageWork();
  StopRunningTask();
  // A frame the page never got to show would hold back the next task's
  // first frames; the surface itself keeps the picture.
  handoff_.Take([](const SurfacePixel*, int, int) {});
}

void CDevicePage::paintEvent(QPaintEvent* event) {
  CSAPrefsSubDlg::paintEvent(event);
  QPainter painter(this);
  PaintBezel(painter);
  if (layout_.group_frames) PaintGroupFrames(painter);
  PaintLcdFrame(painter, event->rect());
}

void CDevicePage::PaintBezel(QPainter& painter) {
  static const QColor kDarkSurround(32, 32, 32);
  switch (layout_.bezel) {
    case Bezel::kFramedLcd: {
      painter.fillRect(Corners(20, 10, 500, 330), Qt::black);
      const QRect frame = Corners(18, 8, 502, 332);
      painter.setPen(QColor(128, 128, 128));
      painter.drawLine(frame.topLeft(), frame.topRight());
      painter.drawLine(frame.topLeft(), frame.bottomLeft());
      painter.setPen(QColor(64, 64, 64));
      painter.drawLine(frame.bottomLeft(), frame.bottomRight());
      painter.drawLine(frame.topRight(), frame.bottomRight());
      PaintBumpEdge(painter, Corners(10, 0, 510, 550), palette());
      break;
    }
    case Bezel::kCliporaBody:
      painter.drawImage(QPoint(0, 0), body_);
      painter.fillRect(Corners(40, 60, 290, 390), kDarkSurround);
      break;
    case Bezel::kDarkSurround:
      painter.fillRect(Corners(35, 35, 365, 285), kDarkSurround);
      break;
  }
}

void CDevicePage::PaintGroupFrames(QPainter& painter) {
  for (const QRect& r : {DialogRect(5, 4, 220, 148), DialogRect(17, 12, 195, 133)}) {
    QStyleOptionFrame option;
    option.initFrom(this);
    option.rect = r;
    option.lineWidth = 1;
    style()->drawPrimitive(QStyle::PE_FrameGroupBox, &option, &painter, this);
  }
}

// The LCD shows only what the task presents: a repaint without a new frame
// leaves the bezel until the next one.
void CDevicePage::PaintLcdFrame(QPainter& painter, const QRect& dirty) {
  if (!dirty.intersects(lcd_rect())) return;
  handoff_.Take([&](const SurfacePixel* pixels, int width, int height) {
    painter.drawImage(layout_.lcd_origin, FrameImage(pixels, width, height));
  });
}

void CDevicePage::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) OnLeftButtonDown(this);
  CSAPrefsSubDlg::mousePressEvent(event);
}

void CDevicePage::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) OnLeftButtonUp();
  CSAPrefsSubDlg::mouseReleaseEvent(event);
}

bool CDevicePage::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) OnLeftButtonDown(watched);
      break;
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) OnLeftButtonUp();
      break;
    case QEvent::Wheel:
      if (auto* button = qobject_cast<CTraButton*>(watched)) {
        const PageKey* key = FindKey(button->control_id());
        if (key != nullptr && key->knob != 0) {
          wheel_remainder_ += static_cast<QWheelEvent*>(event)->angleDelta().y();
          const int steps = wheel_remainder_ / kWheelStep;
          wheel_remainder_ -= steps * kWheelStep;
          TurnKnob(key->knob, steps);
          return true;
        }
      }
      break;
    default:
      break;
  }
  return CSAPrefsSubDlg::eventFilter(watched, event);
}

// Only hold-capable controls are recorded; a press anywhere else forgets
// the record without touching the timer.
void CDevicePage::OnLeftButtonDown(QObject* target) {
  held_control_ = 0;
  hold_posted_ = false;
  auto* button = qobject_cast<CTraButton*>(target);
  const PageKey* key = button ? FindKey(button->control_id()) : nullptr;
  if (key != nullptr && key->hold_code != 0) {
    held_control_ = key->control_id;
    hold_timer_.start();
  }
}

void CDevicePage::OnLeftButtonUp() {
  held_control_ = 0;
  hold_timer_.stop();
}

void CDevicePage::OnHoldTick() {
  if (const PageKey* key = FindKey(held_control_)) {
    KeyQueuePush(key->hold_code);
    hold_posted_ = true;
  }
}

// Wheel away from the user turns right, towards the user left: one arc
// click per notch.
void CDevicePage::TurnKnob(int knob, int steps) {
  const PageKey* arc = FindKnobPart(knob, steps > 0 ? KnobPart::kRightArc : KnobPart::kLeftArc);
  if (arc == nullptr) return;
  for (int i = 0; i < std::abs(steps); ++i) KeyQueuePush(arc->click_code);
}
