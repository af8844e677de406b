#pragma once

#include <atomic>

// A field that one thread writes and others read, always as a whole value.
// Plain readings need no ordering, so loads and stores are relaxed; flags
// that hand data from one thread to another use std::atomic directly with
// release/acquire instead.
template <typename T>
class Relaxed {
 public:
  constexpr Relaxed() noexcept : value_(T{}) {}
  constexpr Relaxed(T v) noexcept : value_(v) {}  // NOLINT(google-explicit-constructor)
  Relaxed(const Relaxed&) = delete;
  Relaxed& operator=(const Relaxed&) = delete;

  T load() const noexcept { return value_.load(std::memory_order_relaxed); }
  void store(T v) noexcept { value_.store(v, std::memory_order_relaxed); }
  operator T() const noexcept { return load(); }  // NOLINT(google-explicit-constructor)
  Relaxed& operator=(T v) noexcept {
    store(v);
    return *this;
  }
  // Read-modify-write by the field's single writer: not an atomic increment,
  // just a whole-value read followed by a whole-value write.
  Relaxed& operator+=(T d) noexcept {
    store(static_cast<T>(load() + d));
    return *this;
  }
  // Takes the value and leaves `v` in one step, for flags that one thread
  // raises and another takes: a raise between the read and the clear is
  // never lost.
  T exchange(T v) noexcept { return value_.exchange(v, std::memory_order_relaxed); }
  Relaxed& operator-=(T d) noexcept {
    store(static_cast<T>(load() - d));
    return *this;
  }
  Relaxed& operator++() noexcept { return *this += T{1}; }
  // A true atomic increment, for the few counters that a second thread may
  // reset meanwhile: the reset is then never undone by a stale read.
  void AtomicAdd(T d) noexcept { value_.fetch_add(d, std::memory_order_relaxed); }
  Relaxed& operator--() noexcept { return *this -= T{1}; }

 private:
  std::atomic<T> value_;
};
