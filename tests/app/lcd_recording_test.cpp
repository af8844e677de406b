#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "devices/corvane/corvane_profile.h"
#include "pages/app_language.h"
#include "pages/dialog_corvane.h"
#include "pages/instrument_page.h"
#include "pages/lcd_picture.h"
#include "pages/lcd_recorder.h"
#include "qt_app.h"
#include "runtime/lcd_target.h"
#include "runtime/rgb565.h"
#include "runtime/sim_ticker.h"
#include "runtime/task_flags.h"
#include "support/apng_reader.h"
#include "support/temp_dir.h"

namespace {

// A screen that paints band after band down its LCD, one frame each, the
// left edge never drawn; it holds its first band until the test lets it go.
constexpr int kBandsWidth = 320;
constexpr int kBandsHeight = 240;
constexpr int kBandHeight = 8;
constexpr int kBands = kBandsHeight / kBandHeight;
constexpr int kUndrawnEdge = 20;
std::atomic<bool> bands_go{false};

std::uint16_t BandColour(int band) {
  return static_cast<std::uint16_t>(((band + 1) << 11) | ((band * 2) << 5) | (31 - band));
}

void PaintBands(RoutineCursor&) {
  const int width = LcdTarget.lcd_width;
  const int height = LcdTarget.lcd_height;
  for (int band = 0; band * kBandHeight < height && !TaskShouldLeave(); ++band) {
    LcdFillRect(kUndrawnEdge, static_cast<std::uint16_t>(band * kBandHeight),
                static_cast<std::uint16_t>(width - kUndrawnEdge), kBandHeight, BandColour(band));
    LcdPresent();
    while (band == 0 && !bands_go.load() && !TaskShouldLeave())
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  while (!TaskShouldLeave()) LcdPresent();
}

std::int64_t SteadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

RgbImage ToRgb(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  RgbImage out(rgb.width(), rgb.height(), 0);
  for (int y = 0; y < rgb.height(); ++y) {
    for (int x = 0; x < rgb.width(); ++x) out.Set(x, y, rgb.pixel(x, y) & 0xFFFFFFu);
  }
  return out;
}

bool operator==(const RgbImage& a, const RgbImage& b) {
  return a.width == b.width && a.height == b.height && a.rgb == b.rgb;
}

// The screen after `bands` bands, `scale` times larger, `edge` where it
// never drew.
RgbImage BandsPicture(int bands, int scale, QRgb edge) {
  RgbImage picture(kBandsWidth * scale, kBandsHeight * scale, 0);
  const std::size_t stride = static_cast<std::size_t>(picture.width) * 3;
  RgbImage row(picture.width, 1, 0);
  for (int y = 0; y < picture.height; ++y) {
    const int band = y / scale / kBandHeight;
    if (y % (kBandHeight * scale) == 0) {
      for (int x = 0; x < picture.width; ++x) {
        const bool painted = x / scale >= kUndrawnEdge && band < bands;
        row.Set(x, 0, painted ? Rgb565ToSurface(BandColour(band)) : (edge & 0xFFFFFFu));
      }
    }
    std::copy(row.rgb.begin(), row.rgb.end(), picture.rgb.begin() + static_cast<std::ptrdiff_t>(y * stride));
  }
  return picture;
}

// How many bands a picture of the screen shows, by its right edge.
int BandsShown(const RgbImage& picture, int scale, QRgb edge) {
  int bands = 0;
  for (int y = 0; y < picture.height; y += kBandHeight * scale) {
    const std::uint8_t* p = &picture.rgb[(static_cast<std::size_t>(y) * picture.width + picture.width - 1) * 3];
    if (((p[0] << 16) | (p[1] << 8) | p[2]) != static_cast<int>(edge & 0xFFFFFFu)) ++bands;
  }
  return bands;
}

ApngPlayback ReadRecording(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ApngPlayback none;
    none.error = "no file";
    return none;
  }
  const QByteArray bytes = file.readAll();
  return ReadApng(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

std::vector<int> Delays(const ApngPlayback& playback) {
  std::vector<int> delays;
  for (const ApngShownFrame& frame : playback.frames) delays.push_back(frame.delay_ms);
  return delays;
}

int TotalMs(const ApngPlayback& playback) {
  int total = 0;
  for (const ApngShownFrame& frame : playback.frames) total += frame.delay_ms;
  return total;
}

// Answers the next modal dialog of that kind once it is up.
template <typename Dialog, typename Answer>
void AnswerWhenShown(QObject* context, Answer answer) {
  auto* timer = new QTimer(context);
  QObject::connect(timer, &QTimer::timeout, context, [timer, answer] {
    if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      answer(dialog);
    }
  });
  timer->start(5);
}

// A recorded page: the clock the recorder reads is the real one, and the
// test keeps every reading of it (the start, each frame the page showed,
// the stop).
class LcdRecordingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApp();
    QStandardPaths::setTestModeEnabled(true);
    bands_go.store(false);
  }
  void TearDown() override {
    page_.reset();
    QStandardPaths::setTestModeEnabled(false);
  }

  void Show(CDevicePage* page) {
    page_.reset(page);
    page_->lcd_recorder()->SetClock([this] { return clock_log_.emplace_back(SteadyMs()); });
    page_->ShowInFrame(QRect(0, 0, 938, 576));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page_.get()));
    ASSERT_EVENTUALLY(!page_->LcdPicture().isNull());
  }
  void ShowBands() {
    page_.reset();  // its task reads the profile until it has ended
    bands_go.store(false);
    profile_ = DeviceProfile{
        .name = "bands", .lcd_width = kBandsWidth, .lcd_height = kBandsHeight, .run_next_routine = PaintBands};
    ASSERT_NO_FATAL_FAILURE(Show(new CDialogCorvane(nullptr, profile_)));
  }

  QAction* MenuEntry(const char* text) {
    for (QAction* action : page_->lcd_menu()->actions()) {
      if (action->text() == text) return action;
    }
    ADD_FAILURE() << text;
    return nullptr;
  }
  // The entries the LCD's menu offers as it opens.
  std::vector<QString> OfferedEntries() {
    QMenu* menu = page_->lcd_menu();
    menu->popup(page_->mapToGlobal(page_->lcd_rect().center()));
    std::vector<QString> offered;
    for (QAction* action : menu->actions()) {
      if (action->isVisible() && action->isEnabled() && !action->isSeparator()) offered.push_back(action->text());
    }
    menu->hide();
    return offered;
  }

  // "Record LCD..." from the LCD's menu, answering its file dialog.
  void RecordFromMenu(const QString& path, int scale) {
    bool answered = false;
    AnswerWhenShown<QFileDialog>(page_.get(), [&](QFileDialog* dialog) {
      dialog->selectNameFilter(scale == 2 ? "Animated PNG, double size (*.png)" : "Animated PNG, actual size (*.png)");
      dialog->selectFile(path);
      answered = true;
      static_cast<QDialog*>(dialog)->accept();  // the file dialog's own, as its Save button
    });
    MenuEntry("Record LCD...")->trigger();
    ASSERT_TRUE(answered) << "no file dialog";
    ASSERT_FALSE(clock_log_.empty());
    clock_log_.erase(clock_log_.begin(), clock_log_.end() - 1);  // from the start on
  }

  // The delays a viewer shows: from each frame the page showed to the next,
  // the last until the stop; frames shown in the same millisecond are one.
  std::vector<int> DelaysOfTheShownFrames() const {
    std::vector<std::int64_t> shown(clock_log_.begin(), clock_log_.end() - 1);
    std::vector<int> delays;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const std::int64_t until = i + 1 < shown.size() ? shown[i + 1] : std::max(clock_log_.back(), shown[i] + 1);
      if (until > shown[i]) delays.push_back(static_cast<int>(until - shown[i]));
    }
    return delays;
  }

  DeviceProfile profile_;
  std::unique_ptr<CDevicePage> page_;
  std::vector<std::int64_t> clock_log_;
  ScopedTempDir folder_;
};

// Every frame of the file is the LCD as the page showed it, band after
// band, at both sizes, for as long as the page showed it.
TEST_F(LcdRecordingTest, RecordsEveryShownFrameWithItsTime) {
  for (int scale : {1, 2}) {
    ASSERT_NO_FATAL_FAILURE(ShowBands());
    const QString path = QDir(folder_.path().c_str()).filePath(QStringLiteral("bands %1.png").arg(scale));
    ASSERT_NO_FATAL_FAILURE(RecordFromMenu(path, scale));
    ASSERT_TRUE(page_->lcd_recorder()->Recording());
    // The next band comes a millisecond after the start at least, or it
    // would replace the first frame.
    ASSERT_TRUE(QTest::qWaitFor([this] { return SteadyMs() > clock_log_.front(); }));
    bands_go.store(true);
    const QRgb edge = page_->LcdPicture().pixel(0, 0);
    const QRgb last_band = 0xFF000000u | Rgb565ToSurface(BandColour(kBands - 1));
    ASSERT_EVENTUALLY(page_->LcdPicture().pixel(kBandsWidth - 1, kBandsHeight - 1) == last_band);
    const QImage last_shown = page_->LcdPicture();
    MenuEntry("Stop recording")->trigger();
    EXPECT_FALSE(page_->lcd_recorder()->Recording());
    EXPECT_TRUE(ToRgb(last_shown) == BandsPicture(kBands, 1, edge));

    const ApngPlayback playback = ReadRecording(path);
    ASSERT_EQ(playback.error, "") << "scale " << scale;
    EXPECT_EQ(playback.plays, 0);
    ASSERT_GE(playback.frames.size(), 2u);
    int bands_before = 0;
    for (const ApngShownFrame& frame : playback.frames) {
      const int bands = BandsShown(frame.picture, scale, edge);
      EXPECT_GT(bands, bands_before) << "scale " << scale;
      ASSERT_TRUE(frame.picture == BandsPicture(bands, scale, edge)) << "scale " << scale << ": " << bands << " bands";
      bands_before = bands;
    }
    EXPECT_EQ(BandsShown(playback.frames.front().picture, scale, edge), 1) << "scale " << scale;
    EXPECT_TRUE(playback.frames.back().picture == ToRgb(ScaledLcdPicture(last_shown, scale))) << "scale " << scale;
    EXPECT_EQ(Delays(playback), DelaysOfTheShownFrames()) << "scale " << scale;
  }
}

// The bench monitor moves its port markers 50 times a second: two
// seconds of it, recorded as a user would from the LCD's menu.
TEST_F(LcdRecordingTest, TwoSecondsOfTheBenchMonitorPlayAsShown) {
  SimTicker ticker;
  ASSERT_NO_FATAL_FAILURE(Show(MakeInstrumentPage(corvane::kInstrument, CorvaneProfile(), nullptr)));
  EXPECT_EQ(OfferedEntries(),
            (std::vector<QString>{"Save LCD picture...", "Copy LCD picture", "Record LCD...", "Play scenario..."}));
  const QString path = QDir(folder_.path().c_str()).filePath("monitor.png");
  ASSERT_NO_FATAL_FAILURE(RecordFromMenu(path, 2));
  EXPECT_EQ(OfferedEntries(),
            (std::vector<QString>{"Save LCD picture...", "Copy LCD picture", "Stop recording", "Play scenario..."}));
  EXPECT_TRUE(QTest::qWaitFor([this] { return clock_log_.back() - clock_log_.front() >= 2000; }, 5000));
  const QImage last_shown = page_->LcdPicture();
  MenuEntry("Stop recording")->trigger();
  ticker.Stop();
  EXPECT_EQ(OfferedEntries(),
            (std::vector<QString>{"Save LCD picture...", "Copy LCD picture", "Record LCD...", "Play scenario..."}));

  const ApngPlayback playback = ReadRecording(path);
  ASSERT_EQ(playback.error, "");
  ASSERT_FALSE(playback.frames.empty());
  EXPECT_TRUE(playback.frames.back().picture == ToRgb(ScaledLcdPicture(last_shown, 2)));
  EXPECT_EQ(playback.frames.front().picture.width, 640);
  EXPECT_EQ(Delays(playback), DelaysOfTheShownFrames());
  EXPECT_NEAR(TotalMs(playback), static_cast<int>(clock_log_.back() - clock_log_.front()), 1);
  // How many frames there are is the machine's business: a busy one shows
  // fewer. The markers move with every tick, so two seconds show several.
  EXPECT_GE(playback.frames.size(), 2u);
  std::printf("%zu frames in %d ms\n", playback.frames.size(), TotalMs(playback));
}

TEST_F(LcdRecordingTest, StopsAndWritesAtItsLongestAndWhenThePageIsLeft) {
  ASSERT_NO_FATAL_FAILURE(ShowBands());
  // The screen stands still: no frame tells the time, the limit does.
  const QString longest = QDir(folder_.path().c_str()).filePath("longest.png");
  page_->lcd_recorder()->SetLongestMs(300);
  ASSERT_NO_FATAL_FAILURE(RecordFromMenu(longest, 1));
  ASSERT_EVENTUALLY(!page_->lcd_recorder()->Recording());
  const ApngPlayback cut = ReadRecording(longest);
  ASSERT_EQ(cut.error, "");
  EXPECT_EQ(TotalMs(cut), 300);
  EXPECT_TRUE(MenuEntry("Record LCD...")->isVisible());

  const QString left = QDir(folder_.path().c_str()).filePath("left.png");
  page_->lcd_recorder()->SetLongestMs(CLcdRecorder::kLongestMs);
  ASSERT_NO_FATAL_FAILURE(RecordFromMenu(left, 1));
  bands_go.store(true);
  page_->HideFromFrame();
  EXPECT_FALSE(page_->lcd_recorder()->Recording());
  EXPECT_EQ(ReadRecording(left).error, "");
}

TEST_F(LcdRecordingTest, AFileThatCannotBeWrittenIsSaid) {
  ASSERT_NO_FATAL_FAILURE(ShowBands());
  CLcdRecorder* recorder = page_->lcd_recorder();
  const QImage shown = page_->LcdPicture();
  QString said;
  auto answer_box = [&said](QMessageBox* box) {
    said = box->text();
    box->accept();
  };
  // A folder that is not there: said at once, before anything is recorded.
  const QString nowhere = QDir(folder_.path().c_str()).filePath("gone/nowhere.png");
  AnswerWhenShown<QMessageBox>(page_.get(), answer_box);
  recorder->Start(nowhere, 1, shown, shown);
  EXPECT_FALSE(recorder->Recording());
  EXPECT_TRUE(said.startsWith("Can't save the LCD recording to " + QDir::toNativeSeparators(nowhere)))
      << said.toStdString();

  // A folder gone while recording: said as it stops.
  const QDir gone(QDir(folder_.path().c_str()).filePath("gone"));
  ASSERT_TRUE(gone.mkpath("."));
  said.clear();
  recorder->Start(gone.filePath("later.png"), 1, shown, shown);
  ASSERT_TRUE(recorder->Recording());
  ASSERT_TRUE(QDir(gone).removeRecursively());
  AnswerWhenShown<QMessageBox>(page_.get(), answer_box);
  MenuEntry("Stop recording")->trigger();
  EXPECT_TRUE(said.startsWith("Can't save the LCD recording to ")) << said.toStdString();
  EXPECT_FALSE(recorder->Recording());
}

}  // namespace
