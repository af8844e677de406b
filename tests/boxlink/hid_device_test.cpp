/*
 * Checks how a box's HID interface is found, opened, read, written and closed, with a simulated
 * bus in place of real devices. The index given to OpenDevice runs over the free interfaces with a
 * box's ids only, and a device object holds its interface until it is closed or destroyed. Several
 * tests show that by opening the same box through a second, temporary object. A failed write is
 * also shown through the host, besides its result code.
 */
#include "boxlink/hid_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "sim_bus_fixture.h"

namespace {

class HidDeviceTest : public SimBusTest {
 protected:
  SimBox box_{SimBoxConfig::ForModel(0x105, 1)};
  CHIDDevice device_;
};

// Of the three interfaces present one has foreign ids and one is held elsewhere, which leaves one.
// Index 0 therefore opens the box plugged last, as its vendor id confirms.
TEST_F(HidDeviceTest, OnlyFreeInterfacesWithBoxIdsCount) {
  bus.PlugOther(0x046D, 0xC52B);
  SimBox held{SimBoxConfig::ForModel(0x105, 1)};
  bus.HoldElsewhere(bus.Plug(held), true);
  SimBoxConfig second_id = SimBoxConfig::ForModel(0x113, 1);
  second_id.vendor_id = 0x1F3A;
  second_id.product_id = 0xEFA8;
  SimBox other_id{second_id};
  bus.Plug(other_id);
  EXPECT_EQ(device_.CountDevices(), 1);

  // The one this program holds is no longer free either.
  ASSERT_EQ(device_.OpenDevice(0), HID_OK);
  EXPECT_EQ(device_.GetVendorId(), 0x1F3A);
  EXPECT_EQ(CHIDDevice().CountDevices(), 0);
}

// 63 foreign interfaces put the box in place 64, where it is still found. After another foreign
// one has taken its place, the next box comes 65th and is not found, although it is free.
TEST_F(HidDeviceTest, InterfacesPastTheSixtyFourthAreNeverLookedAt) {
  for (int i = 0; i < 63; ++i) bus.PlugOther(0x046D, static_cast<std::uint16_t>(i));
  bus.Plug(box_);  // the 64th
  EXPECT_EQ(device_.CountDevices(), 1);
  bus.Unplug(box_);
  bus.PlugOther(0x046D, 0xFFFF);
  SimBox late{SimBoxConfig::ForModel(0x105, 1)};
  bus.Plug(late);  // the 65th present
  EXPECT_EQ(device_.CountDevices(), 0);
  EXPECT_EQ(device_.OpenDevice(0), HID_NOT_FOUND);
}

TEST_F(HidDeviceTest, OpenDeviceResults) {
  EXPECT_EQ(device_.OpenDevice(0), HID_NOT_FOUND);  // nothing on the bus
  bus.Plug(box_);
  EXPECT_EQ(device_.OpenDevice(1), HID_NOT_FOUND);
  EXPECT_FALSE(device_.IsOpen());
  // The temporary object lets the box go at the end of this statement, so the open below can
  // succeed.
  EXPECT_EQ(CHIDDevice().OpenDevice(0), HID_OK) << "a box index that is not there left the box held";
  ASSERT_EQ(device_.OpenDevice(0), HID_OK);
  EXPECT_EQ(device_.OpenDevice(0), HID_ALREADY_OPEN);
  EXPECT_EQ(device_.GetInputReportBufferLength(), 64);
  EXPECT_EQ(device_.GetOutputReportBufferLength(), 64);
}

TEST_F(HidDeviceTest, AnUnreadableDescriptorStillOpensTheDevice) {
  SimBoxConfig config = SimBoxConfig::ForModel(0x105, 1);
  config.lengths = std::nullopt;
  SimBox mute{config};
  bus.Plug(mute);
  EXPECT_EQ(device_.OpenDevice(0), HID_OK);
  EXPECT_TRUE(device_.IsOpen());
  EXPECT_EQ(device_.GetInputReportBufferLength(), 0);
}

TEST_F(HidDeviceTest, CloseTwice) {
  bus.Plug(box_);
  ASSERT_EQ(device_.OpenDevice(0), HID_OK);
  EXPECT_EQ(device_.CloseDevice(), HID_OK);
  EXPECT_EQ(device_.CloseDevice(), HID_NOT_OPEN);
  EXPECT_EQ(CHIDDevice().OpenDevice(0), HID_OK) << "closing did not let the box go";
}

// The buffer is one byte short of a report. The 0xAA filling and the 99 are marks that would
// change if the read touched either.
TEST_F(HidDeviceTest, ReadIntoATooShortBufferTouchesNothing) {
  bus.Plug(box_);
  ASSERT_EQ(device_.OpenDevice(0), HID_OK);
  std::array<std::uint8_t, 63> buffer;
  buffer.fill(0xAA);
  std::size_t got = 99;
  EXPECT_EQ(device_.ReadReport(buffer.data(), buffer.size(), 1, &got), HID_BAD_LENGTH);
  EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](std::uint8_t b) { return b == 0xAA; }));
  EXPECT_EQ(got, 99u);
  // 6400 bytes would hold 65 reports, so the count alone is what gets refused.
  std::vector<std::uint8_t> big(64 * 100);
  EXPECT_EQ(device_.ReadReport(big.data(), big.size(), 65, &got), HID_BAD_LENGTH);  // more than hidraw queues
}

// The wait is 3000 and does not follow the 100 given to SetTimeouts. With the cap at 0 the
// simulated read returns at once but still records the time it was asked for. Unlike a refused
// length, a timeout clears the buffer, yet it leaves the byte count alone.
TEST_F(HidDeviceTest, AReadWithNothingArrivingWaitsThreeSecondsAndLeavesTheBufferZero) {
  bus.Plug(box_);
  bus.SetReadWaitCap(0);
  ASSERT_EQ(device_.OpenDevice(0), HID_OK);
  device_.SetTimeouts(100, 100);
  std::array<std::uint8_t, 64> buffer;
  buffer.fill(0xAA);
  std::size_t got = 99;
  EXPECT_EQ(device_.ReadReport(buffer.data(), buffer.size(), 1, &got), HID_TIMEOUT);
  EXPECT_EQ(bus.LastReadTimeout(), 3000);
  EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](std::uint8_t b) { return b == 0; }));
  EXPECT_EQ(got, 99u);
}

// Three reports are asked for and two are queued: the result is still HID_OK, and the 128 bytes
// tell the caller that only two came.
TEST_F(HidDeviceTest, ReadsTakeWhatIsThereAfterTheFirstReport) {
  bus.Plug(box_);
  ASSERT_EQ(device_.OpenDevice(0), HID_OK);
  std::vector<std::uint8_t> report(64, 0x04);
  bus.SendFromBox(box_, report);
  bus.SendFromBox(box_, report);
  bus.SetReadWaitCap(0);
  std::array<std::uint8_t, 64 * 3> buffer;
  std::size_t got = 0;
  EXPECT_EQ(device_.ReadReport(buffer.data(), buffer.size(), 3, &got), HID_OK);
  EXPECT_EQ(got, 128u);
}

TEST_F(HidDeviceTest, EveryFailedWriteIsShownWithItsCode) {
  struct Case {
    const char* name;
    std::size_t length;
    void (*prepare)(SimHidBackend&, SimBox&, CHIDDevice&);
    HidResult result;
  };
  const Case cases[] = {
      {"longer than the output report", 65, [](SimHidBackend&, SimBox&, CHIDDevice&) {}, HID_BAD_LENGTH},
      {"refused by the device", 64,
       [](SimHidBackend&, SimBox& box, CHIDDevice&) {
         box.AddFault({BOX_CMD_HELLO, 0, SimFaultAction::kRefuseWrite});
       },
       HID_IO_ERROR},
      {"device gone", 64, [](SimHidBackend& sim, SimBox& box, CHIDDevice&) { sim.Unplug(box); }, HID_IO_ERROR},
      {"closed: no output report length any more", 64,
       [](SimHidBackend&, SimBox&, CHIDDevice& device) { device.CloseDevice(); }, HID_BAD_LENGTH},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the box and the device, so it outlives both and is still there when the
    // device closes.
    SimHidBackend case_bus;
    RecordingHost recorder;
    InstallHidBackend(&case_bus);
    InstallHost(&recorder);
    SimBox box{SimBoxConfig::ForModel(0x105, 1)};
    case_bus.Plug(box);
    CHIDDevice device;
    ASSERT_EQ(device.OpenDevice(0), HID_OK);
    c.prepare(case_bus, box, device);
    std::vector<std::uint8_t> report(c.length, 0);
    report[0] = 0x04;
    EXPECT_EQ(device.WriteReport(report.data(), report.size()), c.result);
    EXPECT_EQ(recorder.messages(), std::vector<std::string>{"status:" + std::to_string(c.result)});
  }
  // Both installed pointers refer to objects of the last round, which no longer exist.
  InstallHidBackend(&bus);
  InstallHost(&host);
}

}  // namespace
