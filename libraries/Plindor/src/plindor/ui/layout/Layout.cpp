/*
 * Keeps the item list and the attached child widgets in step and invalidates the layout after each
 * real change; a null, repeated or absent item changes nothing.
 */
#include "plindor/ui/layout/Layout.h"

#include <algorithm>

namespace plindor {
namespace ui {

void Layout::addItem(Widget* item) {
  if (!item || getItemIndex(item) >= 0) return;
  _items.emplace_back(item);
  attachChildWidget(item);
  invalidateLayout();
}

void Layout::removeItem(Widget* item) {
  if (!item || getItemIndex(item) < 0) return;
  // Holds the widget while its entries and its node go.
  CCPtr<Widget> keep(item);
  _items.erase(std::remove_if(_items.begin(), _items.end(), [item](const CCPtr<Widget>& p) { return p.get() == item; }),
               _items.end());
  detachChildWidget(item);
  invalidateLayout();
}

Widget* Layout::getItem(long index) {
  // An index out of range gives null, so the -1 from getItemIndex can be passed in directly.
  if (index < 0 || index >= static_cast<long>(_items.size())) return nullptr;
  return _items[static_cast<size_t>(index)].get();
}

const Widget* Layout::getItem(long index) const { return const_cast<Layout*>(this)->getItem(index); }

long Layout::getItemIndex(const Widget* item) const {
  if (!item) return -1;
  // The signed index lets the loop end below 0 and skips an empty list.
  for (long i = static_cast<long>(_items.size()) - 1; i >= 0; --i) {
    if (_items[static_cast<size_t>(i)].get() == item) return i;
  }
  return -1;
}

}  // namespace ui
}  // namespace plindor
