#pragma once

#include <cstdint>

namespace kit {

// What a screen last drew of each value named by `Id` (an enum ending in
// kCount), so that a refresh draws only what changed.
template <typename Id>
class LastDrawn {
 public:
  // Every value unknown: the next refresh draws everything.
  void Forget() noexcept {
    for (auto& v : values_) v = kUnknown;
  }
  // Records the value and says whether it differs from the one drawn last.
  bool Changed(Id id, std::uint32_t value) noexcept {
    std::uint32_t& drawn = values_[static_cast<int>(id)];
    if (drawn == value) return false;
    drawn = value;
    return true;
  }
  void Set(Id id, std::uint32_t value) noexcept { values_[static_cast<int>(id)] = value; }

 private:
  static constexpr std::uint32_t kUnknown = 0xFFFFFFFFu;
  std::uint32_t values_[static_cast<int>(Id::kCount)] = {};
};

}  // namespace kit
