#pragma once

#include <QImage>
#include <QTimer>
#include <array>
#include <functional>
#include <vector>

#include "devices/common/page_layout.h"
#include "pages/sa_prefs_sub_dlg.h"
#include "pages/shown_frame.h"
#include "pages/ui_call_queue.h"
#include "runtime/device_task.h"
#include "runtime/frame_handoff.h"
#include "runtime/virtual_lcd.h"

class CLcdRecorder;
class CScenarioPlayer;
class CTraButton;
class QMenu;

// An instrument page: its LCD painted 1:1 from the task's frames with the
// key colour left transparent, image buttons that post key codes on click
// and every 500 ms while held, and a device task that runs while the page
// is shown.
class CDevicePage : public CSAPrefsSubDlg {
  Q_OBJECT

 public:
  CDevicePage(PageLayout layout, const DeviceProfile& profile, QWidget* parent);
  ~CDevicePage() override;

  VirtualLcd& lcd() { return lcd_; }
  const DeviceProfile& profile() const { return profile_; }
  QPoint lcd_origin() const { return QPoint(layout_.lcd_origin.x, layout_.lcd_origin.y); }
  QRect lcd_rect() const { return QRect(lcd_origin(), QSize(lcd_.width(), lcd_.height())); }
  CTraButton* Key(int control_id) const;
  int held_control() const { return held_control_; }
  void PressFunctionKey(int number) override;
  void FunctionKeyDown(int number) override;
  void FunctionKeyUp(int number) override;

  // The LCD exactly as the page shows it, one pixel per LCD pixel; null
  // before the task's first frame.
  QImage LcdPicture();
  // The LCD's context menu: the picture and recording entries, then the
  // instrument's own.
  QMenu* lcd_menu() const { return lcd_menu_; }
  // Records the LCD as the page shows it, from the LCD's menu until it is
  // stopped there, the page is left or the recording has lasted its longest.
  CLcdRecorder* lcd_recorder() const { return recorder_; }
  // The two decorative group frames of the pages that carry them.
  static std::array<QRect, 2> GroupFrameRects();

  // The page whose task is running, if any. Read from any thread.
  static CDevicePage* RunningTaskPage();
  // True while the UI thread waits for a task to end: nothing asked of the
  // UI thread meanwhile can be served until the task has ended.
  static bool StoppingTask();
  // Ends the running task, if any, and waits for it; the page stays shown.
  static void StopRunningTask();

 signals:
  // A new frame of the task's came in, and its rows are to be repainted.
  void FrameArrived();

 protected:
  // A click of a key or knob part; posts its click code.
  virtual void OnKeyClicked(const PageKey& key);
  // Ends work of the page's own besides its task (bench commands) before the
  // page is hidden; message boxes it asks for meanwhile are given up.
  virtual void StopPageWork() {}
  void OnShown() override;
  void OnHidden() override;

  void paintEvent(QPaintEvent* event) override;
  bool PaintsWhole() const override { return !shown_frame_.isNull(); }
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // Adds an entry of the instrument's own to the LCD's context menu.
  void AddLcdMenuEntry(const char* english, const char* chinese, std::function<void()> run);
  void contextMenuEvent(QContextMenuEvent* event) override;

  // Further controls (radio buttons, bench buttons) join the press watch.
  void RegisterPlainControl(int control_id, QWidget* control);

 private:
  void CreateKeys();
  void CreateLcdMenu();
  void StartRecording();
  // What the page paints under the LCD, where the screen never drew.
  QImage LcdBackdrop();
  // Top right on the page, clear of the bezel.
  QRect RecordingMarkRect() const;
  void PaintRecordingMark(QPainter& painter);
  void PaintBezel(QPainter& painter);
  void PaintGroupFrames(QPainter& painter);
  void PaintLcdFrame(const QRegion& dirty);
  // The rows of the LCD a new frame changed.
  void RepaintRows(const RowSpans& rows);
  void OnLeftButtonDown(QObject* target);
  void OnLeftButtonUp();
  void OnHoldTick();
  void TurnKnob(int knob, int steps);
  // "Play scenario..." in the LCD's menu: a scenario file played on the
  // live page, its keys shown as they are pressed (device_page_scenario.cpp).
  void AddScenarioMenuEntry();
  void PlayScenario();
  void ShowKeyDown(std::uint8_t code, bool down);
  const PageKey* FindKey(int control_id) const;
  const PageKey* FindKnobPart(int knob, KnobPart part) const;
  CTraButton* FunctionKeyButton(int number) const;

  PageLayout layout_;
  QImage bezel_art_;
  const DeviceProfile& profile_;
  VirtualLcd lcd_;
  UiCallQueue repaints_;
  FrameHandoff handoff_;
  // The last frame the page took, painted on every repaint until the page is
  // left, so that a repaint between two frames never shows the bare bezel.
  ShownFrame shown_frame_;
  std::vector<CTraButton*> buttons_;
  QMenu* lcd_menu_ = nullptr;
  bool lcd_menu_has_own_entries_ = false;
  CLcdRecorder* recorder_ = nullptr;
  QTimer hold_timer_;
  int held_control_ = 0;
  bool hold_posted_ = false;  // the press under way has posted its hold code
  int wheel_remainder_ = 0;
  CScenarioPlayer* scenario_player_ = nullptr;
};
