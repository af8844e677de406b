#pragma once

// Marks on the way from start to painted window and from a navigation
// click to the page shown, for the timing scripts. Silent unless the
// environment has KORVANTIS_TRACE set; then each mark is one line on
// standard error:
//
//   korvantis-trace WHAT real_ns=N cpu_us=N
//
// real_ns is the real-time clock (comparable with `date +%s%N`), cpu_us the
// processor time of the whole process so far, all its threads included.
bool TimingTraceOn();
void TimingTraceMark(const char* what);
// WHAT followed by a number: "switch 3".
void TimingTraceMark(const char* what, int number);
