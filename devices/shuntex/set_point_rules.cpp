#include "devices/shuntex/set_point_rules.h"

#include <algorithm>

#include "runtime/device_status.h"

namespace shuntex {

namespace {

// 48 W as millivolts times milliamps, and the margins the two rules allow
// above it. The products stay under 2^32: 15000 mV x 20000 mA is 3e8.
constexpr std::uint32_t kMaxPower = 48000000;
constexpr std::uint32_t kVoltageRiseMargin = 48000999;
constexpr std::uint32_t kCurrentRiseMargin = 48001000;
constexpr std::uint32_t kCurrentGrain = 100;
constexpr std::uint32_t kMinVoltageStep = 100;

std::uint16_t U16(std::uint32_t v) { return static_cast<std::uint16_t>(v); }

}  // namespace

SetPointChange RaiseVoltage(std::uint32_t step) {
  DeviceStatusRecord& s = DeviceStatus;
  const std::uint32_t millivolts = s.set_millivolts;
  if (millivolts >= kMaxMillivolts) return {.message = kMessageMaxVoltage, .refused = true};
  const std::uint32_t raised = std::min(millivolts + step, kMaxMillivolts);
  s.set_millivolts = U16(raised);
  if (raised * std::uint32_t{s.set_milliamps} <= kVoltageRiseMargin) return {};
  s.set_milliamps = U16(kMaxPower / raised / kCurrentGrain * kCurrentGrain);
  return {.message = kMessageCurrentAdjusted, .current_lowered = true};
}

SetPointChange LowerVoltage(std::uint32_t step) {
  DeviceStatusRecord& s = DeviceStatus;
  const std::uint32_t millivolts = s.set_millivolts;
  if (millivolts < kMinVoltageStep) return {.message = kMessageMinVoltage, .refused = true};
  s.set_millivolts = U16(step >= millivolts ? 0 : millivolts - step);
  return {};
}

SetPointChange RaiseCurrent(std::uint32_t step) {
  DeviceStatusRecord& s = DeviceStatus;
  const std::uint32_t millivolts = s.set_millivolts;
  const std::uint32_t milliamps = s.set_milliamps;
  constexpr SetPointChange kAtMax{.message = kMessageMaxCurrent, .refused = true};
  // The power test divides by the set voltage, which the voltage steps can
  // bring to 0: no current increase until the voltage is up again. At 20 A
  // the current is at its own limit whatever the power.
  if (millivolts == 0 || milliamps >= kMaxMilliamps) return kAtMax;
  if (milliamps * millivolts >= kCurrentRiseMargin || milliamps + step >= kMaxPower / millivolts) return kAtMax;
  s.set_milliamps = U16(std::min(milliamps + step, kMaxMilliamps));
  return {};
}

SetPointChange LowerCurrent(std::uint32_t step) {
  DeviceStatusRecord& s = DeviceStatus;
  const std::uint32_t milliamps = s.set_milliamps;
  if (milliamps <= kMinMilliamps) return {.message = kMessageMinCurrent, .refused = true};
  s.set_milliamps = U16(milliamps - kMinMilliamps <= step ? kMinMilliamps : milliamps - step);
  return {};
}

}  // namespace shuntex
