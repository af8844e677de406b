#pragma once

#include <QString>
#include <array>
#include <functional>

class CSAPrefsSubDlg;
class QWidget;

// One page of the main window. The page itself is made on its first show.
struct PageEntry {
  const char* title;
  int template_number;
  std::function<CSAPrefsSubDlg*(QWidget* parent)> create;
  CSAPrefsSubDlg* page = nullptr;
};

inline constexpr int kPageCount = 7;
using PageTable = std::array<PageEntry, kPageCount>;

// Welcome, Voltaro, Shuntex, Clipora, Corvane, Solvane, Calidor, in that order.
PageTable MakePageTable();
