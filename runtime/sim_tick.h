#pragma once

// One step of the simulation, from the 20 ms and 100 ms ticks (SimTicker).
// Any other period does nothing.
void SimTick(int period_ms);
