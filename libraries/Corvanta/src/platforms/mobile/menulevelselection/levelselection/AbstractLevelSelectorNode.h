#pragma once

#include <vector>

#include "cocos2dextensions/CCScrollLayer.h"
#include "math/Rect.h"
#include "qzutil/InputTypes.h"

namespace cocos2d {
class Sprite;
}
class AbstractLevelSelectionScene;

// The campaign carousel: one page per campaign side by side, the current one centred with its
// neighbours peeking in. It rides on the scroll layer's drag but pages by its own rule: a flick
// moves at most one page, a slow release settles on the nearest page, taps on the strips beside
// the centred page step one page, and a row of dots shows where the player is.
class AbstractLevelSelectorNode : public CCScrollLayer {
 public:
  static constexpr float kPageSpacing = 25.0f;
  static constexpr float kSettleSpeed = 300.0f;
  static constexpr float kStepSeconds = 0.5f;
  static constexpr float kFlickSeconds = 0.3f;
  static constexpr float kDragSpeed = 4.0f;

  ~AbstractLevelSelectorNode() override;

  bool initSelector(float height, AbstractLevelSelectionScene* scene, const std::vector<cocos2d::Node*>& boxes);

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;
  bool onTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event) override;
  void onTouchMoved(cocos2d::Touch* touch, cocos2d::Event* event) override;
  void onTouchEnded(cocos2d::Touch* touch, cocos2d::Event* event) override;
  void updateTouchEvents() override;
  virtual void onCampaignIndexChanged(int /*oldIndex*/, int /*newIndex*/) {}

  // A negative duration moves at the settling speed.
  void moveToCampaign(unsigned int index, float duration);
  bool moveRight();
  bool moveLeft();
  void forwardKey(qzutil::InputTypes::KeyCodes key);
  void show(float duration);
  void hide(float duration);
  void fadeOutAllNonActive(float duration);
  void fadeInAll(float duration);

  // Null on an empty carousel.
  cocos2d::Node* getCurrentCampaignBox() const;
  cocos2d::Node* getCampaignBoxByIndex(int index) const;
  cocos2d::Node* getCampaignBoxByID(int campaignId) const;
  // 0 when no page has the id.
  int getIndexByID(int campaignId) const;
  int getCurrentIndex() const { return currentIndex_; }
  int getNumberOfPages() const { return static_cast<int>(boxes_.size()); }
  cocos2d::Vec2 getCampaignBoxWorldPosition(int index) const;
  bool getShowArrows() const { return boxes_.size() > 1; }

  void stopAllButtonsActions();
  void startAllButtonsActions();
  void updateCampaignVisibility();
  void updatePageIndicator();
  void updateCampaignIndex();

  AbstractLevelSelectionScene* getScene() const { return scene_; }
  cocos2d::Node* getIndicatorRow() const { return indicatorRow_; }
  cocos2d::Sprite* getActiveDot() const { return activeDot_; }
  const cocos2d::Rect& getLeftTapArea() const { return leftTapArea_; }
  const cocos2d::Rect& getRightTapArea() const { return rightTapArea_; }

 protected:
  AbstractLevelSelectorNode() = default;

  std::vector<cocos2d::Node*> boxes_;

 private:
  void fadeTo(GLubyte opacity, float duration);
  // Arrows out while the pages move, in when they rest.
  void updateSceneArrows();
  bool hasPage(int index) const { return index >= 0 && index < static_cast<int>(boxes_.size()); }

  AbstractLevelSelectionScene* scene_ = nullptr;
  std::vector<cocos2d::Sprite*> indicatorDots_;
  cocos2d::Sprite* activeDot_ = nullptr;
  cocos2d::Node* indicatorRow_ = nullptr;
  cocos2d::Rect leftTapArea_;
  cocos2d::Rect rightTapArea_;
  int currentIndex_ = 0;
  bool snapped_ = false;
  bool dragged_ = false;
  // A drag ended: the next frame settles the content even when the finger stood still.
  bool settlePending_ = false;
  // What the scene's arrows were last told: 1 moving, 0 resting, -1 not yet.
  int arrowsMoving_ = -1;
};
