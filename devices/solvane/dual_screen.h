#pragma once

#include <cstdint>

namespace solvane {

// What tells the two dual-channel screens (ArcMeter, Digital) apart. Channel
// 2's places are channel 1's moved 160 pixels right.
struct DualLayout {
  std::uint16_t clock_color;
  std::uint16_t footer_label_colors[2];
  void (*draw_decor)();  // channel labels and gauge frames
  void (*draw_temperature)(int channel, const char* text, std::uint16_t color);
  void (*draw_set_point)(int channel);
  void (*show_level)(int channel, int temperature);  // a gauge following the temperature, or null
  void (*forget_level)();
  int fault_box_x;  // the temperature's place, covered by the fault glyphs
  int fault_box_y;
  int fault_box_w;
  int fault_box_h;
  int fault_glyph_y;
  int memory_y;
  int pill_y;
  int limits_y;
  int min_label_x;
  int max_label_x;
  int marker_preset_y;  // the mode marker beside the memories
  int marker_slider_y;  // or beside the slider
  bool beeps_at_limit;
  bool touches_set_point;
};

// Runs a dual-channel screen until its menu key or the task's leave.
int RunDualScreen(const DualLayout& layout);
// What the last dual-channel screen drew, back to program start.
void ResetDualScreen();

}  // namespace solvane
