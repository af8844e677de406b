#pragma once

// One step of the simulation, from the main window's 20 ms and 100 ms
// timers on the UI thread. Any other period does nothing.
void SimTick(int period_ms);
