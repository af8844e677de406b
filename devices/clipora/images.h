#pragma once

// The power clip's pictures, packed by the build from resources/screen/clipora,
// and the pictures it shares with the other instruments.
#include "gui_assets/clipora_images.h"
#include "gui_assets/common_images.h"
