#pragma once

#include <string>

// Writes the six ASCII .font sources into `folder`, captured from the
// bitmap and outline fonts of this machine's Debian font packages.
bool CaptureAsciiFonts(const std::string& folder);
