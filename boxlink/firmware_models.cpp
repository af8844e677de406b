/*
 * Finds the firmware entry for a box's model number by a linear search of a constant table. The
 * two helpers fill in what the rows of one flow share; returned pointers stay valid for the whole
 * program.
 */
#include "boxlink/firmware_models.h"

#include <array>

namespace {

constexpr FirmwareModel Paged(std::uint32_t model, int resource) {
  return {model, resource, kPagedFlashPageSize, FlashFlow::kPaged, kPagedFlashBase};
}
constexpr FirmwareModel F40x(std::uint32_t model, int resource) {
  return {model, resource, 4096, FlashFlow::kF40x, kF40xFlashBase};
}

constexpr std::array kModels = {
    Paged(0x075, 172), Paged(0x077, 168), Paged(0x078, 170), Paged(0x105, 159), Paged(0x109, 160), Paged(0x111, 164),
    Paged(0x113, 166), Paged(0x116, 173), Paged(0x117, 142), Paged(0x118, 190), F40x(0x401, 192),  F40x(0x402, 196),
};

}  // namespace

const FirmwareModel* FindFirmwareModel(std::uint32_t model) {
  for (const FirmwareModel& entry : kModels) {
    if (entry.model == model) return &entry;
  }
  return nullptr;
}
