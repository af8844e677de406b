/*
 * Selects the HID backend through an atomic pointer; null falls back to the static udev one, and
 * an installed backend is not owned.
 */
#include "platform/hid_backend.h"

#include <atomic>

#include "platform/udev_hid_backend.h"

namespace {
UdevHidBackend real_backend;
std::atomic<HidBackend*> installed_backend{nullptr};
}  // namespace

HidBackend& ActiveHidBackend() {
  HidBackend* b = installed_backend.load(std::memory_order_acquire);
  return b ? *b : real_backend;
}

void InstallHidBackend(HidBackend* backend) { installed_backend.store(backend, std::memory_order_release); }
