#pragma once

#include <thread>

// Reads the system's font configuration on a thread of its own while the
// application object connects to the display; see the source for why.
class FontConfigWarmUp {
 public:
  FontConfigWarmUp();
  ~FontConfigWarmUp();
  FontConfigWarmUp(const FontConfigWarmUp&) = delete;
  FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

 private:
  std::thread reading_;
};
