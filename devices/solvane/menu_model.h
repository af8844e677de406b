#pragma once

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

// The selected row; kept between visits of the menu.
extern int menu_row;

// How much of the menu a key changed.
enum class MenuRedraw { kNothing, kRows, kPage, kWholeMenu };

// The "next" and "previous" keys: within a page the old and new rows are
// redrawn, across a page boundary the new page.
MenuRedraw NextRow();
MenuRedraw PreviousRow();

// Value up (+1) or down (-1) on a row, within the row's range.
MenuRedraw ChangeRowValue(int row, int direction);

// A row's value as the menu shows it, the field stored back normalised
// first when it lies outside what the menu shows. Empty for rows that show
// no text.
struct ValueText {
  char text[24];
};
ValueText RowValue(int row);

}  // namespace solvane
