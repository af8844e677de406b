#pragma once

#include <chrono>
#include <cstdint>

#include "runtime/wake_word.h"

// What a device task with nothing new on its screen waits for: a tick, a
// key or a stop request, each of which calls TaskWakeNotify(). Waiting for
// them instead of turning the screen loop at the display's rate keeps an
// idle task asleep until there is work.
//
// A waiter notes TaskWakeCount() before it looks at its inputs and waits
// with that count, so that anything that comes after the look wakes it.
void TaskWakeNotify() noexcept;
std::uint32_t TaskWakeCount() noexcept;
// Returns once the count is no longer `seen`, or after `timeout`.
void TaskWakeWait(std::uint32_t seen, std::chrono::milliseconds timeout) noexcept;

// Whether a 20 ms tick that comes without a 100 ms one wakes the task: only
// while a screen that takes the 20 ms tick runs. Every other screen sleeps
// through four ticks in five, since every other flag is raised by the 100 ms
// tick; with no screen running, nobody waits for one at all.
void TaskWakeOnTwentyMs(bool wake) noexcept;
bool TaskWakeOnTwentyMsWanted() noexcept;
// Notified whenever that choice changes: the ticker, which runs the 20 ms
// ticks five at a time while they wake nobody, waits on it so that a screen
// that takes them gets them from the next 20 ms on.
WakeWord& TwentyMsChoiceChanges() noexcept;
