#pragma once

// Start values shared by the bench monitor, short killer and soldering tasks.
void DeviceInit();

// n times: a 1500 Hz tone of d ms, then d + g ms of silence. Blocks until
// done. While `beep_on` is 0 the tone is silence of the same length.
void DeviceBeep(int duration_ms, int gap_ms, int count);
