#pragma once

#include "devices/needle_tables/needle_point.h"

// The dial and gauge tables of the instrument screens. Each writer computes
// its tables in memory just before its screen is drawn, then saves them as
// source-code arrays in the working directory for the firmware developers;
// the screens use only the in-memory tables, so a file that cannot be
// written is skipped without a word.

inline constexpr int kDialACount = 121;     // written and used
inline constexpr int kDialAComputed = 122;  // one more is computed
inline constexpr int kGaugeB1Count = 61;
inline constexpr int kGaugeB2Count = 91;
inline constexpr int kCliporaNeedleCount = 81;
inline constexpr int kCliporaMeterCount = 91;

// Power-supply dial: radii 240, 236, 226, 160, then the constant table.
extern NeedlePoint DialTableA[5][kDialAComputed];
// Power-supply gauges: radii 120, 116, 112, 12 and 86, 82, 80, 8.
extern NeedlePoint GaugeTableB1[4][kGaugeB1Count];
extern NeedlePoint GaugeTableB2[4][kGaugeB2Count];
// Power-clip needle: radii 118, 106, 14.
extern NeedlePoint CliporaNeedleTable[3][kCliporaNeedleCount];
// Power-clip meter: radii 116, 110, 108, 12, 88.
extern NeedlePoint CliporaMeterTable[5][kCliporaMeterCount];

void WriteDialTablesA();          // "Angle.txt"
void WriteGaugeTablesB();         // "AngleB.txt"
void WriteCliporaNeedleTables();  // "CliporaA1.txt"
void WriteCliporaMeterTables();   // "AngleB.txt" as well: the last writer's file stays
