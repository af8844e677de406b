#pragma once

#include <QObject>
#include <QPointer>
#include <atomic>
#include <functional>
#include <memory>

#include "pages/ui_call_queue.h"
#include "runtime/host_ui.h"

class QProgressBar;
class QWidget;

// The core's requests served by the Qt window. Everything runs on the UI
// thread: from there directly, from any other thread as a posted call. Modal
// calls keep the asking thread waiting until the box is closed, except while
// the UI thread itself waits for the asking task to end; then the request
// is dropped, since waiting on each other would never end.
class QtHostUi final : public QObject, public HostUi {
  Q_OBJECT

 public:
  QtHostUi(QWidget* window, QProgressBar* progress);
  ~QtHostUi() override;

  // The window is closing: modal requests from other threads are answered
  // at once as cancelled, since the UI thread will not serve them any more.
  void Close();

  void ShowMessage(std::string_view text, MessageKind kind) override;
  std::optional<std::string> AskSaveFileName(std::string_view suggested_name) override;
  std::optional<std::string> AskSaveFile(const SaveFileDialog& dialog) override;
  void SetProgressRange(int maximum) override;
  void SetProgressPos(int position) override;
  void SetProgressText(std::string_view text) override;
  void SetControlsVisible(std::span<const int> control_ids, bool visible) override;

 private:
  // Runs `modal` on the UI thread and waits for it, unless it is given up.
  void RunModal(std::function<void()> modal);
  void Post(std::function<void()> call);

  QPointer<QWidget> window_;
  QPointer<QProgressBar> progress_;
  UiCallQueue calls_;
  // Cleared when the host goes away, so that nobody keeps waiting for it.
  std::shared_ptr<std::atomic<bool>> alive_;
};
