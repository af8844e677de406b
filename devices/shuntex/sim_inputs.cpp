#include "devices/shuntex/sim_inputs.h"

#include "runtime/sim_readings.h"

namespace shuntex {

namespace {
const SimInput kInputs[] = {
    {"sense_millivolts", "Output voltage", "输出电压", "mV", 0, 15000, 10, SimReadings.sense_millivolts},
    {"sense_milliamps", "Output current", "输出电流", "mA", 0, 20000, 10, SimReadings.sense_milliamps},
};

// The alarm stays up until it is cleared: the screen raises its message on
// every 200 ms tick while it is set.
const SimEvent kEvents[] = {
    {"short-alarm", "Short alarm", "短路报警", [] { SimReadings.shuntex.short_alarm = 1; }},
    {"short-cleared", "Short cleared", "短路解除", [] { SimReadings.shuntex.short_alarm = 0; }},
};
}  // namespace

std::span<const SimInput> SimInputs() { return kInputs; }
std::span<const SimEvent> SimEvents() { return kEvents; }

}  // namespace shuntex
