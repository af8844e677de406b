#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/render/png_writer.h"

// Whole screens against reference pictures in a suite's reference/ folder,
// to catch an accidental change anywhere on them. A mismatch leaves
// <name>_actual.png beside the reference for a person to compare. After a
// change on purpose, refresh them with the suite's test program run as
//
//   KORVANTIS_UPDATE_REFERENCES=1 build/default/tests/<suite>/korvantis_<suite>_tests
//       --gtest_filter='*Reference*'   (one command line)
//
// and look at every picture before committing it.
inline ::testing::AssertionResult MatchesReference(const RgbImage& picture, const std::filesystem::path& folder,
                                                   const std::string& name) {
  const std::filesystem::path reference = folder / (name + ".png");
  if (std::getenv("KORVANTIS_UPDATE_REFERENCES") != nullptr) {
    if (WritePng(reference.string(), picture)) return ::testing::AssertionSuccess() << "refreshed " << reference;
    return ::testing::AssertionFailure() << "cannot write " << reference;
  }
  std::ifstream in(reference, std::ios::binary);
  const std::vector<std::uint8_t> expected{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (EncodePng(picture) == expected) return ::testing::AssertionSuccess();
  const std::filesystem::path actual = folder / (name + "_actual.png");
  WritePng(actual.string(), picture);
  return ::testing::AssertionFailure() << name << " differs from " << reference << "; see " << actual;
}
