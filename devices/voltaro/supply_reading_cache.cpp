#include "devices/voltaro/supply_reading_cache.h"

SupplyReadingCache ReadingCache;

void SupplyReadingCache::Forget() noexcept {
  for (auto& v : values_) v = 0xFFFFFFFFu;
}

bool SupplyReadingCache::Changed(SupplyReading reading, std::uint32_t value) noexcept {
  std::uint32_t& cached = values_[static_cast<int>(reading)];
  if (cached == value) return false;
  cached = value;
  return true;
}

void SupplyReadingCache::Set(SupplyReading reading, std::uint32_t value) noexcept {
  values_[static_cast<int>(reading)] = value;
}
