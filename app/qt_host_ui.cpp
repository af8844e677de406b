/*
 * Carries user interface requests from the calling thread to the UI thread. Post runs a call
 * directly or queues it and returns, which is enough for the progress bar and the control
 * visibility. RunModal also waits, because a message or file dialog has to finish before its
 * caller goes on. The waiting thread polls the flags it shares with the queued call, together with
 * alive_, which Close clears.
 */
#include "app/qt_host_ui.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QProgressBar>
#include <QThread>
#include <QWidget>
#include <chrono>
#include <thread>
#include <vector>

#include "pages/device_page.h"

namespace {

constexpr auto kWaitPoll = std::chrono::milliseconds(5);

// What a waiting thread and the UI thread share for one modal request.
struct ModalRequest {
  std::atomic<bool> started{false};
  std::atomic<bool> given_up{false};
  std::atomic<bool> done{false};
};

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

bool OnUiThread(const QObject* object) { return QThread::currentThread() == object->thread(); }

}  // namespace

QtHostUi::QtHostUi(QWidget* window, QProgressBar* progress)
    : window_(window), progress_(progress), alive_(std::make_shared<std::atomic<bool>>(true)) {}

QtHostUi::~QtHostUi() { Close(); }

void QtHostUi::Close() { alive_->store(false, std::memory_order_release); }

void QtHostUi::RunModal(std::function<void()> modal) {
  // Queuing and waiting here would block the very thread that has to run the call.
  if (OnUiThread(this)) {
    modal();
    return;
  }
  // Shared ownership, because the waiting thread may give up and return while the queued call
  // still uses the flags.
  auto request = std::make_shared<ModalRequest>();
  calls_.Post([request, modal = std::move(modal)] {
    request->started.store(true, std::memory_order_release);
    if (!request->given_up.load(std::memory_order_acquire)) modal();
    request->done.store(true, std::memory_order_release);
  });
  // A copy of the pointer keeps the flag readable even if this object is destroyed during the
  // wait.
  const auto alive = alive_;
  while (!request->done.load(std::memory_order_acquire)) {
    // Only a request that has not begun counts as unservable; a stopping task alone does not end
    // the wait for a dialog that is already open.
    const bool unservable = !request->started.load(std::memory_order_acquire) && CDevicePage::StoppingTask();
    if (!alive->load(std::memory_order_acquire) || unservable) {
      request->given_up.store(true, std::memory_order_release);
      // Started meanwhile: it runs to its end, so wait for that.
      if (!request->started.load(std::memory_order_acquire) || !alive->load(std::memory_order_acquire)) return;
    }
    std::this_thread::sleep_for(kWaitPoll);
  }
}

void QtHostUi::Post(std::function<void()> call) {
  if (OnUiThread(this)) {
    call();
  } else {
    calls_.Post(std::move(call));
  }
}

void QtHostUi::ShowMessage(std::string_view text, MessageKind kind) {
  const QString message = ToQString(text);
  RunModal([this, message, kind] {
    QMessageBox box(kind == MessageKind::kError ? QMessageBox::Critical : QMessageBox::Information,
                    QStringLiteral("Korvantis"), message, QMessageBox::Ok, window_);
    box.exec();
  });
}

std::optional<std::string> QtHostUi::AskSaveFileName(std::string_view suggested_name) {
  return AskSaveFile(SaveFileDialog{.title = {}, .suggested_name = suggested_name, .filters = {}});
}

std::optional<std::string> QtHostUi::AskSaveFile(const SaveFileDialog& dialog) {
  QStringList filters;
  for (const FileFilter& filter : dialog.filters) filters << ToQString(filter.label);
  const QString title = ToQString(dialog.title);
  const QString suggested = ToQString(dialog.suggested_name);
  const QFileDialog::Options options =
      dialog.confirm_overwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite;
  // Starts empty and stays so when the user cancels or the request is dropped, so both reach the
  // caller as no file name. The lambda shares ownership since it may outlast this call.
  auto answer = std::make_shared<std::optional<std::string>>();
  RunModal([this, title, suggested, filter = filters.join(QStringLiteral(";;")), options, answer] {
    const QString name = QFileDialog::getSaveFileName(window_, title, suggested, filter, nullptr, options);
    if (!name.isEmpty()) *answer = name.toStdString();
  });
  return *answer;
}

void QtHostUi::SetProgressRange(int maximum) {
  Post([this, maximum] {
    // The bar is checked when the call runs, as it may be gone by then. A maximum of 0 makes Qt
    // show a busy indicator.
    if (progress_) progress_->setRange(0, maximum);
  });
}

void QtHostUi::SetProgressPos(int position) {
  Post([this, position] {
    if (progress_) progress_->setValue(position);
  });
}

// A progress bar this thin has no room for text; it shows on hover.
void QtHostUi::SetProgressText(std::string_view text) {
  Post([this, message = ToQString(text)] {
    if (progress_) progress_->setToolTip(message);
  });
}

// The controls belong to the page whose task asks, even when the page has
// been switched away from before the request arrives.
void QtHostUi::SetControlsVisible(std::span<const int> control_ids, bool visible) {
  CDevicePage* page = CDevicePage::RunningTaskPage();
  if (page == nullptr) return;
  // The span only refers to the caller's ids, so a queued call needs its own copy.
  Post([page, ids = std::vector<int>(control_ids.begin(), control_ids.end()), visible] {
    page->SetControlsVisible(ids, visible);
  });
}
