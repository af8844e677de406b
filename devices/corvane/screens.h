#pragma once

namespace corvane {

// The six-port monitor: the cells with their activity tracks, the readings
// every 500 ms, the clock. Takes keys and ignores them; returns 0 when the
// task is stopped or restarted.
int PortMonitorScreen();

}  // namespace corvane
