/*
 * Feeds pictures with their times to ApngEncoder, reads the finished file back with ReadApng and
 * compares the frames and their delays. Add is told when a picture appears but not for how long,
 * so a delay follows from the next different picture or from the end time given to Finish. The
 * table covers equal pictures, pictures shown for no time and delays too long for one frame; a
 * separate test limits what a small change may cost in bytes.
 */
#include "tools/render/apng_encoder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <vector>

#include "support/apng_reader.h"

namespace {

RgbImage Filled(std::uint32_t colour) {
  RgbImage picture(16, 8, 0);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x) picture.Set(x, y, colour);
  return picture;
}

// The picture is taken by value, so the shared constants stay as they are.
RgbImage With(RgbImage picture, int x, int y, std::uint32_t colour) {
  picture.Set(x, y, colour);
  return picture;
}

struct Shown {
  RgbImage picture;
  std::int64_t at_ms;
};

struct PlaybackCase {
  const char* what;
  std::vector<Shown> shown;
  std::int64_t end_ms;
  std::vector<std::pair<RgbImage, int>> expected;  // picture, delay
};

const RgbImage kRed = Filled(0xF80000);
const RgbImage kBlue = Filled(0x0000F8);
// This differs from kRed in the bottom right pixel alone, so a changed rectangle that ends one
// pixel short would lose the difference.
const RgbImage kDot = With(kRed, 15, 7, 0xFFFFFF);

class ApngPlays : public ::testing::TestWithParam<PlaybackCase> {};

TEST_P(ApngPlays, AsShownWithItsTimes) {
  const PlaybackCase& c = GetParam();
  ApngEncoder encoder;
  for (const Shown& s : c.shown) encoder.Add(s.picture, s.at_ms);
  const ApngPlayback playback = ReadApng(encoder.Finish(c.end_ms));
  ASSERT_EQ(playback.error, "");
  // In an APNG, zero plays means that the animation repeats without end.
  EXPECT_EQ(playback.plays, 0);
  // The loop below indexes both lists, so a wrong count has to end the test here.
  ASSERT_EQ(playback.frames.size(), c.expected.size());
  for (std::size_t i = 0; i < c.expected.size(); ++i) {
    EXPECT_EQ(playback.frames[i].picture.rgb, c.expected[i].first.rgb) << "frame " << i;
    EXPECT_EQ(playback.frames[i].delay_ms, c.expected[i].second) << "frame " << i;
  }
}

// A delay is the next start minus the own one: 20 - 0, 60 - 20 and 100 - 60 in the first case.
// When blue at 20 is replaced by red at 20, red equals the frame before it, and that frame runs on
// to 30. A delay is held in 16 bits, so 150000 ms become 65535 + 65535 + 18930.
INSTANTIATE_TEST_SUITE_P(
    Recordings, ApngPlays,
    ::testing::Values(PlaybackCase{"each picture for its own time",
                                   {{kRed, 0}, {kBlue, 20}, {kDot, 60}},
                                   100,
                                   {{kRed, 20}, {kBlue, 40}, {kDot, 40}}},
                      PlaybackCase{"an equal picture lengthens the one before",
                                   {{kRed, 0}, {kRed, 20}, {kDot, 40}},
                                   60,
                                   {{kRed, 40}, {kDot, 20}}},
                      PlaybackCase{"a picture of no time is replaced",
                                   {{kRed, 0}, {kBlue, 20}, {kDot, 20}},
                                   50,
                                   {{kRed, 20}, {kDot, 30}}},
                      PlaybackCase{"replaced by the picture before it",
                                   {{kRed, 0}, {kBlue, 20}, {kRed, 20}, {kDot, 30}},
                                   40,
                                   {{kRed, 30}, {kDot, 10}}},
                      PlaybackCase{"the first picture replaced", {{kRed, 0}, {kBlue, 0}}, 10, {{kBlue, 10}}},
                      PlaybackCase{"a long still picture goes on in frames a delay can hold",
                                   {{kRed, 0}, {kDot, 150000}},
                                   150020,
                                   {{kRed, 65535}, {kRed, 65535}, {kRed, 18930}, {kDot, 20}}}),
    [](const auto& test) {
      // GoogleTest accepts only letters, digits and underscores in these names. The cast is needed
      // because isalnum is undefined for negative char values.
      std::string name = test.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

// A recording of a mostly still screen must stay small: a later frame
// carries only the rectangle that changed, not the whole picture again.
TEST(ApngEncoder, LaterFramesCarryOnlyWhatChanged) {
  RgbImage noise(160, 120, 0);
  std::uint32_t seed = 1;
  // A fixed seed gives the same noise on each run. The bytes come from bits 16 to 23, because the
  // lowest bits of such a generator repeat after a few steps.
  for (auto& byte : noise.rgb) byte = static_cast<std::uint8_t>((seed = seed * 1103515245 + 12345) >> 16);
  ApngEncoder one, two;
  one.Add(noise, 0);
  two.Add(noise, 0);
  two.Add(With(noise, 80, 60, 0x123456), 20);
  const std::size_t single = one.Finish(20).size();
  // Both files begin with the same noise picture, so the difference in size is what the second
  // frame costs.
  const std::size_t pair = two.Finish(40).size();
  EXPECT_GT(single, 160u * 120u * 3u / 2u);  // the noise does not compress
  EXPECT_LT(pair - single, 120u);            // a frame of one pixel, its control chunk and its CRCs
}

}  // namespace
