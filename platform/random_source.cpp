/*
 * Steps a linear congruential generator by compare-exchange and returns bits 16 to 30 of the new
 * state; from state 1 the first number is 16838.
 */
#include "platform/random_source.h"

int PortableRandom::Next() {
  std::uint32_t state = state_.load(std::memory_order_relaxed);
  std::uint32_t next = 0;
  do {
    // Recomputed after a failed exchange, which has reloaded state.
    next = state * 1103515245u + 12345u;
  } while (!state_.compare_exchange_weak(state, next, std::memory_order_relaxed));
  return static_cast<int>((next / 65536u) % 32768u);
}

namespace {
PortableRandom builtin;
std::atomic<RandomSource*> installed_source{nullptr};
}  // namespace

RandomSource& ActiveRandom() {
  RandomSource* r = installed_source.load(std::memory_order_acquire);
  return r ? *r : builtin;
}

void InstallRandom(RandomSource* source) { installed_source.store(source, std::memory_order_release); }
