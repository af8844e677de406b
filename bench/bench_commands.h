#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "bench/bench_runner.h"
#include "bench/com_port.h"

// The four developer commands of the Corvane page. Each runs on the calling
// thread (a BenchRunner worker in the window) until it is done and reports
// through Host() message boxes.

// Button 1097 "Test1": shows the two CRC-8 results of kTest1Vector, then the
// framed tail of the vector in hex.
void RunTest1();
// Button 1098 "ReadSyscfg": converts zzz_08.txt in the working directory into
// the 160 KiB image zzz_08.bin.
void RunReadSyscfg();
// Button 1099 "syscfg1": asks for a file and captures into it what the device
// on COM4 prints for its two dump commands, counting the bytes in
// `progress`. A stop request ends the capture at once, keeping every byte
// taken until then. Tests pass another terminal.
void RunSyscfg1(BenchProgress& progress, const std::string& com4_device = ComPortPath(4));
// Button 1100 "Algo": exercises the block memory routines and writes the pool
// control block to buffer.bin in the working directory.
void RunAlgo();

inline constexpr std::array<std::uint8_t, 12> kTest1Vector{0x16, 0x21, 0x17, 0x08, 'A', 'B',
                                                           'C',  'D',  'E',  'F',  'G', 'H'};
