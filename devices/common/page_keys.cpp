/*
 * Builds the key lists and bezels that page descriptions are made of, as plain data. Positions
 * come in as dialog units and become pixel rectangles through `DialogUnitsRect`; bezel rectangles
 * are given in pixels directly. The `Add` functions append to the caller's list and leave what is
 * already in it, so a page is put together by calling them in turn. `AddKnob` does the work for
 * both the two-knob and the single-knob pages.
 */
#include "devices/common/page_keys.h"

#include "runtime/key_codes.h"

namespace kit {
namespace {

// The pictures the pages share.
constexpr int kFunctionKeyImage = 158;
constexpr int kKnobFaceImage = 183;
constexpr int kLeftArcImage = 184;
constexpr int kRightArcImage = 185;

// Function keys are 50 x 14 units; knob arcs 19 x 44 and knob faces 43 x 39.
constexpr PageRect FunctionKeyRect(int x, int y) { return DialogUnitsRect(x, y, 50, 14); }
// The three widths add up without gaps when each part starts where the last one ends: an arc at x
// 105 ends at 124, and a face there ends at 167, where the right arc starts.
constexpr PageRect KnobArcRect(PagePoint at) { return DialogUnitsRect(at.x, at.y, 19, 44); }
constexpr PageRect KnobFaceRect(PagePoint at) { return DialogUnitsRect(at.x, at.y, 43, 39); }

}  // namespace

// Appends left arc, face and right arc in that order, all with the same `knob` number and told
// apart by `part`. `caption` and `function_key` keep their defaults, so no F key presses a knob
// part.
void AddKnob(std::vector<PageKey>& keys, int knob, KnobControls ids, KnobCodes codes, PagePoint left_arc,
             PagePoint face, PagePoint right_arc) {
  keys.push_back({.control_id = ids.left_arc,
                  .rect = KnobArcRect(left_arc),
                  .image = kLeftArcImage,
                  .frame_width = 40,
                  .frame_height = 115,
                  .click_code = codes.left_arc.click,
                  .hold_code = codes.left_arc.hold,
                  .knob = knob,
                  .part = KnobPart::kLeftArc});
  keys.push_back({.control_id = ids.face,
                  .rect = KnobFaceRect(face),
                  .image = kKnobFaceImage,
                  .frame_width = 90,
                  .frame_height = 0,
                  .click_code = codes.face.click,
                  .hold_code = codes.face.hold,
                  .knob = knob,
                  .part = KnobPart::kFace});
  keys.push_back({.control_id = ids.right_arc,
                  .rect = KnobArcRect(right_arc),
                  .image = kRightArcImage,
                  .frame_width = 40,
                  .frame_height = 115,
                  .click_code = codes.right_arc.click,
                  .hold_code = codes.right_arc.hold,
                  .knob = knob,
                  .part = KnobPart::kRightArc});
}

// The tables run in step with `ids`, so index i picks position, caption and codes of one key. Keys
// start 69 units apart and are 50 wide. Rounding each edge makes their pixel widths differ by one:
// x 18 gives 32 to 119, 87 px, while x 87 gives 152 to 240, 88 px.
void AddFunctionKeyRow(std::vector<PageKey>& keys, const std::array<int, 4>& ids, int y, bool with_holds) {
  static constexpr int kX[] = {18, 87, 156, 225};
  static constexpr const char* kCaptions[] = {"Fun1", "Fun2", "Fun3", "Fun4"};
  static constexpr std::uint8_t kClicks[] = {KEY_FUN1, KEY_FUN2, KEY_FUN3, KEY_FUN4};
  static constexpr std::uint8_t kHolds[] = {KEY_FUN1_LONG, KEY_FUN2_LONG, KEY_FUN3_LONG, KEY_FUN4_LONG};
  for (std::size_t i = 0; i < ids.size(); ++i) {
    keys.push_back({.control_id = ids[i],
                    .rect = FunctionKeyRect(kX[i], y),
                    .image = kFunctionKeyImage,
                    .frame_width = 100,
                    .frame_height = 0,
                    .caption = kCaptions[i],
                    .click_code = kClicks[i],
                    .hold_code = with_holds ? kHolds[i] : std::uint8_t{0},
                    .function_key = static_cast<int>(i) + 1});
  }
}

void AddTwoKnobs(std::vector<PageKey>& keys, KnobControls knob1, KnobControls knob2, bool with_holds) {
  // Without holds each hold code becomes 0, which means none. With holds, an arc's hold code
  // equals its click code, while the face has a separate long-press code.
  auto hold = [with_holds](std::uint8_t code) { return with_holds ? code : std::uint8_t{0}; };
  const KnobCodes codes1{{KEY_KNOB1_LEFT, hold(KEY_KNOB1_LEFT)},
                         {KEY_KNOB1_PRESS, hold(KEY_KNOB1_LONG)},
                         {KEY_KNOB1_RIGHT, hold(KEY_KNOB1_RIGHT)}};
  const KnobCodes codes2{{KEY_KNOB2_LEFT, hold(KEY_KNOB2_LEFT)},
                         {KEY_KNOB2_PRESS, hold(KEY_KNOB2_LONG)},
                         {KEY_KNOB2_RIGHT, hold(KEY_KNOB2_RIGHT)}};
  // Faces sit 2 units, or 4 px, below the tops of their arcs. The second knob is the first moved
  // 90 units right.
  AddKnob(keys, 1, knob1, codes1, {105, 222}, {124, 224}, {167, 222});
  AddKnob(keys, 2, knob2, codes2, {195, 222}, {214, 224}, {257, 222});
}

// The frame lies 2 px outside the window on each side: 18 to 502 around 20 to 500 across, and 8 to
// 332 around 10 to 330 down.
PageBezel FramedLcdBezel() {
  return {.window = {20, 10, 480, 320},
          .window_colour = {0, 0, 0},
          .frame = {18, 8, 484, 324},
          .frame_light = {128, 128, 128},
          .frame_dark = {64, 64, 64},
          .bump_edge = {10, 0, 500, 550}};
}

// The LCD origin is 5 px inside the window, so a 320 x 240 LCD has a 5 px dark margin all round.
// Frame and bump edge stay empty and are therefore not painted.
PageLayout SingleKnobLayout(int template_number, KnobControls ids) {
  PageLayout layout{.template_number = template_number,
                    .background = PageBackground::kWhite,
                    .bezel = {.window = {35, 35, 330, 250}, .window_colour = {32, 32, 32}},
                    .lcd_origin = {40, 40},
                    .group_frames = true};
  const KnobCodes codes{{KEY_FUN4, 0}, {KEY_FUN1, KEY_FUN1_LONG}, {KEY_FUN3, 0}};
  AddKnob(layout.keys, 1, ids, codes, {241, 71}, {260, 73}, {303, 71});
  return layout;
}

}  // namespace kit
