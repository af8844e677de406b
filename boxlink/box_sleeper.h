#pragma once

#include <functional>

// The pauses of the box link. The real one sleeps; tests install one that
// lets the simulated box catch up instead of waiting out the clock.
class BoxSleeper {
 public:
  virtual ~BoxSleeper() = default;
  // A pause taken on purpose, to give the box time.
  virtual void Sleep(int ms) = 0;
  // Up to `ms`, ending as soon as `ready` holds.
  virtual void WaitUntil(int ms, const std::function<bool()>& ready) = 0;
};

class RealBoxSleeper final : public BoxSleeper {
 public:
  void Sleep(int ms) override;
  void WaitUntil(int ms, const std::function<bool()>& ready) override;
};

// The real sleeper unless a test has installed its own.
BoxSleeper& ActiveBoxSleeper();
void InstallBoxSleeper(BoxSleeper* sleeper);  // nullptr restores the real one
