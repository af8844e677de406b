/*
 * Turns glyphs of installed fonts into .font text sources, where a cell is drawn with '#' for ink
 * and '.' for paper. CaptureAsciiFonts walks kFonts and hands each entry to CaptureOne, which
 * opens the face, writes the settings and renders the characters one by one. GlyphRows then places
 * a rendered glyph in its cell. The first failure ends the run.
 */
#include "tools/asset_gen/capture/ascii_capture.h"

#include <cstdio>
#include <fstream>

#include "tools/asset_gen/capture/freetype_face.h"

namespace {

// The notes are copied unchanged between the '#' header line and the settings, so their lines
// carry their own '#' and the last one ends with a newline.
const char kMiscFixedNote[] =
    "# Captured from the X11 misc-fixed font of the same size (xfonts-base), which is\n"
    "# in the public domain (\"Public domain font.  Share and enjoy.\").\n";
const char kSonyNote[] =
    "# Captured from the Sony fixed font of the same size (xfonts-base), under its notice:\n"
    "#   Copyright 1989 by Sony Corp.\n"
    "#   Permission to use, copy, modify, and distribute this software and its\n"
    "#   documentation for any purpose and without fee is hereby granted, provided\n"
    "#   that the above copyright notices appear in all copies and that both those\n"
    "#   copyright notices and this permission notice appear in supporting\n"
    "#   documentation, and that the name of Sony Corp. not be used in advertising\n"
    "#   or publicity pertaining to distribution of the software without specific,\n"
    "#   written prior permission. Sony Corp. makes no representations about the\n"
    "#   suitability of this software for any purpose. It is provided \"as is\"\n"
    "#   without express or implied warranty.\n";
const char kDejaVuNote[] =
    "# Rendered from DejaVu Sans Mono Bold (fonts-dejavu-core), stretched to fill the cell.\n"
    "#   Copyright (c) 2003 by Bitstream, Inc. All Rights Reserved. Bitstream Vera is\n"
    "#   a trademark of Bitstream, Inc. DejaVu changes are in the public domain.\n"
    "#   (Bitstream Vera Fonts licence; these glyph bitmaps are not a Bitstream font.)\n";

// The cell size is what the .font file gets, while the pixel size is what the face is asked for;
// they differ for the outline fonts.
struct AsciiFontCapture {
  const char* file;
  const char* name;
  int font_id;
  int cell_w, cell_h;
  // Changes only the "bits" line of the output; the drawn rows look the same either way.
  bool msb_first;
  const char* chars;  // nullptr for 0x20..0x7E
  const char* source;
  int px_w, px_h;  // 0 width: the bitmap strike of that height
  int baseline;    // rows from the cell's top; 0 takes the face's ascender
  FontFace::Mode mode;
  const char* note;
};

// The outline entries ask for more width than height to stretch the glyphs. A DejaVu Sans Mono
// character advances about 0.6 of the em, so a width of 26 gives about 16 pixels and 39 gives
// about 24, the cell widths.
const AsciiFontCapture kFonts[] = {
    {"font_6x12.font", "GuiFont6x12", 0, 6, 12, false, nullptr, "/usr/share/fonts/X11/misc/6x12.pcf.gz", 0, 12, 0,
     FontFace::Mode::kMono, kMiscFixedNote},
    {"font_8x16.font", "GuiFont8x16", 2, 8, 16, true, nullptr, "/usr/share/fonts/X11/misc/8x16.pcf.gz", 0, 16, 0,
     FontFace::Mode::kMono, kSonyNote},
    {"font_10x20.font", "GuiFont10x20", 4, 10, 20, false, nullptr, "/usr/share/fonts/X11/misc/10x20.pcf.gz", 0, 20, 0,
     FontFace::Mode::kMono, kMiscFixedNote},
    {"font_12x24.font", "GuiFont12x24", 5, 12, 24, false, nullptr, "/usr/share/fonts/X11/misc/12x24.pcf.gz", 0, 24, 0,
     FontFace::Mode::kMono, kSonyNote},
    {"font_16x24.font", "GuiFont16x24", 6, 16, 24, true, nullptr,
     "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf", 26, 21, 19, FontFace::Mode::kMono, kDejaVuNote},
    {"font_24x28.font", "GuiFont24x28", 8, 24, 28, false, "0123456789AHVW",
     "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf", 39, 36, 27, FontFace::Mode::kMono, kDejaVuNote},
};

std::string GlyphRows(const RenderedGlyph& g, int cell_w, int cell_h, int pen_x, int baseline) {
  std::vector<std::string> rows(static_cast<std::size_t>(cell_h), std::string(static_cast<std::size_t>(cell_w), '.'));
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x) {
      // The glyph's top counts rows upwards from the baseline: with baseline 19 and top 15, its
      // first row lands on cell row 4. Ink that falls outside the cell is cut off by the test
      // below.
      const int cx = pen_x + g.left + x;
      const int cy = baseline - g.top + y;
      if (g.At(x, y) >= 128 && cx >= 0 && cx < cell_w && cy >= 0 && cy < cell_h) rows[cy][cx] = '#';
    }
  std::string text;
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

bool CaptureOne(const AsciiFontCapture& f, const std::string& folder) {
  FontFace face(f.source, 0);
  // The ok() test comes first so that no size is set on a face that failed to load.
  if (!face.ok() || !face.SetPixelSize(f.px_w, f.px_h)) {
    std::fprintf(stderr, "cannot load %s\n", f.source);
    return false;
  }
  // Read after SetPixelSize, because the ascender belongs to the chosen size.
  const int baseline = f.baseline != 0 ? f.baseline : face.Ascender();
  std::string chars;
  if (f.chars != nullptr) {
    chars = f.chars;
  } else {
    // Gives 95 characters. The loop ends when c reaches 0x7F, which still fits a signed char.
    for (char c = 0x20; c <= 0x7E; ++c) chars += c;
  }
  char header[256];
  std::snprintf(header, sizeof header, "# %d x %d ASCII font: FontId %d of GuiDrawString (ink '#', paper '.').\n",
                f.cell_w, f.cell_h, f.font_id);
  std::string text = header;
  text += f.note;
  text += "# Made once with `korvantis-art fonts`; edit the glyphs here by hand from now on.\n\n";
  text += std::string("font ") + f.name + "\n";
  text += "cell " + std::to_string(f.cell_w) + " " + std::to_string(f.cell_h) + "\n";
  text += std::string("bits ") + (f.msb_first ? "msb-first" : "lsb-first") + "\n";
  text += f.chars != nullptr ? std::string("chars ") + f.chars + "\n" : "chars 0x20-0x7E\n";
  for (char c : chars) {
    RenderedGlyph g;
    // A space is not rendered and relies on a default RenderedGlyph being empty, which leaves the
    // cell blank.
    if (c != ' ' && !face.Render(static_cast<char32_t>(c), f.mode, g)) {
      std::fprintf(stderr, "%s has no '%c'\n", f.source, c);
      return false;
    }
    // Centres the advance width in the cell: 12 wide with an advance of 10 starts at column 1. An
    // advance wider than the cell can make this negative, and GlyphRows clips the overhang.
    const int pen_x = g.advance > 0 ? (f.cell_w - g.advance) / 2 : 0;
    char line[32];
    // The space is shown as '_' to keep its line readable; the hex code still says 0x20.
    std::snprintf(line, sizeof line, "\nglyph 0x%02X %c\n", static_cast<unsigned>(c), c == ' ' ? '_' : c);
    text += line;
    text += GlyphRows(g, f.cell_w, f.cell_h, pen_x, baseline);
  }
  // Opened only once the whole text is ready, so a missing glyph leaves an existing file
  // untouched.
  std::ofstream out(folder + "/" + f.file, std::ios::binary | std::ios::trunc);
  out << text;
  // Flushing first brings write errors into the result; a file that could not be opened also gives
  // false.
  return static_cast<bool>(out.flush());
}

}  // namespace

bool CaptureAsciiFonts(const std::string& folder) {
  for (const AsciiFontCapture& f : kFonts) {
    if (!CaptureOne(f, folder)) return false;
  }
  return true;
}
