/*
 * Turns a table of six keys into the page layout that the base class is constructed with; the page
 * has no behaviour of its own beyond that.
 */
#include "pages/dialog_solvane.h"

#include "pages/page_colors.h"
#include "runtime/key_codes.h"

namespace {

struct SolvaneKey {
  int control_id;
  int x;
  int y;
  int image;
  int frame_width;
  std::uint8_t click;
  std::uint8_t hold;
  int number;  // the station's own key number, also its F-key
};

// Control ids don't follow the key numbers: F3 belongs to control 1055, at the upper left, which
// posts KEY_FUN3. Codes and number in a row must therefore be changed together. Positions are
// dialog units: columns 59 apart for keys 46 wide, rows 43 apart for keys 31 high.
constexpr SolvaneKey kKeys[] = {
    {1055, 32, 180, 178, 52, KEY_FUN3, KEY_FUN3_LONG, 3},  // upper left
    {1051, 91, 180, 180, 66, KEY_FUN1, KEY_FUN1_LONG, 1},  // upper middle
    {1053, 150, 180, 176, 52, KEY_FUN5, KEY_FUN5_LONG, 5},  // upper right
    {1056, 32, 223, 179, 52, KEY_FUN4, KEY_FUN4_LONG, 4},  // lower left
    {1052, 91, 223, 181, 66, KEY_FUN2, KEY_FUN2_LONG, 2},  // lower middle
    {1054, 150, 223, 177, 52, KEY_FUN6, KEY_FUN6_LONG, 6},  // lower right
};

DevicePageLayout SolvaneLayout() {
  DevicePageLayout layout{.template_number = 152, .background = DialogPageColor(), .bezel = Bezel::kDarkSurround,
                          .lcd_origin = {40, 40}, .keys = {}, .group_frames = true};
  for (const SolvaneKey& k : kKeys) {
    layout.keys.push_back({.control_id = k.control_id, .rect = DialogRect(k.x, k.y, 46, 31), .image = k.image,
                           .frame_width = k.frame_width, .frame_height = 0, .click_code = k.click,
                           .hold_code = k.hold, .function_key = k.number});
  }
  return layout;
}

}  // namespace

CDialogSolvane::CDialogSolvane(QWidget* parent, const DeviceProfile& profile)
    : CDevicePage(SolvaneLayout(), profile, parent) {}
