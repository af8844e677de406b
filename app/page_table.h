#pragma once

#include <QString>
#include <array>
#include <functional>

class CSAPrefsSubDlg;
class QWidget;

// A button of the navigation column.
struct NavLabel {
  int control_id;
  int icon;
  const char* english;
  const char* chinese;
};

// One page of the main window with the navigation button that shows it. The
// page itself is made on its first show.
struct PageEntry {
  const char* title;
  int template_number;
  std::function<CSAPrefsSubDlg*(QWidget* parent)> create;
  NavLabel nav;
  CSAPrefsSubDlg* page = nullptr;
};

inline constexpr int kPageCount = 7;
using PageTable = std::array<PageEntry, kPageCount>;

// The Calidor's button shows no highlight when selected.
inline constexpr int kCalidorPage = 6;

// The last button of the column, below the pages' buttons.
inline constexpr NavLabel kExitButton{1, 146, "Exit APP", "退出应用"};

// Welcome, Voltaro, Shuntex, Clipora, Corvane, Solvane, Calidor, in that order.
PageTable MakePageTable();
