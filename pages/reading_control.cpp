#include "pages/reading_control.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <algorithm>
#include <optional>

#include "pages/app_language.h"
#include "runtime/sim_holds.h"

namespace {

// Takes any number typed, however far out of range, and brings it to the
// nearest end of the range when the typing is done, instead of refusing
// the keystroke that leaves the range.
class ClampingSpinBox : public QSpinBox {
 public:
  using QSpinBox::QSpinBox;

 protected:
  QValidator::State validate(QString& text, int& pos) const override {
    const QValidator::State state = QSpinBox::validate(text, pos);
    if (state != QValidator::Invalid) return state;
    return Typed(text) ? QValidator::Intermediate : QValidator::Invalid;
  }
  void fixup(QString& text) const override {
    if (const auto typed = Typed(text)) text = textFromValue(Clamped(*typed));
  }
  int valueFromText(const QString& text) const override { return Clamped(Typed(text).value_or(minimum())); }

 private:
  std::optional<long long> Typed(const QString& text) const {
    QString digits = text;
    if (digits.startsWith(prefix())) digits.remove(0, prefix().size());
    if (digits.endsWith(suffix())) digits.chop(suffix().size());
    bool number = false;
    const long long value = digits.trimmed().toLongLong(&number);
    return number ? std::optional<long long>(value) : std::nullopt;
  }
  int Clamped(long long value) const { return static_cast<int>(std::clamp<long long>(value, minimum(), maximum())); }
};

}  // namespace

CReadingControl::CReadingControl(const SimInput& input, QWidget* parent)
    : QWidget(parent),
      input_(input),
      slider_(new QSlider(Qt::Horizontal, this)),
      spin_(new ClampingSpinBox(this)),
      follow_(new QCheckBox(HostText("Follow simulation", "跟随模拟"), this)) {
  const QString label = HostText(input.english, input.chinese);
  auto* title = new QLabel(label, this);
  slider_->setRange(input.minimum, input.maximum);
  slider_->setSingleStep(input.step);
  slider_->setPageStep(input.step * 10);
  spin_->setRange(input.minimum, input.maximum);
  spin_->setSingleStep(input.step);
  // A typed value beyond the range becomes its nearest end.
  spin_->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  spin_->setKeyboardTracking(false);
  if (input.unit[0] != '\0') spin_->setSuffix(QString(" ") + QString::fromUtf8(input.unit));
  follow_->setChecked(true);
  slider_->setAccessibleName(label);
  spin_->setAccessibleName(label);
  follow_->setAccessibleName(label + ": " + follow_->text());

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 2, 0, 2);
  grid->setVerticalSpacing(1);
  grid->addWidget(title, 0, 0, 1, 2);
  grid->addWidget(follow_, 0, 2, Qt::AlignRight);
  grid->addWidget(slider_, 1, 0, 1, 2);
  grid->addWidget(spin_, 1, 2);
  grid->setColumnStretch(0, 1);

  // Every move of the slider holds, also one that ends where it started
  // (Home on a reading that is at its lower end already).
  connect(slider_, &QSlider::actionTriggered, this, [this] { Hold(slider_->sliderPosition()); });
  connect(spin_, &QSpinBox::valueChanged, this, &CReadingControl::Hold);
  connect(spin_, &QSpinBox::editingFinished, this, [this] { Hold(spin_->value()); });
  connect(follow_, &QCheckBox::toggled, this, [this](bool follows) {
    if (follows) {
      SimRelease(input_.field);
    } else {
      Hold(spin_->value());
    }
  });
  Refresh();
}

void CReadingControl::Hold(int value) {
  value = input_.Clamp(value);
  SimHold(input_.field, value);
  Show(value);
  const QSignalBlocker block(follow_);
  follow_->setChecked(false);
}

void CReadingControl::Show(int value) {
  const QSignalBlocker block_slider(slider_);
  const QSignalBlocker block_spin(spin_);
  slider_->setValue(value);
  // Unlike the slider, a spin box sets its text and repaints even for the
  // value it already shows, and most readings stand still between refreshes.
  if (spin_->value() != value) spin_->setValue(value);
}

void CReadingControl::Refresh() {
  const bool held = SimIsHeld(input_.field);
  {
    const QSignalBlocker block(follow_);
    follow_->setChecked(!held);
  }
  // A spin box being typed into keeps what is typed.
  if (!held && !spin_->hasFocus()) Show(input_.Clamp(input_.field.Load()));
}
