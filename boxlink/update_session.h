#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "boxlink/firmware_image.h"
#include "boxlink/firmware_models.h"
#include "boxlink/update_listener.h"

class MervoxBox;

// One firmware update of a connected box, the only one there is: the
// window's update button and korvantis-box both run it. The box's model is
// looked up once and chooses image, flow and base address; the image lives
// here for the length of the update. Progress, lines and the end go to the
// listener.
class UpdateSession {
 public:
  // How far one run goes.
  enum class Reach {
    // One flow, as the window's update button runs it: a box in its boot
    // loader is flashed; an application is only sent to its boot loader,
    // and the user starts the update again once the box is back there.
    kOneFlow,
    // An application sent to its boot loader and connected there again;
    // nothing is loaded or written.
    kBootLoader,
    // Through the boot loader if need be, flashed, and connected again once
    // the new firmware runs.
    kNewFirmware,
  };

  // The box has been connected and identified. `bytes`, when given, are
  // flashed instead of the model's own image (a file the user named).
  UpdateSession(MervoxBox& box, UpdateListener& listener,
                std::optional<std::span<const std::uint8_t>> bytes = std::nullopt);
  UpdateSession(const UpdateSession&) = delete;
  UpdateSession& operator=(const UpdateSession&) = delete;

  // The listener hears Finished with the same result before it comes back.
  UpdateResult Run(Reach reach);

 private:
  UpdateResult Go(Reach reach);
  bool LoadImage();
  int RunFlow();
  // After a restart asked for: waits for the box to come back in `mode`,
  // connected and identified.
  bool WaitForReturn(int mode);

  MervoxBox& box_;
  UpdateListener& listener_;
  const FirmwareModel* const model_;
  const std::optional<std::span<const std::uint8_t>> given_;
  std::optional<FirmwareImage> image_;
};
