#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>

inline QColor WhitePageColor() { return Qt::white; }
// The desktop's own dialog colour, which two of the pages keep.
inline QColor DialogPageColor() { return QApplication::palette().color(QPalette::Window); }
