#pragma once

#include <QApplication>

// The application object: runs the main window modally and ends with it.
class CKorvantisApp : public QApplication {
  Q_OBJECT

 public:
  CKorvantisApp(int& argc, char** argv);

  // Shows the main window until it closes; the exit code of the program.
  int InitInstance();
};
