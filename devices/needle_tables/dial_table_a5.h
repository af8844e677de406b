/*
 * Declares the constant 121-point table that WriteDialTablesA copies in fifth.
 */
#pragma once

#include "devices/needle_tables/needle_tables.h"

extern const NeedlePoint kDialTableA5[kDialACount];
