/*
 * Holds what is shown as one atomic number, so the latest call wins.
 */
#include "runtime/shown_screen.h"

#include <atomic>

namespace {
std::atomic<int> shown_screen{kShownNothing};
}  // namespace

void ShowingScreen(int index) noexcept {
  // A negative index becomes kShownNothing, so -2 cannot pass for kShownMenu.
  shown_screen.store(index < 0 ? kShownNothing : index, std::memory_order_relaxed);
}

void ShowingMenu() noexcept { shown_screen.store(kShownMenu, std::memory_order_relaxed); }

void ShowingNothing() noexcept { shown_screen.store(kShownNothing, std::memory_order_relaxed); }

int ShownScreen() noexcept { return shown_screen.load(std::memory_order_relaxed); }
