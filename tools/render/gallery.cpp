/*
 * Draws sample rows of the graphics library onto one tall virtual LCD and lays that picture beside
 * its enlargement. RenderGallery attaches the LCD, and the section functions Fonts, Strips,
 * Pictures and Shapes then draw to it in turn, each taking the y it starts at and returning the y
 * where the next may start. Colours and fonts mostly travel through the shared GuiDrawState, which
 * Ink sets, so the order of Ink, Label and draw calls matters.
 */
#include "tools/render/gallery.h"

#include <cmath>
#include <string>
#include <vector>

#include "gui/coord.h"
#include "gui/draw_state.h"
#include "gui/images.h"
#include "gui/meters.h"
#include "gui/numbers.h"
#include "gui/shapes.h"
#include "gui/text.h"
#include "gui_assets/gallery_texts.h"
#include "gui_assets/numbers_images.h"
#include "runtime/lcd_target.h"
#include "tools/asset_gen/image_packer.h"
#include "tools/render/lcd_picture.h"

namespace {

// The sections end at y = 322, 658, 812 and 1122, which leaves 28 rows of the 1150 free. A new row
// in one section moves those after it down, so kHeight may have to grow with it.
constexpr int kWidth = 800;
constexpr int kHeight = 1150;
constexpr int kZoom = 3;

constexpr std::uint16_t kGalleryPaper = 0x0000;
constexpr std::uint16_t kLabel = 0x8410;
constexpr std::uint16_t kWhite = 0xFFFF;
constexpr std::uint16_t kAmber = 0xFDA0;
constexpr std::uint16_t kGreen = 0x07E0;
constexpr std::uint16_t kCyan = 0x07FF;
constexpr std::uint16_t kRed = 0xF800;

std::uint8_t U8(int v) { return static_cast<std::uint8_t>(v); }
// Packs a grey of 0 to 63 as RGB565: green takes the level in its 6 bits, red and blue half of it
// in their 5. Level 47 gives 23, 47, 23, which is 0xBDF7. A level above 63 would spill from green
// into red.
std::uint16_t PackGrey(int level) {
  return static_cast<std::uint16_t>(((level / 2) << 11) | (level << 5) | (level / 2));
}

// Sets all four fields at once, so nothing is left over from the previous sample. What it sets
// stays in force until the next call.
void Ink(std::uint16_t fore, std::uint16_t back, int font_id, int hanzi_size = 5) {
  GuiDrawState.ForeColor = fore;
  GuiDrawState.BackColor = back;
  GuiDrawState.FontId = static_cast<std::uint8_t>(font_id);
  GuiDrawState.HanziSize = static_cast<std::uint8_t>(hanzi_size);
}

// Leaves GuiDrawState at the label's grey and font 0, so a sample that relies on that state needs
// its own Ink after the label.
void Label(int x, int y, const std::string& text) {
  Ink(kLabel, kGalleryPaper, 0);
  GuiDrawString(U16(x), U16(y), text.c_str());
}

// The title starts 2 rows below the rule and its font is 16 high, so it ends within the 22 or 24
// rows the sections skip after it. It changes GuiDrawState as Label does.
void Section(int y, const char* title) {
  LcdHLine(0, U16(y), kWidth, 0x31A6);
  Ink(kCyan, kGalleryPaper, 2);
  GuiDrawString(4, U16(y + 2), title);
}

// The index is not checked; callers pass the constants that gallery_texts declares beside the
// table.
const char* Text(int index) { return gallery_texts::kTexts[index]; }

int Fonts(int y) {
  Section(y, "ASCII fonts (FontId) and Chinese (HanziSize)");
  y += 22;
  struct Row {
    int font_id;
    const char* text;
  };
  const Row rows[] = {{0, "0: 6x12  The quick brown fox jumps over 12.5 lazy dogs! {}[]()<>#%&*+-=/?@"},
                      {2, "2: 8x16  The quick brown fox jumps over 12.5 dogs! #%&*+=?@"},
                      {4, "4: 10x20  Quick brown fox 12.5V 3.00A"},
                      {5, "5: 12x24  Quick brown fox 12.5V"},
                      {6, "6: 16x24 SET 12.5V ok"},
                      {8, "0123456789 AHVW 3.3V"}};
  for (const Row& r : rows) {
    Ink(kWhite, 0x10A2, r.font_id);
    GuiDrawString(8, U16(y), r.text);
    // Each step is the font's height plus 2 rows: 12 + 2 for font 0, 16 + 2 for 2, 20 + 2 for 4,
    // 28 + 2 for 8, and 24 + 2 for both 5 and 6.
    y += r.font_id == 0 ? 14 : (r.font_id == 2 ? 18 : (r.font_id == 4 ? 22 : (r.font_id == 8 ? 30 : 26)));
  }
  Label(8, y, "FontId 8: 24x28 digits and A H V W");
  y += 16;

  struct Chinese {
    int size;
    int english;
    int chinese;
    int height;
  };
  const Chinese sizes[] = {{5, gallery_texts::kTitleEn, gallery_texts::kTitleZh, 16},
                           {5, gallery_texts::kLabelsEn, gallery_texts::kLabelsZh, 16},
                           {12, gallery_texts::kMenuEn, gallery_texts::kMenuZh, 20},
                           {16, gallery_texts::kHeadingEn, gallery_texts::kHeadingZh, 24}};
  for (const Chinese& c : sizes) {
    Label(8, y + 2, "HanziSize " + std::to_string(c.size));
    // The ASCII font is picked to be as tall as the Chinese one: font 5 (24 rows) for size 16,
    // font 4 (20) for size 12 and font 2 (16) for size 5. These are the heights in the table
    // above.
    Ink(kWhite, 0x10A2, c.size == 16 ? 5 : (c.size == 12 ? 4 : 2), c.size);
    GuiDrawString(90, U16(y), Text(c.english));
    GuiDrawString(420, U16(y), Text(c.chinese));
    y += c.height + 4;
  }
  Label(8, y + 18, "HanziSize 19");
  Ink(kAmber, kGalleryPaper, 2, 19);
  GuiDrawString(90, U16(y), Text(gallery_texts::kBigZh));
  // The transparent twin over a shaded band.
  for (int i = 0; i < 48; ++i) LcdHLine(300, U16(y + i), 480, PackGrey(i));
  Ink(kWhite, kGalleryPaper, 5, 16);
  GuiDrawStringTransparent(310, U16(y + 2), Text(gallery_texts::kHeadingZh));
  Ink(kAmber, kGalleryPaper, 2, 5);
  GuiDrawStringTransparent(310, U16(y + 28), "Transparent text over a band");
  // The shaded band is 48 rows high, which leaves 8 free before the next section.
  return y + 56;
}

// The strips are passed their colour directly, while the labels between them go through Ink. The
// sample strings mix digits with points and unit letters, so that more than the digits can be
// checked by eye.
int Strips(int y) {
  Section(y, "Digit strips and large numerals");
  y += 22;
  Ink(kWhite, kGalleryPaper, 0);
  Label(8, y + 4, "12");
  GuiDrawNumStrip12(40, U16(y), "0123456789.mAVWC", NumStrip12, kGreen);
  Label(300, y + 4, "16");
  GuiDrawNumStrip16(330, U16(y), "0123456789mAVW.: ", NumStrip16, kAmber);
  y += 30;
  Label(8, y + 8, "20");
  GuiDrawNumStrip20(40, U16(y), "0123456789.mAVWC", NumStrip20, kCyan);
  y += 34;
  Label(8, y + 10, "24");
  GuiDrawNumStrip24(40, U16(y), "0123456789.mAVWC", NumStrip24, kWhite);
  y += 40;
  Label(8, y + 4, "unit");
  GuiDrawNumStripUnit12(40, U16(y), "0123456789mAVWH.:C%", NumStripUnit12, kRed);
  Label(320, y + 4, "pair");
  GuiDrawNumStrip24Pair(360, U16(y), "9876.543mAVWC", kGreen);
  y += 44;
  Ink(kWhite, kGalleryPaper, 0);
  Label(8, y + 14, "36");
  GuiDrawBigNum36(40, U16(y), "12.34W 56C", kAmber);
  Label(400, y + 14, "43");
  GuiDrawBigNum43(430, U16(y), "78.90", kCyan);
  y += 48;
  Label(8, y + 14, "45");
  GuiDrawBigNum45(40, U16(y), "12.3V 4A", kGreen);
  Label(400, y + 14, "45");
  GuiDrawBigNum45(430, U16(y), "5.6W 7C", kWhite);
  y += 52;
  Label(8, y + 20, "59");
  GuiDrawBigNum59(40, U16(y), "123.4W", kWhite);
  GuiDrawBigNum59(430, U16(y), "25C", kRed);
  return y + 66;
}

// A small asymmetric arrow, so every orientation tells itself apart.
std::vector<std::uint8_t> ArrowCoverage(int w, int h) {
  // One byte per pixel, row by row, from 0 (outside the arrow) to 255 (wholly inside).
  std::vector<std::uint8_t> v(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int inside = 0;
      // Sixteen samples a pixel on a 4 x 4 grid: s % 4 is the column, s / 4 the row, and the 0.5
      // puts each sample in the middle of its cell. At column 0 the sample x positions are 0.125,
      // 0.375, 0.625 and 0.875.
      for (int s = 0; s < 16; ++s) {
        const double px = x + (s % 4 + 0.5) / 4;
        const double py = y + (s / 4 + 0.5) / 4;
        const bool shaft = px < w * 0.6 && py > h * 0.35 && py < h * 0.65;
        const bool head = px >= w * 0.55 && std::abs(py - h / 2.0) < (w - px) * 0.9;
        // The flag sits only at the top left and so breaks the arrow's symmetry; without it, the
        // arrow and its upside-down mirror image would look the same.
        const bool flag = px < w * 0.25 && py < h * 0.35;
        // The parts overlap, so a sample counts once however many of them hold it. 8 samples of 16
        // give 8 * 255 / 16 = 127.
        inside += shaft || head || flag;
      }
      v[static_cast<std::size_t>(y) * w + x] = static_cast<std::uint8_t>(inside * 255 / 16);
    }
  return v;
}

int Pictures(int y) {
  Section(y, "Pictures: gray orient 0-6, shade 0-5, colour 0-3, recolour 0-4, bitmap 0-3");
  y += 22;
  const int w = 24;
  const int h = 16;
  const std::vector<std::uint8_t> coverage = ArrowCoverage(w, h);
  std::vector<std::uint8_t> shade(coverage.size());
  std::vector<std::uint8_t> colour;
  for (std::size_t i = 0; i < coverage.size(); ++i) {
    // Scales 0 to 255 down to 0 to 63 for the shade record.
    shade[i] = static_cast<std::uint8_t>(coverage[i] / 4);
    const int x = static_cast<int>(i % w);
    // Pixels more than half covered get a colour whose red grows with x, so a mirrored picture
    // shows it: red is 0 at x = 0 and 23 * 31 / 24 = 29 at x = 23. The others are 0x0000; 8
    // samples (127) fall short, 9 (143) pass.
    const std::uint16_t c = coverage[i] > 128 ? static_cast<std::uint16_t>(((x * 31 / w) << 11) | 0x07E0 | 0x1F / 2)
                                              : std::uint16_t{0x0000};
    // Two bytes a pixel, low byte first.
    colour.push_back(static_cast<std::uint8_t>(c & 0xFF));
    colour.push_back(static_cast<std::uint8_t>(c >> 8));
  }
  const auto gray = PackImageRecord(w, h, coverage);
  const auto shade6 = PackImageRecord(w, h, shade);
  const auto color = PackImageRecord(w, h, colour);

  for (int o = 0; o <= 6; ++o)
    GuiDrawGrayImage(U16(8 + o * 56), U16(y + (o == 4 ? 0 : 8)), gray.data(), kWhite, kGalleryPaper, U8(o));
  y += 44;
  for (int o = 0; o <= 3; ++o) GuiDrawShadeImage(U16(8 + o * 56), U16(y), shade6.data(), kAmber, U8(o));
  GuiDrawShadeImage(240, U16(y), shade6.data(), kAmber, 5);
  y += 28;
  // Orientations 4 and 1 sit flush with the left and right edges: the second starts at 800 - 24 =
  // 776 and so ends in the last column.
  GuiDrawShadeImage(0, U16(y), shade6.data(), 0x8410, 4);
  GuiDrawShadeImage(U16(kWidth - w), U16(y), shade6.data(), 0x8410, 1);
  y += 20;
  for (int o = 0; o <= 3; ++o) GuiDrawColorImageOriented(U16(8 + o * 56), U16(y), color.data(), U8(o));
  for (int o = 0; o <= 4; ++o) GuiDrawColorImageRecolor(U16(240 + o * 40), U16(y), color.data(), U8(o), 0x0000, 0x001F);
  // The area is no whole number of pictures wide: 80 is three times 24 and 8 over, while 32 is
  // exactly two heights of 16.
  GuiTileColorImage(450, U16(y), 80, 32, color.data());
  // The bitmap calls are passed no colour, so this has to come before them.
  Ink(kGreen, 0x2104, 0);
  for (int o = 0; o <= 3; ++o) GuiDrawBitmap(U16(560 + o * 14), U16(y), kGuiDecimalDot, 1, U8(o));
  GuiDrawBitmap(620, U16(y), kGuiDecimalDot, 0, 0);
  GuiDrawShadeImageKeyed(650, U16(y), shade6.data(), kCyan, 1);
  return y + 40;
}

int Shapes(int y) {
  Section(y, "Lines, frames, circles, arcs, dial dots, ring markers, anti-aliased lines");
  y += 24;
  // Nine lines from one corner, from straight down (i = 0, ending at x = 8, y + 80) to level (i =
  // 8, ending at x = 88, y), to show each slope between.
  for (int i = 0; i <= 8; ++i) GuiDrawLine(8, U16(y), U16(8 + i * 10), U16(y + 80 - i * 10), kWhite);
  GuiDrawRect(110, U16(y), 60, 40, kGreen);
  Ink(kWhite, kGalleryPaper, 0);
  GuiDrawRoundRect(180, U16(y), 60, 40, kWhite);
  GuiDrawPanel(250, U16(y), 70, 40, 0x2945);
  GuiDrawSliderThumb(330, U16(y), 80, 30, 0x4A69);
  // The dotted lines, and the gradient lines below, are passed no colour, so Ink is called again
  // right before each pair.
  Ink(kWhite, kGalleryPaper, 0);
  GuiDrawDottedHLine(110, U16(y + 50), 120);
  GuiDrawDottedVLine(240, U16(y + 48), 32);
  Ink(kAmber, kGalleryPaper, 0);
  GuiDrawGradientLine(110, U16(y + 60), 300, 0);
  GuiDrawGradientLine(110, U16(y + 66), 300, 1);
  GuiFillCircle(450, U16(y + 30), 28, 0x39E7);
  GuiDrawCircleQuadrant(520, U16(y + 30), 28, kWhite, 1);
  GuiDrawCircleQuadrant(590, U16(y + 30), 28, kWhite, 2);
  GuiDrawCircleQuadrant(660, U16(y + 30), 28, kWhite, 3);
  GuiDrawCircleQuadrant(660, U16(y + 30), 24, 0x8410, 3);
  y += 96;

  // A dial: rim, soft hairline, side arcs, dots along it.
  const int cx = 170;
  // The largest radius is 150, so the top of the rim just reaches y.
  const int cy = y + 150;
  // The three outer arcs share one radius and meet without overlap: 10 to 39, 40 to 140 and 141 to
  // 170.
  GuiDrawArcAA(U16(cx), U16(cy), 150, 40, 140, 0x8410, 6);
  GuiDrawArcAA(U16(cx), U16(cy), 150, 10, 39, 0x8410, 5);
  GuiDrawArcAA(U16(cx), U16(cy), 150, 141, 170, 0x8410, 5);
  GuiDrawArcAA(U16(cx), U16(cy), 130, 30, 150, kRed, 2);
  GuiDrawArcAA(U16(cx), U16(cy), 120, 30, 150, kGreen, 1);
  for (int deg = 15; deg <= 165; deg += 10) GuiDrawDialDot(U16(cx), U16(cy), 100, U16(deg), kAmber);
  // The third point lies on the same slanted line as the first two, 10 pixels further each way.
  GuiDrawLineAAToward(U16(cx), U16(cy - 10), U16(cx + 50), U16(cy - 60), U16(cx + 60), U16(cy - 70), kWhite);

  // The ring of 48 markers, every other one lit.
  const int rx = 420;
  const int ry = y + 80;
  for (int i = 0; i < 48; ++i) GuiDrawNeedle(U16(rx), U16(ry), i % 2 ? 0x39E7 : kCyan, U8(i));

  // Anti-aliased line fans.
  const int fx = 600;
  const int fy = y + 80;
  for (int a = 0; a < 360; a += 15) {
    const double r = a * 3.14159265 / 180;
    // Rounds to the nearest pixel, since cutting off would pull ends inward: at 30 degrees the
    // sine term comes out a hair below 35 and would become 34. In ey the sine is subtracted
    // because y grows downward.
    const int ex = fx + static_cast<int>(std::lround(70 * std::cos(r)));
    const int ey = fy - static_cast<int>(std::lround(70 * std::sin(r)));
    // Of the 24 directions, the 8 at multiples of 45 degrees use the AA3 line, the other 16 the
    // plain AA one.
    if (a % 45 == 0) {
      GuiDrawLineAA3(U16(fx), U16(fy), U16(ex), U16(ey), kGreen);
    } else {
      GuiDrawLineAA(U16(fx), U16(fy), U16(ex), U16(ey), kWhite);
    }
  }
  GuiDrawLine2(640, U16(y + 10), 780, U16(y + 60), kAmber);
  Label(540, y + 170, "AA, AA3 (45 degrees), Line2, Toward");
  return y + 190;
}

}  // namespace

RgbImage RenderGallery() {
  VirtualLcd canvas(kWidth, kHeight);
  // The drawing functions have no surface parameter, so the canvas must be attached before the
  // first of them. It is local, so it must be detached again before the function returns;
  // afterwards no surface is attached.
  LcdAttach(&canvas);
  // Pixels never drawn would keep the key colour in the picture, so the paper is laid first.
  LcdFillRect(0, 0, kWidth, kHeight, kGalleryPaper);
  int y = 0;
  y = Fonts(y);
  y = Strips(y);
  y = Pictures(y);
  Shapes(y);
  LcdAttach(nullptr);

  const RgbImage small = LcdPicture(canvas, 1);
  const RgbImage large = LcdPicture(canvas, kZoom);
  // 800 + 8 + 2400 = 3208 wide and 3450 high. The grey fill stays visible in the 8-pixel gap and
  // below the small picture.
  RgbImage sheet(small.width + 8 + large.width, large.height, 0x40);
  Paste(sheet, small, 0, 0);
  Paste(sheet, large, small.width + 8, 0);
  return sheet;
}
