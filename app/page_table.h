#pragma once

#include <functional>
#include <vector>

#include "devices/common/instrument.h"

class CSAPrefsSubDlg;
class QWidget;

// One page of the main window with the navigation button that shows it. The
// page itself is made on its first show.
struct PageEntry {
  const char* title;
  std::function<CSAPrefsSubDlg*(QWidget* parent)> create;
  NavLabel nav;
  bool nav_highlight = true;  // whether its selected button lights up
  CSAPrefsSubDlg* page = nullptr;
};

using PageTable = std::vector<PageEntry>;

// The last button of the column, below the pages' buttons.
inline constexpr NavLabel kExitButton{1, 146, "Exit APP", "退出应用"};

// Welcome, then every instrument in the registry's order.
PageTable MakePageTable();
