// The readings the standard and simple screens draw, and their texts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calidor_task_fixture.h"
#include "devices/calidor/field_text.h"
#include "gui/tint.h"
#include "runtime/key_codes.h"

namespace {

using calidor::PowerText;
using calidor::SetPointText;

TEST(FieldText, PowerTextFromTheHeaterDrive) {
  struct Case {
    std::uint16_t heater, volts;
    const char* text;
  };
  // The drive is the product of both values times 100, and the text turns to "1000" at 750000. So
  // 24 x 312 gives 748800 and prints 240W, while 24 x 313 gives 751200 and prints "1000".
  const Case cases[] = {
      {0, 230, "----"},
      {10, 230, "100W"},
      {25, 300, "1000"},
      {1, 7, "----"},  // 700 of drive: under one step
      {1, 8, " 10W"},
      {24, 312, "240W"},
      {24, 313, "1000"},
      // 4.29e11 and 2.58e11 of drive: a 32-bit product wraps under 750000
      {65535, 63571, "1000"},
      {42949, 60001, "1000"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(std::string(PowerText(c.heater, c.volts).text), c.text) << c.heater << " x " << c.volts;
}

TEST(FieldText, SetPointOutsideTheScaleShowsDashes) {
  EXPECT_EQ(std::string(SetPointText(350).text), "350C");
  // A two-digit value gets a leading space, which keeps the text at four characters. The dashes
  // are only three and have no C.
  EXPECT_EQ(std::string(SetPointText(50).text), " 50C");
  EXPECT_EQ(std::string(SetPointText(500).text), "500C");
  EXPECT_EQ(std::string(SetPointText(501).text), "---");
  EXPECT_EQ(std::string(SetPointText(-1).text), "---");
}

using Readings = CalidorTask;

// Pictures and digits are drawn through a tint, so the expected pixel is the tinted colour at full
// coverage, converted to the surface's format.
SurfacePixel Inked(std::uint16_t color) { return Rgb565ToSurface(FullTint(255, color)); }

bool AreaHasPixel(const CalidorTask& t, int x, int y, int w, int h, SurfacePixel p) {
  for (int j = y; j < y + h; ++j) {
    for (int i = x; i < x + w; ++i) {
      if (t.At(i, j) == p) return true;
    }
  }
  return false;
}

TEST_F(Readings, HotAirAboveTheSetPointShowsPinkElseWhite) {
  struct Case {
    std::int16_t air;
    int set;
    std::uint16_t ink;
  };
  // Pink needs both conditions: 99 is above its set point of 50 but not hot enough, and 250 is hot
  // but below 350. Only 101 over 80 meets both.
  for (const Case& c : {Case{101, 80, 0xFEFB}, Case{99, 50, 0xFFFF}, Case{250, 350, 0xFFFF}}) {
    Start(0);
    Settings().set_temp = c.set;
    SimReadings.air_temp = c.air;
    Tick(kit::kTick500ms);
    EXPECT_TRUE(AreaHasPixel(*this, 136, 128, 208, 59, Inked(c.ink))) << c.air << " over " << c.set;
    // The other ink must be absent too, so that a leftover or mixed drawing doesn't pass.
    EXPECT_FALSE(AreaHasPixel(*this, 136, 128, 208, 59, Inked(c.ink == 0xFFFF ? 0xFEFB : 0xFFFF)));
  }
}

TEST_F(Readings, AFaultOrAMissingThermocoupleShowsEvenWhenTheValueStays) {
  Start(0);
  SimReadings.air_temp = 200;
  SimReadings.ext_temp = 120;
  Tick(kit::kTick500ms);
  const SurfacePixel warning = Inked(0xFFE0);
  EXPECT_FALSE(AreaHasPixel(*this, 136, 128, 208, 59, warning));
  // The temperatures stay at 200 and 120, so a redraw that only watches the values would miss
  // these flags.
  Station().sensor_fault = 1;
  Station().ext_absent = 1;
  Tick(kit::kTick500ms);
  EXPECT_TRUE(AreaHasPixel(*this, 136, 128, 64, 59, warning)) << "warning signs for the failed sensor";
  EXPECT_FALSE(AreaHasPixel(*this, 136, 128, 208, 59, Inked(0xFFFF))) << "no digits left under them";
  EXPECT_TRUE(AreaIs(252, 268, 76, 29, 0x8410)) << "the external reading is blanked";
  Station().sensor_fault = 0;
  Station().ext_absent = 0;
  Tick(kit::kTick500ms);
  EXPECT_FALSE(AreaHasPixel(*this, 136, 128, 208, 59, warning));
  EXPECT_TRUE(AreaHasPixel(*this, 136, 128, 208, 59, Inked(0xFFFF))) << "the same 200 comes back";
  EXPECT_FALSE(AreaIs(252, 268, 76, 29, 0x8410));
}

TEST_F(Readings, TwoDigitTemperaturesClearWhatThreeLeft) {
  Start(0);
  SimReadings.air_temp = 288;
  Tick(kit::kTick500ms);
  SimReadings.air_temp = 20;
  Tick(kit::kTick500ms);
  // The shorter number starts further right, so this strip would keep part of the old 288 if it
  // weren't cleared.
  EXPECT_TRUE(AreaIs(136, 128, 26, 59, 0x0000)) << "the first half digit's room is cleared";
}

// The dial dot i is lit when 1 <= i <= min(air, 500) / 10.
TEST_F(Readings, DialDotsFollowTheHotAir) {
  // The dots go clockwise in steps of 5 degrees on a radius of 140 around (240, 168). Dot 0 is at
  // 215 degrees, dot 43 at 0, and dot 44 goes on from 355, which keeps the angle from going
  // negative. Dot 20, for example, is at 115 degrees. The sine is subtracted because y grows
  // downwards.
  const auto centre = [](int i) {
    const int deg = i <= 43 ? 215 - 5 * i : 355 - 5 * (i - 44);
    const float a = static_cast<float>(deg) / 180.0f * 3.1415925f;
    return std::pair<int, int>{static_cast<int>(std::cos(a) * 140.0f) + 240,
                               168 - static_cast<int>(std::sin(a) * 140.0f)};
  };
  const auto lit = [&](int i) {
    const auto [x, y] = centre(i);
    return At(x, y) == Inked(0xF800);
  };
  Start(0);
  // 9 / 10 is 0 in whole numbers, so not even the first dot lights. Likewise 137 below gives 13.
  SimReadings.air_temp = 9;
  Tick(kit::kTick500ms);
  for (int i = 0; i <= 50; ++i) EXPECT_FALSE(lit(i)) << i;
  SimReadings.air_temp = 137;
  Tick(kit::kTick500ms);
  for (int i = 1; i <= 13; ++i) {
    // The tens are drawn white whether lit or not, so their colour says nothing about the reading.
    if (i % 10 != 0) {
      EXPECT_TRUE(lit(i)) << i;
    }
  }
  EXPECT_FALSE(lit(14));
  // Far above the scale: the reading is capped at 500, which lights all dots up to 50.
  SimReadings.air_temp = 900;
  Tick(kit::kTick500ms);
  for (int i = 1; i <= 50; ++i) {
    if (i % 10 != 0) {
      EXPECT_TRUE(lit(i)) << i << " (the tens are always white)";
    }
  }
  EXPECT_EQ(At(centre(20).first, centre(20).second), Inked(0xFFFF));
}

TEST_F(Readings, SimpleScreenPlacesTheAirByItsDigits) {
  struct Case {
    int air;
    int x;
  };
  // The position changes at 9 and 99: 9 already starts where 98 does, and 99 where 100 does.
  for (const Case& c : {Case{8, 84}, Case{9, 52}, Case{98, 52}, Case{99, 36}, Case{100, 36}}) {
    Start(1);
    Settings().air_speed = c.air;
    // Starting from a closed lock, the press below opens it, so the air set point is redrawn with
    // the lock off.
    Settings().air_lock = 1;
    Press(KEY_KNOB2_LONG);  // redraws the air set point
    // Above the power text, which reaches into the box from the left.
    bool inked_before = false;
    // The column just left of the expected start must be plain background, which catches a text
    // placed too far left. The check below catches one placed too far right.
    for (int y = 224; y < 246; ++y) inked_before = inked_before || !Is(c.x - 1, y, 0x2965);
    bool inked_at = false;
    for (int x = c.x; x < c.x + 32 && !inked_at; ++x) {
      for (int y = 224; y < 260; ++y) inked_at = inked_at || !Is(x, y, 0x2965);
    }
    EXPECT_FALSE(inked_before) << c.air << " starts at " << c.x;
    EXPECT_TRUE(inked_at) << c.air;
  }
}

TEST_F(Readings, PowerTextFollowsTheHeaterEveryTenthOfASecond) {
  Start(0);
  // No drive shows the dashes, which gives a picture to compare with. Level 25 at 300 volts then
  // gives the text "1000", so the area must change within one tick.
  Station().heater_level = 0;
  Tick(kit::kTick100ms);
  const auto none = Area(4, 246, 48, 24);
  Station().heater_level = 25;
  Station().ac_volts = 300;
  Tick(kit::kTick100ms);
  EXPECT_NE(Area(4, 246, 48, 24), none);
}

}  // namespace
