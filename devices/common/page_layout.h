#pragma once

#include <cstdint>
#include <vector>

// An instrument's page as data, in page pixels unless a name says dialog
// units: the host draws it, the instrument only describes it.

// The host windows are laid out in dialog units of the 8-point dialog font at
// 120 dpi: 1.75 px per horizontal unit, 2 px per vertical unit. Edges are
// converted separately and rounded, so neighbouring controls stay flush.
constexpr int DialogX(int units) { return (units * 7 + 2) / 4; }
constexpr int DialogY(int units) { return units * 2; }

struct PagePoint {
  int x = 0;
  int y = 0;
};

struct PageRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  constexpr bool Empty() const { return width <= 0 || height <= 0; }
};

constexpr PageRect DialogUnitsRect(int x, int y, int width, int height) {
  return {DialogX(x), DialogY(y), DialogX(x + width) - DialogX(x), DialogY(y + height) - DialogY(y)};
}

struct PageColour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

// Which part of a knob a control is: turning is a click on an arc.
enum class KnobPart { kNone, kLeftArc, kFace, kRightArc };

// One key or knob part of an instrument page: where it sits, its picture,
// and the codes it posts (0: none).
struct PageKey {
  int control_id = 0;
  PageRect rect{};
  int image = 0;
  int frame_width = 0;
  int frame_height = 0;
  const char* caption = "";
  std::uint8_t click_code = 0;
  std::uint8_t hold_code = 0;
  int knob = 0;  // 1 or 2 for knob parts, 0 for keys
  KnobPart part = KnobPart::kNone;
  int function_key = 0;  // which of F1 to F6 presses it, 0 for none
};

// What is painted under the LCD on every repaint, in this order; an empty
// rectangle or image 0 is left out.
struct PageBezel {
  int image = 0;  // host art drawn at the page's top left
  PageRect window{};
  PageColour window_colour{};
  // A line frame, lighter on the top and left edges than on the others.
  PageRect frame{};
  PageColour frame_light{};
  PageColour frame_dark{};
  // The 3D edge a raised bump makes, in the desktop's own colours.
  PageRect bump_edge{};
};

enum class PageBackground {
  kWhite,
  kDialog,  // the desktop's own dialog colour
};

struct PageLayout {
  int template_number = 0;
  PageBackground background = PageBackground::kWhite;
  PageBezel bezel{};
  PagePoint lcd_origin{};
  std::vector<PageKey> keys{};
  bool group_frames = false;
  // A press that has posted its hold code posts nothing more: no repeat and
  // no click code. For an instrument whose long press opens a screen that
  // the click, or a second hold code, leaves.
  bool hold_replaces_click = false;
};
