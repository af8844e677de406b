#include "platform/random_source.h"

#include <atomic>

int PortableRandom::Next() {
  state_ = state_ * 1103515245u + 12345u;
  return static_cast<int>((state_ / 65536u) % 32768u);
}

namespace {
PortableRandom builtin;
std::atomic<RandomSource*> installed{nullptr};
}  // namespace

RandomSource& ActiveRandom() {
  RandomSource* r = installed.load(std::memory_order_acquire);
  return r ? *r : builtin;
}

void InstallRandom(RandomSource* source) { installed.store(source, std::memory_order_release); }
