#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "boxlink/firmware_image.h"
#include "boxlink/mervox_box.h"
#include "sim_bus_fixture.h"

namespace {

class FirmwareImageTest : public SimBusTest {
 protected:
  // Sets the model the box reports by identifying a simulated box.
  void Identified(std::uint32_t model) {
    SimBox sim{SimBoxConfig::ForModel(model, 0)};
    bus.Plug(sim);
    Watch(&box_);
    ASSERT_EQ(box_.Connect(), 0);
    ASSERT_TRUE(box_.Identify());
    box_.Disconnect();
    bus.Unplug(sim);
  }
  MervoxBox box_;
};

TEST_F(FirmwareImageTest, TheImageIsRoundedUpToWholePagesOfErasedBytes) {
  struct Case {
    std::uint32_t model;
    int resource;
    std::size_t size;
    std::uint32_t loaded;
  };
  const Case cases[] = {
      {0x105, 159, 1000, 2048}, {0x105, 159, 2048, 2048}, {0x075, 172, 2049, 4096},
      {0x401, 192, 4097, 8192}, {0x402, 196, 4096, 4096},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.model << std::dec << ", " << c.size << " bytes");
    Identified(c.model);
    const std::vector<std::uint8_t> image = MakeFirmwareImage(c.size);
    firmware.Add(c.resource, image);
    ASSERT_TRUE(LoadFirmwareImage(box_));
    ASSERT_EQ(box_.ImageLength(), c.loaded);
    EXPECT_TRUE(std::equal(image.begin(), image.end(), box_.Image()));
    EXPECT_TRUE(std::all_of(box_.Image() + c.size, box_.Image() + c.loaded, [](std::uint8_t b) { return b == 0xFF; }));
  }
}

TEST_F(FirmwareImageTest, NothingToLoadKeepsThePreviousImage) {
  Identified(0x105);
  firmware.Add(159, MakeFirmwareImage(2048));
  ASSERT_TRUE(LoadFirmwareImage(box_));
  const std::uint8_t* previous = box_.Image();

  Identified(0x103);  // a model without an image
  EXPECT_FALSE(LoadFirmwareImage(box_));
  Identified(0x118);  // a model whose image is not in the program
  EXPECT_FALSE(LoadFirmwareImage(box_));
  firmware.Add(190, {});  // an empty image would flash nothing and report success
  EXPECT_FALSE(LoadFirmwareImage(box_));
  EXPECT_EQ(box_.Image(), previous);
  EXPECT_EQ(box_.ImageLength(), 2048u);
}

}  // namespace
