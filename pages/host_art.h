#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>

// Host art travels in the program's resources as PNG files named by their
// resource number (":/host/158.png").
QString HostArtPath(int resource);
// A null image when the resource is missing. Decoded on its first use and
// kept; on the UI thread only, as the cursor below.
QImage LoadHostArt(int resource);
QIcon HostIcon(int resource);

// Cursor resource 140: the pointing hand shown over keys, knobs and the
// navigation buttons.
inline constexpr int kHandCursorResource = 140;
// The program's own icon: the window's and the About box's.
inline constexpr int kAppIcon = 128;
QCursor HandCursor();
