#pragma once

// The short killer's pictures, packed by the build from resources/screen/shuntex,
// and the pictures it shares with the other instruments.
#include "gui_assets/common_images.h"
#include "gui_assets/shuntex_images.h"
