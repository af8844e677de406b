/*
 * Lists the six readings a user can set for the simulated supply, voltage and current for each of
 * the three outputs, each tied to its field in SimReadings. The instrument entry in
 * voltaro_profile.cpp hands out both functions.
 */
#include "devices/voltaro/sim_inputs.h"

#include "runtime/sim_readings.h"

namespace voltaro {

namespace {
const SimInput kInputs[] = {
    {"main_out.millivolts", "Output voltage", "输出电压", "mV", 0, 30000, 10, SimReadings.main_out.millivolts},
    {"main_out.milliamps", "Output current", "输出电流", "mA", 0, 6000, 10, SimReadings.main_out.milliamps},
    {"usb1_out.millivolts", "USB 1 voltage", "USB1电压", "mV", 0, 20000, 10, SimReadings.usb1_out.millivolts},
    {"usb1_out.milliamps", "USB 1 current", "USB1电流", "mA", 0, 3000, 10, SimReadings.usb1_out.milliamps},
    {"usb2_out.millivolts", "USB 2 voltage", "USB2电压", "mV", 0, 20000, 10, SimReadings.usb2_out.millivolts},
    {"usb2_out.milliamps", "USB 2 current", "USB2电流", "mA", 0, 3000, 10, SimReadings.usb2_out.milliamps},
};
}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const SimInput> SimInputs() { return kInputs; }
std::span<const SimEvent> SimEvents() { return {}; }

}  // namespace voltaro
