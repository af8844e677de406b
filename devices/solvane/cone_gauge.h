#pragma once

namespace solvane {

// The Standard screen's cone of 38 lines at x offset `x` (20 left, 164
// right): lit from the bottom in darkening reds up to the level of `value`
// against `reference`, black above. A level outside 0 to 37, or a
// reference of 0, is drawn as the nearest level the cone has.
void DrawCone(int x, int value, int reference);

// The level a value reaches, 0 to 37.
int ConeLevel(int value, int reference);

}  // namespace solvane
