#include "app/korvantis_dlg.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QShortcut>
#include <QSocketNotifier>
#include <QTimer>
#include <QToolButton>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "app/about_dlg.h"
#include "app/caption_bar.h"
#include "app/nav_button.h"
#include "app/qt_host_ui.h"
#include "app/tab_chain.h"
#include "boxlink/box_link_controller.h"
#include "pages/app_language.h"
#include "pages/device_page.h"
#include "pages/dialog_units.h"
#include "pages/dialog_welcome.h"
#include "pages/enter_presses_button.h"
#include "pages/host_art.h"
#include "pages/sa_prefs_sub_dlg.h"
#include "pages/timing_trace.h"
#include "pages/window_move.h"
#include "runtime/device_task.h"
#include "runtime/sim_ticker.h"
#include "runtime/task_flags.h"

namespace {

Qt::Key FunctionKey(int number) { return static_cast<Qt::Key>(Qt::Key_F1 + number - 1); }

// The private "show this page" message, posted by SelectPage.
const auto kShowPageEvent = static_cast<QEvent::Type>(QEvent::User + 100);

class ShowPageEvent final : public QEvent {
 public:
  explicit ShowPageEvent(int index) : QEvent(kShowPageEvent), index_(index) {}
  int index() const { return index_; }

 private:
  int index_;
};

constexpr int kLogo = 175;
constexpr int kUpdateIcon = 148;
constexpr int kMinimiseIcon = 155;
constexpr int kCloseIcon = 157;
constexpr int kAboutIcon = 144;
constexpr int kUpdateControl = 1052;
constexpr int kProgressControl = 1053;
constexpr int kMinimiseControl = 1049;
constexpr int kCloseControl = 1048;
constexpr int kNavColumnWidth = 198;
constexpr int kNavColumnHeight = 680;
const QColor kNavColumnColor(24, 64, 128);
// Long enough for the ending task to write its screenshot.
constexpr auto kExitWait = std::chrono::milliseconds(2000);

QFont ButtonFont() {
  QFont font(AppLanguage() == kAppLanguageEnglish ? QStringLiteral("Arial") : QStringLiteral("隶书"));
  font.setPixelSize(17);
  font.setBold(true);
  return font;
}

// Tool buttons take the focus from Tab only, so a focused one always shows
// its mark; white reads on the column and on the caption alike.
const QString kToolFocusLook = QStringLiteral("QToolButton:focus { border: 2px solid white; border-radius: 2px; }");

// An icon button of the window, named by what it does.
QToolButton* MakeToolButton(QWidget* parent, int icon, const QRect& rect, const char* tooltip, const QString& name) {
  auto* button = new QToolButton(parent);
  button->setGeometry(rect);
  button->setIcon(HostIcon(icon));
  button->setIconSize(QSize(24, 24));
  button->setAutoRaise(true);
  button->setCursor(HandCursor());
  if (tooltip != nullptr) button->setToolTip(QString::fromUtf8(tooltip));
  button->setAccessibleName(name);
  button->setStyleSheet(kToolFocusLook);
  PressOnEnter(button);
  return button;
}

}  // namespace

CKorvantisDlg::CKorvantisDlg(QWidget* parent) : QDialog(parent), pages_(MakePageTable()) {
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
  setFixedSize(DialogX(653), DialogY(316));
  // The default locale is the user's own unless someone chose another.
  SetAppLanguage(AppLanguageFor(QLocale()));
  page_rect_ = DialogRect(115, 26, 538, 290).adjusted(2, 2, -2, -2);
  setWindowTitle(QStringLiteral("Korvantis"));
  CreateControls();
  TimingTraceMark("window controls");
  host_ = std::make_unique<QtHostUi>(this, progress_);
  InstallHost(host_.get());
  SetStatusText(HostText("Offline", "设备离线"));
  if (ShowPage(0)) current_page_ = 0;
  TimingTraceMark("home page");
  CreateWindowMenu();
  CreateNavigation();
  // The home page is already shown; showing it again would lay it out twice before the first paint.
  MarkSelectedNavButton(current_page_);
  CreateShortcuts();
  ChainTabStops();
  TimingTraceMark("window built");
}

// Once the window has been painted: its icon, the box link, and the home
// page's pictures drawn off the UI thread, then the simulation's ticks.
void CKorvantisDlg::ContinueStartUp() {
  // Decoding the icon and scaling it to every size the window system takes
  // would otherwise come before the first paint.
  setWindowIcon(HostIcon(kAppIcon));
  if (!box_link_) StartBoxLink();
  if (auto* home = qobject_cast<CDialogWelcome*>(Page(0))) {
    home->StartCardPictures([this] { FinishStartUp(); });
  } else {
    FinishStartUp();
  }
}

// The pictures are drawn through the shared task records and the
// simulation's own ticks, so the ticker starts, and a device page's task
// runs, only once they are done.
void CKorvantisDlg::FinishStartUp() {
  if (std::exchange(started_up_, true)) return;
  if (auto* home = qobject_cast<CDialogWelcome*>(Page(0))) home->FinishCardPictures();
  TimingTraceMark("card pictures");
  ticker_ = std::make_unique<SimTicker>();
  if (!box_link_) StartBoxLink();
  TimingTraceMark("started");
}

CKorvantisDlg::~CKorvantisDlg() {
  // The pictures' drawing may still use the host.
  if (auto* home = qobject_cast<CDialogWelcome*>(Page(0))) home->FinishCardPictures();
  // The running task may still ask the host for things; it ends first.
  if (CSAPrefsSubDlg* shown = Page(current_page_)) shown->HideFromFrame();
  host_->Close();
  box_link_.reset();
  InstallHost(nullptr);
}

void CKorvantisDlg::StartBoxLink() {
  box_link_ = std::make_unique<BoxLinkController>(AppLanguage());
  // The link's worker reports; the caption changes on the UI thread.
  box_link_->SetStatusListener([this](const std::string& text) {
    QMetaObject::invokeMethod(
        this, [this, status = QString::fromStdString(text)] { SetStatusText(status); }, Qt::QueuedConnection);
  });
  box_link_->Start();
  if (box_link_->HotPlugFd() >= 0) {
    auto* notifier = new QSocketNotifier(box_link_->HotPlugFd(), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] { box_link_->HandleHotPlugEvents(); });
  }
}

void CKorvantisDlg::CreateControls() {
  caption_bar_ = new CSAPrefsStatic(this);
  caption_bar_->setGeometry(DialogRect(113, 0, 487, 25));
  connect(caption_bar_, &CSAPrefsStatic::WindowMenuRequested, this, &CKorvantisDlg::ShowWindowMenu);

  update_button_ = MakeToolButton(this, kUpdateIcon, DialogRect(0, 250, 25, 22), "Update device firmware!",
                                  HostText("Update device firmware", "更新设备固件"));
  connect(update_button_, &QToolButton::clicked, this, &CKorvantisDlg::OnUpdateFirmware);
  progress_ = new QProgressBar(this);
  progress_->setGeometry(DialogRect(0, 274, 112, 6));
  progress_->setTextVisible(false);
  progress_->setRange(0, 100);
  progress_->setValue(0);
  progress_->setAccessibleName(HostText("Firmware update progress", "固件更新进度"));

  minimise_button_ = MakeToolButton(this, kMinimiseIcon, DialogRect(598, 0, 27, 22), "Minilize frame!",
                                    HostText("Minimise", "最小化"));
  close_button_ = MakeToolButton(this, kCloseIcon, DialogRect(626, 0, 27, 22), nullptr, HostText("Close", "关闭"));
  // The two window buttons continue the caption bar's gradient.
  const QString look = QStringLiteral(
                           "QToolButton { background: %1; border: none; }"
                           "QToolButton:hover { background: %2; }")
                           .arg(CSAPrefsStatic::kRightColor.name(), CSAPrefsStatic::kRightColor.lighter(125).name());
  minimise_button_->setStyleSheet(look + kToolFocusLook);
  close_button_->setStyleSheet(look + QStringLiteral("QToolButton#close:hover { background: #c83c32; }") +
                               kToolFocusLook);
  close_button_->setObjectName(QStringLiteral("close"));
  connect(minimise_button_, &QToolButton::clicked, this, &QWidget::showMinimized);
  connect(close_button_, &QToolButton::clicked, this, &CKorvantisDlg::OnClose);
}

void CKorvantisDlg::CreateNavigation() {
  const QFont font = ButtonFont();
  const auto make_button = [&](const NavLabel& label, int y) {
    auto* button = new CNavButton(label.control_id, this);
    button->setGeometry(DialogRect(0, y, 114, 24));
    button->setText(HostText(label.english, label.chinese));
    button->setIcon(HostIcon(label.icon));
    button->setFont(font);
    PressOnEnter(button);
    button->show();
    return button;
  };
  for (int index = 0; index < PageCount(); ++index) {
    const PageEntry& entry = pages_[static_cast<std::size_t>(index)];
    CNavButton* button = make_button(entry.nav, 25 * (index + 1));
    // Transparent: the column's own colour shows, so the mark is not seen.
    if (!entry.nav_highlight) button->SetSelectedColor(Qt::transparent);
    connect(button, &QAbstractButton::clicked, this, [this, index] { SelectPage(index); });
    button->setToolTip(QStringLiteral("Ctrl+%1").arg(index + 1));
    nav_buttons_.push_back(button);
  }
  CNavButton* exit = make_button(kExitButton, 292);
  connect(exit, &QAbstractButton::clicked, this, &CKorvantisDlg::OnExit);
  nav_buttons_.push_back(exit);
}

void CKorvantisDlg::CreateWindowMenu() {
  window_menu_ = new QMenu(this);
  window_menu_->addAction(HostText("Minimize", "最小化"), this, &QWidget::showMinimized);
  window_menu_->addAction(HostText("Close", "关闭"), this, &CKorvantisDlg::OnClose);
  window_menu_->addSeparator();
  window_menu_->addAction(HostIcon(kAboutIcon), QStringLiteral("&About Korvantis..."), this, &CKorvantisDlg::ShowAbout);
}

void CKorvantisDlg::CreateShortcuts() {
  auto* menu_key = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
  connect(menu_key, &QShortcut::activated, this,
          [this] { ShowWindowMenu(caption_bar_->mapToGlobal(caption_bar_->rect().bottomLeft())); });
  // F1 to F6 press the shown page's function keys, wherever the focus is:
  // down here, once however long the key is held, and up when it is let go
  // (keyReleaseEvent), so that holding one gives its hold codes.
  for (int n = 1; n <= 6; ++n) {
    auto* key = new QShortcut(QKeySequence(FunctionKey(n)), this);
    key->setAutoRepeat(false);
    connect(key, &QShortcut::activated, this, [this, n] {
      if (CSAPrefsSubDlg* shown = Page(current_page_)) shown->FunctionKeyDown(n);
    });
  }
  // Ctrl+1 to Ctrl+7 click the navigation buttons, top to bottom.
  for (int index = 0; index < PageCount(); ++index) {
    auto* key = new QShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + index)), this);
    connect(key, &QShortcut::activated, this,
            [this, index] { nav_buttons_[static_cast<std::size_t>(index)]->click(); });
  }
}

CSAPrefsSubDlg* CKorvantisDlg::Page(int index) const {
  if (index < 0 || index >= PageCount()) return nullptr;
  return pages_[static_cast<std::size_t>(index)].page;
}

CNavButton* CKorvantisDlg::NavButton(int control_id) const {
  for (CNavButton* button : nav_buttons_) {
    if (button != nullptr && button->control_id() == control_id) return button;
  }
  return nullptr;
}

QWidget* CKorvantisDlg::Control(int control_id) const {
  switch (control_id) {
    case 1000: return caption_bar_;
    case kUpdateControl: return update_button_;
    case kProgressControl: return progress_;
    case kMinimiseControl: return minimise_button_;
    case kCloseControl: return close_button_;
    default: return NavButton(control_id);
  }
}

// Down the navigation column, through the page shown, then the window's
// own buttons at the top right.
void CKorvantisDlg::ChainTabStops() {
  // The first page is made before the column; the window chains it once the column stands.
  if (nav_buttons_.empty()) return;
  std::vector<QWidget*> order(nav_buttons_.begin(), nav_buttons_.end() - 1);
  order.insert(order.end(), {update_button_, nav_buttons_.back()});
  for (const PageEntry& entry : pages_) order.push_back(entry.page);
  order.insert(order.end(), {minimise_button_, close_button_});
  ChainForTab(order);
}

void CKorvantisDlg::SelectPage(int index) {
  TimingTraceMark("switch asked", index);
  MarkSelectedNavButton(index);
  QCoreApplication::postEvent(this, new ShowPageEvent(index));
}

void CKorvantisDlg::MarkSelectedNavButton(int index) {
  for (int i = 0; i < PageCount(); ++i) nav_buttons_[static_cast<std::size_t>(i)]->SetSelected(i == index);
}

bool CKorvantisDlg::ShowPage(int index) {
  caption_bar_->SetTitle(QString());
  if (CSAPrefsSubDlg* shown = Page(current_page_)) shown->HideFromFrame();
  if (index < 0 || index >= PageCount()) return false;
  // A device page's task would share the records the pictures are drawn with.
  if (index != 0) FinishStartUp();
  PageEntry& entry = pages_[static_cast<std::size_t>(index)];
  caption_bar_->SetTitle(QString::fromUtf8(entry.title));
  if (entry.page == nullptr) {
    entry.page = entry.create(this);
    if (auto* home = qobject_cast<CDialogWelcome*>(entry.page)) {
      home->SetBoxStatus(caption_bar_->status());
      connect(home, &CDialogWelcome::OpenPageRequested, this, &CKorvantisDlg::SelectPage);
    }
    ChainTabStops();
  }
  entry.page->ShowInFrame(page_rect_);
  TimingTraceMark("switch shown", index);
  return true;
}

void CKorvantisDlg::customEvent(QEvent* event) {
  if (event->type() != kShowPageEvent) return QDialog::customEvent(event);
  const int index = static_cast<ShowPageEvent*>(event)->index();
  if (ShowPage(index)) current_page_ = index;
}

void CKorvantisDlg::SetStatusText(const QString& status) {
  caption_bar_->SetStatus(status);
  if (auto* home = qobject_cast<CDialogWelcome*>(Page(0))) home->SetBoxStatus(status);
}

void CKorvantisDlg::OnUpdateFirmware() {
  if (!box_link_) StartBoxLink();
  box_link_->UpdateCommand();
}

void CKorvantisDlg::OnDeviceChange() {
  if (!box_link_) StartBoxLink();
  box_link_->OnDeviceChange();
}

bool CKorvantisDlg::ConfirmCloseDuringUpdate() {
  if (close_confirmed_ || !box_link_ || !box_link_->UpdateBusy()) return true;
  QMessageBox ask(QMessageBox::Warning, QStringLiteral("Korvantis"),
                  HostText("A firmware update is running...", "固件更新正在进行..."),
                  QMessageBox::Yes | QMessageBox::No, this);
  ask.setInformativeText(
      HostText("Close anyway? The update stops after the page being written; "
               "update the box again afterwards.",
               "仍要关闭吗？更新会在当前页写完后停止，之后请重新更新设备。"));
  ask.button(QMessageBox::Yes)->setText(HostText("&Yes", "是(&Y)"));
  ask.button(QMessageBox::No)->setText(HostText("&No", "否(&N)"));
  ask.setDefaultButton(QMessageBox::No);
  if (ask.exec() != QMessageBox::Yes) return false;
  close_confirmed_ = true;
  box_link_->StopUpdate();
  return true;
}

void CKorvantisDlg::OnExit() {
  if (!ConfirmCloseDuringUpdate()) return;
  // The pictures are drawn by a task of their own, which must not take the
  // screenshot asked for below.
  FinishStartUp();
  // The screenshot request goes out before the stop, so a task that ends
  // at once still sees it.
  const bool task_may_run = Task.task_finished.load(std::memory_order_acquire) == 0;
  if (task_may_run) Task.screenshot_on_exit.store(1, std::memory_order_release);
  const auto started = std::chrono::steady_clock::now();
  CDevicePage::StopRunningTask();
  Task.task_running.store(0, std::memory_order_release);
  if (task_may_run) std::this_thread::sleep_until(started + kExitWait);
  accept();
}

void CKorvantisDlg::OnClose() {
  if (!ConfirmCloseDuringUpdate()) return;
  reject();
}

void CKorvantisDlg::ShowAbout() {
  CAboutDlg about(this);
  about.exec();
}

void CKorvantisDlg::ShowWindowMenu(const QPoint& global_pos) { window_menu_->popup(global_pos); }

void CKorvantisDlg::paintEvent(QPaintEvent*) {
  if (!painted_) {
    painted_ = true;
    // Runs once the paint has been handed to the window system.
    QTimer::singleShot(0, this, [this] {
      TimingTraceMark("painted");
      ContinueStartUp();
    });
  }
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  painter.fillRect(QRect(0, 0, kNavColumnWidth, kNavColumnHeight), kNavColumnColor);
  static const QImage logo = LoadHostArt(kLogo);
  painter.drawImage(QPoint(20, 8), logo);
  // Behind the window buttons, so the caption reads as one bar to the edge.
  const int buttons_left = minimise_button_->x();
  painter.fillRect(QRect(buttons_left, 0, width() - buttons_left, caption_bar_->height()), CSAPrefsStatic::kRightColor);
}

void CKorvantisDlg::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) StartWindowMove(this);
  QDialog::mousePressEvent(event);
}

// The simulation's ticks do not outlive the window.
void CKorvantisDlg::done(int result) {
  if (!ConfirmCloseDuringUpdate()) return;
  // Leaving the window leaves its page: a bench command still running ends
  // here, while the host it reports to is alive.
  if (CSAPrefsSubDlg* shown = Page(current_page_)) shown->HideFromFrame();
  if (ticker_) ticker_->Stop();
  QDialog::done(result);
}

void CKorvantisDlg::keyReleaseEvent(QKeyEvent* event) {
  for (int n = 1; n <= 6; ++n) {
    if (event->key() != FunctionKey(n)) continue;
    if (CSAPrefsSubDlg* shown = Page(current_page_); shown != nullptr && !event->isAutoRepeat()) {
      shown->FunctionKeyUp(n);
    }
    event->accept();
    return;
  }
  QDialog::keyReleaseEvent(event);
}

void CKorvantisDlg::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}
