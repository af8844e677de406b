#pragma once

// The soldering station's pictures, packed by the build from resources/screen/solvane,
// and the pictures it shares with the other instruments.
#include "gui_assets/common_images.h"
#include "gui_assets/solvane_images.h"
