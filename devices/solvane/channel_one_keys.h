#pragma once

#include <cstdint>

namespace solvane {

// The keys of the single-channel screens (Standard, Simple): key 1 opens
// the menu (returns kLeaveScreen; its hold does nothing), key 2 wakes channel 1, keys 3 and 4 move
// its set-point by a degree, keys 5 and 6 by a step down and up, long
// presses alike. After a change `show_set_point` redraws it. Returns
// kit::kStayOnScreen otherwise.
int HandleChannelOneKey(std::uint8_t key, void (*show_set_point)());

// Marks a set-point changed from a key, as the station reports it.
void TouchSetPoint();

}  // namespace solvane
