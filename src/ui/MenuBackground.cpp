#include "ui/MenuBackground.h"

#include "2d/LayerColor.h"
#include "actions/Actions.h"
#include "base/Director.h"

namespace {

const cocos2d::Color4B kSand(214, 168, 96, 255);
const cocos2d::Color4B kVeil(217, 207, 182, 0);
constexpr GLubyte kCalmVeil = 127;
constexpr int kPlateZ = -115;
constexpr int kVeilZ = -65;

}  // namespace

MenuBackground* MenuBackground::create(bool unused, bool animated) {
  auto* background = new MenuBackground();
  if (!background->initBackground(unused, animated)) {
    delete background;
    return nullptr;
  }
  background->autorelease();
  return background;
}

bool MenuBackground::initBackground(bool /*unused*/, bool animated) {
  if (!cocos2d::Node::init()) return false;
  const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
  // Centred on the window so that a later width fit scales about the middle.
  auto* plate = cocos2d::LayerColor::create(kSand, win.width, win.height);
  plate->setPosition(cocos2d::Vec2(-win.width / 2, -win.height / 2));
  addChild(plate, kPlateZ);
  veil_ = cocos2d::LayerColor::create(kVeil, win.width, win.height);
  veil_->setVisible(false);
  veil_->setPosition(cocos2d::Vec2(-win.width / 2, -win.height / 2));
  addChild(veil_, kVeilZ);
  if (!animated) stopAnimations(0.0f);
  setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  setPosition(cocos2d::Vec2(win.width / 2, win.height / 2));
  return true;
}

void MenuBackground::stopAnimations(float seconds) {
  animating_ = false;
  veil_->setVisible(true);
  veil_->stopAllActions();
  if (seconds > 0.0f) {
    veil_->runAction(cocos2d::FadeTo::create(seconds, kCalmVeil));
  } else {
    veil_->setOpacity(kCalmVeil);
  }
}
