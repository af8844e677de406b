/*
 * Holds the single set of drawing settings that the drawing code shares.
 */
#include "gui/draw_state.h"

GuiDrawStateRecord GuiDrawState;
