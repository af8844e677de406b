/*
 * Defines the screens' lasting state and resets it by assigning fresh default objects, so members
 * return to their initialisers while references to the objects stay valid.
 */
#include "devices/calidor/screen_state.h"

#include "devices/calidor/factory_adjust.h"

namespace calidor {

MainScreenState StandardState;
MainScreenState SimpleState;
MainScreenState CurveState;
kit::ItemCursor MenuCursor;
CurvePlot CurvePlotState;

void ResetScreenState() {
  StandardState = MainScreenState{};
  SimpleState = MainScreenState{};
  CurveState = MainScreenState{};
  MenuCursor = kit::ItemCursor{};
  CurvePlotState = CurvePlot{};
  Factory = FactoryState{};
}

}  // namespace calidor
