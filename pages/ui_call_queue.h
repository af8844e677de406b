#pragma once

#include <QObject>
#include <atomic>
#include <functional>

class QSocketNotifier;

// Runs calls from any thread on the thread that owns the queue. The hand-over
// is our own release/acquire exchange plus an eventfd that wakes the owner's
// event loop, so nothing a call carries relies on synchronisation hidden in
// Qt's event queue (which the thread sanitizer cannot see into).
class UiCallQueue : public QObject {
  Q_OBJECT

 public:
  explicit UiCallQueue(QObject* parent = nullptr);
  // Calls not yet run are dropped.
  ~UiCallQueue() override;

  // Any thread. Calls run in the order they were posted.
  void Post(std::function<void()> call);
  // The owner's thread: runs everything posted so far.
  void RunPending();

 private:
  struct Call {
    Call* next;
    std::function<void()> run;
  };
  static void Delete(Call* list);

  std::atomic<Call*> posted_{nullptr};
  int wake_fd_ = -1;
  QSocketNotifier* notifier_ = nullptr;
};
