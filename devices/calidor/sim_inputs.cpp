#include "devices/calidor/sim_inputs.h"

#include "devices/calidor/main_screen_keys.h"
#include "runtime/key_queue.h"
#include "runtime/sim_readings.h"

namespace calidor {

namespace {

const SimInput kInputs[] = {
    {"air_temp", "Hot-air temperature", "热风温度", "°C", 0, 600, 1, SimReadings.air_temp},
    {"ext_temp", "External temperature", "外部温度", "°C", 0, 600, 1, SimReadings.ext_temp},
    {"ac_volts", "Mains voltage", "市电电压", "V", 0, 300, 1, SimReadings.calidor.ac_volts},
    {"heater_level", "Heater drive", "加热功率", "×4%", 0, 25, 1, SimReadings.calidor.heater_level},
    {"fan_speed_raw", "Air speed", "风速", "1/125 m/s", 0, 1000, 1, SimReadings.calidor.fan_speed_raw},
    {"fan_duty", "Fan drive", "风扇功率", "%", 0, 100, 1, SimReadings.calidor.fan_duty},
    {"sensor_fault", "Sensor fault", "传感器故障", "", 0, 1, 1, SimReadings.calidor.sensor_fault},
    {"ext_absent", "No external sensor", "无外部传感器", "", 0, 1, 1, SimReadings.calidor.ext_absent},
    {"raw_inner_temp", "Raw inner sensor", "内部传感器原始值", "°C", 0, 600, 1, SimReadings.calidor.raw_inner_temp},
    {"raw_ext_temp", "Raw external sensor", "外部传感器原始值", "°C", 0, 600, 1, SimReadings.calidor.raw_ext_temp},
    {"raw_ac_volts", "Raw mains voltage", "市电原始值", "V", 0, 300, 1, SimReadings.calidor.raw_ac_volts},
};

// A service screen is taken when the settings menu closes. The power-back
// code leaves the power-off screen for the menu; the first screen code
// leaves a main screen for it, the next one closes it. Where a code means
// nothing it is ignored.
void AskForServiceScreen(std::uint16_t screen) {
  SimReadings.calidor.service_screen = screen;
  for (std::uint8_t code : {kEventPowerBack, kEventToScreen, kEventToScreen}) KeyQueuePush(code);
}

const SimEvent kEvents[] = {
    {"handle-in-stand", "Handle in stand", "手柄放入支架",
     [] {
       SimReadings.calidor.in_stand = 1;
       KeyQueuePush(kEventInStand);
     }},
    {"handle-lifted", "Handle lifted", "手柄离开支架",
     [] {
       SimReadings.calidor.in_stand = 0;
       KeyQueuePush(kEventLifted);
     }},
    {"power-off-delay", "Power-off delay", "延时关机", [] { AskForServiceScreen(3); }},
    {"factory-adjust", "Factory adjust", "工厂校准", [] { AskForServiceScreen(4); }},
    {"power-back", "Power back", "恢复供电", [] { KeyQueuePush(kEventPowerBack); }},
};

}  // namespace

std::span<const SimInput> SimInputs() { return kInputs; }
std::span<const SimEvent> SimEvents() { return kEvents; }

}  // namespace calidor
