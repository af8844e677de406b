/*
 * Finds a firmware image by number, with files on disk taking precedence over the fallback. Each
 * search asks for the folder list afresh and returns the first file that reads whole and is not
 * empty; only when no folder has one is the fallback asked. The default list puts the user's data
 * folder before the installed one and leaves out either if its base cannot be determined.
 */
#include "boxlink/firmware_folders.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr const char* kSubfolder = "/korvantis/firmware";

std::string UserDataHome() {
  // Relative paths in XDG_DATA_HOME are invalid and must be ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return std::string(home) + "/.local/share";
  return {};
}

// The data folder installed beside the program: <prefix>/share when the
// program is <prefix>/bin/korvantis, whichever prefix it was installed or
// packaged under.
std::string InstalledDataFolder() {
  const std::filesystem::path data_dir = KORVANTIS_INSTALL_DATADIR;
  if (data_dir.is_absolute()) return data_dir.string();
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  // The two parent steps drop the program's name and then its bin folder, leaving the prefix.
  return (program.parent_path().parent_path() / data_dir).string();
}

}  // namespace

std::vector<std::string> DefaultFirmwareFolders() {
  std::vector<std::string> folders;
  if (const std::string user = UserDataHome(); !user.empty()) folders.push_back(user + kSubfolder);
  if (const std::string data_folder = InstalledDataFolder(); !data_folder.empty())
    folders.push_back(data_folder + kSubfolder);
  return folders;
}

std::optional<std::vector<std::uint8_t>> ReadFirmwareFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[65536];
  bool failed = false;
  for (;;) {
    const std::size_t n = std::fread(chunk, 1, sizeof chunk, file);
    bytes.insert(bytes.end(), chunk, chunk + n);
    // A short read means either the end or an error, and ferror tells them apart, so a partly read
    // file is not passed on as an image. A file of exactly 65536 bytes needs a second read, which
    // returns 0.
    if (n < sizeof chunk) {
      failed = std::ferror(file) != 0;
      break;
    }
  }
  std::fclose(file);
  if (failed || bytes.empty()) return std::nullopt;
  return bytes;
}

std::optional<std::vector<std::uint8_t>> FirmwareFolders::Find(int number) {
  const std::string name = "/" + std::to_string(number) + ".bin";
  for (const std::string& folder : folders_()) {
    if (auto bytes = ReadFirmwareFile(folder + name)) return bytes;
  }
  return fallback_.Find(number);
}
