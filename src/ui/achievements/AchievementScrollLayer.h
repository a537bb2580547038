#pragma once

#include <vector>

#include "cocos2dextensions/CCScrollLayer.h"

namespace dunefront {
class BaseAchievementData;
}

// The achievements in a vertical list of two columns, three rows in view. A list of more than six
// wants a scroll bar beside it; once the bar is attached, the bar alone moves the list.
class AchievementScrollLayer : public CCScrollLayer {
 public:
  static constexpr int kRowsInView = 3;
  static constexpr int kColumnGap = 13;
  static constexpr int kCellGap = 6;

  // The visible achievements in their order. The room given is the window's height left for the
  // list; the list shows three rows whatever it is. Autoreleased, or null.
  static AchievementScrollLayer* create(float height);
  static AchievementScrollLayer* createWithAchievements(const std::vector<dunefront::BaseAchievementData*>& entries);

  void onEnter() override;
  void onExit() override;

  // Every cell at once to full opacity or to none; with items, the items fade out too.
  void show(float duration);
  void hide(float duration, bool items);
  // Fades the node's subtree (not the node itself); with deeper, one more level is reached
  // through the items' own fades.
  static void fadeToRecursive(cocos2d::Node* node, GLubyte opacity, float duration, bool deeper);

  const cocos2d::Size& getCellSize() const { return cellSize_; }
  // The height the scroll bar measures: one cell per row.
  float getListLength() const { return listLength_; }
  bool needsScrollBar() const { return needsScrollBar_; }
  int getRows() const { return rows_; }

 protected:
  AchievementScrollLayer() = default;
  bool initAchievementScrollLayer(const std::vector<dunefront::BaseAchievementData*>& entries);

 private:
  cocos2d::Size cellSize_;
  float listLength_ = 0.0f;
  int rows_ = 0;
  bool needsScrollBar_ = false;
};
