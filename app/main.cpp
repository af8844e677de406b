/*
 * Runs the start-up steps in a fixed order; either command line check can end the program early
 * with its own exit code.
 */
#include "app/command_line.h"
#include "app/font_config_warm_up.h"
#include "app/korvantis_app.h"
#include "boxlink/sim/simulated_bench.h"
#include "pages/timing_trace.h"

int main(int argc, char** argv) {
  TimingTraceMark("main");
  CKorvantisCommandLine command_line;
  if (const auto answered = command_line.AnswerEarly(argc, argv)) return *answered;
  const FontConfigWarmUp fonts;
  CKorvantisApp app(argc, argv);
  TimingTraceMark("application");
  if (const auto rejected = command_line.RejectUnknown(app.arguments())) return *rejected;
  // Declared after app, so it lives through InitInstance and is destroyed before app.
  std::optional<SimulatedBench> simulated;
  if (const auto choice = command_line.SimulatedBox()) simulated.emplace(*choice);
  return app.InitInstance();
}
