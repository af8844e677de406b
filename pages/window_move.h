#pragma once

class QWidget;

// The main window has no title bar: a press on any free part of it, or of a
// page, moves the window as a drag of the title bar would.
void StartWindowMove(QWidget* any_widget_of_the_window);
