#pragma once

#include <map>
#include <memory>
#include <vector>

#include "2d/Node.h"

namespace cocos2d {
class EventListenerCustom;
class Sprite;
}  // namespace cocos2d

class CategoryInteractionButton;
class IconSelectionBar;
class InteractionButton;
class Unit;

// The strip at the bottom of the match HUD with the selected unit's order buttons. It owns every
// interaction button of the match, picks on each show the ones the unit is offered, splits them
// into the scrolling and the static row, frames them with the wings and tells the game which
// buttons are on screen (EVENT_INTERACTION_BAR_SHOWN). It also keeps the tags the mission script
// hid, per unit id, with -1 for every unit.
class InteractionBar : public cocos2d::Node {
 public:
  using ButtonList = std::vector<std::shared_ptr<InteractionButton>>;

  // Autoreleased; null when the wing frames are missing.
  static InteractionBar* create(int y);
  ~InteractionBar() override;

  // Every interaction button of the match, in the factory's order; W and S are measured on the
  // first one (both 0 without buttons, and the bar then never shows).
  void setupInteractionButtons(const ButtonList& buttons);
  void showForUnit(Unit* unit);
  void hide();
  void removeAllButtons();
  void checkCurrentUnitForDestroyedUnit(Unit* unit);

  void setButtonHiddenByTag(int tag, bool hidden, int unitId = -1);
  std::vector<int> getHiddenInteractionButtons(int unitId = -1) const;
  void removeHiddenButtonsFromList(ButtonList& buttons, int unitId) const;

  const ButtonList& getInteractionButtons() const { return interactionButtons_; }
  const std::shared_ptr<CategoryInteractionButton>& getCurrentActiveCategory() const { return currentCategory_; }
  void setCurrentActiveCategory(std::shared_ptr<CategoryInteractionButton> category) {
    currentCategory_ = std::move(category);
  }
  void resizeScreen();

  IconSelectionBar* getScrollingRow() const { return scrollingRow_; }
  IconSelectionBar* getStaticRow() const { return staticRow_; }
  cocos2d::Node* getRowContainer() const { return rowContainer_; }
  cocos2d::Sprite* getMiddlePiece() const { return middle_; }
  Unit* getCurrentUnit() const { return currentUnit_; }
  int getButtonWidth() const { return buttonWidth_; }
  int getButtonSpacing() const { return buttonSpacing_; }
  float getMiddleWidth() const { return middleWidth_; }

  // The gap around each icon of a row.
  static constexpr int kIconSpacing = 6;
  static constexpr float kSlideSeconds = 0.25f;

 private:
  InteractionBar() = default;
  bool initWithY(int y);
  void emptyRows();
  void setCurrentUnit(Unit* unit);
  // Lays the buttons into the row and builds its layer.
  void fillRow(IconSelectionBar* row, const ButtonList& buttons, float width, bool clip);

  cocos2d::Node* rowContainer_ = nullptr;
  cocos2d::Sprite* leftWing_ = nullptr;
  cocos2d::Sprite* rightWing_ = nullptr;
  cocos2d::Sprite* middle_ = nullptr;
  float barY_ = 0.0f;
  int buttonWidth_ = 0;
  int buttonSpacing_ = 0;
  std::map<int, std::vector<int>> hiddenTags_;
  IconSelectionBar* scrollingRow_ = nullptr;
  IconSelectionBar* staticRow_ = nullptr;
  Unit* currentUnit_ = nullptr;
  float middleWidth_ = 0.0f;
  std::shared_ptr<CategoryInteractionButton> currentCategory_;
  ButtonList interactionButtons_;
  cocos2d::EventListenerCustom* resizeListener_ = nullptr;
};
