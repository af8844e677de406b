#pragma once

#include <QAbstractButton>
#include <QColor>

// A navigation button: icon and text over the painted column, no background
// of its own, the text coloured by whether the pointer is over it or it has
// the focus, and a selected mark.
class CNavButton : public QAbstractButton {
  Q_OBJECT

 public:
  CNavButton(int control_id, QWidget* parent);

  int control_id() const { return control_id_; }

  void SetSelected(bool selected);
  bool selected() const { return selected_; }
  // The background a selected button shows; transparent for the one page
  // button that shows no highlight.
  void SetSelectedColor(QColor color) { selected_color_ = color; }
  QColor TextColor() const;

  static const QColor kTextOut;
  static const QColor kTextOver;
  static const QColor kTextFocus;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  int control_id_;
  bool selected_ = false;
  bool over_ = false;
  QColor selected_color_ = Qt::white;
};
