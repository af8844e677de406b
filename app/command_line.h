#pragma once

#include <QCommandLineParser>
#include <QStringList>
#include <optional>

#include "boxlink/sim/simulated_bench.h"

// The program's own command line: --help, --version and
// --simulated-box[=MODEL,MODE]. Qt's options
// (-platform, -style, -reverse, ...) stay Qt's: QApplication takes them out
// of the arguments when it is constructed.
class CKorvantisCommandLine {
 public:
  CKorvantisCommandLine();

  // Looks at the arguments as given, before any application object exists,
  // so that --help and --version answer on a terminal without a display.
  // The exit code once the program has answered; nothing when the window is
  // to open.
  std::optional<int> AnswerEarly(int argc, char** argv);

  // The arguments QApplication left: complains on stderr about anything
  // neither Qt nor Korvantis knows and gives the exit code, or nothing.
  std::optional<int> RejectUnknown(const QStringList& arguments);

  // After RejectUnknown: the box to simulate instead of the USB bus, if any.
  std::optional<SimulatedBoxChoice> SimulatedBox() const { return m_simulated; }

 private:
  // A bare --simulated-box takes the default box.
  static QStringList WithSimulatedBoxValue(QStringList arguments);

  QCommandLineParser m_parser;
  QCommandLineOption m_help;
  QCommandLineOption m_version;
  QCommandLineOption m_simulatedBox;
  std::optional<SimulatedBoxChoice> m_simulated;
};
