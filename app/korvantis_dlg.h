#pragma once

#include <QDialog>
#include <QRect>
#include <memory>
#include <vector>

#include "app/page_table.h"

class BoxLinkController;
class CNavButton;
class CSAPrefsStatic;
class QMenu;
class QProgressBar;
class QToolButton;
class QtHostUi;
class SimTicker;

// The main window: a captionless dialog with the navigation column, the
// caption bar with the page title and the box status, the page area, the
// update button with its progress bar, and the simulation's ticks.
class CKorvantisDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CKorvantisDlg(QWidget* parent = nullptr);
  ~CKorvantisDlg() override;

  // Marks the page's button and posts the switch, so a click returns at once.
  void SelectPage(int index);
  // Hides the shown page (ending its task), then shows page `index`
  // (starting its task). Fails only for an index outside the table.
  bool ShowPage(int index);

  int current_page() const { return current_page_; }
  CSAPrefsSubDlg* Page(int index) const;
  QRect page_rect() const { return page_rect_; }
  CSAPrefsStatic* caption_bar() const { return caption_bar_; }
  CNavButton* NavButton(int control_id) const;
  QWidget* Control(int control_id) const;
  QMenu* window_menu() const { return window_menu_; }

 public slots:
  // The box link's status text, shown at once at the right of the caption.
  void SetStatusText(const QString& status);
  // Control 1052.
  void OnUpdateFirmware();
  // A box was plugged in or pulled out.
  void OnDeviceChange();
  // Control 1: ends the running task with a screenshot, then closes.
  void OnExit();
  // Control 1048: closes without a screenshot.
  void OnClose();
  void ShowAbout();
  void ShowWindowMenu(const QPoint& global_pos);

 protected:
  void customEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void done(int result) override;

 private:
  void MarkSelectedNavButton(int index);
  void CreateControls();
  void CreateNavigation();
  void CreateWindowMenu();
  void CreateShortcuts();
  void ChainTabStops();
  void StartBoxLink();
  // What the window does once it has been painted, so that nothing delays
  // the first paint: the box link, the home page's pictures and the
  // simulation's ticks. FinishStartUp does at once what is left of it, for a
  // device page asked for before.
  void ContinueStartUp();
  void FinishStartUp();
  // Asks before the window closes during a firmware update; when the user
  // closes anyway, the update stops at its next page boundary. False: stay.
  bool ConfirmCloseDuringUpdate();
  int PageCount() const { return static_cast<int>(pages_.size()); }

  PageTable pages_;
  int current_page_ = -1;
  QRect page_rect_;
  CSAPrefsStatic* caption_bar_ = nullptr;
  std::vector<CNavButton*> nav_buttons_;  // the pages', then exit
  QToolButton* update_button_ = nullptr;
  QToolButton* minimise_button_ = nullptr;
  QToolButton* close_button_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QMenu* window_menu_ = nullptr;
  std::unique_ptr<SimTicker> ticker_;
  // Declared before the box link: an update worker may still use the host
  // while the link waits for it at the end.
  std::unique_ptr<QtHostUi> host_;
  std::unique_ptr<BoxLinkController> box_link_;
  bool close_confirmed_ = false;
  bool painted_ = false;  // the window has been painted once
  bool started_up_ = false;
};
