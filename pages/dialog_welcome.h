#pragma once

#include <QImage>
#include <functional>
#include <thread>
#include <vector>

#include "pages/sa_prefs_sub_dlg.h"

class CInstrumentCard;
class QLabel;

// The home page: a card for every instrument that opens its page, the box's
// status with what the update button does with it, and the keyboard's keys.
class CDialogWelcome : public CSAPrefsSubDlg {
  Q_OBJECT

 public:
  explicit CDialogWelcome(QWidget* parent = nullptr);

  // The box link's status as the caption bar shows it.
  void SetBoxStatus(const QString& status);
  // The cards are made without their pictures, so that the window shows
  // before the instruments have run to draw them. This draws them on a
  // thread of its own, which shares the task records and the simulation
  // with the device tasks and the ticker: neither may run before
  // FinishCardPictures. Once they are drawn, the UI thread shows them and
  // runs `done`.
  void StartCardPictures(std::function<void()> done);
  // Waits for the pictures, if they are being drawn, and shows them.
  void FinishCardPictures();
  ~CDialogWelcome() override;

 signals:
  // The page of the window's page table to show: the instruments follow the
  // home page in the registry's order.
  void OpenPageRequested(int page_index);

 private:
  QLabel* box_status_;
  std::vector<CInstrumentCard*> cards_;
  std::vector<QImage> pictures_;  // the drawing thread's until it is joined
  std::thread drawing_;
};
