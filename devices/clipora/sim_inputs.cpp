/*
 * Describes the readings that can be held in simulation, each tied to its field in SimReadings,
 * and offers no events.
 */
#include "devices/clipora/sim_inputs.h"

#include "runtime/sim_readings.h"

namespace clipora {

namespace {
const SimInput kInputs[] = {
    {"clip_millivolts", "Voltage", "电压", "mV", 0, 30000, 10, SimReadings.clipora.clip_millivolts},
    {"clip_milliamps", "Current", "电流", "mA", 0, 5000, 1, SimReadings.clipora.clip_milliamps},
    {"clip_temp", "Temperature", "温度", "°C", -20, 99, 1, SimReadings.clipora.clip_temp},
};
}  // namespace

// The span refers to a static array, so it stays valid after the call.
std::span<const SimInput> SimInputs() { return kInputs; }
std::span<const SimEvent> SimEvents() { return {}; }

}  // namespace clipora
