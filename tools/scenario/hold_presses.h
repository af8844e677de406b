#pragma once

#include <cstdint>
#include <vector>

#include "devices/common/page_layout.h"

// A code a page posts, and when: milliseconds after its key went down.
struct TimedKey {
  int at_ms = 0;
  std::uint8_t code = 0;
  bool operator==(const TimedKey&) const = default;
};

inline constexpr int kHoldRepeatMs = 500;

// What a page posts for `key` held down `held_ms` and let go over it: the
// key's hold code every 500 ms while it is down (a repeat that falls on the
// release still comes), then its click code as it is let go. On a page
// whose hold replaces the click, the first hold code is all there is.
std::vector<TimedKey> HoldPresses(const PageKey& key, bool hold_replaces_click, int held_ms);
