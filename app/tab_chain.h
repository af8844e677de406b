#pragma once

#include <vector>

class QWidget;

// Puts the widgets one after the other in their window's Tab chain, each
// followed by those of its own controls that take Tab (a page by its keys
// and buttons), in the order they were made. Tab passes over those of the
// widgets that take no Tab themselves.
void ChainForTab(const std::vector<QWidget*>& widgets);
