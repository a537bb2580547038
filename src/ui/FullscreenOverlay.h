#pragma once

#include "2d/LayerColor.h"
#include "base/Types.h"

namespace cocos2d {
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Sprite;
}  // namespace cocos2d

// A window-sized layer shown through the notification manager. While on screen it takes every
// touch and the Return key and reports them to its owner: focus gained when pressed, clicked
// (or, without a click callback, focus lost) when released. Two looks: the menu background (the
// loading picture covering the window, with a black cover for fades) and a plain colour.
class FullscreenOverlay : public cocos2d::LayerColor {
 public:
  // Autoreleased, or null. The target is not retained; any selector may be null.
  static FullscreenOverlay* overlayWithMenuBackground(cocos2d::Ref* target, cocos2d::SEL_CallFunc clicked,
                                                      cocos2d::SEL_CallFunc focusGained,
                                                      cocos2d::SEL_CallFunc focusLost);
  static FullscreenOverlay* overlayWithColor(const cocos2d::Color4B& color, cocos2d::Ref* target,
                                             cocos2d::SEL_CallFunc clicked, cocos2d::SEL_CallFunc focusGained,
                                             cocos2d::SEL_CallFunc focusLost);

  bool initOverlayWithMenuBackground(cocos2d::Ref* target, cocos2d::SEL_CallFunc clicked,
                                     cocos2d::SEL_CallFunc focusGained, cocos2d::SEL_CallFunc focusLost);
  bool initOverlayWithColor(const cocos2d::Color4B& color, cocos2d::Ref* target, cocos2d::SEL_CallFunc clicked,
                            cocos2d::SEL_CallFunc focusGained, cocos2d::SEL_CallFunc focusLost);

  // The children come up after half the duration.
  void fadeIn(float seconds);
  // The cover dips to black and back while the children fade out.
  void fadeOut(float seconds);
  // Whether touches reach the overlay at all (they are still not passed on below it).
  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const;

  // The overlay, its picture and every other child and grandchild but the cover.
  void setOpacity(GLubyte opacity) override;
  // The picture's; 0 for the plain-colour look.
  GLubyte getOpacity() const override;

  cocos2d::Sprite* getBackground() const { return background_; }
  cocos2d::LayerColor* getCover() const { return cover_; }

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event) override;
  void onTouchEnded(cocos2d::Touch* touch, cocos2d::Event* event) override;
  void onKeyPressed(cocos2d::EventKeyboard::KeyCode keyCode, cocos2d::Event* event) override;
  void onKeyReleased(cocos2d::EventKeyboard::KeyCode keyCode, cocos2d::Event* event) override;

  // The back key acts as a click; the key is always taken.
  virtual bool handleBackKey();

 protected:
  FullscreenOverlay() = default;
  ~FullscreenOverlay() override;

 private:
  void setCallbacks(cocos2d::Ref* target, cocos2d::SEL_CallFunc clicked, cocos2d::SEL_CallFunc focusGained,
                    cocos2d::SEL_CallFunc focusLost);
  void createListeners();
  void removeListeners();
  void call(cocos2d::SEL_CallFunc callback);

  cocos2d::Ref* target_ = nullptr;
  cocos2d::SEL_CallFunc clicked_ = nullptr;
  cocos2d::SEL_CallFunc focusGained_ = nullptr;
  cocos2d::SEL_CallFunc focusLost_ = nullptr;
  cocos2d::Sprite* background_ = nullptr;
  cocos2d::LayerColor* cover_ = nullptr;
  bool dispatcherWasEnabled_ = false;
  cocos2d::EventListenerTouchOneByOne* touchListener_ = nullptr;
  cocos2d::EventListenerKeyboard* keyboardListener_ = nullptr;
  bool listenersRegistered_ = false;
};
