/*
 * Checks the step that turns a model's stored firmware into the bytes to be flashed. Each case
 * registers an image under the resource number its model uses, loads it through the model's entry
 * and compares length, content and the 0xFF filling. The second test covers the inputs that must
 * give no image at all.
 */
#include "boxlink/firmware_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "sim_bus_fixture.h"

namespace {

class FirmwareImageTest : public SimBusTest {};

TEST_F(FirmwareImageTest, TheImageIsRoundedUpToWholePagesOfErasedBytes) {
  struct Case {
    std::uint32_t model;
    int resource;
    std::size_t size;
    std::uint32_t loaded;
  };
  // The sizes sit on and just past the limits: 2048 stays 2048 and 2049 becomes 4096, while 4097
  // bytes for 0x401 become 8192, so that model rounds to 4096.
  const Case cases[] = {
      {0x105, 159, 1000, 2048}, {0x105, 159, 2048, 2048}, {0x075, 172, 2049, 4096},
      {0x401, 192, 4097, 8192}, {0x402, 196, 4096, 4096},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.model << std::dec << ", " << c.size << " bytes");
    const std::vector<std::uint8_t> image = MakeFirmwareImage(c.size);
    firmware.Add(c.resource, image);
    const std::optional<FirmwareImage> loaded = LoadFirmwareImage(*FindFirmwareModel(c.model));
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->length, c.loaded);
    const std::uint8_t* bytes = loaded->bytes.get();
    EXPECT_TRUE(std::equal(image.begin(), image.end(), bytes));
    EXPECT_TRUE(std::all_of(bytes + c.size, bytes + c.loaded, [](std::uint8_t b) { return b == 0xFF; }));
  }
}

TEST_F(FirmwareImageTest, NoUsableImageLoadsNothing) {
  firmware.Add(190, {});  // an empty image would flash nothing and report success
  EXPECT_FALSE(LoadFirmwareImage(*FindFirmwareModel(0x118))) << "an empty image";
  EXPECT_FALSE(LoadFirmwareImage(*FindFirmwareModel(0x117))) << "an image not in the program";
  EXPECT_FALSE(LoadFirmwareImage(*FindFirmwareModel(0x105), {})) << "empty bytes given";
  EXPECT_EQ(FindFirmwareModel(0x103), nullptr) << "a model without an image";
}

}  // namespace
