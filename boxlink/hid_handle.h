#pragma once

#include <atomic>
#include <memory>

#include "platform/hid_backend.h"

// An open interface that the box's reader, the thread sending commands and
// whoever closes the link all reach at once. Every transfer holds a Use for
// as long as it runs; Close lets the interface go when the last Use ends, so
// a read that is still waiting never finds its device freed under it. The
// handle object itself outlives Close (its owner keeps it until it goes), so
// a late Acquire only learns that the handle is closed.
class HidHandle {
 public:
  class Use {
   public:
    Use() = default;
    Use(Use&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Use& operator=(Use&&) = delete;
    ~Use() {
      if (handle_) handle_->EndUse();
    }
    explicit operator bool() const noexcept { return handle_ != nullptr; }
    HidConnection* operator->() const noexcept { return handle_->connection_.get(); }

   private:
    friend class HidHandle;
    explicit Use(HidHandle* handle) : handle_(handle) {}
    HidHandle* handle_ = nullptr;
  };

  explicit HidHandle(std::unique_ptr<HidConnection> connection) : connection_(std::move(connection)) {}
  HidHandle(const HidHandle&) = delete;
  HidHandle& operator=(const HidHandle&) = delete;

  // An empty Use once the handle is closed.
  Use Acquire();
  // May be called any number of times, from any thread.
  void Close();

  // Links the closed handles its owner keeps; touched by the owner only.
  HidHandle* next_closed = nullptr;

 private:
  void EndUse();
  void Release();

  std::unique_ptr<HidConnection> connection_;
  std::atomic<int> users_{0};
  std::atomic<bool> closed_{false};
  std::atomic<bool> released_{false};
};
