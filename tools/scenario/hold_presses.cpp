/*
 * Builds the posts of one held key in time order: 1200 ms gives hold codes at 500 and 1000, then
 * the click at 1200.
 */
#include "tools/scenario/hold_presses.h"

std::vector<TimedKey> HoldPresses(const PageKey& key, bool hold_replaces_click, int held_ms) {
  std::vector<TimedKey> presses;
  if (key.hold_code != 0) {
    for (int at = kHoldRepeatMs; at <= held_ms; at += kHoldRepeatMs) {
      presses.push_back({at, key.hold_code});
      if (hold_replaces_click) return presses;
    }
  }
  // A release before 500 ms gets here even where the hold replaces the click.
  if (key.click_code != 0) presses.push_back({held_ms, key.click_code});
  return presses;
}
