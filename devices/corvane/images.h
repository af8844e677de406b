#pragma once

// The port monitor's pictures, packed by the build from resources/screen/corvane,
// and the pictures it shares with the other instruments.
#include "gui_assets/common_images.h"
#include "gui_assets/corvane_images.h"
