#pragma once

#include <new>

#include "2d/Node.h"
#include "plindor/ui/CCPtr.h"
#include "plindor/ui/LayoutConstraints.h"
#include "plindor/ui/Widget.h"

namespace plindor {
namespace ui {

// Hosts one root widget in the scene: measures it, lays it out, and does so again when it is
// next visited after anything in the tree became dirty.
class WidgetNode : public cocos2d::Node {
 public:
  static WidgetNode* create();
  static WidgetNode* create(const CCPtr<Widget>& content);

  bool init() override;

  void setContent(Widget* content);
  Widget* getContent() const { return _content.get(); }
  // The widget this host is embedded in; it becomes the content's parent widget.
  void setParentWidget(Widget* parent);

  void updateLayout();
  void updateLayout(const LayoutConstraints& constraints);

  virtual LayoutConstraints computeConstraints();
  // The rectangle is the content's measured size at the origin.
  virtual void onLayout(const cocos2d::Rect& rect);

  void visit(cocos2d::Renderer* renderer, const cocos2d::Mat4& parentTransform, uint32_t parentFlags) override;
  using cocos2d::Node::visit;

 protected:
  WidgetNode() = default;
  ~WidgetNode() override = default;

  template <class T>
  static T* createHost(const CCPtr<Widget>& content) {
    T* host = new (std::nothrow) T();
    if (!host) return nullptr;
    if (!host->init()) {
      delete host;
      return nullptr;
    }
    host->autorelease();
    if (content) host->setContent(content.get());
    return host;
  }

 private:
  Widget* _parentWidget = nullptr;
  CCPtr<Widget> _content;
};

}  // namespace ui
}  // namespace plindor
