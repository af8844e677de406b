#pragma once

#include <QAbstractButton>

#include "pages/tra_button_frames.h"

// A push button that is nothing but a picture with per-pixel transparency,
// so round keys and knob parts sit on the page without a rectangular frame.
// Reports clicks like any button; the page turns them into key codes.
class CTraButton : public QAbstractButton {
  Q_OBJECT

 public:
  CTraButton(int control_id, QWidget* parent);

  int control_id() const { return control_id_; }

  // Loads the PNG resource and cuts its state frames; a missing resource
  // leaves the button with its caption only.
  void LoadImages(int resource, int frame_width, int frame_height);
  // 0 removes the cursor.
  void SetCursorResource(int resource);

  bool hovered() const { return hovered_; }
  // A mark around the key while it has the keyboard focus.
  bool ShowsFocusMark() const;
  bool has_picture(int slot) const { return !art_.frames.at(static_cast<std::size_t>(slot)).isNull(); }
  QSize frame_size(int slot) const { return art_.frames.at(static_cast<std::size_t>(slot)).size(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void Hover();
  void PaintFocusMark(QPainter& painter) const;

  int control_id_;
  TraButtonArt art_;
  bool hovered_ = false;
  bool pressed_ = false;
};
