#pragma once

#include "devices/common/screen_loop.h"

namespace voltaro {

using kit::kStayOnScreen;

// Every power-supply screen and the menu run in the kit's screen loop, after
// forgetting what the screen before drew of the readings and the regulation
// indicator, so that the first refresh draws them all.
int RunScreen(const kit::ScreenLoop& screen);

}  // namespace voltaro
