#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/random_source.h"

// Gives the listed values in turn, starting over at the end.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<int> values) : values_(std::move(values)) {}
  int Next() override {
    if (values_.empty()) return 0;
    const int v = values_[next_ % values_.size()];
    ++next_;
    return v;
  }

 private:
  std::vector<int> values_;
  std::size_t next_ = 0;
};
