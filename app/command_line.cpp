/*
 * Reads the program's options in two passes over one parser. AnswerEarly handles help and version
 * before QApplication exists and ignores parse errors; RejectUnknown parses again what
 * QApplication left, and there an error ends the start. Both return an exit code to stop with, or
 * nothing to go on. The second pass also stores the simulated box, so SimulatedBox is empty before
 * it.
 */
#include "app/command_line.h"

#include <QCoreApplication>
#include <cstdio>

CKorvantisCommandLine::CKorvantisCommandLine()
    : m_help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Displays this help.")),
      m_version({QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Displays version information.")),
      m_simulatedBox(
          QStringLiteral("simulated-box"),
          QStringLiteral("Runs against a simulated box instead of the USB bus, to rehearse an update: a "
                         "model code such as 0x105 and boot, app or silent (a box that never answers); both may "
                         "be left out (0x105,app)."),
          QStringLiteral("MODEL,MODE")) {
  m_parser.setApplicationDescription(QStringLiteral(
      "Bench companion for USB bench instruments: instrument screens on the desktop, box status and firmware "
      "update.\nQt's own options such as -platform and -style are accepted as well."));
  // Qt's options are single words after one dash; read ours the same way.
  m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  m_parser.addOption(m_help);
  m_parser.addOption(m_version);
  m_parser.addOption(m_simulatedBox);
}

// The parser would take the next argument as the value of a bare option, or fail if none follows.
// With the equals sign the value is present but empty. So "--simulated-box 0x105,app" with a space
// leaves "0x105,app" as a positional argument, which RejectUnknown turns down; a value has to
// follow an equals sign.
QStringList CKorvantisCommandLine::WithSimulatedBoxValue(QStringList arguments) {
  for (QString& argument : arguments) {
    if (argument == QStringLiteral("--simulated-box") || argument == QStringLiteral("-simulated-box")) {
      argument = QStringLiteral("--simulated-box=");
    }
  }
  return arguments;
}

std::optional<int> CKorvantisCommandLine::AnswerEarly(int argc, char** argv) {
  // A core application object connects to no display; the help text takes
  // the program's name from it.
  int probe_argc = argc;
  const QCoreApplication probe(probe_argc, argv);
  // Qt's options are still among the arguments here and count as unknown
  // until QApplication has taken them; only the answers matter now.
  m_parser.parse(WithSimulatedBoxValue(probe.arguments()));
  if (m_parser.isSet(m_help)) {
    // helpText only returns the text, whereas showHelp would end the process here. Help wins if
    // both options are given.
    std::fputs(qPrintable(m_parser.helpText()), stdout);
    return 0;
  }
  if (m_parser.isSet(m_version)) {
    std::printf("Korvantis %s\n", KORVANTIS_VERSION);
    return 0;
  }
  return std::nullopt;
}

std::optional<int> CKorvantisCommandLine::RejectUnknown(const QStringList& arguments) {
  QString complaint;
  if (!m_parser.parse(WithSimulatedBoxValue(arguments))) {
    complaint = m_parser.errorText();
  } else if (!m_parser.positionalArguments().isEmpty()) {
    complaint = QStringLiteral("Unexpected argument '%1'.").arg(m_parser.positionalArguments().constFirst());
  } else if (!m_parser.isSet(m_simulatedBox)) {
    return std::nullopt;
  } else if (const QString value = m_parser.value(m_simulatedBox);
             (m_simulated = ParseSimulatedBox(value.toStdString()))) {
    // The condition above has already stored the parsed box in m_simulated.
    return std::nullopt;
  } else {
    complaint = QStringLiteral("'%1' is no simulated box; give MODEL,MODE such as 0x105,app.").arg(value);
  }
  std::fprintf(stderr, "korvantis: %s\nTry 'korvantis --help'.\n", qPrintable(complaint));
  return 2;
}
