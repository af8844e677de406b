#include "app/tab_chain.h"

#include <QWidget>

namespace {

bool TakesTab(const QWidget* widget) { return (widget->focusPolicy() & Qt::TabFocus) != 0 && !widget->isWindow(); }

}  // namespace

void ChainForTab(const std::vector<QWidget*>& widgets) {
  std::vector<QWidget*> stops;
  for (QWidget* widget : widgets) {
    if (widget == nullptr) continue;
    // Also where it takes no Tab itself: a page given the focus as it is
    // shown passes Tab on to its first control.
    stops.push_back(widget);
    for (QWidget* control : widget->findChildren<QWidget*>()) {
      if (TakesTab(control)) stops.push_back(control);
    }
  }
  for (std::size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
}
