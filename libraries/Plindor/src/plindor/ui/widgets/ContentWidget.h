#pragma once

#include "plindor/ui/CCPtr.h"
#include "plindor/ui/Widget.h"

namespace plindor {
namespace ui {

// Holds at most one child widget and passes measure, layout and focus through to it.
class ContentWidget : public Widget {
 public:
  void setContent(Widget* content);
  Widget* getContent() const { return _content.get(); }

  Widget* findNextFocus(Widget* current, FocusDirection direction) override;
  using Widget::findNextFocus;

 protected:
  cocos2d::Size onMeasureChildren(const LayoutConstraints& constraints) override;
  // The content always fills the content rectangle; its own alignments play no part.
  void onLayoutChildren(const cocos2d::Rect& rect) override;
  // New is null when the content was cleared.
  virtual void onContentChanged(Widget* previous, Widget* current);

 private:
  CCPtr<Widget> _content;
};

extern const declarative::Property<ContentWidget, Widget*> content;

}  // namespace ui
}  // namespace plindor
