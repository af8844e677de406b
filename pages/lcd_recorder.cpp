#include "pages/lcd_recorder.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <algorithm>
#include <chrono>

#include "pages/app_language.h"
#include "pages/lcd_recording.h"

namespace {

std::int64_t SteadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

CLcdRecorder::CLcdRecorder(QWidget* page) : QObject(page), page_(page), clock_(SteadyMs) {
  longest_.setSingleShot(true);
  longest_.setTimerType(Qt::PreciseTimer);
  connect(&longest_, &QTimer::timeout, this, [this] { Finish(longest_ms_); });
}

CLcdRecorder::~CLcdRecorder() = default;

void CLcdRecorder::Start(const QString& path, int scale, const QImage& shown, const QImage& backdrop) {
  Stop();
  path_ = path;
  // Found out now rather than when minutes of recording would be lost.
  const QFileInfo folder(QFileInfo(path).absolutePath());
  if (!folder.isDir() || !folder.isWritable()) {
    SayCannotSave(HostText("the folder cannot be written to", "该文件夹不可写入"));
    return;
  }
  started_ms_ = clock_();
  recording_ = std::make_unique<LcdRecording>(shown, backdrop, scale);
  longest_.start(static_cast<int>(std::min<std::int64_t>(longest_ms_, INT32_MAX)));
  emit RecordingChanged(true);
}

void CLcdRecorder::FrameShown(const QImage& shown, const RowSpans& changed) {
  if (!recording_) return;
  // A frame past the longest recording is left to the timer that ends it,
  // due at the same moment: the page is painting now.
  const std::int64_t at = Elapsed();
  if (at < longest_ms_) recording_->Add(shown, changed, at);
}

void CLcdRecorder::Stop() {
  if (recording_) Finish(std::min(Elapsed(), longest_ms_));
}

void CLcdRecorder::Finish(std::int64_t end_ms) {
  if (!recording_) return;
  longest_.stop();
  // Let go before anything can run the event loop, so that frames painted
  // meanwhile are not added to a finished recording.
  const std::unique_ptr<LcdRecording> recording = std::move(recording_);
  emit RecordingChanged(false);
  const std::vector<std::uint8_t> bytes = recording->Finish(end_ms);
  QSaveFile file(path_);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) !=
          static_cast<qint64>(bytes.size()) ||
      !file.commit()) {
    SayCannotSave(file.errorString());
  }
}

void CLcdRecorder::SayCannotSave(const QString& why) {
  QMessageBox::warning(page_, QStringLiteral("Korvantis"),
                       HostText("Can't save the LCD recording to %1: %2.", "无法把 LCD 录像保存到 %1：%2。")
                           .arg(QDir::toNativeSeparators(path_), why));
}
