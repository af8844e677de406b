#include "app/font_config_warm_up.h"

#include <fontconfig/fontconfig.h>

// The first text the window lays out makes Qt read the font configuration:
// some forty XML files parsed and the font caches mapped, the largest
// single cost between the start and the first painted window. fontconfig
// keeps one configuration per process, made by whichever caller first finds
// none (a second caller meanwhile makes its own and drops it), so one read
// here, beside the application object's start, is the one Qt then takes.
FontConfigWarmUp::FontConfigWarmUp() : reading_([] { FcInit(); }) {}

FontConfigWarmUp::~FontConfigWarmUp() { reading_.join(); }
