#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "runtime/lcd_target.h"
#include "runtime/virtual_lcd.h"

// A fresh surface of the given size attached to the pixel interface, with
// the window and cursor at a known place.
class LcdFixture : public ::testing::Test {
 protected:
  void Attach(std::uint16_t width, std::uint16_t height) {
    lcd_ = std::make_unique<VirtualLcd>(width, height);
    LcdAttach(lcd_.get());
    LcdSetWindow(0, 0, 0, 0);
  }
  void TearDown() override { LcdAttach(nullptr); }

  SurfacePixel At(int x, int y) const { return lcd_->PixelAt(x, y); }
  std::unique_ptr<VirtualLcd> lcd_;
};
