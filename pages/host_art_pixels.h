#pragma once

#include <cstdint>
#include <span>

// One picture of the host art as the build packed it: straight ARGB32,
// row after row.
struct HostArtPixels {
  int resource;
  int width;
  int height;
  const std::uint32_t* argb;
};

// Every picture, in resource order; made at build time from resources/host.
std::span<const HostArtPixels> HostArtTable();
