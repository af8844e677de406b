#pragma once

#include <span>
#include <string>
#include <vector>

#include "devices/common/instrument.h"
#include "platform/doubles/scripted_random.h"
#include "runtime/records_reset.h"
#include "tools/render/device_render.h"

// Renders every request, all of them in turn, and then all of them again,
// each from the same records and the same random numbers; returns the
// screens whose second picture differs from the first. Screen state that the
// instrument's reset_state leaves over from an earlier render shows there.
inline std::vector<std::string> PicturesChangedBySecondRender(const Instrument& instrument,
                                                              std::span<const DeviceRenderRequest> requests) {
  std::vector<std::string> changed;
  std::vector<RgbImage> first(requests.size());
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < requests.size(); ++i) {
      ResetRecords(instrument.profile());
      ScriptedRandom random({7, 4200, 29000, 15000});
      InstallRandom(&random);
      RgbImage picture;
      std::string error;
      const bool rendered = RenderInstrument(instrument, requests[i], picture, error);
      InstallRandom(nullptr);
      if (!rendered) {
        changed.push_back(error);
        continue;
      }
      if (pass == 0) {
        first[i] = picture;
      } else if (first[i].rgb != picture.rgb) {
        changed.push_back(requests[i].device + " screen " + std::to_string(requests[i].screen));
      }
    }
  }
  return changed;
}
