#pragma once

namespace solvane {

// The footer of the dual-channel screens and the WaveTable: each channel's
// state text, and the seconds it counts in the states that count.
void DrawStateTexts();
void DrawCountdowns();

}  // namespace solvane
