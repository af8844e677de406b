#pragma once

#include <QRect>

// The host windows are laid out in dialog units of the 8-point dialog font at
// 120 dpi: 1.75 px per horizontal unit, 2 px per vertical unit. Edges are
// converted separately and rounded, so neighbouring controls stay flush.
constexpr int DialogX(int units) { return (units * 7 + 2) / 4; }
constexpr int DialogY(int units) { return units * 2; }

inline QRect DialogRect(int x, int y, int width, int height) {
  const int left = DialogX(x);
  const int top = DialogY(y);
  return QRect(left, top, DialogX(x + width) - left, DialogY(y + height) - top);
}
