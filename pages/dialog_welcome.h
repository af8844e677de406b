#pragma once

#include "pages/sa_prefs_sub_dlg.h"

// The first page: white and empty, with no task behind it.
class CDialogWelcome : public CSAPrefsSubDlg {
  Q_OBJECT

 public:
  explicit CDialogWelcome(QWidget* parent = nullptr);
};
