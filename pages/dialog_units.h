/*
 * Converts rectangles given in dialog units into Qt rectangles for placing page controls.
 */
#pragma once

#include <QRect>

#include "devices/common/page_layout.h"

inline QRect ToQRect(const PageRect& r) { return QRect(r.left, r.top, r.width, r.height); }

inline QRect DialogRect(int x, int y, int width, int height) { return ToQRect(DialogUnitsRect(x, y, width, height)); }
