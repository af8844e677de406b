/*
 * Lists the simulated readings that can be set for this station, and offers no events. Each row
 * ties an identifier, its English and Chinese names, a unit and its numbers to one member of
 * SimReadings.
 */
#include "devices/solvane/sim_inputs.h"

#include "runtime/sim_readings.h"

namespace solvane {

namespace {
const SimInput kInputs[] = {
    {"iron_temp", "Iron 1 temperature", "烙铁1温度", "°C", 0, 500, 1, SimReadings.iron_temp},
    {"iron_temp_2", "Iron 2 temperature", "烙铁2温度", "°C", 0, 500, 1, SimReadings.iron_temp_2},
    {"pwm_percent", "Heater drive", "加热功率", "%", 0, 100, 1, SimReadings.solvane.pwm_percent},
    {"tv_raw", "Iron 1 sensor", "烙铁1传感器", "", 0, 4095, 1, SimReadings.solvane.tv_raw},
    {"tv_raw_2", "Iron 2 sensor", "烙铁2传感器", "", 0, 4095, 1, SimReadings.solvane.tv_raw_2},
    {"tc_raw", "Thermocouple 1", "热电偶1", "", 0, 4095, 1, SimReadings.solvane.tc_raw},
    {"tc_raw_2", "Thermocouple 2", "热电偶2", "", 0, 4095, 1, SimReadings.solvane.tc_raw_2},
    {"volt_1", "Supply 1 voltage", "供电1电压", "mV", 0, 30000, 10, SimReadings.solvane.volt_1},
    {"volt_2", "Supply 2 voltage", "供电2电压", "mV", 0, 30000, 10, SimReadings.solvane.volt_2},
};
}  // namespace

// The span points into kInputs, which has static storage, so it stays valid for the whole run.
std::span<const SimInput> SimInputs() { return kInputs; }
std::span<const SimEvent> SimEvents() { return {}; }

}  // namespace solvane
