#pragma once

#include <vector>

#include "plindor/ui/CCPtr.h"
#include "plindor/ui/Widget.h"

namespace plindor {
namespace ui {

// A widget that arranges an ordered list of child widgets, its items. The list holds its own
// reference to each item beside the node tree's.
class Layout : public Widget {
 public:
  using Items = std::vector<CCPtr<Widget>>;

  // An item that is already in the list stays where it is: its node has a parent already.
  void addItem(Widget* item);
  void removeItem(Widget* item);
  const Items& getItems() const { return _items; }
  Widget* getItem(long index);
  const Widget* getItem(long index) const;
  // Searched from the end; -1 when absent or null.
  long getItemIndex(const Widget* item) const;

 private:
  Items _items;
};

}  // namespace ui
}  // namespace plindor
