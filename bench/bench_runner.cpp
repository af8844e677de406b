#include "bench/bench_runner.h"

#include <system_error>
#include <utility>

bool BenchRunner::Start(Command command) {
  if (Running()) return false;
  // The last command has ended on its own; its thread only remains to join.
  if (worker_.joinable()) worker_.join();
  progress_.Reset();
  running_.store(true, std::memory_order_release);
  try {
    worker_ = std::thread([this, command = std::move(command)] {
      command(progress_);
      running_.store(false, std::memory_order_release);
    });
  } catch (const std::system_error&) {
    running_.store(false, std::memory_order_release);
    return false;
  }
  return true;
}

void BenchRunner::Stop() {
  RequestStop();
  if (worker_.joinable()) worker_.join();
}
