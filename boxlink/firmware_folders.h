#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "boxlink/firmware_resources.h"

// Images a technician drops on disk, so that a box can get new firmware
// without a rebuild: <folder>/<number>.bin in each folder in turn, then the
// images behind `fallback`. A file that cannot be read, or is empty, is as
// good as absent.
class FirmwareFolders final : public FirmwareResources {
 public:
  using FolderList = std::function<std::vector<std::string>()>;

  // `folders` is asked at every search, so a changed environment counts.
  FirmwareFolders(FolderList folders, FirmwareResources& fallback)
      : folders_(std::move(folders)), fallback_(fallback) {}

  std::optional<std::vector<std::uint8_t>> Find(int number) override;

 private:
  FolderList folders_;
  FirmwareResources& fallback_;
};

// $XDG_DATA_HOME/korvantis/firmware (~/.local/share when XDG_DATA_HOME is
// unset or not absolute), then korvantis/firmware in the data folder
// installed with the program (/usr/share for /usr/bin/korvantis).
std::vector<std::string> DefaultFirmwareFolders();

// The whole file; nullopt when it cannot be read or is empty.
std::optional<std::vector<std::uint8_t>> ReadFirmwareFile(const std::string& path);
