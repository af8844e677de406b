/*
 * Defines the one status record that the device code shares.
 */
#include "runtime/device_status.h"

DeviceStatusRecord DeviceStatus;
