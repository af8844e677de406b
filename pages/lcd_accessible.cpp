/*
 * Presents a device page to assistive technology with its LCD as an extra first child. The factory
 * makes a DevicePageAccessible for a page, which creates and registers its LcdAccessible when a
 * client first reaches for it. From then on a timer polls the shown screen and announces a changed
 * description. The LCD has no QObject of its own, so its geometry, window and state are worked out
 * from the page, and its methods must cope with a page that is already gone.
 */
#include "pages/lcd_accessible.h"

#include <QWidget>
#include <QWindow>

#include "pages/accessible_texts.h"
#include "pages/device_page.h"
#include "runtime/shown_screen.h"

namespace {

// Often enough for a screen reader to follow a screen change as it
// happens; an atomic read when nothing changed.
constexpr int kWatchMs = 200;

// ShownScreen() takes no page, so its answer is applied just to the page whose task is running. A
// page that is gone arrives here as null and gives false.
bool RunsTask(const CDevicePage* page) { return page != nullptr && CDevicePage::RunningTaskPage() == page; }

}  // namespace

LcdAccessible::LcdAccessible(CDevicePage* page) : page_(page), last_shown_(kShownNothing) {
  watch_.setInterval(kWatchMs);
  // Capturing `this` is sound because the timer is a member and stops firing when the object is
  // destroyed.
  QObject::connect(&watch_, &QTimer::timeout, [this] { CheckShownScreen(); });
  watch_.start();
}

bool LcdAccessible::isValid() const { return !page_.isNull(); }

QWindow* LcdAccessible::window() const { return page_ ? page_->window()->windowHandle() : nullptr; }

QAccessibleInterface* LcdAccessible::parent() const { return QAccessible::queryAccessibleInterface(page_.data()); }

QString LcdAccessible::text(QAccessible::Text t) const {
  if (!page_) return {};
  const std::string_view instrument = page_->profile().name;
  switch (t) {
    case QAccessible::Name: return LcdAccessibleName(instrument);
    case QAccessible::Description: return RunsTask(page_) ? LcdScreenDescription(instrument, ShownScreen()) : QString();
    default: return {};
  }
}

QRect LcdAccessible::rect() const {
  if (!page_) return {};
  const QRect lcd = page_->lcd_rect();
  // lcd_rect() is in page coordinates, while accessibility clients expect screen coordinates.
  return QRect(page_->mapToGlobal(lcd.topLeft()), lcd.size());
}

QAccessible::State LcdAccessible::state() const {
  QAccessible::State state;
  state.invisible = !page_ || !page_->isVisible();
  state.readOnly = true;
  return state;
}

void LcdAccessible::CheckShownScreen() {
  if (!RunsTask(page_)) return;
  const int shown = ShownScreen();
  if (shown == last_shown_) return;
  last_shown_ = shown;
  QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
}

DevicePageAccessible::DevicePageAccessible(CDevicePage* page)
    : QAccessibleWidget(page, QAccessible::Pane, QString::fromUtf8(page->profile().name)) {}

DevicePageAccessible::~DevicePageAccessible() {
  // Registering gave the interface to Qt's accessibility cache, so it is deleted through its id; 0
  // means it was never made.
  if (lcd_id_ != 0) QAccessible::deleteAccessibleInterface(lcd_id_);
}

CDevicePage* DevicePageAccessible::page() const { return static_cast<CDevicePage*>(widget()); }

QAccessibleInterface* DevicePageAccessible::lcd() const {
  if (lcd_id_ == 0) lcd_id_ = QAccessible::registerAccessibleInterface(new LcdAccessible(page()));
  return QAccessible::accessibleInterface(lcd_id_);
}

int DevicePageAccessible::childCount() const { return QAccessibleWidget::childCount() + 1; }

QAccessibleInterface* DevicePageAccessible::child(int index) const {
  // The LCD shifts the page's own children up by one: index 3 here is child 2 of the widget.
  if (index == 0) return lcd();
  return QAccessibleWidget::child(index - 1);
}

int DevicePageAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (child != nullptr && child == lcd()) return 0;
  const int index = QAccessibleWidget::indexOfChild(child);
  // A negative "not found" must pass unchanged; adding one to -1 would name the LCD.
  return index < 0 ? index : index + 1;
}

QAccessibleInterface* DevicePageAccessible::childAt(int x, int y) const {
  // Controls win over the LCD where both cover the point.
  if (QAccessibleInterface* control = QAccessibleWidget::childAt(x, y)) return control;
  QAccessibleInterface* screen = lcd();
  return screen->rect().contains(x, y) ? screen : nullptr;
}

void InstallDevicePageAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory([](const QString& class_name, QObject* object) -> QAccessibleInterface* {
      // Qt asks with the object's class name and then with those of its base classes, so derived
      // pages get here under this name too.
      if (class_name != QLatin1String("CDevicePage")) return nullptr;
      auto* page = qobject_cast<CDevicePage*>(object);
      return page != nullptr ? new DevicePageAccessible(page) : nullptr;
    });
    return true;
  }();
  (void)installed;
}
