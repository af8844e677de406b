#pragma once

#include <gtest/gtest.h>

#include <atomic>

#include "boxlink/box_sleeper.h"
#include "boxlink/firmware_resources.h"
#include "boxlink/mervox_box.h"
#include "boxlink/sim/settling_sleeper.h"
#include "boxlink/sim/sim_firmware.h"
#include "boxlink/sim/sim_hid_backend.h"
#include "platform/hid_backend.h"
#include "runtime/host_ui.h"
#include "support/recording_host.h"

// Puts the box link on a simulated bus for one test: boxes plugged into
// `bus`, made-up images in `firmware`, message boxes and progress in `host`,
// and a sleeper that waits for the simulation instead of the clock. Tests
// say which box's reader the sleeper waits for with Watch().
class SimBusTest : public ::testing::Test {
 protected:
  SimBusTest() {
    InstallHidBackend(&bus);
    InstallBoxSleeper(&sleeper);
    InstallFirmwareResources(&firmware);
    InstallHost(&host);
  }
  ~SimBusTest() override {
    InstallHost(nullptr);
    InstallFirmwareResources(nullptr);
    InstallBoxSleeper(nullptr);
    InstallHidBackend(nullptr);
  }

  void Watch(MervoxBox* box) { watched_.store(box); }

  SimHidBackend bus;
  RecordingHost host;
  SimFirmwareResources firmware;
  SettlingSleeper sleeper{[this] {
    MervoxBox* box = watched_.load();
    return box == nullptr || !box->ReaderRunning() || bus.Quiet();
  }};

 private:
  std::atomic<MervoxBox*> watched_{nullptr};
};
