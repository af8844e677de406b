#pragma once

#include <cstdint>

class MervoxBox;

// Steps both update flows share.

// What a flow returns when it stopped between pages because somebody asked
// it to (MervoxBox::RequestStop).
constexpr int kFlowStopped = -100;
constexpr const char* kFlowStoppedLine = "Flash stopped!";

// Gives the line to the box's callback and returns the flow's failure code.
int FlowFails(MervoxBox& box, const char* line, int code);

// Sends `length` image bytes (a multiple of 32) as data reports of 32 bytes
// each, back to back; false at the first report that could not be sent.
bool SendImageBytes(MervoxBox& box, const std::uint8_t* bytes, std::uint32_t length);

// "Flash Progress...<done>/<pages>"
void ProgressLine(MervoxBox& box, std::uint32_t done, std::uint32_t pages);
