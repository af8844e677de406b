/*
 * Calls posted from other threads go onto a lock-free linked stack, and an eventfd write then
 * wakes the owner's event loop. The notifier answers with RunPending, which takes the whole stack
 * in one exchange and runs it. Pushing before writing matters: an owner woken by the write finds
 * the node already there.
 */
#include "pages/ui_call_queue.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cstdint>

UiCallQueue::UiCallQueue(QObject* parent) : QObject(parent), wake_fd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
  if (wake_fd_ >= 0) {
    notifier_ = new QSocketNotifier(wake_fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &UiCallQueue::RunPending);
  }
}

UiCallQueue::~UiCallQueue() {
  delete notifier_;
  if (wake_fd_ >= 0) close(wake_fd_);
  Delete(posted_.exchange(nullptr, std::memory_order_acquire));
}

void UiCallQueue::Post(std::function<void()> call) {
  auto* node = new Call{nullptr, std::move(call)};
  Call* head = posted_.load(std::memory_order_relaxed);
  do {
    // A failed exchange puts the current top into head, so next must be set again on each try.
    node->next = head;
  } while (!posted_.compare_exchange_weak(head, node, std::memory_order_release, std::memory_order_relaxed));
  const std::uint64_t one = 1;
  if (wake_fd_ >= 0) (void)!write(wake_fd_, &one, sizeof one);
}

void UiCallQueue::RunPending() {
  std::uint64_t count = 0;
  // Cleared before the list is taken: a call posted after this leaves the counter non-zero and
  // wakes the loop again, at worst for nothing.
  if (wake_fd_ >= 0) (void)!read(wake_fd_, &count, sizeof count);
  // Taken newest first; turned round to run in posting order.
  Call* newest_first = posted_.exchange(nullptr, std::memory_order_acquire);
  Call* oldest_first = nullptr;
  while (newest_first != nullptr) {
    Call* next = newest_first->next;
    newest_first->next = oldest_first;
    oldest_first = newest_first;
    newest_first = next;
  }
  while (oldest_first != nullptr) {
    Call* next = oldest_first->next;
    oldest_first->run();
    delete oldest_first;
    oldest_first = next;
  }
}

void UiCallQueue::Delete(Call* list) {
  while (list != nullptr) {
    Call* next = list->next;
    delete list;
    list = next;
  }
}
