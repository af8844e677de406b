#pragma once

#include <QWidget>

#include "runtime/sim_input.h"

class QCheckBox;
class QSlider;
class QSpinBox;

// One reading of the simulation panel: its label, a slider and a spin box
// over its declared range, and "Follow simulation". Moving the slider or the
// spin box holds the reading at that value; checking "Follow simulation"
// releases it, and while it follows, both show the simulated value.
class CReadingControl : public QWidget {
  Q_OBJECT

 public:
  CReadingControl(const SimInput& input, QWidget* parent);

  // Brings the slider and spin box to the reading's present value while it
  // follows the simulation, and the check to whether it is held.
  void Refresh();

  QSlider* slider() const { return slider_; }
  QSpinBox* spin_box() const { return spin_; }
  QCheckBox* follow() const { return follow_; }

 private:
  void Hold(int value);
  void Show(int value);

  const SimInput& input_;
  QSlider* slider_;
  QSpinBox* spin_;
  QCheckBox* follow_;
};
