#include "pages/simulation_panel.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "pages/app_language.h"
#include "pages/device_page.h"
#include "pages/host_art.h"
#include "pages/reading_control.h"
#include "runtime/sim_time.h"

namespace {

// How often the panel shows the simulated values of the readings that follow
// it: twice a second, as a bench meter's display changes, which leaves the
// numbers time to be read. Every refresh repaints each moving slider and
// spin box, the largest part of an idle page's processor time at 5 a second.
constexpr int kRefreshMs = 500;
// A frame this much before the timer is due refreshes the panel instead: the
// frames of a screen that changes every 100 ms fall on every fifth one.
constexpr int kRefreshEarlyMs = 50;
constexpr int kMargin = 12;

QString SpeedText(int tenths) { return QString::number(tenths / 10.0) + "×"; }

}  // namespace

CSimulationPanel::CSimulationPanel(const Instrument& instrument, QWidget* page)
    : QWidget(page),
      fold_(new QToolButton(this)),
      body_(new QWidget(this)),
      pause_(new QPushButton(HostText("Pause", "暂停"), body_)),
      step_(new QPushButton(HostText("Step 100 ms", "单步 100 ms"), body_)),
      speed_(new QComboBox(body_)) {
  fold_->setText(HostText("Simulation", "模拟"));
  fold_->setAccessibleName(fold_->text());
  fold_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  fold_->setArrowType(Qt::DownArrow);
  fold_->setAutoRaise(true);
  fold_->setCheckable(true);
  connect(fold_, &QToolButton::toggled, this, &CSimulationPanel::Fold);

  pause_->setCheckable(true);
  pause_->setAccessibleName(pause_->text());
  step_->setAccessibleName(step_->text());
  speed_->setAccessibleName(HostText("Speed", "速度"));
  for (int tenths : SimTime::kSpeeds) speed_->addItem(SpeedText(tenths), tenths);
  connect(pause_, &QPushButton::toggled, this, [](bool paused) { ActiveSimTime().SetPaused(paused); });
  connect(step_, &QPushButton::clicked, this, [] { ActiveSimTime().Step(); });
  connect(speed_, &QComboBox::currentIndexChanged, this,
          [this](int index) { ActiveSimTime().SetSpeedTenths(speed_->itemData(index).toInt()); });

  auto* time_row = new QHBoxLayout;
  time_row->addWidget(pause_);
  time_row->addWidget(step_);
  time_row->addWidget(speed_);

  auto* body = new QVBoxLayout(body_);
  body->setContentsMargins(0, 0, 0, 0);
  body->addLayout(time_row);

  // A heading over the event buttons rather than a group box, whose frame
  // the style draws from a picture it loads and scales on the page's first
  // paint.
  if (!instrument.events().empty()) {
    auto* heading = new QLabel(HostText("Events", "事件"), body_);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    body->addWidget(heading);
    for (const SimEvent& event : instrument.events()) {
      auto* button = new QPushButton(HostText(event.english, event.chinese), body_);
      button->setAccessibleName(button->text());
      connect(button, &QPushButton::clicked, this, [happen = event.happen] { happen(); });
      body->addWidget(button);
      event_buttons_.push_back(button);
    }
  }

  auto* rows = new QWidget;
  auto* row_column = new QVBoxLayout(rows);
  row_column->setContentsMargins(0, 0, 4, 0);
  for (const SimInput& input : instrument.inputs()) {
    readings_.push_back(new CReadingControl(input, rows));
    row_column->addWidget(readings_.back());
  }
  row_column->addStretch(1);
  auto* scroll = new QScrollArea(body_);
  scroll->setWidget(rows);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  // Instruments with many readings scroll; a screen reader names the bar.
  scroll->verticalScrollBar()->setAccessibleName(HostText("Readings", "读数"));
  scroll->horizontalScrollBar()->setAccessibleName(HostText("Readings", "读数"));
  body->addWidget(scroll, 1);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(fold_, 0, Qt::AlignLeft);
  column->addWidget(body_, 1);

  refresh_.setInterval(kRefreshMs);
  connect(&refresh_, &QTimer::timeout, this, &CSimulationPanel::Refresh);
}

void CSimulationPanel::showEvent(QShowEvent* event) {
  Refresh();
  refresh_.start();
  QWidget::showEvent(event);
}

void CSimulationPanel::hideEvent(QHideEvent* event) {
  refresh_.stop();
  QWidget::hideEvent(event);
}

void CSimulationPanel::RefreshIfDue() {
  if (isVisible() && since_refresh_.isValid() && since_refresh_.elapsed() >= kRefreshMs - kRefreshEarlyMs) Refresh();
}

// The time controls are shared by every page: another page may have moved them.
void CSimulationPanel::Refresh() {
  since_refresh_.start();
  if (refresh_.isActive()) refresh_.start();
  const SimTime& time = ActiveSimTime();
  {
    const QSignalBlocker block(pause_);
    pause_->setChecked(time.Paused());
  }
  {
    const QSignalBlocker block(speed_);
    speed_->setCurrentIndex(speed_->findData(time.SpeedTenths()));
  }
  for (CReadingControl* reading : readings_) reading->Refresh();
}

void CSimulationPanel::Fold(bool folded) {
  body_->setVisible(!folded);
  fold_->setArrowType(folded ? Qt::RightArrow : Qt::DownArrow);
}

namespace {

int Right(const PageRect& rect) { return rect.Empty() ? 0 : rect.left + rect.width; }

// The right-most pixel the page paints: its bezel, its LCD and its group
// frames.
int RightOfPainting(const Instrument& instrument) {
  const PageLayout layout = instrument.page_layout();
  const DeviceProfile& profile = instrument.profile();
  int right = std::max({layout.lcd_origin.x + profile.lcd_width, Right(layout.bezel.window), Right(layout.bezel.frame),
                        Right(layout.bezel.bump_edge)});
  if (layout.bezel.image != 0) right = std::max(right, LoadHostArt(layout.bezel.image).width());
  if (layout.group_frames) {
    for (const QRect& frame : CDevicePage::GroupFrameRects()) right = std::max(right, frame.right() + 1);
  }
  return right;
}

}  // namespace

CSimulationPanel* AddSimulationPanel(const Instrument& instrument, QWidget* page) {
  auto* panel = new CSimulationPanel(instrument, page);
  panel->right_of_painting_ = RightOfPainting(instrument);
  page->installEventFilter(panel);
  // The page's own controls come and go (the supply's output choice shows
  // only on some variants): the panel follows them.
  for (QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control != panel) control->installEventFilter(panel);
  }
  panel->FitPage();
  return panel;
}

// The page gets its size as the window places it, after the panel is made.
bool CSimulationPanel::eventFilter(QObject* watched, QEvent* event) {
  const bool page_resized = watched == parentWidget() && event->type() == QEvent::Resize;
  const bool control_came_or_went =
      watched != parentWidget() && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent);
  if (page_resized || control_came_or_went) FitPage();
  return QWidget::eventFilter(watched, event);
}

// Right of everything the page paints or shows; hidden controls leave no gap.
void CSimulationPanel::FitPage() {
  const QWidget* page = parentWidget();
  int right = right_of_painting_;
  for (const QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child != this && child->isVisibleTo(page)) right = std::max(right, child->geometry().right() + 1);
  }
  const int left = right + kMargin;
  setGeometry(left, kMargin, std::max(0, page->width() - left - kMargin), std::max(0, page->height() - 2 * kMargin));
}
