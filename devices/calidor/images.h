#pragma once

// The hot-air station's pictures, packed by the build from resources/screen/calidor,
// and the pictures it shares with the other instruments.
#include "gui_assets/calidor_images.h"
#include "gui_assets/common_images.h"
