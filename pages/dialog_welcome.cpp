/*
 * Builds the home page as one column: instrument cards, the box's status and help texts. The cards
 * start without pictures; StartCardPictures draws these on a worker thread, which then queues a
 * call back to the UI thread. FinishCardPictures joins the worker before it reads the pictures,
 * and may also be called earlier to wait for them.
 */
#include "pages/dialog_welcome.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "devices/registry.h"
#include "pages/app_language.h"
#include "pages/instrument_card.h"
#include "pages/page_colors.h"

namespace {

constexpr int kCardsPerRow = 3;

QLabel* Heading(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.2);
  label->setFont(font);
  return label;
}

QLabel* Paragraph(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  return label;
}

QString KeyboardKeys() {
  return HostText(
      "Ctrl+1 to Ctrl+7: the pages, top to bottom.   F1 to F6: the shown instrument's function keys, held for a "
      "long press.   Tab and Shift+Tab: from control to control.   Space or Enter: presses the key or button that "
      "has the focus.   Alt+Space: the window menu.",
      "Ctrl+1 至 Ctrl+7：自上而下切换页面。   F1 至 F6：当前仪器的功能键，按住为长按。   Tab 与 Shift+Tab："
      "在控件间移动。   空格或回车：按下有焦点的按键或按钮。   Alt+空格：窗口菜单。");
}

}  // namespace

CDialogWelcome::CDialogWelcome(QWidget* parent) : CSAPrefsSubDlg(130, WhitePageColor(), parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 8, 16, 8);
  column->addWidget(Heading(HostText("Instruments", "仪器"), this));
  auto* cards = new QGridLayout;
  int index = 0;
  for (const Instrument* instrument : Instruments()) {
    auto* card = new CInstrumentCard(*instrument, this);
    cards_.push_back(card);
    // Page 0 is the home page, so cards count from 1: index 4 opens page 5 and sits in row 1,
    // column 1. The lambda copies this value because index moves on.
    const int page_index = index + 1;
    connect(card, &QToolButton::clicked, this, [this, page_index] { emit OpenPageRequested(page_index); });
    cards->addWidget(card, index / kCardsPerRow, index % kCardsPerRow);
    ++index;
  }
  column->addLayout(cards);
  column->addWidget(Heading(HostText("Box", "设备"), this));
  // Stays empty until SetBoxStatus fills it.
  box_status_ = Paragraph(QString(), this);
  column->addWidget(box_status_);
  column->addWidget(
      Paragraph(HostText("The update button below the navigation column sends a box that is online to its boot loader; "
                         "pressed again while the box shows \"Boot Mode\", it writes the box's firmware and the box "
                         "comes back online.",
                         "导航栏下方的更新按钮让在线的设备进入引导模式；设备显示“引导模式”时再按一次，即写入设备固件，"
                         "之后设备重新上线。"),
                this));
  column->addWidget(Heading(HostText("Keyboard", "键盘"), this));
  column->addWidget(Paragraph(KeyboardKeys(), this));
  column->addStretch(1);
}

void CDialogWelcome::SetBoxStatus(const QString& status) {
  box_status_->setText(HostText("Status: ", "状态：") + status);
}

CDialogWelcome::~CDialogWelcome() {
  // Destroying a thread that is still joinable ends the program, and the worker writes to
  // pictures_, so it must finish before the members go.
  if (drawing_.joinable()) drawing_.join();
}

void CDialogWelcome::StartCardPictures(std::function<void()> done) {
  // The order of the tests matters: while the worker may be writing pictures_, joinable() is true
  // and the vector isn't read. A refused call drops its `done`.
  if (drawing_.joinable() || !pictures_.empty()) return;
  std::vector<const Instrument*> instruments;
  // Collected here so that the worker never touches the card widgets. Pictures are drawn in the
  // same order as the cards, which lets FinishCardPictures pair them by index.
  for (const CInstrumentCard* card : cards_) instruments.push_back(&card->instrument());
  drawing_ = std::thread([this, instruments, done = std::move(done)] {
    for (const Instrument* instrument : instruments) pictures_.push_back(MainScreenPicture(*instrument));
    // Dropped if the page is gone by then; its destructor joins us.
    QMetaObject::invokeMethod(
        this,
        [this, done] {
          FinishCardPictures();
          done();
        },
        Qt::QueuedConnection);
  });
}

// The join is what hands the pictures over: Qt's event queue is no
// synchronisation the thread sanitizer can see.
void CDialogWelcome::FinishCardPictures() {
  // Whichever caller comes second returns here. If the pictures were fetched early, the queued
  // call still runs `done`.
  if (!drawing_.joinable()) return;
  drawing_.join();
  for (std::size_t i = 0; i < cards_.size() && i < pictures_.size(); ++i) cards_[i]->SetPicture(pictures_[i]);
}
