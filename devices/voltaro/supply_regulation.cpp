/*
 * Starts as unknown, so the first indicator refresh always draws.
 */
#include "devices/voltaro/supply_regulation.h"

RegulationState CcCvState = kRegulationUnknown;
