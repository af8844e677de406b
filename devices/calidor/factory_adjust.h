#pragma once

#include <cstdint>

namespace calidor {

// The factory adjust screen's state and rules, apart from its drawing.

enum FactoryRow : int { kRowExternal, kRowInner, kRowMains };
inline constexpr int kFactoryRows = 3;

// The uncalibrated readings, taken once for each Save.
struct RawReadings {
  int value[kFactoryRows];  // external, inner, mains
};
RawReadings TakeRawReadings();

struct FactoryState {
  int code[2] = {};  // the two access-code fields, 0..99
  bool unlocked = false;
  int row = kRowExternal;
  int adjust[kFactoryRows] = {};
  int message_ticks = 0;  // 500 ms ticks the message line still shows
};

// Kept by the task thread; set afresh on every entry.
extern FactoryState Factory;

// Locked, on row 0, the adjust values at the raw readings.
void EnterFactory(const RawReadings& raw);
// A code field one up or down, 99 and 0 wrapping round.
void TurnCodeField(int field, int direction);
// True when the fields hold the station's access code; unlocks.
bool TryUnlock();
// The selected row one on or back, wrapping round.
void SelectRow(int direction);
// The selected adjust value one up or down within its range; false when it
// is already at that end.
bool StepAdjust(int direction);

enum class SaveResult { kLocked, kSaved, kOutOfTolerance };
// Checks every adjust value against the same raw readings it stores the
// offsets from; writes nothing unless all are within tolerance.
SaveResult SaveCalibration(const RawReadings& raw);

// A message went up: it stands for three 500 ms ticks.
void StartMessage();
// One 500 ms tick of the message line; true on the tick that ends it.
bool MessageTick();

}  // namespace calidor
