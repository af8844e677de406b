#pragma once

#include <span>

#include "devices/common/page_layout.h"
#include "runtime/device_task.h"
#include "runtime/sim_input.h"

// A button of the main window's navigation column.
struct NavLabel {
  int control_id;
  int icon;
  const char* english;
  const char* chinese;
};

// Everything the rest of the program knows of one instrument: the window,
// its page and the renderer read this and never name an instrument. Each
// instrument folder defines its own in its profile; devices/registry.h lists
// them.
struct Instrument {
  const char* render_name;  // korvantis-render's name for it
  const char* page_title;
  NavLabel nav;
  bool nav_highlight;                 // whether its selected navigation button lights up
  const DeviceProfile& (*profile)();  // also gives the LCD size
  PageLayout (*page_layout)();
  // Puts a task that starts now on screen N of its sequence; called from the
  // start values. Null: DeviceStatus.screen_index = N.
  void (*select_screen)(int screen);
  // The readings the simulation panel can hold and the events it can raise.
  std::span<const SimInput> (*inputs)();
  std::span<const SimEvent> (*events)();
  // One line on what the instrument is, for the home page.
  const char* summary_english;
  const char* summary_chinese;
};
