#include "pages/dialog_clipora.h"

#include "pages/page_colors.h"
#include "runtime/host_ui.h"

namespace {

constexpr int kFun1 = 1055;

DevicePageLayout CliporaLayout() {
  DevicePageLayout layout{.template_number = 155, .background = WhitePageColor(), .bezel = Bezel::kCliporaBody,
                          .lcd_origin = {45, 67}, .keys = {}};
  static constexpr int kIds[] = {kFun1, 1056, 1057};
  static constexpr int kX[] = {24, 73, 122};
  static constexpr const char* kCaptions[] = {"Fun1", "Fun2", "Fun3"};
  for (int i = 0; i < 3; ++i) {
    layout.keys.push_back({.control_id = kIds[i], .rect = DialogRect(kX[i], 225, 43, 39), .image = 182,
                           .frame_width = 72, .frame_height = 73, .caption = kCaptions[i],
                           .function_key = i + 1});
  }
  return layout;
}

}  // namespace

CDialogClipora::CDialogClipora(QWidget* parent, const DeviceProfile& profile)
    : CDevicePage(CliporaLayout(), profile, parent) {}

void CDialogClipora::OnKeyClicked(const PageKey& key) {
  if (key.control_id == kFun1) Host().ShowMessage("Simple Click F1!");
}
