#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/row_spans.h"

class LcdRecording;
class QWidget;

// Records a page's LCD: started with where to save it, given every frame
// the page takes as the page shows it, and written when stopped. It stops
// by itself when it has lasted its longest.
class CLcdRecorder : public QObject {
  Q_OBJECT

 public:
  // Milliseconds on a clock that never goes back.
  using Clock = std::function<std::int64_t()>;
  static constexpr std::int64_t kLongestMs = 10 * 60 * 1000;

  // Message boxes about the file open over `page`.
  explicit CLcdRecorder(QWidget* page);
  ~CLcdRecorder() override;

  void SetClock(Clock clock) { clock_ = std::move(clock); }
  void SetLongestMs(std::int64_t ms) { longest_ms_ = ms; }

  bool Recording() const { return recording_ != nullptr; }
  const QString& path() const { return path_; }

  // Starts recording into `path`, `scale` times larger, from `shown`, the
  // frame on the page, with `backdrop` beneath its clear pixels. Says so in
  // a message box, and records nothing, when the folder cannot be written.
  void Start(const QString& path, int scale, const QImage& shown, const QImage& backdrop);
  // The page has taken a frame and shows it from now on: rows `changed` of
  // `shown` are new. Costs nothing while not recording.
  void FrameShown(const QImage& shown, const RowSpans& changed);
  // Ends the recording, if any, and writes the file; a message box says so
  // when it cannot be written.
  void Stop();

 signals:
  void RecordingChanged(bool recording);

 private:
  std::int64_t Elapsed() const { return clock_() - started_ms_; }
  void Finish(std::int64_t end_ms);
  void SayCannotSave(const QString& why);

  QWidget* page_;
  Clock clock_;
  std::int64_t longest_ms_ = kLongestMs;
  std::int64_t started_ms_ = 0;
  QString path_;
  std::unique_ptr<LcdRecording> recording_;
  // Ends a recording of a screen that stands still too, which gives no
  // frame to notice the time by.
  QTimer longest_;
};
