/*
 * Checks where firmware images come from: files named by number in a list of folders, searched in
 * order, and then the images built into the program. The first test drives FirmwareFolders with
 * folders of its own, the second checks the default folder list against the environment, and the
 * last loads an image through the whole chain, from XDG_DATA_HOME to LoadFirmwareImage.
 * Environment changes are made through ScopedEnv, so they end with the scope that made them.
 */
#include "boxlink/firmware_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "boxlink/firmware_image.h"
#include "boxlink/mervox_box.h"
#include "sim_bus_fixture.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  // A null value unsets the variable. The old value is copied before the change, because the
  // pointer from getenv may not survive it. An empty old_ means the variable was not set, which is
  // not the same as set to "". The name is kept as a pointer and must outlive the object; the
  // tests pass literals.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Creates the folders on the way. Empty bytes leave a file of zero length, which the cases below
// rely on.
void Write(const fs::path& file, const Bytes& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(FirmwareFolders, TheFirstUsableFileWinsThenTheImagesInside) {
  enum class In { kNone, kImage, kEmpty, kUnreadable };
  struct Case {
    const char* name;
    In user;
    In installed;
    bool inside;
    std::optional<Bytes> found;
  };
  const Bytes user{1, 2, 3};
  const Bytes installed{4, 5};
  const Bytes inside{6};
  // The three sources hold different bytes, so the result tells which one was used. A file that is
  // empty or cannot be read does not end the search; the next source is tried.
  const Case cases[] = {
      {"the user's folder first", In::kImage, In::kImage, true, user},
      {"then the installed folder", In::kNone, In::kImage, true, installed},
      {"then the images inside", In::kNone, In::kNone, true, inside},
      {"an empty file is missing", In::kEmpty, In::kImage, true, installed},
      {"an unreadable file is missing", In::kUnreadable, In::kEmpty, true, inside},
      {"nothing anywhere", In::kNone, In::kEmpty, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedTempDir dir;
    const fs::path user_dir = dir.path() / "user";
    const fs::path installed_dir = dir.path() / "installed";
    const auto place = [](const fs::path& file, In what, const Bytes& bytes) {
      if (what == In::kImage) Write(file, bytes);
      if (what == In::kEmpty) Write(file, {});
      // Even root cannot read a folder as a file.
      if (what == In::kUnreadable) fs::create_directories(file);
    };
    place(user_dir / "159.bin", c.user, user);
    place(installed_dir / "159.bin", c.installed, installed);
    Write(user_dir / "160.bin", {9, 9});  // another number is never taken

    SimFirmwareResources fallback;
    if (c.inside) fallback.Add(159, inside);
    FirmwareFolders folders([&] { return std::vector<std::string>{user_dir, installed_dir}; }, fallback);
    EXPECT_EQ(folders.Find(159), c.found);
  }
}

TEST(FirmwareFolders, TheUsersFolderFollowsXdgDataHome) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* first;
  };
  // An XDG_DATA_HOME that is unset, empty or relative is ignored, and the folder is then found
  // under HOME.
  const Case cases[] = {
      {"/data", "/home/tech", "/data/korvantis/firmware"},
      {nullptr, "/home/tech", "/home/tech/.local/share/korvantis/firmware"},
      {"", "/home/tech", "/home/tech/.local/share/korvantis/firmware"},
      {"relative/path", "/home/tech", "/home/tech/.local/share/korvantis/firmware"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    const std::vector<std::string> folders = DefaultFirmwareFolders();
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders[0], c.first);
    EXPECT_TRUE(folders[1].ends_with("/share/korvantis/firmware")) << folders[1];
    EXPECT_NE(folders[1], folders[0]);
  }
}

class FirmwareFromDiskTest : public SimBusTest {};

TEST_F(FirmwareFromDiskTest, TheUpdateLoadsTheImageDroppedIntoTheUsersFolder) {
  ScopedTempDir dir;
  ScopedEnv xdg("XDG_DATA_HOME", dir.path().c_str());
  const Bytes image = MakeFirmwareImage(3000);
  Write(dir.path() / "korvantis/firmware/159.bin", image);
  InstallFirmwareResources(nullptr);  // the program's own search

  const FirmwareModel& model = *FindFirmwareModel(0x105);
  const std::optional<FirmwareImage> loaded = LoadFirmwareImage(model);
  ASSERT_TRUE(loaded);
  // The 3000 bytes are loaded as a longer, padded image of 4096. The comparison below covers only
  // the first 3000, so the padding's contents are not checked.
  EXPECT_EQ(loaded->length, 4096u);
  EXPECT_TRUE(std::equal(image.begin(), image.end(), loaded->bytes.get()));

  // Emptied without installing anything anew, so the second load must look at the disk again
  // rather than reuse what it found before.
  fs::resize_file(dir.path() / "korvantis/firmware/159.bin", 0);
  EXPECT_FALSE(LoadFirmwareImage(model)) << "an empty file counts as missing";
}

}  // namespace
