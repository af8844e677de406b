#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "devices/common/instrument.h"

class CReadingControl;
class QComboBox;
class QPushButton;
class QToolButton;

// Drives an instrument's simulation by hand, beside its page's bezel: each
// declared reading (slider, spin box, "Follow simulation"), each event as a
// button, and the simulated time (pause, a 100 ms step, speed). Folds away
// to its title.
class CSimulationPanel : public QWidget {
  Q_OBJECT

 public:
  CSimulationPanel(const Instrument& instrument, QWidget* page);

  const std::vector<CReadingControl*>& readings() const { return readings_; }
  QPushButton* pause_button() const { return pause_; }
  QPushButton* step_button() const { return step_; }
  QComboBox* speed_box() const { return speed_; }
  QToolButton* fold_button() const { return fold_; }
  const std::vector<QPushButton*>& event_buttons() const { return event_buttons_; }
  // Refreshes now if the last refresh was most of a period ago. A page calls
  // it as its LCD gets a frame, so that the panel is repainted in the same
  // wake-up as the LCD rather than in one of its own; the timer serves the
  // time between frames.
  void RefreshIfDue();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Refresh();
  void Fold(bool folded);
  void FitPage();

  friend CSimulationPanel* AddSimulationPanel(const Instrument& instrument, QWidget* page);
  int right_of_painting_ = 0;  // the page's bezel, LCD and frames

  QToolButton* fold_;
  QWidget* body_;
  QPushButton* pause_;
  QPushButton* step_;
  QComboBox* speed_;
  std::vector<CReadingControl*> readings_;
  std::vector<QPushButton*> event_buttons_;
  QTimer refresh_;
  QElapsedTimer since_refresh_;
};

// Places a simulation panel on the page, right of everything the page shows.
CSimulationPanel* AddSimulationPanel(const Instrument& instrument, QWidget* page);
