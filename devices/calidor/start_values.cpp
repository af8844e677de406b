#include "devices/calidor/start_values.h"

#include "runtime/device_status.h"
#include "runtime/sim_readings.h"

namespace calidor {

void SetStartValues() {
  DeviceStatusRecord& s = DeviceStatus;
  CalidorSettings& c = s.calidor;
  s.language = 1;
  s.beep_on = 1;
  s.screen_index = 0;
  c.set_temp = kStartSetTemp;
  c.air_speed = kStartAirSpeed;
  for (int i = 0; i < kCalidorPresetCount; ++i) {
    c.preset[i].temp = kStartPresets[i].temp;
    c.preset[i].air = kStartPresets[i].air;
  }
  c.factory_code_1 = kFactoryAccessCode[0];
  c.factory_code_2 = kFactoryAccessCode[1];

  // Nothing drives these but the task's start: a heater at 40 %, a fan at
  // half duty blowing 2.4 m/s, 230 V mains, heating (state 2), and raw
  // sensor readings at room temperature for the factory screen.
  CalidorReadings& r = SimReadings.calidor;
  r.in_stand = 0;
  r.ac_volts = 230;
  r.heater_level = 10;
  r.fan_duty = 50;
  r.fan_speed_raw = 300;
  r.heat_state = 2;
  r.raw_inner_temp = 35;
  r.raw_ext_temp = 33;
  r.raw_ac_volts = 228;
  r.service_screen = 0;
}

}  // namespace calidor
