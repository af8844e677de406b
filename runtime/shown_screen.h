#pragma once

// Which of its screens the running task shows, so that the page can tell
// assistive technology what the LCD holds: the screen chosen by number (the
// instrument's own numbering, as `screen_index`), or its settings menu.
// Written by the task thread as it enters one, read on the UI thread.
inline constexpr int kShownNothing = -1;
inline constexpr int kShownMenu = -2;

void ShowingScreen(int index) noexcept;
void ShowingMenu() noexcept;
void ShowingNothing() noexcept;
// A screen number, kShownMenu or kShownNothing.
int ShownScreen() noexcept;
