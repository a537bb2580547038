#pragma once

#include "plindor/cocos/ScissorNode.h"
#include "plindor/ui/CCPtr.h"
#include "plindor/ui/WidgetProperties.h"
#include "plindor/ui/widgets/ContentWidget.h"

namespace plindor {
namespace ui {

// Shows a content that may be longer than its own area along one axis: clips it, scrolls it
// smoothly to a target offset, scrolls in steps on cursor commands the content left unhandled,
// keeps the focused widget in view and drops the focus of what scrolled out. Offset 0 shows
// the content's start (left end, or top end when vertical).
class ScrollLayerWidget : public ContentWidget, public IOrientationProperty {
 public:
  static constexpr float kCursorStep = 20.0f;
  static constexpr float kVisibleMargin = 10.0f;

  ~ScrollLayerWidget() override;

  void update(float dt) override;
  bool isVisibleRect(const cocos2d::Rect& rect) const override;
  void requestAreaBecomeVisible(const cocos2d::Rect& rect) override;
  void onInitialize() override;

  void setScrollOffset(float offset);
  float getScrollOffset() const { return _scrollOffset; }
  float getMaxScrollOffset() const { return _maxScrollOffset; }
  float getDisplayedScrollOffset() const { return _displayedScrollOffset; }
  float getContentExtent() const { return _contentExtent; }
  bool scrollBy(float distance);
  void scrollTo(Widget* widget);
  void updateScrollOffset();

  cocos2d::Node* getContainer() const { return _container.get(); }
  ScissorNode* getScissor() const { return _scissor.get(); }

 protected:
  cocos2d::Size onMeasureChildren(const LayoutConstraints& constraints) override;
  void onLayout(const cocos2d::Rect& rect) override;
  void onLayoutChildren(const cocos2d::Rect& rect) override;
  Command::Result onCommand(const Command& command) override;
  void onContentChanged(Widget* previous, Widget* current) override;
  void onOrientationChanged(const Orientation& orientation) override;

 private:
  float clamped(float offset) const;

  CCPtr<cocos2d::Node> _container;
  CCPtr<ScissorNode> _scissor;
  float _scrollOffset = 0.0f;
  float _maxScrollOffset = 0.0f;
  float _displayedScrollOffset = 0.0f;
  float _contentExtent = 0.0f;
};

}  // namespace ui
}  // namespace plindor
