#pragma once

#include <array>

// The navigation column: seven page buttons and the exit button.
struct NavEntry {
  int control_id;
  int page_index;  // -1: the exit button
  int icon;
  const char* english;
  const char* chinese;
};

inline constexpr int kExitControl = 1;
inline constexpr int kCalidorNavEntry = 6;

inline constexpr std::array<NavEntry, 8> kNavTable{{
    {1002, 0, 143, "!Welcome!", "欢迎使用"},
    {1004, 1, 149, "Voltaro", "Voltaro电源"},
    {1007, 2, 149, "Shuntex", "Shuntex"},
    {1003, 3, 145, "Clipora", "mini电源"},
    {1008, 4, 145, "Corvane", "Corvane"},
    {1005, 5, 148, "Solvane", "智能焊台"},
    {1006, 6, 147, "Calidor", "热风焊枪"},
    {kExitControl, -1, 146, "Exit APP", "退出应用"},
}};
