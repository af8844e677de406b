#pragma once

#include <cstdint>

// Block memory routines with 64-bit counts.

// Fills count bytes with the byte; returns dest.
void* MemFill64(void* dest, std::uint8_t byte, std::uint64_t count);
// Copies count bytes, also when the two ranges overlap either way; returns dest.
void* MemCopy64(void* dest, const void* src, std::uint64_t count);
// Copies at most size - 1 characters of the zero-terminated src and always
// terminates dest (size 0 writes nothing). Returns the length of src.
std::uint64_t StrCopyBounded64(char* dest, const char* src, std::uint64_t size);
