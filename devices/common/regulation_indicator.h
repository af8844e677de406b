#pragma once

#include <cstdint>

namespace kit {

// Whether an output regulates its current (CC) or its voltage (CV), as the
// instruments with a current limit show it.
enum class Regulation : std::uint8_t { kCc = 1, kCv = 3, kUnknown = 10 };

// Constant voltage only while the current stays at least 50 mA under the limit.
constexpr Regulation RegulationOf(std::uint32_t milliamps, std::uint32_t limit_milliamps) {
  return milliamps < limit_milliamps && limit_milliamps - milliamps >= 50 ? Regulation::kCv : Regulation::kCc;
}

// Where a screen shows it: the 16 x 16 icon, the two letters beside it, and
// the background both stand on.
struct RegulationPlace {
  std::uint16_t icon_x;
  std::uint16_t icon_y;
  std::uint16_t text_x;
  std::uint16_t text_y;
  std::uint16_t back;
};

// The indicator as the running screen last drew it: drawing again costs
// nothing until the state changes.
class RegulationIndicator {
 public:
  // Nothing drawn yet: the next Draw draws whatever the state.
  void Forget() noexcept { shown_ = Regulation::kUnknown; }
  void Draw(std::uint32_t milliamps, std::uint32_t limit_milliamps, const RegulationPlace& place);
  Regulation shown() const noexcept { return shown_; }

 private:
  Regulation shown_ = Regulation::kUnknown;
};

}  // namespace kit
