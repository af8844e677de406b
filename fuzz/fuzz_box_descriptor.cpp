// Report descriptors as a device may send them, well formed or not.
#include <cstddef>
#include <cstdint>

#include "platform/hid_report_descriptor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ParseReportDescriptor({data, size});
  return 0;
}
