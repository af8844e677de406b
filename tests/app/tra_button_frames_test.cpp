/*
 * Checks the picture work behind a button: cutting a strip into at most four frames, scaling
 * colours by alpha, and choosing a slot and a state from the button's flags. The cutting cases
 * come from a table that compares frame counts and sizes, while a separate test reads pixels to
 * see which columns each frame came from. The functions under test are called directly, with
 * pictures made in memory and no button widget.
 */
#include "pages/tra_button_frames.h"

#include <gtest/gtest.h>

#include "qt_app.h"

namespace {

QImage Picture(int width, int height, QRgb fill = qRgba(200, 100, 50, 128)) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(fill);
  return image;
}

// Unfilled places in the array are null images, so the count is of the places that hold a picture.
int FrameCount(const TraButtonFrames& frames) {
  int n = 0;
  for (const QImage& f : frames) n += f.isNull() ? 0 : 1;
  return n;
}

// A frame height of 0 takes the picture's height, and a width of 0 as well makes the frame a
// square of that height. The last two fields are the expected results.
struct CutCase {
  const char* name;
  int picture_width;
  int picture_height;
  int frame_width;
  int frame_height;
  int frames;
  QSize frame_size;
};

class CutFramesTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutFramesTest, CutsFramesLeftToRightUpToFour) {
  const CutCase& c = GetParam();
  const TraButtonFrames frames = CutFrames(Picture(c.picture_width, c.picture_height), c.frame_width, c.frame_height);
  EXPECT_EQ(FrameCount(frames), c.frames);
  // The count alone does not say which places are filled; a null frame among the first ones would
  // fail here with its empty size.
  for (int k = 0; k < c.frames; ++k) EXPECT_EQ(frames[static_cast<std::size_t>(k)].size(), c.frame_size) << k;
}

// Whole frames are counted by division: 500 / 100 gives 5, capped at 4; 150 / 100 gives 1 and
// drops the last 50 columns; 50 / 100 gives none, so that case's size is never compared.
INSTANTIATE_TEST_SUITE_P(Pictures, CutFramesTest,
                         ::testing::Values(CutCase{"OneFrameWide", 100, 36, 100, 0, 1, {100, 36}},
                                           CutCase{"FourFramesWide", 400, 36, 100, 0, 4, {100, 36}},
                                           CutCase{"FiveFramesWideStillFour", 500, 36, 100, 0, 4, {100, 36}},
                                           CutCase{"NoSizeMeansSquareOfHeight", 90, 90, 0, 0, 1, {90, 90}},
                                           CutCase{"BothSizesGiven", 72, 73, 72, 73, 1, {72, 73}},
                                           CutCase{"PartialLastFrameIsLeftOut", 150, 20, 100, 0, 1, {100, 20}},
                                           CutCase{"FrameWiderThanPicture", 50, 20, 100, 0, 0, {}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(CutFramesTest, FramesComeFromTheirOwnColumns) {
  TestApp();
  QImage picture = Picture(300, 10);
  for (int k = 0; k < 3; ++k) {
    for (int y = 0; y < 10; ++y) {
      // Each 100-column block gets its own red, 0, 100 or 200, so a frame cut from another block
      // shows the wrong value.
      for (int x = 0; x < 100; ++x) picture.setPixel(k * 100 + x, y, qRgba(k * 100, 0, 0, 255));
    }
  }
  const TraButtonFrames frames = CutFrames(picture, 100, 10);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(qRed(frames[static_cast<std::size_t>(k)].pixel(50, 5)), k * 100);
}

TEST(CutFramesTest, MissingPictureGivesNoFrames) { EXPECT_EQ(FrameCount(CutFrames(QImage(), 100, 0)), 0); }

TEST(PremultiplyAlphaTest, ScalesChannelsByAlphaWithIntegerDivision) {
  TestApp();
  QImage picture(3, 1, QImage::Format_ARGB32);
  picture.setPixel(0, 0, qRgba(200, 100, 50, 128));
  picture.setPixel(1, 0, qRgba(255, 255, 255, 0));
  picture.setPixel(2, 0, qRgba(10, 20, 30, 255));
  const QImage out = PremultiplyAlpha(picture);
  ASSERT_EQ(out.format(), QImage::Format_ARGB32_Premultiplied);
  // The stored values are read straight from the row, because QImage::pixel would undo the
  // premultiplication.
  const auto* row = reinterpret_cast<const QRgb*>(out.constScanLine(0));
  // 200 * 128 / 255 is 25600 / 255, cut down to 100; the other two channels become 50 and 25, and
  // alpha stays 128.
  EXPECT_EQ(row[0], qRgba(200 * 128 / 255, 100 * 128 / 255, 50 * 128 / 255, 128));
  EXPECT_EQ(row[1], qRgba(0, 0, 0, 0));
  EXPECT_EQ(row[2], qRgba(10, 20, 30, 255));
}

// Slot and state are separate results: hovering alone keeps slot 0 but gives state 1.
struct LookCase {
  bool disabled;
  bool held_down;
  bool hovered;
  bool pressed;
  int slot;
  int state;
};

TEST(ChooseLookTest, PicksSlotAndStateByPriority) {
  const LookCase cases[] = {
      {true, true, true, true, 3, 3},      // disabled wins over everything
      {false, true, false, false, 2, 2},   // held down
      {false, false, false, true, 0, 0},   // pressed but not hovered: normal
      {false, false, true, true, 2, 2},    // hovered and pressed
      {false, false, true, false, 0, 1},   // hover draws the normal picture
      {false, false, false, false, 0, 0},  // normal
  };
  for (const LookCase& c : cases) {
    const TraButtonLook look = ChooseLook(c.disabled, c.held_down, c.hovered, c.pressed);
    EXPECT_EQ(look.slot, c.slot) << c.disabled << c.held_down << c.hovered << c.pressed;
    EXPECT_EQ(look.state, c.state) << c.disabled << c.held_down << c.hovered << c.pressed;
  }
}

}  // namespace
