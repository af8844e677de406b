// The power-off delay and the factory adjust screens.
#include <gtest/gtest.h>

#include "calidor_task_fixture.h"
#include "devices/calidor/factory_adjust.h"
#include "runtime/key_codes.h"
#include "runtime/records_reset.h"
#include "tools/render/device_render.h"

namespace {

using calidor::Factory;

class PowerOff : public CalidorTask {};

// The first four codes must leave the picture black, so ordinary keys and even kToScreen have no
// visible effect here. The stand events are then checked by their sound, as one total for both,
// and kPowerBack is the code that ends the screen.
TEST_F(PowerOff, OnlyEventThirtyThreeLeavesAndStandEventsSound) {
  Start(3);
  for (std::uint8_t key : std::initializer_list<std::uint8_t>{KEY_FUN1, KEY_FUN4, KEY_KNOB1_PRESS, kToScreen})
    Press(key);
  EXPECT_TRUE(Is(0, 0, 0x0000)) << "still the black power-off screen";
  Press(kInStand);
  Press(kLifted);
  EXPECT_EQ(TakeBeeps(), Beeps(6));
  Press(kPowerBack);
  EXPECT_TRUE(AreaIs(0, 0, 4, 28, 0xFFFF)) << "the menu follows";
  // The index was 3 while the service screen ran. It has to be back at a station screen by the
  // time the menu is up, because the menu's screen row shows and changes this same field.
  EXPECT_EQ(DeviceStatus.screen_index, 0) << "the menu shows no service screen and goes back to 0";
}

// Each reading is set before its tick, since the tick is what redraws the figure. The two pictures
// are compared with each other, not with fixed glyphs, so the test holds for whatever font draws
// 250 and 60.
TEST_F(PowerOff, ShowsTheHotAirEveryHalfSecond) {
  Start(3);
  SimReadings.air_temp = 250;
  Tick(kit::kTick500ms);
  const auto hot = Area(80, 140, 160, 45);
  SimReadings.air_temp = 60;
  Tick(kit::kTick500ms);
  EXPECT_NE(Area(80, 140, 160, 45), hot);
}

// The page asks for a service screen with the request and the codes 33,
// 32, 32; over the factory screen none of them applies.
TEST_F(PowerOff, AskedForOverTheFactoryScreenItIsDroppedNotKeptForLater) {
  Start(4);
  // Written straight into the station's record while the factory screen is running, which is the
  // case where the request must be discarded.
  Station().service_screen = 3;
  PressAll({kPowerBack, kToScreen, kToScreen});
  EXPECT_TRUE(AreaIs(0, 0, 4, 4, 0x0000)) << "still the factory screen";
  Press(KEY_FUN4);  // the factory screen leaves for the menu
  ASSERT_TRUE(AreaIs(0, 0, 4, 28, 0xFFFF)) << "the menu";
  Press(KEY_FUN1);  // and the menu for the screen it shows
  // A request merely put off would surface here, because leaving the menu is the moment when a
  // waiting service screen is run.
  EXPECT_NE(DeviceStatus.screen_index, 3);
  EXPECT_FALSE(AreaHas(80, 30, 320, 24, 0x051D)) << "no power-off banner";
}

// Works on the renderer's finished RGB picture, not on the task fixture's surface. The records are
// reset for each language, so the second picture starts from the same state as the first.
TEST(PowerOffTitle, SitsInsideItsBannerInBothLanguages) {
  for (int language : {0, 1}) {
    ResetRecords(CalidorProfile());
    RgbImage picture;
    std::string error;
    ASSERT_TRUE(RenderInstrument(calidor::kInstrument,
                                 {.device = "calidor", .screen = 3, .keys = {}, .turns = 1, .language = language},
                                 picture, error))
        << error;
    auto pixel = [&](int x, int y) {
      // Three bytes a pixel, row after row: in a picture 480 wide, pixel (2, 1) starts at byte (1
      // * 480 + 2) * 3 = 1446.
      const std::uint8_t* p = &picture.rgb[(static_cast<std::size_t>(y) * picture.width + x) * 3];
      return (p[0] << 16) | (p[1] << 8) | p[2];
    };
    const int black = pixel(0, 0);  // the screen, and the title's ink
    // Right of the banner's end the screen stays black.
    for (int y = 20; y < 64; ++y)
      for (int x = 400; x < 480; ++x)
        ASSERT_EQ(pixel(x, y), black) << "language " << language << " at " << x << "," << y;
    // The title is centred between the emblem and the banner's end: as much
    // paper left of its ink as right of it, within what the glyphs leave
    // blank in their cells (the Chinese title ends in three narrow dots).
    int first = 480;
    // With first at 480 and last at -1, a band without any ink leaves first greater than last, and
    // the assertion after the loop reports the missing title instead of measuring a margin from
    // nothing.
    int last = -1;
    for (int y = 30; y < 54; ++y)
      for (int x = 146; x < 396; ++x)
        if (pixel(x, y) == black) {
          first = std::min(first, x);
          last = std::max(last, x);
        }
    ASSERT_LE(first, last) << "language " << language << ": the title's ink";
    // The two margins may differ by up to 18 pixels either way. Ink from 200 to 340 gives 54 on
    // the left and 56 on the right, a difference of 2.
    EXPECT_LE(std::abs((first - 146) - (396 - last)), 18) << "language " << language;
  }
}

class FactoryAdjust : public CalidorTask {
 protected:
  // Dials 18 and 36, the code in force unless a test changes the settings, and expects both fields
  // to start at 0. Once it is accepted the knobs change meaning: the first picks the row and the
  // second alters that row's adjust value.
  void Unlock() {
    for (int i = 0; i < 18; ++i) Press(KEY_KNOB1_RIGHT);
    // The first step goes from 0 to 99 and the other 63 count down from there: 99 - 63 = 36.
    for (int i = 0; i < 64; ++i) Press(KEY_KNOB2_LEFT);  // 0, 99, ... 36
    Press(KEY_KNOB2_PRESS);
    ASSERT_TRUE(Factory.unlocked);
  }
  // Searches the message line for one ink colour. The tests use 0xFFE0 for errors and 0x07E0 for
  // success, so the colour tells which message stands there without reading its text.
  bool MessageIn(std::uint16_t ink) const { return AreaHas(24, 258, 456, 16, ink); }
};

// Reaches the factory screen by way of the menu, unlike the tests that start on it, so that a key
// can be queued behind the code that opens it.
TEST_F(FactoryAdjust, StartsLockedWithTheRawReadingsAndDropsWaitingKeys) {
  Start(0);
  Station().raw_ext_temp = 40;
  Station().raw_inner_temp = 41;
  Station().raw_ac_volts = 220;
  Station().service_screen = 4;
  Press(KEY_FUN4);
  // Both codes are pushed before any step runs, so the knob turn is still waiting when the factory
  // screen is entered. Had it been kept, code[0] would read 1.
  KeyQueuePush(kToScreen);
  KeyQueuePush(KEY_KNOB1_RIGHT);  // taken before the screen could show
  Step();
  Step();
  EXPECT_FALSE(Factory.unlocked);
  EXPECT_EQ(Factory.code[0], 0) << "the key waiting at entry was dropped";
  // The adjust values begin as copies of the raw readings, in the order external, inner, mains, so
  // saving without a turn would mean offsets of 0.
  EXPECT_EQ(Factory.adjust[0], 40);
  EXPECT_EQ(Factory.adjust[1], 41);
  EXPECT_EQ(Factory.adjust[2], 220);
}

TEST_F(FactoryAdjust, WrongCodeSoundsOnceAndStaysLocked) {
  Start(4);
  Press(KEY_KNOB1_LEFT);
  EXPECT_EQ(Factory.code[0], 99) << "0 wraps to 99";
  Press(KEY_KNOB1_PRESS);
  EXPECT_FALSE(Factory.unlocked);
  EXPECT_EQ(TakeBeeps(), Beeps(1));
  EXPECT_TRUE(AreaHas(200, 80, 16, 16, 0xFFFF)) << "the code fields stay white";
}

// The codes are changed after the screen has started, so they must be looked up when the knob is
// pressed. 1 and 99 are each a single step from 0, to the right and to the left.
TEST_F(FactoryAdjust, TheAccessCodeIsTheStationsSetting) {
  Start(4);
  Settings().factory_code_1 = 1;
  Settings().factory_code_2 = 99;
  PressAll({KEY_KNOB1_RIGHT, KEY_KNOB2_LEFT, KEY_KNOB1_LONG});
  EXPECT_TRUE(Factory.unlocked);
  EXPECT_TRUE(AreaHas(200, 80, 16, 16, 0x07E0)) << "the code fields turn green";
  EXPECT_TRUE(AreaHas(24, 146, 430, 22, 0xF800)) << "the first row's frame";
}

TEST_F(FactoryAdjust, SaveWhileLockedShowsTheCodeError) {
  Start(4);
  Press(KEY_FUN1);
  EXPECT_EQ(TakeBeeps(), Beeps(1));
  EXPECT_TRUE(MessageIn(0xFFE0));
  // A marker of 0 means that no calibration has been stored; a successful save sets it to
  // 0x5678ABCD.
  EXPECT_EQ(Settings().cal_marker, 0u);
}

// Tests both sides of the external limit: 54 against a raw 33 is 21 away and refused, 53 is 20
// away and accepted. Each stored offset is the adjust value minus its raw reading, hence 20, 33 -
// 35 = -2 and 229 - 228 = 1.
TEST_F(FactoryAdjust, SaveChecksTheTolerancesAndWritesTheOffsets) {
  Start(4);
  Unlock();
  for (int i = 0; i < 21; ++i) Press(KEY_KNOB2_RIGHT);
  ASSERT_EQ(Factory.adjust[0], 33 + 21);
  // Discards whatever sounded during the unlocking and turning, so that the next count belongs to
  // the save alone.
  TakeBeeps();
  Press(KEY_FUN1_LONG);
  EXPECT_EQ(TakeBeeps(), Beeps(2));
  EXPECT_TRUE(MessageIn(0xFFE0)) << "CaliData Error!";
  EXPECT_EQ(Settings().cal_marker, 0u) << "nothing written";

  Press(KEY_KNOB2_LEFT);
  PressAll({KEY_KNOB1_RIGHT, KEY_KNOB2_LEFT, KEY_KNOB2_LEFT});  // inner 35 -> 33
  PressAll({KEY_KNOB1_RIGHT, KEY_KNOB2_RIGHT});                 // mains 228 -> 229
  Press(KEY_FUN1);
  EXPECT_TRUE(TakeBeeps().empty());
  EXPECT_TRUE(MessageIn(0x07E0)) << "CaliData okay!";
  EXPECT_FALSE(MessageIn(0xFFE0)) << "nothing left of the longer error message";
  EXPECT_EQ(Settings().cal_marker, 0x5678ABCDu);
  EXPECT_EQ(Settings().cal_ext_offset, 20);
  EXPECT_EQ(Settings().cal_inner_offset, -2);
  EXPECT_EQ(Settings().cal_ac_offset, 1);
}

TEST_F(FactoryAdjust, RowsWrapAndAdjustValuesStayInTheirRanges) {
  Start(4);
  Station().raw_ac_volts = 299;
  Unlock();
  Press(KEY_KNOB1_LEFT);
  EXPECT_EQ(Factory.row, 2) << "0 wraps to 2";
  // Set by hand next to the limit to spare the turns. The first step reaches 300 and the second
  // must change nothing.
  Factory.adjust[2] = 299;
  PressAll({KEY_KNOB2_RIGHT, KEY_KNOB2_RIGHT});
  EXPECT_EQ(Factory.adjust[2], 300);
  Press(KEY_KNOB1_RIGHT);
  EXPECT_EQ(Factory.row, 0) << "2 wraps to 0";
  Factory.adjust[0] = 10;
  Press(KEY_KNOB2_LEFT);
  EXPECT_EQ(Factory.adjust[0], 10);
}

TEST_F(FactoryAdjust, TheMessageGoesAfterThreeHalfSecondsAndTheCountStopsAtZero) {
  Start(4);
  Press(KEY_FUN1);
  ASSERT_TRUE(MessageIn(0xFFE0));
  Tick(kit::kTick500ms);
  Tick(kit::kTick500ms);
  EXPECT_TRUE(MessageIn(0xFFE0));
  Tick(kit::kTick500ms);
  EXPECT_FALSE(MessageIn(0xFFE0));
  // Five ticks more than the message needs, so a counter that went on falling would no longer read
  // 0.
  for (int i = 0; i < 5; ++i) Tick(kit::kTick500ms);
  EXPECT_EQ(Factory.message_ticks, 0) << "no count below zero";
  Press(KEY_FUN1);
  Tick(kit::kTick500ms);
  // The earlier count has run out by now, so the message can stand only if the second save started
  // a new one.
  EXPECT_TRUE(MessageIn(0xFFE0)) << "a new message stands its full time";
}

TEST_F(FactoryAdjust, FunctionFourLeavesForTheMenu) {
  Start(4);
  Press(KEY_FUN4);
  EXPECT_TRUE(AreaIs(0, 0, 4, 28, 0xFFFF));
}

// Save compares and stores against one set of raw readings, whatever the
// station reads meanwhile.
TEST(FactorySave, OffsetsComeFromTheReadingsThatWereChecked) {
  // Calls the factory functions directly, without the task, which lets the test choose the
  // readings passed at entry and at each save.
  ResetRecords(CalidorProfile());
  calidor::EnterFactory({{40, 41, 230}});
  Factory.unlocked = true;
  Factory.adjust[0] = 45;
  // If the save looked at this live value, 45 - 10 = 35 would be refused as out of tolerance.
  // Using its argument, it finds 45 - 40 = 5 and stores that.
  SimReadings.calidor.raw_ext_temp = 10;  // a later reading, 35 away from the adjust value
  EXPECT_EQ(calidor::SaveCalibration({{40, 41, 230}}), calidor::SaveResult::kSaved);
  EXPECT_EQ(DeviceStatus.calidor.cal_ext_offset, 5);
  EXPECT_EQ(calidor::SaveCalibration({{10, 41, 230}}), calidor::SaveResult::kOutOfTolerance);
  EXPECT_EQ(DeviceStatus.calidor.cal_ext_offset, 5) << "nothing written on a failed check";
}

}  // namespace
