/*
 * Closes and opens a screen with five panels: an upper and a lower one that meet at the split
 * height, a wing on each side and a header along the top. Setup places them outside the window,
 * the intro moves them to the places closedPosition gives, and the exit moves them out again over
 * a menu background. A shake moves the shut panels for a short time and ends by putting them back
 * at those same closed positions. The content size, set to the window's size at the start, is the
 * base for all later positions.
 */
#include "ui/popups/nodes/EndSceneBackgroundLayer.h"

#include <algorithm>

#include "2d/Sprite.h"
#include "actions/Actions.h"
#include "base/Director.h"
#include "ui/MenuBackground.h"

namespace {

constexpr float kMoveSeconds = 0.4f;
constexpr float kShakeSeconds = 0.15f;
constexpr int kMenuBackgroundZ = 0;
constexpr int kPanelZ = 8;

// A missing frame leaves an empty panel, so the layer still opens and closes.
cocos2d::Sprite* panel(const char* name) {
  cocos2d::Sprite* sprite = cocos2d::Sprite::createWithSpriteFrameName(name);
  if (sprite == nullptr) sprite = cocos2d::Sprite::create();
  // This extra reference belongs to the layer and is given back in its destructor; it is separate
  // from the one the parent takes in addChild.
  sprite->retain();
  return sprite;
}

// Only ever enlarges: 160 wide with 200 wanted gives 1.25, while 250 wide would give 0.8 and is
// raised to 1. An empty panel has width 0 and gets 1, which avoids a division by zero.
float coverScale(float width, float wanted) { return width > 0 ? std::max(wanted / width, 1.0f) : 1.0f; }

}  // namespace

EndSceneBackgroundLayer* EndSceneBackgroundLayer::create(float splitHeight) {
  auto* layer = new EndSceneBackgroundLayer();
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->initBackgroundLayer(splitHeight);
  layer->autorelease();
  return layer;
}

EndSceneBackgroundLayer::~EndSceneBackgroundLayer() {
  for (cocos2d::Sprite* sprite : {top_, left_, right_, bottom_, header_})
    if (sprite) sprite->release();
}

void EndSceneBackgroundLayer::initBackgroundLayer(float splitHeight) {
  splitHeight_ = splitHeight;
  const cocos2d::Size size = cocos2d::Director::getInstance()->getWinSize();
  const float w = size.width;
  const float h = size.height;
  // closedPosition and the exit animation read this size, so it has to be set before either is
  // used.
  setContentSize(size);

  top_ = panel("menuBackgroundMiddleUpper");
  // Each panel is anchored on the edge that meets the others when shut, so its position is that
  // edge: the bottom edge for the upper panel, the top edge for the lower one.
  top_->setAnchorPoint(cocos2d::Vec2(0.5f, 0));
  bottom_ = panel("menuBackgroundMiddleLower");
  bottom_->setAnchorPoint(cocos2d::Vec2(0.5f, 1));
  // Shut, it hangs from the split down to the window's bottom edge; a shorter frame left a strip
  // of black below it.
  bottom_->setScaleY(coverScale(bottom_->getContentSize().height, splitHeight_ - 2));
  // The upper panel's width decides where the wings stop, so it has to exist before they are
  // scaled. It is never scaled sideways, so its content width is its real width.
  const float u = top_->getContentSize().width;
  left_ = panel("menuBackgroundright");
  // Both wings use the same frame; the left one is its mirror image.
  left_->setFlippedX(true);
  left_->setAnchorPoint(cocos2d::Vec2(1, 0.5f));
  right_ = panel("menuBackgroundright");
  right_->setAnchorPoint(cocos2d::Vec2(0, 0.5f));
  // A wing has to fill what the middle leaves free on its side. In a window 1000 wide with a
  // middle of 600 that is 200, so a frame 160 wide is scaled by 1.25, in height as well.
  for (cocos2d::Sprite* wing : {left_, right_})
    wing->setScale(coverScale(wing->getContentSize().width, (w - u) * 0.5f));

  header_ = panel("LSmenuHeader");
  header_->setAnchorPoint(cocos2d::Vec2(0.5f, 0));
  header_->setScaleX(coverScale(header_->getContentSize().width, w));
  cocos2d::Sprite* texture = cocos2d::Sprite::createWithSpriteFrameName("LSmenuHeaderTexture");
  if (texture) {
    texture->setAnchorPoint(cocos2d::Vec2::ZERO);
    texture->setPosition(cocos2d::Vec2::ZERO);
    texture->setScaleX(coverScale(texture->getContentSize().width, w));
    header_->addChild(texture);
  }

  // Starting places outside the window. The lower panel starts one window height below its shut
  // place, and each wing starts half a window width from its own: with width 1000 and a middle of
  // 600, the left edge to move goes from -300 to 200.
  top_->setPosition(cocos2d::Vec2(w / 2, splitHeight_ + h));
  bottom_->setPosition(cocos2d::Vec2(w / 2, splitHeight_ - h - 2));
  left_->setPosition(cocos2d::Vec2(-u / 2, h / 2));
  right_->setPosition(cocos2d::Vec2(w + u / 2, h / 2));
  header_->setPosition(cocos2d::Vec2(w / 2, h));
  for (cocos2d::Sprite* sprite : {top_, left_, right_, bottom_}) addChild(sprite, kPanelZ);
  addChild(header_, 99);
}

// Intro and shake both take their panels from this list, so a panel added to the layer must be
// added here to take part.
std::vector<cocos2d::Node*> EndSceneBackgroundLayer::panels() const { return {header_, top_, left_, right_, bottom_}; }

cocos2d::Vec2 EndSceneBackgroundLayer::closedPosition(const cocos2d::Node* node) const {
  const cocos2d::Size size = getContentSize();
  const float u = top_->getContentSize().width;
  if (node == top_) return cocos2d::Vec2(size.width / 2, splitHeight_ - 1);
  if (node == bottom_) return cocos2d::Vec2(size.width / 2, splitHeight_ - 2);
  if (node == left_) return cocos2d::Vec2(size.width / 2 - u / 2, size.height / 2);
  if (node == right_) return cocos2d::Vec2(size.width / 2 + u / 2, size.height / 2);
  // Any node not matched above is treated as the header. Its anchor is at the bottom, so this puts
  // its top edge level with the window's.
  return cocos2d::Vec2(size.width / 2, size.height - header_->getContentSize().height);
}

void EndSceneBackgroundLayer::startIntroAnimation(std::function<void()> onShut) {
  for (cocos2d::Node* node : panels()) {
    cocos2d::FiniteTimeAction* move = cocos2d::MoveTo::create(kMoveSeconds, closedPosition(node));
    // The callback hangs on one panel so that it runs once, not five times; all moves last equally
    // long, so any panel would do. An empty function gets the plain move.
    if (node == left_ && onShut) {
      node->runAction(cocos2d::Sequence::createWithTwoActions(move, cocos2d::CallFunc::create(onShut)));
    } else {
      node->runAction(move);
    }
  }
}

void EndSceneBackgroundLayer::startExitAnimation(std::function<void()> onOpen) {
  // The menus' desert, still, is what the opening panels uncover.
  if (MenuBackground* background = MenuBackground::create(false, false)) addChild(background, kMenuBackgroundZ);
  const cocos2d::Size size = getContentSize();
  // The wings stop with their inner edges on the window's sides, which is just out of sight and
  // nearer than where the intro began. The upper and lower panels go back to their starting
  // heights.
  const std::pair<cocos2d::Node*, cocos2d::Vec2> moves[] = {{top_, {size.width / 2, splitHeight_ + size.height}},
                                                            {bottom_, {size.width / 2, splitHeight_ - size.height - 2}},
                                                            {left_, {0, left_->getPositionY()}},
                                                            {right_, {size.width, right_->getPositionY()}},
                                                            {header_, {size.width / 2, size.height}}};
  for (const auto& m : moves) {
    cocos2d::FiniteTimeAction* move = cocos2d::MoveTo::create(kMoveSeconds, m.second);
    if (m.first == bottom_ && onOpen) {
      m.first->runAction(cocos2d::Sequence::createWithTwoActions(move, cocos2d::CallFunc::create(onOpen)));
    } else {
      m.first->runAction(move);
    }
  }
}

void EndSceneBackgroundLayer::shakeVertical() {
  // The direction is chosen before the shake starts, since start and the steps after it work on
  // the same shake object.
  shake_.onlyVertical();
  startShaking();
}

void EndSceneBackgroundLayer::shakeHorizontal() {
  shake_.onlyHorizontal();
  startShaking();
}

void EndSceneBackgroundLayer::startShaking() {
  // If the shake does not start, nothing is scheduled and no second stop is queued.
  if (!shake_.start(panels())) return;
  // An interval of 0 calls the step once per frame until stopShake takes it off.
  schedule(CC_SCHEDULE_SELECTOR(EndSceneBackgroundLayer::shake), 0.0f);
  // The delay runs on the layer itself, so it is dropped with the layer's other actions when the
  // layer is cleaned up, and the captured pointer is not used afterwards.
  runAction(cocos2d::Sequence::createWithTwoActions(cocos2d::DelayTime::create(kShakeSeconds),
                                                    cocos2d::CallFunc::create([this] { stopShake(); })));
}

void EndSceneBackgroundLayer::shake(float) { shake_.step(panels()); }

void EndSceneBackgroundLayer::stopShake() {
  unschedule(CC_SCHEDULE_SELECTOR(EndSceneBackgroundLayer::shake));
  // Panels go to their closed places, not to where they stood before, so no offset from the last
  // step remains. A shake is therefore for panels that are already shut.
  for (cocos2d::Node* node : panels()) node->setPosition(closedPosition(node));
  shake_.stop();
}
