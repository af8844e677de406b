#pragma once

// The power supply's pictures, packed by the build from resources/screen/voltaro,
// and the pictures it shares with the other instruments.
#include "gui_assets/common_images.h"
#include "gui_assets/voltaro_images.h"
