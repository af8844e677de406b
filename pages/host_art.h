#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>

// Host art is named by its resource number (resources/host/158.png). A null
// image when the resource is missing; the pixels are the program's own, so
// the image costs nothing to make. On the UI thread only, as the cursor
// below.
QImage LoadHostArt(int resource);
QIcon HostIcon(int resource);

// Cursor resource 140: the pointing hand shown over keys, knobs and the
// navigation buttons.
inline constexpr int kHandCursorResource = 140;
// The program's own icon: the window's and the About box's.
inline constexpr int kAppIcon = 128;
QCursor HandCursor();
