#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "runtime/frame_handoff.h"
#include "runtime/lcd_target.h"
#include "runtime/task_flags.h"
#include "runtime/virtual_lcd.h"

namespace {

using namespace std::chrono_literals;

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
  bool TakeOne() {
    return handoff_.Take([](const SurfacePixel*, int, int) {});
  }

  std::atomic<int> notified_{0};
  FrameHandoff handoff_{[this] { notified_.fetch_add(1); }};
  VirtualLcd lcd_{4, 2};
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

TEST_F(FramePacing, APageThatLostItsFrameGetsTheNextOneAnyway) {
  handoff_.Present(lcd_);
  ASSERT_TRUE(TakeOne());
  EXPECT_FALSE(TakeOne()) << "a repaint with no frame waiting";
  handoff_.Present(lcd_);
  EXPECT_EQ(notified_.load(), 2);
  EXPECT_TRUE(TakeOne());
}

TEST_F(FramePacing, FramesAreHandedNoFasterThanTheDisplayShowsThem) {
  handoff_.Present(lcd_);
  ASSERT_TRUE(TakeOne());
  const auto before = std::chrono::steady_clock::now();
  LcdDrawPoint(0, 0, 0x07E0);
  handoff_.Present(lcd_);
  EXPECT_GE(std::chrono::steady_clock::now() - before, 15ms) << "even though the page took the last frame at once";
  EXPECT_EQ(notified_.load(), 2);
}

}  // namespace
