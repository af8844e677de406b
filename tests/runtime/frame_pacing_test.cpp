#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <vector>

#include "runtime/frame_handoff.h"
#include "runtime/lcd_target.h"
#include "runtime/task_flags.h"
#include "runtime/task_wake.h"
#include "runtime/virtual_lcd.h"

namespace {

class FramePacing : public ::testing::Test {
 protected:
  void SetUp() override {
    Task.task_running.store(1);
    LcdAttach(&lcd_);
  }
  void TearDown() override {
    LcdAttach(nullptr);
    Task.task_running.store(0);
  }
  // Every frame handed over is the surface as presented, although only the
  // rows that changed are copied.
  bool TakeOne() {
    return handoff_.Take([this](const FrameHandoff::Frame& frame) {
      ASSERT_EQ(frame.width * frame.height, lcd_.width() * lcd_.height());
      EXPECT_TRUE(std::equal(frame.pixels, frame.pixels + frame.width * frame.height, lcd_.pixels()));
    });
  }

  std::atomic<int> notified_{0};
  FrameHandoff handoff_{[this](const RowSpans& changed) {
    notified_.fetch_add(1);
    changed_ = changed;
  }};
  RowSpans changed_;
  VirtualLcd lcd_{4, 40};
};

TEST_F(FramePacing, AFrameThePageHasIsNotHandedAgain) {
  LcdFillRect(0, 0, 4, 2, 0xF800);
  handoff_.Present(lcd_);
  ASSERT_TRUE(TakeOne());
  handoff_.Present(lcd_);
  EXPECT_EQ(notified_.load(), 1) << "nothing new";
  LcdDrawPoint(3, 1, 0x001F);
  handoff_.Present(lcd_);
  EXPECT_EQ(notified_.load(), 2) << "one pixel changed";
}

TEST_F(FramePacing, RedrawingTheSamePixelsIsNothingNew) {
  LcdFillRect(0, 3, 4, 2, 0xF800);
  handoff_.Present(lcd_);
  ASSERT_TRUE(TakeOne());
  LcdFillRect(0, 3, 4, 2, 0xF800);
  handoff_.Present(lcd_);
  EXPECT_EQ(notified_.load(), 1);
}

// The page still holds the last frame: the present hands nothing and does
// not wait, the rows stay, and the page's take wakes the task to present them.
TEST_F(FramePacing, RowsDrawnWhileThePageHoldsTheLastFrameFollowWhenItTakesIt) {
  handoff_.Present(lcd_);
  LcdDrawPoint(1, 10, 0x07E0);
  handoff_.Present(lcd_);
  ASSERT_EQ(notified_.load(), 1) << "the slot is taken";
  const std::uint32_t seen = TaskWakeCount();
  ASSERT_TRUE(handoff_.Take([](const FrameHandoff::Frame&) {}));  // the first frame, at last
  EXPECT_NE(TaskWakeCount(), seen) << "a task holding rows is woken";
  handoff_.Present(lcd_);  // nothing written since
  ASSERT_EQ(notified_.load(), 2);
  EXPECT_EQ(changed_, (RowSpans{{10, 11, 1, 2}}));
  SurfacePixel shown = 0;
  ASSERT_TRUE(handoff_.Take([&](const FrameHandoff::Frame& frame) { shown = frame.pixels[10 * frame.width + 1]; }));
  EXPECT_EQ(shown, Rgb565ToSurface(0x07E0));
}

TEST_F(FramePacing, ATakeWakesTheTaskOnlyWhenItHoldsRows) {
  handoff_.Present(lcd_);
  handoff_.Present(lcd_);  // nothing new while the slot is taken
  const std::uint32_t seen = TaskWakeCount();
  ASSERT_TRUE(TakeOne());
  EXPECT_EQ(TaskWakeCount(), seen);
}

TEST_F(FramePacing, APageThatLostItsFrameGetsTheNextOneAnyway) {
  handoff_.Present(lcd_);
  ASSERT_TRUE(TakeOne());
  EXPECT_FALSE(TakeOne()) << "a repaint with no frame waiting";
  handoff_.Present(lcd_);
  EXPECT_EQ(notified_.load(), 1) << "a page that keeps its frame needs nothing new";
  handoff_.AskForWholeFrame();
  handoff_.Present(lcd_);
  EXPECT_EQ(notified_.load(), 2);
  EXPECT_TRUE(TakeOne());
}

TEST_F(FramePacing, EachFrameNamesTheRowsAndColumnsThatChanged) {
  using Rows = RowSpans;
  handoff_.Present(lcd_);
  EXPECT_EQ(changed_, (Rows{{0, 40}})) << "a first frame is new everywhere";
  ASSERT_TRUE(TakeOne());

  struct Point {
    int x;
    int y;
  };
  struct Case {
    const char* what;
    std::vector<Point> points;
    Rows want;
  };
  const Case cases[] = {
      {"one pixel", {{2, 5}}, {{5, 6, 2, 3}}},
      {"close rows join, with the columns of both", {{2, 5}, {0, 7}}, {{5, 8, 0, 3}}},
      {"both ends of a row", {{0, 9}, {3, 9}}, {{9, 10, 0, 4}}},
      {"far apart", {{1, 1}, {2, 30}, {3, 39}}, {{1, 2, 1, 2}, {30, 31, 2, 3}, {39, 40, 3, 4}}},
  };
  std::uint16_t color = 0x0001;
  for (const Case& c : cases) {
    for (const Point& p : c.points) {
      LcdDrawPoint(static_cast<std::uint16_t>(p.x), static_cast<std::uint16_t>(p.y), color);
    }
    ++color;
    handoff_.Present(lcd_);
    EXPECT_EQ(changed_, c.want) << c.what;
    ASSERT_TRUE(TakeOne());
  }

  // A row written again in part, the same in its other part: only the part
  // that differs counts.
  LcdFillRect(0, 20, 4, 1, 0x1234);
  handoff_.Present(lcd_);
  ASSERT_TRUE(TakeOne());
  LcdFillRect(0, 20, 4, 1, 0x1234);
  LcdDrawPoint(1, 20, 0x4321);
  handoff_.Present(lcd_);
  EXPECT_EQ(changed_, (Rows{{20, 21, 1, 2}}));
  ASSERT_TRUE(TakeOne());

  handoff_.AskForWholeFrame();
  handoff_.Present(lcd_);
  EXPECT_EQ(changed_, (Rows{{0, 40}})) << "the page asked for the whole frame again";
}

// Rows wider than the blocks the search compares at a time: the columns
// found are exact wherever in a block the first and last changes lie.
TEST(ChangedColumns, AreExactAcrossTheComparedBlocks) {
  constexpr int kWidth = 50;
  struct Case {
    std::vector<int> xs;
    int left;
    int right;
  };
  const Case cases[] = {
      {{0}, 0, 1},      {{49}, 49, 50},         {{15, 16}, 15, 17}, {{17, 33}, 17, 34},
      {{0, 49}, 0, 50}, {{31, 32, 47}, 31, 48}, {{20}, 20, 21},
  };
  VirtualLcd lcd(kWidth, 4);
  RowSpans changed;
  FrameHandoff handoff([&](const RowSpans& rows) { changed = rows; });
  Task.task_running.store(1);
  LcdAttach(&lcd);
  handoff.Present(lcd);
  ASSERT_TRUE(handoff.Take([](const FrameHandoff::Frame&) {}));
  std::uint16_t color = 0x0001;
  for (const Case& c : cases) {
    for (int x : c.xs) LcdDrawPoint(static_cast<std::uint16_t>(x), 2, color);
    ++color;
    handoff.Present(lcd);
    EXPECT_EQ(changed, (RowSpans{{2, 3, c.left, c.right}})) << "first change at " << c.xs.front();
    ASSERT_TRUE(handoff.Take([](const FrameHandoff::Frame&) {}));
  }
  LcdAttach(nullptr);
  Task.task_running.store(0);
}

}  // namespace
