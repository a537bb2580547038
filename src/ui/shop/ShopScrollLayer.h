#pragma once

#include <vector>

#include "cocos2dextensions/CCScrollLayer.h"
#include "platforms/mobile/gamedata/ShopData.h"

class ShopScene;

// The shop's strip of offers, two to a column, on a long plate. It knows which offers are shown
// and which column stands where the first one stood on entry; only the items of the columns on
// screen take taps. The touch-device subclass builds the strip and pages it.
class ShopScrollLayer : public CCScrollLayer {
 public:
  // Always the touch-device pager; null when it cannot be built.
  static ShopScrollLayer* createWithHeight(float height, ShopScene* scene);

  // Fills the list of shown offers.
  virtual bool initWithHeight(float height);

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

  virtual void show(float duration);
  virtual void hide(float duration);
  virtual bool getShowArrows() const { return false; }

  // World position of that column's anchor.
  cocos2d::Vec2 getColumnWorldPosition(int column) const;
  void updateColumnItemStates();
  void fadeTo(GLubyte opacity, float duration);
  // Every node below the given one (not the node itself): at once for a duration of 0, with a
  // fade for a positive one, not at all for a negative one.
  static void fadeToRecursive(cocos2d::Node* node, GLubyte opacity, float duration);

  const std::vector<ShopItemData>& getShownItems() const { return shownItems_; }
  int getItemCount() const { return itemCount_; }
  int getColumnCount() const { return static_cast<int>(items_.size()); }
  int getCurrentColumn() const { return currentColumn_; }
  int getVisibleColumns() const { return visibleColumns_; }
  const cocos2d::Vec2& getReferencePosition() const { return referencePosition_; }
  cocos2d::Node* getColumn(int column) const;

 protected:
  ShopScrollLayer() = default;
  void enterFirstTime();

  std::vector<ShopItemData> shownItems_;
  cocos2d::Vec2 referencePosition_;
  int currentColumn_ = 0;
  int visibleColumns_ = 0;
  int itemCount_ = 0;
  bool firstEnter_ = true;
};
