#pragma once

#include <QApplication>
#include <QTest>

// One QApplication for the whole test program, made on first use (the
// suites run on the offscreen platform).
inline QApplication& TestApp() {
  static int argc = 1;
  static char name[] = "korvantis_app_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// Runs the event loop until the condition holds, for up to five seconds (or
// the milliseconds given). QTest's QTRY_ macros only return from the
// function when they fail, which GoogleTest never sees; these report it.
#define EXPECT_EVENTUALLY_WITHIN(condition, ms) \
  EXPECT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(condition); }, ms)) << #condition
#define ASSERT_EVENTUALLY_WITHIN(condition, ms) \
  ASSERT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(condition); }, ms)) << #condition
#define EXPECT_EVENTUALLY(condition) EXPECT_EVENTUALLY_WITHIN(condition, 5000)
#define ASSERT_EVENTUALLY(condition) ASSERT_EVENTUALLY_WITHIN(condition, 5000)
