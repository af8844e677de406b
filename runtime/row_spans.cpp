/*
 * Keeps a sorted list of spans by merging each new one with its near neighbours.
 */
#include "runtime/row_spans.h"

#include <algorithm>
#include <iterator>

RowSpans::RowSpans(std::initializer_list<RowSpan> spans) {
  for (const RowSpan& span : spans) Add(span);
}

// Rows mostly come in from the top down, so the search starts at the back.
void RowSpans::Add(int top, int bottom, int left, int right) {
  if (top >= bottom || left >= right) return;
  auto first = spans_.end();
  while (first != spans_.begin() && std::prev(first)->bottom + kJoinGap > top) --first;
  // From first up to last lie the spans fewer than 8 rows away: with 0 to 10 stored, 17 to 20
  // joins it, 18 to 20 stays apart.
  auto last = first;
  while (last != spans_.end() && last->top < bottom + kJoinGap) ++last;
  if (first == last) {
    spans_.insert(first, RowSpan{top, bottom, left, right});
    return;
  }
  // The order of the list gives the outer rows at once, but columns are unordered and need the
  // loop.
  RowSpan joined{std::min(top, first->top), std::max(bottom, std::prev(last)->bottom), left, right};
  for (auto it = first; it != last; ++it) {
    joined.left = std::min(joined.left, it->left);
    joined.right = std::max(joined.right, it->right);
  }
  *first = joined;
  spans_.erase(std::next(first), last);
}

void RowSpans::Add(const RowSpans& other) {
  for (const RowSpan& span : other) Add(span);
}
