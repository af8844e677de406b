#pragma once

#include <QColor>
#include <QHash>
#include <QWidget>
#include <span>

// A page of the main window: a child that remembers its template number,
// paints its own background, passes presses on free space on to the main
// window (to move it) and keeps Enter and Escape from ending anything.
// Device pages start their task when shown and stop it when hidden.
class CSAPrefsSubDlg : public QWidget {
  Q_OBJECT

 public:
  CSAPrefsSubDlg(int template_number, QColor background, QWidget* parent);

  int template_number() const { return template_number_; }
  QColor background() const { return background_; }

  // Placed onto `page_rect` of the parent and shown; device pages start
  // their task.
  void ShowInFrame(const QRect& page_rect);
  // Hidden; a device page returns only after its task has ended.
  void HideFromFrame();

  // The template control with that number, or null.
  QWidget* Control(int control_id) const { return controls_.value(control_id, nullptr); }
  void SetControlsVisible(std::span<const int> control_ids, bool visible);

  // The keyboard's F1 to F6 press the page's function keys, where it has them.
  virtual void PressFunctionKey(int number);
  // An F key held down and let go, as a mouse button pressed on the page's
  // key and released over it: hold codes while it is down, then the click.
  virtual void FunctionKeyDown(int number);
  virtual void FunctionKeyUp(int number);

 protected:
  void RegisterControl(int control_id, QWidget* control);
  virtual void OnShown() {}
  virtual void OnHidden() {}

  void paintEvent(QPaintEvent* event) override;
  // Called by every paint that shows the page as it is to be seen (a device
  // page: with its LCD); the first one after the page is shown ends a page
  // switch in the timing trace.
  void PaintedWhole();
  // Whether a paint of the page now shows it whole.
  virtual bool PaintsWhole() const { return true; }
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int template_number_;
  QColor background_;
  QHash<int, QWidget*> controls_;
  bool switch_traced_ = true;  // the show since the last one is marked
};
