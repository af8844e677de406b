#pragma once

#include <QString>
#include <QWidget>

// The gradient caption over the page area: the page title at its left and
// the box link's status at its right. A right click asks for the window menu.
class CSAPrefsStatic : public QWidget {
  Q_OBJECT

 public:
  explicit CSAPrefsStatic(QWidget* parent);

  void SetTitle(const QString& title);
  void SetStatus(const QString& status);
  QString title() const { return title_; }
  QString status() const { return status_; }

  static const QColor kLeftColor;
  static const QColor kRightColor;

 signals:
  void WindowMenuRequested(const QPoint& global_pos);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QString title_;
  QString status_;
};
