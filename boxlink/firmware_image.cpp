#include "boxlink/firmware_image.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "boxlink/firmware_models.h"
#include "boxlink/firmware_resources.h"
#include "boxlink/mervox_box.h"

bool LoadFirmwareImage(MervoxBox& box) {
  const FirmwareModel* model = FindFirmwareModel(box.Model());
  if (model == nullptr) return false;
  const std::optional<std::vector<std::uint8_t>> resource = ActiveFirmwareResources().Find(model->resource);
  return resource && LoadFirmwareImage(box, *resource);
}

bool LoadFirmwareImage(MervoxBox& box, std::span<const std::uint8_t> bytes) {
  const FirmwareModel* model = FindFirmwareModel(box.Model());
  // An empty image is no image: flashing it would report success for nothing.
  if (model == nullptr || bytes.empty() || bytes.size() > 0xFFFFFFFFu - model->page_size) return false;

  const std::size_t size = bytes.size();
  const std::size_t rounded = (size + model->page_size - 1) / model->page_size * model->page_size;
  std::unique_ptr<std::uint8_t[]> image(new (std::nothrow) std::uint8_t[rounded]);
  if (!image) {
    Host().ShowMessage("Can't malloc enough memory for code rom,Abort!");
    return false;
  }
  std::fill_n(image.get(), rounded, std::uint8_t{0xFF});
  std::memcpy(image.get(), bytes.data(), size);
  box.ReplaceImage(std::move(image), static_cast<std::uint32_t>(rounded));
  return true;
}
