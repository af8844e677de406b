#pragma once

#include <ostream>

// A progress bar on one terminal line, redrawn in place:
//   [##########..............................]  25% 2/8
// Only drawn on a terminal; elsewhere it says nothing, since the flow's
// lines already tell the progress.
class TerminalProgress {
 public:
  static constexpr int kWidth = 40;

  TerminalProgress(std::ostream& out, bool terminal) : out_(out), terminal_(terminal) {}

  void SetRange(int maximum);
  // Positions beyond the range show as full; 0 ends a drawn bar's line.
  void SetPos(int position);
  // Around a line printed by somebody else on the same terminal: the bar
  // leaves its line, and comes back below the printed line.
  void Hide();
  void Show();

 private:
  void Finish();
  void Draw();

  std::ostream& out_;
  const bool terminal_;
  int maximum_ = 0;
  int position_ = 0;
  bool drawn_ = false;
};
