#pragma once

#include <cstdint>

namespace solvane {

// "◆MENU" at the left and "◎TurnOff" right-aligned, white on `back`.
void DrawFooterHints(int y, std::uint16_t back);

// The Simple and Analog Wave screens' header: a grey band with a bright
// rule, the title over it, and a light strip below.
void DrawBandedHeader();

// The frame of the dual-channel screens and the WaveTable: the model
// block and grey header with the speaker, white rules, and the footer with
// "Iron Sta" and the two channels' footer labels in their colours.
void DrawDualFrame(std::uint16_t footer_label_1, std::uint16_t footer_label_2);

}  // namespace solvane
