/*
 * Writes timing marks to standard error; while tracing is off, a mark returns before reading a
 * clock or formatting text.
 */
#include "pages/timing_trace.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

long long Nanoseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

}  // namespace

bool TimingTraceOn() {
  // Looked up once, on the first call; later changes to the environment have no effect.
  static const bool on = std::getenv("KORVANTIS_TRACE") != nullptr;
  return on;
}

void TimingTraceMark(const char* what) {
  if (!TimingTraceOn()) return;
  std::fprintf(stderr, "korvantis-trace %s real_ns=%lld cpu_us=%lld\n", what, Nanoseconds(CLOCK_REALTIME),
               Nanoseconds(CLOCK_PROCESS_CPUTIME_ID) / 1000);
}

void TimingTraceMark(const char* what, int number) {
  if (!TimingTraceOn()) return;
  // Longer text is cut to 95 characters.
  char numbered[96];
  std::snprintf(numbered, sizeof numbered, "%s %d", what, number);
  TimingTraceMark(numbered);
}
