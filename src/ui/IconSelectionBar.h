#pragma once

#include <map>

#include "2d/Node.h"
#include "cocos2dextensions/CCScrollLayer.h"
#include "math/Size.h"
#include "math/Vec2.h"

namespace cocos2d {
class EventListenerCustom;
}  // namespace cocos2d

class IconScrollLayer;
class MenuButton;

// One row of the interaction bar: icon buttons kept by tag (so they always appear in ascending
// tag order) and shown in a scroll layer that is rebuilt whenever the row changes.
class IconSelectionBar : public cocos2d::Node {
 public:
  // Autoreleased.
  static IconSelectionBar* create(cocos2d::Size viewSize, CCScrollDirection direction, bool clip, int spacing,
                                  cocos2d::Vec2 offset, cocos2d::Size extraSize);
  ~IconSelectionBar() override;
  bool init() override;

  // False when the tag is already in the row.
  bool addNode(int tag, MenuButton* button);
  bool removeNode(int tag);
  MenuButton* getNode(int tag) const;
  void removeAllNodes(bool hide, bool disable);
  const std::map<int, MenuButton*>& getNodes() const { return nodes_; }

  // Rebuilds the layer from the visible icons; a non-zero width becomes the view width. False
  // when no icon is visible, and then there is no layer. The row number is not used.
  bool updateScrollLayer(float width, bool clip, int row = 0);
  IconScrollLayer* getLayer() const { return layer_; }
  const cocos2d::Size& getViewSize() const { return viewSize_; }

  // Arrow callbacks: a page of icons in 0.3 s.
  void moveLeft();
  void moveRight();
  void setArrowLeftIsVisible(bool visible);
  void setArrowRightIsVisible(bool visible);
  // Places the arrows beside the view, or, once a span is set, just outside that span (world x
  // of its two ends, as the frame around the row has them).
  void updateArrows(bool show);
  void setArrowSpan(float left, float right);
  MenuButton* getLeftArrow() const { return leftArrow_; }
  MenuButton* getRightArrow() const { return rightArrow_; }
  void resizeScreen();

 private:
  IconSelectionBar(cocos2d::Size viewSize, CCScrollDirection direction, bool clip, int spacing, cocos2d::Vec2 offset,
                   cocos2d::Size extraSize)
      : viewSize_(viewSize),
        direction_(direction),
        clip_(clip),
        spacing_(spacing),
        offset_(offset),
        extraSize_(extraSize) {}
  void dropLayer();

  std::map<int, MenuButton*> nodes_;
  MenuButton* leftArrow_ = nullptr;
  MenuButton* rightArrow_ = nullptr;
  cocos2d::Size viewSize_;
  CCScrollDirection direction_;
  bool clip_;
  int spacing_;
  cocos2d::Vec2 offset_;
  cocos2d::Size extraSize_;
  IconScrollLayer* layer_ = nullptr;
  bool hasArrowSpan_ = false;
  float arrowSpanLeft_ = 0.0f;
  float arrowSpanRight_ = 0.0f;
  cocos2d::EventListenerCustom* resizeListener_ = nullptr;
};
