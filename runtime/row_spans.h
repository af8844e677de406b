#pragma once

#include <initializer_list>
#include <vector>

// Rows [top, bottom) of a frame.
struct RowSpan {
  int top;
  int bottom;
  bool operator==(const RowSpan&) const = default;
};

// Which rows of a frame to look at: the rows a task drew, then the rows that
// changed, then the rows a page repaints, all in this one form. Kept in
// order and disjoint; rows a few apart join one span, since a repaint or a
// copy per span costs more than the rows between them.
class RowSpans {
 public:
  static constexpr int kJoinGap = 8;

  RowSpans() = default;
  RowSpans(std::initializer_list<RowSpan> spans);

  // Empty spans are ignored.
  void Add(int top, int bottom);
  void Add(const RowSpans& other);
  void Clear() noexcept { spans_.clear(); }

  bool empty() const noexcept { return spans_.empty(); }
  std::vector<RowSpan>::const_iterator begin() const noexcept { return spans_.begin(); }
  std::vector<RowSpan>::const_iterator end() const noexcept { return spans_.end(); }
  bool operator==(const RowSpans&) const = default;

 private:
  std::vector<RowSpan> spans_;
};
