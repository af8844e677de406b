/*
 * Names the application for Qt and the desktop, then runs the main window; the exit code is 0
 * however it closes.
 */
#include "app/korvantis_app.h"

#include "app/korvantis_dlg.h"

CKorvantisApp::CKorvantisApp(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Korvantis"));
  setApplicationVersion(QStringLiteral(KORVANTIS_VERSION));
  setDesktopFileName(QStringLiteral("org.korvantis.Korvantis"));
}

int CKorvantisApp::InitInstance() {
  CKorvantisDlg dlg;
  dlg.exec();
  return 0;
}
