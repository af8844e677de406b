#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

#include "tools/scenario/scenario.h"

// Plays a scenario on a live instrument page, for a demonstration: readings
// held and released, events raised, keys clicked and held as the page's
// buttons post them, each key shown down while it is; waits pass in real
// time while the window's simulation runs. How the instrument starts
// (language, clock, screen), pictures and checks belong to the headless runs
// of korvantis-render and are passed over.
class CScenarioPlayer : public QObject {
  Q_OBJECT

 public:
  // Shows the page's button for a key code going down or coming up.
  using ShowKey = std::function<void(std::uint8_t code, bool down)>;

  CScenarioPlayer(Scenario scenario, ShowKey show_key, QObject* parent);

  void Start();
  // Ends the play where it stands; a key shown down comes up.
  void Stop();
  bool playing() const { return playing_; }

 signals:
  void finished();

 private:
  void Next();
  // The rest of a hold from its press `index` on, `at_ms` into it.
  void Hold(const ScenarioStep& step, std::size_t index, int at_ms);
  void After(int ms, std::function<void()> then);

  Scenario scenario_;
  ShowKey show_key_;
  QTimer timer_;
  std::function<void()> then_;
  std::size_t next_ = 0;
  std::uint8_t key_down_ = 0;
  bool playing_ = false;
};
