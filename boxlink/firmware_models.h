#pragma once

#include <cstdint>

enum class FlashFlow { kPaged, kF40x };

// Where the first image byte belongs in the box's flash.
constexpr std::uint32_t kPagedFlashBase = 0x08004000;
constexpr std::uint32_t kF40xFlashBase = 0x08008000;
// FlashF40x always moves 1 KiB pages, whatever the image was rounded to.
constexpr std::uint32_t kF40xPageSize = 1024;
// The flash page of every model the paged flow serves.
constexpr std::uint32_t kPagedFlashPageSize = 2048;

// One box model that has a firmware image.
struct FirmwareModel {
  std::uint32_t model;
  int resource;             // the image's resource number
  std::uint32_t page_size;  // the image is rounded up to whole pages of this
  FlashFlow flow;
  std::uint32_t base;
};

// nullptr for a model that has no image.
const FirmwareModel* FindFirmwareModel(std::uint32_t model);
