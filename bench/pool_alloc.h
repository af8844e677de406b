#pragma once

#include <cstdint>

// A memory pool whose control block starts with a 64-bit link to the pool's
// free list. The list is ordered by block size, smallest first, so the first
// block that fits is also the smallest that fits.
//
// A free block starts with a u64 size whose two low bits are flags (bit 0:
// this block is free, bit 1: the block before it is free), then the links to
// the previous and the next free block (u64 each); its last 8 bytes repeat
// the size. Links are distances from the control block, 0 meaning none, so a
// pool holds the same bytes wherever it lies in memory.

// Empties the free list.
void PoolInit(void* control);
// Makes the area (a multiple of 8 bytes, at least 32) one free block of the
// pool and puts it in the list at its size's place.
void PoolAddFree(void* control, void* area, std::uint64_t size);
// Takes size + 15 rounded down to a multiple of 8, at least 32 bytes, from the
// smallest free block that holds it; a block with 32 bytes or more to spare
// gives up its end and keeps the rest in the list. Returns the memory 8 bytes
// past the block header, or nullptr when no block fits.
void* PoolAlloc(void* control, std::uint64_t size);
