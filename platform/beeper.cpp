/*
 * An atomic pointer selects the beeper in use; null means the built-in one, and an installed
 * beeper stays the caller's.
 */
#include "platform/beeper.h"

#include <atomic>

#include "platform/alsa_beeper.h"

namespace {
AlsaBeeper real_beeper;
std::atomic<Beeper*> installed_beeper{nullptr};
}  // namespace

Beeper& ActiveBeeper() {
  Beeper* b = installed_beeper.load(std::memory_order_acquire);
  return b ? *b : real_beeper;
}

void InstallBeeper(Beeper* beeper) { installed_beeper.store(beeper, std::memory_order_release); }
