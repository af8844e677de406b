#pragma once

#include <string>

// Draws the 13 ring-marker sprites into `path` (a .sprites source).
bool DrawRingMarkers(const std::string& path);
