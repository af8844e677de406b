#pragma once

// The power supply's pictures, packed by the build from resources/screen/voltaro.
#include "gui_assets/voltaro_images.h"
