#pragma once

#include <string>
#include <vector>

// What went wrong while reading the asset sources, as "file:line: message"
// lines for the build log. Parsing goes on after an error so that one run
// reports them all.
class Diagnostics {
 public:
  void Error(const std::string& file, int line, const std::string& message);
  void Error(const std::string& file, const std::string& message);
  bool ok() const noexcept { return errors_.empty(); }
  const std::vector<std::string>& errors() const noexcept { return errors_; }

 private:
  std::vector<std::string> errors_;
};
