/*
 * Draws the kit's small screen parts on a 120 by 60 display and judges them by the pixels they
 * leave. A test either compares whole snapshots, which also catches stray pixels elsewhere, or
 * counts the pixels of one colour. Parts that remember what they drew are tested by clearing the
 * display behind their back: what appears afterwards shows whether they drew again. The display
 * and DeviceStatus are shared state, so tests set the fields they need before drawing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "devices/common/clock.h"
#include "devices/common/drawn_polyline.h"
#include "devices/common/regulation_indicator.h"
#include "devices/common/speaker_icon.h"
#include "devices/common/text_style.h"
#include "gui/fonts.h"
#include "gui/text.h"
#include "runtime/device_status.h"
#include "support/lcd_fixture.h"

namespace {

class KitDrawing : public LcdFixture {
 protected:
  void SetUp() override {
    Attach(120, 60);
    Clear();
  }

  std::vector<SurfacePixel> Pixels() const {
    std::vector<SurfacePixel> all;
    for (int y = 0; y < lcd_->height(); ++y) {
      for (int x = 0; x < lcd_->width(); ++x) all.push_back(At(x, y));
    }
    return all;
  }
  int Count(std::uint16_t rgb565) const {
    int n = 0;
    for (SurfacePixel p : Pixels()) n += p == Rgb565ToSurface(rgb565);
    return n;
  }
  // The size repeats the one attached in SetUp. If the display grew without this, old pixels would
  // stay outside the cleared area and spoil the comparisons.
  void Clear() { LcdFillRect(0, 0, 120, 60, 0x0000); }
};

TEST_F(KitDrawing, ClockPrintsTheClockBytesInItsFormat) {
  struct Case {
    kit::ClockFormat format;
    int hour, minute, second;
    const char* text;
  };
  // The full format pads the hour with a space, the short one with a zero. The short one shows its
  // colon in odd seconds and a space in even ones: 7 gives "09:05", 8 gives "09 05".
  const Case cases[] = {
      {kit::ClockFormat::kHms, 9, 5, 7, " 9:05:07"},
      {kit::ClockFormat::kHms, 23, 59, 0, "23:59:00"},
      {kit::ClockFormat::kBlinkingMinutes, 9, 5, 7, "09:05"},
      {kit::ClockFormat::kBlinkingMinutes, 9, 5, 8, "09 05"},
  };
  for (const Case& c : cases) {
    DeviceStatus.clock_hour = static_cast<std::uint8_t>(c.hour);
    DeviceStatus.clock_minute = static_cast<std::uint8_t>(c.minute);
    DeviceStatus.clock_second = static_cast<std::uint8_t>(c.second);
    Clear();
    kit::DrawClock({4, 4, 0xFFE0, 0x001F, c.format});
    // The expected picture is the same text printed plainly at the same place and in the same
    // colours, so font, position and background are compared along with the digits.
    const std::vector<SurfacePixel> clock = Pixels();
    Clear();
    kit::SetTextStyle(kFont8x16, 0xFFE0, 0x001F);
    GuiDrawString(4, 4, c.text);
    EXPECT_EQ(clock, Pixels()) << c.text;
  }
}

TEST_F(KitDrawing, SpeakerIsCrossedOutOnlyWhileMuted) {
  const kit::SpeakerLook look{0xDEFB, 0x0000, 0xC600};
  DeviceStatus.beep_on = 1;
  kit::DrawSpeakerIcon(20, 10, look);
  EXPECT_GT(120 * 60 - Count(0x0000), 40) << "the speaker itself";
  EXPECT_EQ(Count(0xC600), 0);
  DeviceStatus.beep_on = 0;
  kit::DrawSpeakerIcon(20, 10, look);
  // The strokes run at 45 degrees, 14 pixels across and 14 down: from 20,11 to 34,25 and from
  // 35,11 to 21,25.
  for (const auto& [x, y] : {std::pair{20, 11}, std::pair{35, 11}, std::pair{34, 25}, std::pair{21, 25}}) {
    EXPECT_EQ(At(x, y), Rgb565ToSurface(0xC600)) << "cross end at " << x << "," << y;
  }
  EXPECT_EQ(At(20, 10), Rgb565ToSurface(0x0000)) << "the cross starts one row down";
}

TEST_F(KitDrawing, RegulationIndicatorRedrawsOnlyWhenTheStateChanges) {
  kit::RegulationIndicator indicator;
  const kit::RegulationPlace place{4, 4, 28, 6, 0x0000};
  indicator.Draw(3950, 4000, place);
  EXPECT_EQ(indicator.shown(), kit::Regulation::kCv);
  EXPECT_GT(Count(0x07E0), 0) << "\"CV\" in green";
  // The indicator is not told about the clearing, so a display that stays empty proves it skipped
  // the drawing because its remembered state was the same.
  Clear();
  indicator.Draw(3000, 4000, place);
  EXPECT_EQ(Count(0x07E0), 0) << "still CV: nothing drawn";
  indicator.Draw(4000, 4000, place);
  EXPECT_EQ(indicator.shown(), kit::Regulation::kCc);
  EXPECT_GT(Count(0xF800), 0) << "\"CC\" in red";
  Clear();
  indicator.Forget();
  indicator.Draw(4000, 4000, place);
  EXPECT_GT(Count(0xF800), 0) << "after Forget the same state is drawn again";
}

TEST_F(KitDrawing, PolylineErasesExactlyWhatItDrew) {
  kit::DrawnPolyline<8> curve;
  EXPECT_FALSE(curve.Erase(0x0000)) << "nothing drawn yet";
  LcdFillRect(100, 40, 4, 4, 0x001F);  // something else on the screen
  const std::vector<SurfacePixel> before = Pixels();
  std::vector<kit::PlotPoint> points = {{0, 10}, {30, 50}, {60, 20}, {90, 40}};
  curve.Draw(points, 0xF800);
  EXPECT_GT(Count(0xF800), 60);
  // The caller's points are overwritten on purpose. Erase must work from the curve's own copy;
  // going by the new points would leave the red line standing.
  points = {{0, 0}, {5, 5}};  // the data moved on since the curve was drawn
  EXPECT_TRUE(curve.Erase(0x0000));
  EXPECT_EQ(Pixels(), before);
  EXPECT_FALSE(curve.Erase(0x0000));
}

// With room for two points the third is dropped, so the line from 10,0 down to 10,30 is never
// drawn and 10,20 stays black.
TEST_F(KitDrawing, PolylineKeepsNoMorePointsThanItHoldsAndForgets) {
  kit::DrawnPolyline<2> curve;
  const std::vector<kit::PlotPoint> points = {{0, 0}, {10, 0}, {10, 30}};
  curve.Draw(points, 0xF800);
  EXPECT_EQ(At(10, 20), Rgb565ToSurface(0x0000)) << "only the first segment";
  EXPECT_EQ(At(5, 0), Rgb565ToSurface(0xF800));
  curve.Forget();
  EXPECT_FALSE(curve.Erase(0x0000));
  EXPECT_EQ(At(5, 0), Rgb565ToSurface(0xF800)) << "a forgotten curve is left alone";
}

}  // namespace
