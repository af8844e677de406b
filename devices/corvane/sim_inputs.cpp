/*
 * Lists the port readings that can be set from outside the screen code: a voltage row and a
 * current row for each of the six ports, tied to the SimReadings fields that the port monitor
 * draws. It offers no events.
 */
#include "devices/corvane/sim_inputs.h"

#include "runtime/sim_readings.h"

namespace corvane {

namespace {
// Indices count from 0 but the labels from 1, so port_cells[0] is Port 1. The path string and the
// field at the end of a row are written separately and must be changed together.
const SimInput kInputs[] = {
    {"port_cells[0].millivolts", "Port 1 voltage", "端口1电压", "mV", 0, 30000, 10,
     SimReadings.port_cells[0].millivolts},
    {"port_cells[0].milliamps", "Port 1 current", "端口1电流", "mA", 0, 5000, 10, SimReadings.port_cells[0].milliamps},
    {"port_cells[1].millivolts", "Port 2 voltage", "端口2电压", "mV", 0, 30000, 10,
     SimReadings.port_cells[1].millivolts},
    {"port_cells[1].milliamps", "Port 2 current", "端口2电流", "mA", 0, 5000, 10, SimReadings.port_cells[1].milliamps},
    {"port_cells[2].millivolts", "Port 3 voltage", "端口3电压", "mV", 0, 30000, 10,
     SimReadings.port_cells[2].millivolts},
    {"port_cells[2].milliamps", "Port 3 current", "端口3电流", "mA", 0, 5000, 10, SimReadings.port_cells[2].milliamps},
    {"port_cells[3].millivolts", "Port 4 voltage", "端口4电压", "mV", 0, 30000, 10,
     SimReadings.port_cells[3].millivolts},
    {"port_cells[3].milliamps", "Port 4 current", "端口4电流", "mA", 0, 5000, 10, SimReadings.port_cells[3].milliamps},
    {"port_cells[4].millivolts", "Port 5 voltage", "端口5电压", "mV", 0, 30000, 10,
     SimReadings.port_cells[4].millivolts},
    {"port_cells[4].milliamps", "Port 5 current", "端口5电流", "mA", 0, 5000, 10, SimReadings.port_cells[4].milliamps},
    {"port_cells[5].millivolts", "Port 6 voltage", "端口6电压", "mV", 0, 30000, 10,
     SimReadings.port_cells[5].millivolts},
    {"port_cells[5].milliamps", "Port 6 current", "端口6电流", "mA", 0, 5000, 10, SimReadings.port_cells[5].milliamps},
};
}  // namespace

// The span views a static array, so it stays valid after the call.
std::span<const SimInput> SimInputs() { return kInputs; }
std::span<const SimEvent> SimEvents() { return {}; }

}  // namespace corvane
