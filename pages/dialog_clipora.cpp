/*
 * Describes the page as data: a layout with a body bezel and three keys is built by a free
 * function and handed to the base constructor, whose class does the painting and key handling.
 */
#include "pages/dialog_clipora.h"

#include "pages/page_colors.h"
#include "runtime/key_codes.h"

namespace {

// The LCD origin is in page pixels, while the key rectangles go through DialogRect from dialog
// units.
DevicePageLayout CliporaLayout() {
  // Holding the first key opens the settings menu, which its click leaves.
  DevicePageLayout layout{.template_number = 155,
                          .background = WhitePageColor(),
                          .bezel = Bezel::kCliporaBody,
                          .lcd_origin = {45, 67},
                          .keys = {},
                          .hold_replaces_click = true};
  struct Key {
    int id;
    int x;
    const char* caption;
    std::uint8_t click;
    std::uint8_t hold;
  };
  // The order matters, as the position gives the function key: the row with id 1056 is at index 1
  // and so gets F2. Keys are 43 units wide and 49 apart, which leaves gaps of 6.
  static constexpr Key kKeys[] = {{1055, 24, "Fun1", KEY_FUN1, KEY_FUN1_LONG},
                                  {1056, 73, "Fun2", KEY_FUN2, KEY_FUN2_LONG},
                                  {1057, 122, "Fun3", KEY_FUN3, KEY_FUN3_LONG}};
  for (int i = 0; i < 3; ++i) {
    const Key& k = kKeys[i];
    layout.keys.push_back({.control_id = k.id,
                           .rect = DialogRect(k.x, 225, 43, 39),
                           .image = 182,
                           .frame_width = 72,
                           .frame_height = 73,
                           .caption = k.caption,
                           .click_code = k.click,
                           .hold_code = k.hold,
                           .function_key = i + 1});
  }
  return layout;
}

}  // namespace

CDialogClipora::CDialogClipora(QWidget* parent, const DeviceProfile& profile)
    : CDevicePage(CliporaLayout(), profile, parent) {}
