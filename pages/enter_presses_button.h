#pragma once

class QAbstractButton;

// Enter and Return press the button that has the keyboard focus, as Space
// does: down while the key is down, a click when it is let go.
void PressOnEnter(QAbstractButton* button);
