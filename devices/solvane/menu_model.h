#pragma once

#include "devices/common/item_cursor.h"
#include "devices/common/small_menu.h"

namespace solvane {

// The rows of the settings menu, six to a page.
enum MenuRow {
  kRowLanguage,
  kRowHeatSpeed,
  kRowTempStep,
  kRowMaxTemp,
  kRowMinTemp,
  kRowTempSave,
  kRowSleepDelay,
  kRowSleepTemp,
  kRowHibernateDelay,
  kRowSecureMode,
  kRowBrightness,
  kRowSound,
  kRowGuiSet,
  kRowDefaultSet,
  kRowBoxNumber,
  kMenuRowCount
};
inline constexpr int kRowsPerPage = 6;

// The selected row; kept between visits of the menu. The "next" and
// "previous" keys move it, stopping at the first and last rows.
extern kit::ItemCursor menu_cursor;

// Value up (+1) or down (-1) on a row, within the row's range.
kit::SmallMenuRedraw ChangeRowValue(int row, int direction);

// A row's value as the menu shows it, the field stored back normalised
// first when it lies outside what the menu shows. Empty for rows that show
// no text.
kit::MenuValueText RowValue(int row);

}  // namespace solvane
