#include "devices/common/paired_text.h"

#include "runtime/device_status.h"

namespace kit {

// `size() / 2` counts whole pairs only. Id 3 reads entry 6, or 7 when `language` is nonzero.
const char* PairedText(std::span<const char* const> table, int id) {
  if (id < 0 || static_cast<std::size_t>(id) >= table.size() / 2) return "";
  return table[2 * static_cast<std::size_t>(id) + (DeviceStatus.language != 0 ? 1 : 0)];
}

}  // namespace kit
