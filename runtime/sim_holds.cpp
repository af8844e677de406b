#include "runtime/sim_holds.h"

#include <atomic>
#include <optional>

namespace {

// A slot belongs to one field for the rest of the run once it is taken: its
// field is written before `used` is raised past it and never again, so a
// tick that has found a field's slot never meets another field there,
// however holds and releases interleave.
struct HoldSlot {
  std::optional<SimField> field;
  std::atomic<std::int32_t> value{0};
  std::atomic<bool> held{false};
};

// Enough for every reading of every instrument together.
constexpr int kSlotCount = 128;
HoldSlot slots[kSlotCount];
std::atomic<int> used{0};  // raised only by the holding thread

HoldSlot* Find(const void* address) {
  const int n = used.load(std::memory_order_acquire);
  for (int i = 0; i < n; ++i) {
    if (slots[i].field->address() == address) return &slots[i];
  }
  return nullptr;
}

}  // namespace

void SimHold(SimField field, std::int32_t value) {
  HoldSlot* slot = Find(field.address());
  if (slot == nullptr) {
    const int n = used.load(std::memory_order_relaxed);
    if (n == kSlotCount) return;
    slot = &slots[n];
    slot->field = field;
    used.store(n + 1, std::memory_order_release);
  }
  slot->value.store(value, std::memory_order_relaxed);
  slot->held.store(true, std::memory_order_release);
}

void SimRelease(SimField field) {
  if (HoldSlot* slot = Find(field.address())) slot->held.store(false, std::memory_order_release);
}

void SimReleaseAll() {
  const int n = used.load(std::memory_order_acquire);
  for (int i = 0; i < n; ++i) slots[i].held.store(false, std::memory_order_release);
}

bool SimHeldValue(const void* address, std::int32_t& value) {
  const HoldSlot* slot = Find(address);
  if (slot == nullptr || !slot->held.load(std::memory_order_acquire)) return false;
  value = slot->value.load(std::memory_order_relaxed);
  return true;
}

bool SimIsHeld(SimField field) {
  std::int32_t value = 0;
  return SimHeldValue(field.address(), value);
}

void SimApplyHolds() {
  const int n = used.load(std::memory_order_acquire);
  for (int i = 0; i < n; ++i) {
    if (slots[i].held.load(std::memory_order_acquire))
      slots[i].field->Store(slots[i].value.load(std::memory_order_relaxed));
  }
}
