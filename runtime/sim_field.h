#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "runtime/shared_value.h"

// One field of the shared records, whatever its width and sign, as a whole
// value in 32 bits: what the simulation's holds and the simulation panel
// need to reach a reading without knowing its type.
class SimField {
 public:
  template <typename T>
  constexpr SimField(Relaxed<T>& field) noexcept  // NOLINT(google-explicit-constructor)
      : field_(&field), load_(&LoadAs<T>), store_(&StoreAs<T>) {}

  std::int32_t Load() const noexcept { return load_(field_); }
  // Values beyond the field's type are clamped to it rather than wrapped.
  void Store(std::int32_t value) const noexcept { store_(field_, value); }
  const void* address() const noexcept { return field_; }

 private:
  using LoadFn = std::int32_t (*)(const void*) noexcept;
  using StoreFn = void (*)(void*, std::int32_t) noexcept;

  template <typename T>
  static std::int32_t LoadAs(const void* field) noexcept {
    const T v = static_cast<const Relaxed<T>*>(field)->load();
    if constexpr (std::numeric_limits<T>::max() > std::numeric_limits<std::int32_t>::max()) {
      return static_cast<std::int32_t>(std::min<T>(v, std::numeric_limits<std::int32_t>::max()));
    } else {
      return static_cast<std::int32_t>(v);
    }
  }
  template <typename T>
  static void StoreAs(void* field, std::int32_t value) noexcept {
    const std::int64_t lo = std::numeric_limits<T>::min();
    const std::int64_t hi = std::numeric_limits<T>::max();
    static_cast<Relaxed<T>*>(field)->store(static_cast<T>(std::clamp<std::int64_t>(value, lo, hi)));
  }

  void* field_;
  LoadFn load_;
  StoreFn store_;
};
