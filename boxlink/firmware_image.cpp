/*
 * Turns raw firmware bytes, looked up by the model's resource number or given by the caller, into
 * a padded buffer of whole pages.
 */
#include "boxlink/firmware_image.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "boxlink/firmware_resources.h"
#include "runtime/host_ui.h"

std::optional<FirmwareImage> LoadFirmwareImage(const FirmwareModel& model) {
  const std::optional<std::vector<std::uint8_t>> resource = ActiveFirmwareResources().Find(model.resource);
  if (!resource) return std::nullopt;
  return LoadFirmwareImage(model, *resource);
}

std::optional<FirmwareImage> LoadFirmwareImage(const FirmwareModel& model, std::span<const std::uint8_t> bytes) {
  // An empty image is no image: flashing it would report success for nothing.
  if (bytes.empty() || bytes.size() > 0xFFFFFFFFu - model.page_size) return std::nullopt;

  const std::size_t size = bytes.size();
  // With 512-byte pages, 1000 bytes become 1511 / 512 * 512 = 1024; the size check above keeps the
  // result within the 32-bit length.
  const std::size_t rounded = (size + model.page_size - 1) / model.page_size * model.page_size;
  FirmwareImage image{std::unique_ptr<std::uint8_t[]>(new (std::nothrow) std::uint8_t[rounded]),
                      static_cast<std::uint32_t>(rounded)};
  if (!image.bytes) {
    Host().ShowMessage("Can't malloc enough memory for code rom,Abort!");
    return std::nullopt;
  }
  // Filled first, then overwritten from the start, so only the tail of the last page keeps 0xFF.
  std::fill_n(image.bytes.get(), rounded, std::uint8_t{0xFF});
  std::memcpy(image.bytes.get(), bytes.data(), size);
  return image;
}
