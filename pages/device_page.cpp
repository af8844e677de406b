#include "pages/device_page.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <atomic>
#include <optional>
#include <utility>

#include "pages/accessible_texts.h"
#include "pages/app_language.h"
#include "pages/dialog_units.h"
#include "pages/enter_presses_button.h"
#include "pages/host_art.h"
#include "pages/lcd_accessible.h"
#include "pages/lcd_picture.h"
#include "pages/lcd_recorder.h"
#include "pages/page_colors.h"
#include "pages/scenario_player.h"
#include "pages/tra_button.h"
#include "runtime/key_queue.h"

namespace {

constexpr int kHoldPeriodMs = 500;
constexpr int kWheelStep = 120;  // one notch of a common mouse wheel
constexpr int kRecordingMarkMargin = 14;
// As light on the white page as on the grey one, with the faint tint inside.
const QColor kGroupFrameColor(0, 0, 0, 28);
const QColor kGroupFrameTint(0, 0, 0, 3);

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

QColor ToQColor(const PageColour& c) { return QColor(c.red, c.green, c.blue); }

QColor PageBackgroundColor(PageBackground background) {
  return background == PageBackground::kDialog ? DialogPageColor() : WhitePageColor();
}

// What presses a key from the keyboard, or that a knob turns with the wheel.
QString KeyToolTip(const PageKey& key) {
  if (key.knob != 0) {
    return HostText("Knob: turn it with the mouse wheel, press it with a click", "旋钮：用鼠标滚轮旋转，单击按下");
  }
  const QString name = QString::fromUtf8(key.caption).trimmed();
  if (key.function_key == 0) return name;
  const QString function_key = QStringLiteral("F%1").arg(key.function_key);
  return name.isEmpty() ? function_key : QStringLiteral("%1 (%2)").arg(name, function_key);
}

}  // namespace

CDevicePage::CDevicePage(PageLayout layout, const DeviceProfile& profile, QWidget* parent)
    : CSAPrefsSubDlg(layout.template_number, PageBackgroundColor(layout.background), parent),
      layout_(std::move(layout)),
      profile_(profile),
      lcd_(profile.lcd_width, profile.lcd_height),
      handoff_([this](const RowSpans& changed) { repaints_.Post([this, changed] { RepaintRows(changed); }); }) {
  hold_timer_.setInterval(kHoldPeriodMs);
  hold_timer_.setTimerType(Qt::PreciseTimer);
  connect(&hold_timer_, &QTimer::timeout, this, &CDevicePage::OnHoldTick);
  if (layout_.bezel.image != 0) bezel_art_ = LoadHostArt(layout_.bezel.image);
  InstallDevicePageAccessibility();
  CreateKeys();
  CreateLcdMenu();
  AddScenarioMenuEntry();
}

CDevicePage::~CDevicePage() {
  // A page may go while it is still shown, its task already ended.
  recorder_->Stop();
  if (running_task_page.load(std::memory_order_acquire) == this) OnHidden();
}

CDevicePage* CDevicePage::RunningTaskPage() { return running_task_page.load(std::memory_order_acquire); }

bool CDevicePage::StoppingTask() { return stopping_task.load(std::memory_order_acquire); }

void CDevicePage::CreateKeys() {
  for (const PageKey& key : layout_.keys) {
    auto* button = new CTraButton(key.control_id, this);
    button->setGeometry(ToQRect(key.rect));
    button->setText(QString::fromUtf8(key.caption));
    button->LoadImages(key.image, key.frame_width, key.frame_height);
    button->SetCursorResource(kHandCursorResource);
    button->setToolTip(KeyToolTip(key));
    button->setAccessibleName(KeyAccessibleName(key));
    connect(button, &QAbstractButton::clicked, this, [this, id = key.control_id] { OnKeyClicked(*FindKey(id)); });
    RegisterPlainControl(key.control_id, button);
    buttons_.push_back(button);
  }
}

void CDevicePage::RegisterPlainControl(int control_id, QWidget* control) {
  RegisterControl(control_id, control);
  control->installEventFilter(this);
  if (auto* button = qobject_cast<QAbstractButton*>(control)) PressOnEnter(button);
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
  // The recording ends with what the page showed last.
  recorder_->Stop();
  if (scenario_player_ != nullptr) scenario_player_->Stop();
  stopping_task.store(true, std::memory_order_release);
  StopPageWork();
  StopRunningTask();
  // A frame the page never got to show would hold back the next task's
  // first frames; the surface itself keeps the picture.
  handoff_.Take([](const FrameHandoff::Frame&) {});
  // The next visit starts a new run: its first frame, not this one, ends
  // the bare bezel.
  shown_frame_.Reset();
}

void CDevicePage::RepaintRows(const RowSpans& rows) {
  const QRect lcd = lcd_rect();
  for (const RowSpan& span : rows) {
    update(lcd.left() + span.left, lcd.top() + span.top, span.RightIn(lcd.width()) - span.left, span.bottom - span.top);
  }
  emit FrameArrived();
}

void CDevicePage::paintEvent(QPaintEvent* event) {
  const QRect dirty = event->rect();
  const bool on_lcd = dirty.intersects(lcd_rect());
  if (on_lcd && !handoff_.Take([this](const FrameHandoff::Frame& frame) {
        shown_frame_.Update(frame);
        recorder_->FrameShown(shown_frame_.image(), frame.changed);
      }) &&
      shown_frame_.isNull()) {
    handoff_.AskForWholeFrame();
  }
  // Most repaints are rows of the LCD, which an opaque frame covers whole:
  // painting the background and the bezel under it would only be painted
  // over.
  if (!(lcd_rect().contains(dirty) && shown_frame_.opaque())) {
    CSAPrefsSubDlg::paintEvent(event);
    QPainter painter(this);
    PaintBezel(painter);
    // The frames lie around the LCD, and the style draws them slowly: a
    // repaint of the LCD alone leaves them out.
    if (layout_.group_frames && !lcd_rect().contains(dirty)) PaintGroupFrames(painter);
    if (recorder_->Recording()) PaintRecordingMark(painter);
  }
  // The LCD shows what the task presented last; before its first frame, the
  // bezel.
  if (on_lcd && !shown_frame_.isNull()) {
    PaintLcdFrame(event->region());
    PaintedWhole();
  }
}

// Only the rows asked for, a few at a time: Qt hands a blit of many rows to
// its worker threads, and waking them costs more than the copy they share.
void CDevicePage::PaintLcdFrame(const QRegion& dirty) {
  constexpr int kRowsPerBlit = 32;
  QPainter painter(this);
  for (const QRect& rect : dirty& lcd_rect()) {
    for (int top = rect.top(); top <= rect.bottom(); top += kRowsPerBlit) {
      const QRect part(rect.left(), top, rect.width(), std::min(kRowsPerBlit, rect.bottom() + 1 - top));
      painter.drawImage(part, shown_frame_.image(), part.translated(-lcd_origin()));
    }
  }
}

void CDevicePage::PaintBezel(QPainter& painter) {
  const PageBezel& bezel = layout_.bezel;
  if (!bezel_art_.isNull()) painter.drawImage(QPoint(0, 0), bezel_art_);
  if (!bezel.window.Empty()) painter.fillRect(ToQRect(bezel.window), ToQColor(bezel.window_colour));
  if (!bezel.frame.Empty()) {
    const QRect frame = ToQRect(bezel.frame);
    painter.setPen(ToQColor(bezel.frame_light));
    painter.drawLine(frame.topLeft(), frame.topRight());
    painter.drawLine(frame.topLeft(), frame.bottomLeft());
    painter.setPen(ToQColor(bezel.frame_dark));
    painter.drawLine(frame.bottomLeft(), frame.bottomRight());
    painter.drawLine(frame.topRight(), frame.bottomRight());
  }
  if (!bezel.bump_edge.Empty()) PaintBumpEdge(painter, ToQRect(bezel.bump_edge), palette());
}

std::array<QRect, 2> CDevicePage::GroupFrameRects() {
  return {DialogRect(5, 4, 220, 148), DialogRect(17, 12, 195, 133)};
}

// Light rounded lines where a group box's frame would be, below the room
// its title would take. Drawn here: the style draws a group frame from a
// picture it loads and scales, which made the first paint of a page with
// frames wait several milliseconds.
void CDevicePage::PaintGroupFrames(QPainter& painter) {
  constexpr int kTitleGap = 3;
  const int title = std::max(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight), fontMetrics().height());
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(kGroupFrameColor);
  painter.setBrush(kGroupFrameTint);
  for (const QRect& r : GroupFrameRects()) {
    painter.drawRoundedRect(QRectF(r.adjusted(1, title + kTitleGap + 1, 0, 0)).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
  }
  painter.restore();
}

void CDevicePage::CreateLcdMenu() {
  lcd_menu_ = new QMenu(this);
  recorder_ = new CLcdRecorder(this);
  QAction* save = lcd_menu_->addAction(HostText("Save LCD picture...", "保存 LCD 图片..."), this, [this] {
    const QImage picture = LcdPicture();
    if (!picture.isNull()) SaveLcdPictureAs(this, picture, QString::fromUtf8(profile_.name));
  });
  QAction* copy = lcd_menu_->addAction(HostText("Copy LCD picture", "复制 LCD 图片"), this, [this] {
    const QImage picture = LcdPicture();
    if (!picture.isNull()) QGuiApplication::clipboard()->setImage(ScaledLcdPicture(picture, 1));
  });
  QAction* record = lcd_menu_->addAction(HostText("Record LCD...", "录制 LCD..."), this, &CDevicePage::StartRecording);
  QAction* stop = lcd_menu_->addAction(HostText("Stop recording", "停止录制"), recorder_, &CLcdRecorder::Stop);
  stop->setVisible(false);
  connect(recorder_, &CLcdRecorder::RecordingChanged, this, [this, record, stop](bool recording) {
    record->setVisible(!recording);
    stop->setVisible(recording);
    setAccessibleDescription(recording ? HostText("Recording the LCD", "正在录制 LCD") : QString());
    update(RecordingMarkRect());
  });
  // Nothing to take a picture of before the first frame.
  connect(lcd_menu_, &QMenu::aboutToShow, this, [this, save, copy, record] {
    for (QAction* action : {save, copy, record}) action->setEnabled(!shown_frame_.isNull());
  });
}

void CDevicePage::StartRecording() {
  const std::optional<LcdFileChoice> choice =
      AskLcdFile(this, LcdFileKind::kRecording, QString::fromUtf8(profile_.name));
  // The page may have been left, or its frame let go, while the user chose.
  if (!choice || !isVisible() || shown_frame_.isNull()) return;
  recorder_->Start(choice->path, choice->scale, shown_frame_.image(), LcdBackdrop());
}

QImage CDevicePage::LcdBackdrop() {
  QImage backdrop(lcd_rect().size(), QImage::Format_RGB32);
  QPainter painter(&backdrop);
  painter.translate(-lcd_origin());
  painter.fillRect(lcd_rect(), background());
  PaintBezel(painter);
  return backdrop;
}

QRect CDevicePage::RecordingMarkRect() const {
  const QFontMetrics metrics(font());
  const QString text = HostText("Recording", "录制中");
  const int width = metrics.height() + metrics.horizontalAdvance(text);
  return QRect(this->width() - kRecordingMarkMargin - width, kRecordingMarkMargin, width, metrics.height());
}

// A red dot and a word, as a camera shows it.
void CDevicePage::PaintRecordingMark(QPainter& painter) {
  const QRect mark = RecordingMarkRect();
  const QColor red(200, 30, 30);
  const int dot = mark.height() * 3 / 5;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(red);
  painter.drawEllipse(QRect(mark.left(), mark.top() + (mark.height() - dot) / 2, dot, dot));
  painter.setPen(red);
  painter.drawText(mark.adjusted(mark.height(), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   HostText("Recording", "录制中"));
  painter.restore();
}

void CDevicePage::AddLcdMenuEntry(const char* english, const char* chinese, std::function<void()> run) {
  if (!std::exchange(lcd_menu_has_own_entries_, true)) lcd_menu_->addSeparator();
  lcd_menu_->addAction(HostText(english, chinese), this, std::move(run));
}

void CDevicePage::contextMenuEvent(QContextMenuEvent* event) {
  if (!lcd_rect().contains(event->pos())) return CSAPrefsSubDlg::contextMenuEvent(event);
  lcd_menu_->exec(event->globalPos());
}

QImage CDevicePage::LcdPicture() {
  if (shown_frame_.isNull()) return {};
  QImage picture(lcd_rect().size(), QImage::Format_RGB32);
  render(&picture, QPoint(), QRegion(lcd_rect()), QWidget::DrawWindowBackground);
  return picture;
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
    // Space held on a key is the mouse button held on it: hold codes, then
    // the click as it is let go.
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      if (const auto* key = static_cast<QKeyEvent*>(event); key->key() == Qt::Key_Space && !key->isAutoRepeat()) {
        if (event->type() == QEvent::KeyPress) {
          OnLeftButtonDown(watched);
        } else {
          OnLeftButtonUp();
        }
      }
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
    default: break;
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
  if (layout_.hold_replaces_click && hold_posted_) return;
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
