#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

// What a running bench command and the window share: the request to stop
// and how many bytes a capture has taken so far.
class BenchProgress {
 public:
  void RequestStop() noexcept { stop_.store(true, std::memory_order_release); }
  bool StopRequested() const noexcept { return stop_.load(std::memory_order_acquire); }
  void AddBytes(std::uint64_t n) noexcept { bytes_.fetch_add(n, std::memory_order_relaxed); }
  std::uint64_t bytes() const noexcept { return bytes_.load(std::memory_order_relaxed); }
  void Reset() noexcept {
    stop_.store(false, std::memory_order_relaxed);
    bytes_.store(0, std::memory_order_relaxed);
  }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<std::uint64_t> bytes_{0};
};

// Runs the bench commands off the window thread, one at a time, so that a
// device that keeps printing never stops the window painting and ticking.
// The commands' message boxes and dialogs still go through Host(), which
// shows them on the window thread.
class BenchRunner {
 public:
  using Command = std::function<void(BenchProgress& progress)>;

  BenchRunner() = default;
  BenchRunner(const BenchRunner&) = delete;
  BenchRunner& operator=(const BenchRunner&) = delete;
  ~BenchRunner() { Stop(); }

  // Starts the command on a worker; false, starting nothing, while one runs.
  bool Start(Command command);
  // Asks the running command to end without waiting for it.
  void RequestStop() noexcept { progress_.RequestStop(); }
  // Asks the running command to end and waits until it has; at once when
  // none runs.
  void Stop();
  bool Running() const noexcept { return running_.load(std::memory_order_acquire); }
  const BenchProgress& progress() const noexcept { return progress_; }

 private:
  BenchProgress progress_;
  std::atomic<bool> running_{false};
  std::thread worker_;
};
