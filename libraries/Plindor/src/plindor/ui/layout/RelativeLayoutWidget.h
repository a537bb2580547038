#pragma once

#include <vector>

#include "math/Vec2.h"
#include "plindor/ui/CCPtr.h"
#include "plindor/ui/Widget.h"

namespace plindor {
namespace ui {

// Places each child by putting a point of the child (its anchor, in fractions of its size) on a
// point of the content rectangle (in fractions of the rectangle), optionally stretching it.
// Attachments never refer to siblings, so there is no order to resolve.
class RelativeLayoutWidget : public Widget {
 public:
  struct Attachment {
    CCPtr<Widget> widget;
    cocos2d::Vec2 anchor;
    cocos2d::Vec2 position;
    bool fillVertical = false;
    bool fillHorizontal = false;
  };

  void add(Attachment attachment);
  void add(Widget* widget, HorizontalAlignment horizontal, VerticalAlignment vertical);
  void add(Widget* widget, const cocos2d::Vec2& point);
  void add(Widget* widget, const cocos2d::Vec2& anchor, const cocos2d::Vec2& position);
  void remove(Widget* widget);
  const std::vector<Attachment>& getAttachments() const { return _attachments; }

 protected:
  cocos2d::Size onMeasureChildren(const LayoutConstraints& constraints) override;
  void onLayoutChildren(const cocos2d::Rect& rect) override;

 private:
  std::vector<Attachment> _attachments;
};

}  // namespace ui
}  // namespace plindor
