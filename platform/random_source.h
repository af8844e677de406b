#pragma once

#include <atomic>
#include <cstdint>

// Pseudo-random numbers 0 to 32767. Never seeded: every run gives the same
// sequence, so the simulation repeats.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual int Next() = 0;
};

// The C standard's portable example generator, started from seed 1. The
// simulation's ticks and the screens on the device task draw from it at the
// same time; each draw takes its own step of the sequence.
class PortableRandom final : public RandomSource {
 public:
  int Next() override;

 private:
  std::atomic<std::uint32_t> state_{1};
};

RandomSource& ActiveRandom();
void InstallRandom(RandomSource* source);  // nullptr restores the built-in one
