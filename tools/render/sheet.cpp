/*
 * Draws a contact sheet by rendering the instrument many times, then laying the pictures out on a
 * grid. RenderSheet first looks for the key that opens the menu, then has Row collect labelled
 * cells for each language, and only then knows how many columns are needed. Labels are drawn
 * through the shared LCD target and GuiDrawState onto a virtual LCD, which becomes the sheet that
 * the pictures are pasted into. A failed render ends the whole sheet, with false returned.
 */
#include "tools/render/sheet.h"

#include <algorithm>
#include <vector>

#include "devices/registry.h"
#include "gui/draw_state.h"
#include "gui/text.h"
#include "runtime/lcd_target.h"
#include "runtime/shown_screen.h"
#include "runtime/virtual_lcd.h"
#include "tools/render/lcd_picture.h"

namespace {

// Bounds the search in Row for an instrument that shows each screen it is asked for.
constexpr int kMaxScreens = 16;
constexpr int kLastKeyCode = 27;  // KEY_KNOB2_LONG
constexpr int kGap = 8;
constexpr int kLabelHeight = 20;
constexpr std::uint16_t kSheetPaper = 0x2104;
constexpr std::uint16_t kInk = 0xFFFF;

struct Cell {
  std::string label;
  RgbImage picture;
};

// The caller's screen, keys and zoom are left out: the sheet chooses the first two itself, and the
// menu key is added to the result where it is needed.
DeviceRenderRequest Request(const RenderOptions& options, int language, int screen, int turns) {
  DeviceRenderRequest request;
  request.device = options.device;
  request.screen = screen;
  request.turns = turns;
  request.language = language;
  request.clock_seconds = options.clock_seconds;
  request.clock_runs = options.clock_runs;
  request.holds = options.holds;
  return request;
}

// The first key code that takes screen 0 to the menu, 0 for none.
int MenuKey(const Instrument& instrument, const RenderOptions& options, int turns, std::string& error, bool& ok) {
  // A returned 0 can mean no menu key or a failed render, so `ok` tells the two apart.
  ok = true;
  for (int key = 1; key <= kLastKeyCode; ++key) {
    DeviceRenderRequest request = Request(options, 0, 0, turns);
    request.keys = {key};
    RgbImage picture;
    DeviceRenderShown shown;
    if (!RenderInstrument(instrument, request, picture, error, &shown)) {
      ok = false;
      return 0;
    }
    if (shown.screen == kShownMenu) return key;
  }
  return 0;
}

bool Row(const Instrument& instrument, const RenderOptions& options, int language, int turns, int menu_key,
         std::vector<Cell>& row, std::string& error) {
  const char* const tag = language == 0 ? "English" : "Chinese";
  for (int screen = 0; screen < kMaxScreens; ++screen) {
    Cell cell;
    DeviceRenderShown shown;
    if (!RenderInstrument(instrument, Request(options, language, screen, turns), cell.picture, error, &shown))
      return false;
    // Another screen than the one asked for means the screens have run out; that picture is
    // dropped with its cell.
    if (shown.screen != screen) break;
    cell.label = "Screen " + std::to_string(screen) + ", " + tag;
    row.push_back(std::move(cell));
  }
  if (menu_key == 0) return true;
  Cell menu;
  DeviceRenderRequest request = Request(options, language, 0, turns);
  request.keys = {menu_key};
  if (!RenderInstrument(instrument, request, menu.picture, error)) return false;
  menu.label = "Menu (key " + std::to_string(menu_key) + "), " + tag;
  row.push_back(std::move(menu));
  return true;
}

}  // namespace

bool RenderSheet(const RenderOptions& options, RgbImage& sheet, std::string& error) {
  const Instrument* instrument = FindInstrument(options.device);
  if (instrument == nullptr) {
    error = "unknown device \"" + options.device + "\"; known: " + InstrumentNames();
    return false;
  }
  // A sheet is not drawn with 0 turns; that value becomes 20.
  const int turns = options.turns > 0 ? options.turns : 20;
  bool ok = true;
  const int menu_key = MenuKey(*instrument, options, turns, error, ok);
  if (!ok) return false;
  std::vector<Cell> rows[2];
  for (int language = 0; language < 2; ++language) {
    if (!Row(*instrument, options, language, turns, menu_key, rows[language], error)) return false;
  }

  const DeviceProfile& profile = instrument->profile();
  // For a 320 x 240 LCD a cell is 328 x 268, and three columns make the sheet 8 + 3 * 328 = 992
  // wide and 8 + 2 * 268 = 544 high.
  const int cell_width = profile.lcd_width + kGap;
  const int cell_height = kLabelHeight + profile.lcd_height + kGap;
  const int columns = static_cast<int>(std::max(rows[0].size(), rows[1].size()));
  const int width = kGap + columns * cell_width;
  const int height = kGap + 2 * cell_height;

  // The labels in the instruments' own 8 x 16 font.
  VirtualLcd labels(static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height));
  LcdAttach(&labels);
  LcdFillRect(0, 0, static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height), kSheetPaper);
  GuiDrawState.ForeColor = kInk;
  GuiDrawState.BackColor = kSheetPaper;
  GuiDrawState.FontId = 2;
  for (int r = 0; r < 2; ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      const int x = kGap + static_cast<int>(c) * cell_width;
      const int y = kGap + r * cell_height;
      GuiDrawString(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y + 1), rows[r][c].label.c_str());
    }
  }
  // `labels` is a local, so the shared target must let go of it before this function returns.
  LcdAttach(nullptr);

  // This assignment replaces the whole image, so it has to come before the pasting.
  sheet = LcdPicture(labels, 1);
  for (int r = 0; r < 2; ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      const int x = kGap + static_cast<int>(c) * cell_width;
      const int y = kGap + r * cell_height + kLabelHeight;
      Paste(sheet, rows[r][c].picture, x, y);
    }
  }
  return true;
}
