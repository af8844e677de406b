#pragma once

#include "pages/sa_prefs_sub_dlg.h"

class QLabel;

// The home page: a card for every instrument that opens its page, the box's
// status with what the update button does with it, and the keyboard's keys.
class CDialogWelcome : public CSAPrefsSubDlg {
  Q_OBJECT

 public:
  explicit CDialogWelcome(QWidget* parent = nullptr);

  // The box link's status as the caption bar shows it.
  void SetBoxStatus(const QString& status);

 signals:
  // The page of the window's page table to show: the instruments follow the
  // home page in the registry's order.
  void OpenPageRequested(int page_index);

 private:
  QLabel* box_status_;
};
