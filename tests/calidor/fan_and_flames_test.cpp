// The fan turns on the 20 ms tick, faster the harder it is driven; the
// flames flicker on the 100 ms tick while the air is hot and blowing.
#include <gtest/gtest.h>

#include <vector>

#include "calidor_task_fixture.h"
#include "gui/tint.h"

namespace {

using FanAndFlames = CalidorTask;

constexpr std::uint16_t kFlame = FullTint(255, 0xC104);  // the flame pictures at full coverage

struct FanPlace {
  int x, y, size;
};
// Indexed by screen number, so the order has to follow kStandard, kSimple, kCurve.
constexpr FanPlace kFans[3] = {{428, 40, 32}, {180, 180, 32}, {370, 272, 24}};

using Picture = std::vector<SurfacePixel>;

// 20 ms ticks, one a turn: the number of ticks between two turns of the fan
// picture, and the pictures it went through.
TEST_F(FanAndFlames, TheFanTurnsEveryFewTicksByItsDrive) {
  struct Case {
    int screen;
    int duty;
    int ticks_a_turn;
  };
  // The duties sit on both sides of the steps at 20, 40, 60 and 80. For example, 19 still takes
  // five ticks a turn and 20 takes four, while 100 stays at one tick like 80.
  const Case cases[] = {
      {kStandard, 0, 5},  {kStandard, 19, 5}, {kStandard, 20, 4}, {kStandard, 39, 4}, {kStandard, 40, 3},
      {kStandard, 59, 3}, {kStandard, 60, 2}, {kStandard, 79, 2}, {kStandard, 80, 1}, {kStandard, 100, 1},
      {kSimple, 50, 3},   {kSimple, 90, 1},   {kCurve, 30, 4},    {kCurve, 70, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "screen " << c.screen << ", duty " << c.duty);
    Start(c.screen);
    Station().fan_duty = static_cast<std::uint16_t>(c.duty);
    const FanPlace& f = kFans[c.screen];
    std::vector<int> turned_at;
    std::vector<Picture> turns;
    Picture last = Area(f.x, f.y, f.size, f.size);
    // Seven periods, 35 ticks at the slowest drive, leave room for the six turns asserted below
    // even if the first one comes late.
    for (int tick = 1; tick <= 7 * c.ticks_a_turn; ++tick) {
      Tick(kit::kTick20ms);
      Picture now = Area(f.x, f.y, f.size, f.size);
      if (now != last) {
        turned_at.push_back(tick);
        turns.push_back(now);
      }
      last = std::move(now);
    }
    ASSERT_GE(turned_at.size(), 6u);
    // Starts at the second turn: when the first one comes is not checked, only the distance
    // between turns.
    for (std::size_t i = 1; i < turned_at.size(); ++i) {
      EXPECT_EQ(turned_at[i] - turned_at[i - 1], c.ticks_a_turn) << "turn " << i;
    }
    // Three positions, round and round.
    EXPECT_EQ(turns[3], turns[0]);
    EXPECT_EQ(turns[4], turns[1]);
    EXPECT_NE(turns[1], turns[0]);
    // A picture is stored only when it differs from the one before, so turns[2] and turns[1]
    // differ already. This line completes the proof of three distinct positions.
    EXPECT_NE(turns[2], turns[0]);
  }
}

TEST_F(FanAndFlames, AStillFanIsNotDrawnAgain) {
  Start(kStandard);
  // At this duty a running fan turns on every tick, so six ticks would surely paint over the mark.
  // The zero speed reading is what keeps the picture untouched.
  Station().fan_duty = 100;
  Station().fan_speed_raw = 0;
  Mark(428 + 16, 40 + 16);
  for (int i = 0; i < 6; ++i) Tick(kit::kTick20ms);
  EXPECT_TRUE(Marked(428 + 16, 40 + 16));
}

TEST_F(FanAndFlames, FlamesFlickerEveryTenthOfASecondWhileHotAirBlows) {
  Start(kStandard);
  // Just hot enough: at 100 degrees the flames go out, as the next test shows.
  SimReadings.air_temp = 101;
  Station().fan_duty = 50;
  std::vector<Picture> frames;
  for (int i = 0; i < 8; ++i) {
    Tick(kit::kTick100ms);
    frames.push_back(Area(40, 40, 56, 36));
    EXPECT_TRUE(AreaHas(40, 40, 56, 36, kFlame)) << "frame " << i;
    for (int j = 0; j < 4; ++j) Tick(kit::kTick20ms);
    EXPECT_EQ(Area(40, 40, 56, 36), frames.back()) << "the 20 ms tick leaves them";
  }
  // The flames repeat after four frames, so eight frames allow each of the first four to be
  // compared with its repeat and with its neighbour.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(frames[static_cast<std::size_t>(i + 4)], frames[static_cast<std::size_t>(i)]) << i;
    EXPECT_NE(frames[static_cast<std::size_t>(i + 1)], frames[static_cast<std::size_t>(i)]) << i;
  }
}

TEST_F(FanAndFlames, FlamesGoOutWhenTheAirCoolsOrStops) {
  struct Case {
    const char* what;
    int air_temp;
    int duty;
  };
  // Each case takes away one of the two conditions and keeps the other, so either alone must put
  // the flames out.
  for (const Case& c : {Case{"air at 100", 100, 50}, Case{"fan stopped", 300, 0}}) {
    SCOPED_TRACE(c.what);
    Start(kStandard);
    SimReadings.air_temp = 300;
    Station().fan_duty = 50;
    Tick(kit::kTick100ms);
    // The flames have to be seen burning first, otherwise the black area below would prove
    // nothing.
    ASSERT_TRUE(AreaHas(40, 40, 56, 36, kFlame));
    SimReadings.air_temp = static_cast<std::int16_t>(c.air_temp);
    Station().fan_duty = static_cast<std::uint16_t>(c.duty);
    Tick(kit::kTick100ms);
    EXPECT_TRUE(AreaIs(40, 40, 56, 36, 0x0000));
  }
}

}  // namespace
