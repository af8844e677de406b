#pragma once

#include <climits>
#include <initializer_list>
#include <vector>

// Rows [top, bottom) of a frame, within columns [left, right): a screen that
// changes a reading changes a few columns of its rows, and whoever copies or
// paints the span need not touch the rest. `right` may lie past the frame's
// width, which then stands for the whole row.
struct RowSpan {
  static constexpr int kAllColumns = INT_MAX;

  int top;
  int bottom;
  int left = 0;
  int right = kAllColumns;
  // The right edge within a frame `width` wide.
  int RightIn(int width) const noexcept { return right < width ? right : width; }
  bool operator==(const RowSpan&) const = default;
};

// Which rows of a frame to look at: the rows a task drew, then the rows that
// changed, then the rows a page repaints, all in this one form. Kept in
// order and disjoint; rows a few apart join one span, since a repaint or a
// copy per span costs more than the rows between them, and a joined span
// covers the columns of all it joined.
class RowSpans {
 public:
  static constexpr int kJoinGap = 8;

  RowSpans() = default;
  RowSpans(std::initializer_list<RowSpan> spans);

  // Empty spans are ignored.
  void Add(int top, int bottom, int left = 0, int right = RowSpan::kAllColumns);
  void Add(const RowSpan& span) { Add(span.top, span.bottom, span.left, span.right); }
  void Add(const RowSpans& other);
  void Clear() noexcept { spans_.clear(); }

  bool empty() const noexcept { return spans_.empty(); }
  std::vector<RowSpan>::const_iterator begin() const noexcept { return spans_.begin(); }
  std::vector<RowSpan>::const_iterator end() const noexcept { return spans_.end(); }
  bool operator==(const RowSpans&) const = default;

 private:
  std::vector<RowSpan> spans_;
};
