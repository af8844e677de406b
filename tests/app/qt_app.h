#pragma once

#include <QApplication>

// One QApplication for the whole test program, made on first use (the
// suites run on the offscreen platform).
inline QApplication& TestApp() {
  static int argc = 1;
  static char name[] = "korvantis_app_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}
