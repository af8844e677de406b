/*
 * Hands the drag to the window system; without a native window nothing happens.
 */
#include "pages/window_move.h"

#include <QWidget>
#include <QWindow>

void StartWindowMove(QWidget* any_widget_of_the_window) {
  QWindow* handle = any_widget_of_the_window->window()->windowHandle();
  if (handle != nullptr) handle->startSystemMove();
}
