/*
 * Turns each error into one finished line of text, kept in the order reported.
 */
#include "tools/asset_gen/diagnostics.h"

void Diagnostics::Error(const std::string& file, int line, const std::string& message) {
  errors_.push_back(file + ":" + std::to_string(line) + ": " + message);
}

void Diagnostics::Error(const std::string& file, const std::string& message) {
  errors_.push_back(file + ": " + message);
}
