/*
 * Builds a full-screen panel that plays the part of a video ad. present attaches it, lists it as
 * on screen and reports the start; frame updates then count down, and either the time running out
 * or a skip leads to finish, which reports the end. finished_ keeps a panel from ending twice. The
 * shared list holds plain pointers that own nothing, so a panel has to leave it in finish, in
 * dismissAll or at the latest in its destructor.
 */
#include "ads/AdsPlaceholder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "2d/Label.h"
#include "2d/Scene.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"
#include "base/Touch.h"

namespace dfplatform {

namespace {

const char* const kFont = "DejaVu Sans";

std::vector<AdsPlaceholder*>& onScreen() {
  static std::vector<AdsPlaceholder*> placeholders;
  return placeholders;
}

}  // namespace

AdsPlaceholder::AdsPlaceholder(const std::string& placement, std::weak_ptr<AdsStandIn::ShowListener> listener)
    : placement_(placement), listener_(std::move(listener)) {}

// Covers a panel destroyed along with its parent, which never passes through finish.
AdsPlaceholder::~AdsPlaceholder() {
  auto& placeholders = onScreen();
  placeholders.erase(std::remove(placeholders.begin(), placeholders.end(), this), placeholders.end());
}

bool AdsPlaceholder::present(cocos2d::Node* presenter, const std::string& placement,
                             std::weak_ptr<AdsStandIn::ShowListener> listener) {
  cocos2d::Director* director = cocos2d::Director::getInstance();
  cocos2d::Node* parent = presenter;
  if (!parent) parent = director->getNotificationNode();
  if (!parent) parent = director->getRunningScene();
  if (!parent) return false;
  auto* placeholder = new AdsPlaceholder(placement, listener);
  if (!placeholder->build()) {
    delete placeholder;
    return false;
  }
  placeholder->autorelease();
  // The high order draws the panel over its siblings, and the parent's reference keeps it alive
  // after the autorelease.
  parent->addChild(placeholder, 1 << 20);
  onScreen().push_back(placeholder);
  placeholder->scheduleUpdate();
  if (auto receiver = listener.lock()) receiver->onShowStart(placement);
  return true;
}

void AdsPlaceholder::dismissAll() {
  std::vector<AdsPlaceholder*> placeholders;
  // Emptying the shared list first keeps the loop steady: removing a panel can destroy it, and its
  // destructor erases from that list.
  placeholders.swap(onScreen());
  for (AdsPlaceholder* placeholder : placeholders) {
    placeholder->finished_ = true;
    placeholder->removeFromParent();
  }
}

bool AdsPlaceholder::build() {
  const cocos2d::Size screen = cocos2d::Director::getInstance()->getWinSize();
  if (!initWithColor(cocos2d::Color4B(12, 12, 16, 255), screen.width, screen.height)) return false;
  // A height of 720 gives a unit of 36; below 160 the floor of 8 takes over.
  const float unit = std::max(8.0f, screen.height / 20.0f);

  auto* title = cocos2d::Label::createWithSystemFont("Video: " + placement_, kFont, unit);
  title->setPosition(screen.width / 2.0f, screen.height * 0.62f);
  addChild(title);

  countdown_ = cocos2d::Label::createWithSystemFont("", kFont, unit * 2.0f);
  countdown_->setPosition(screen.width / 2.0f, screen.height * 0.45f);
  addChild(countdown_);
  refreshCountdown();

  skipButton_ = cocos2d::LayerColor::create(cocos2d::Color4B(200, 200, 200, 255), unit * 5.0f, unit * 2.0f);
  // Five units wide and starting six from the right edge, the button leaves a margin of one unit.
  skipButton_->setPosition(screen.width - unit * 6.0f, unit);
  addChild(skipButton_);
  auto* skipLabel = cocos2d::Label::createWithSystemFont("Skip", kFont, unit);
  skipLabel->setTextColor(cocos2d::Color4B(20, 20, 20, 255));
  skipLabel->setPosition(unit * 2.5f, unit);
  skipButton_->addChild(skipLabel);

  // The panel takes every touch; one that ends on the skip button skips.
  auto* touches = cocos2d::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  touches->onTouchBegan = [](cocos2d::Touch*, cocos2d::Event*) { return true; };
  touches->onTouchEnded = [this](cocos2d::Touch* touch, cocos2d::Event*) {
    const cocos2d::Vec2 point = skipButton_->convertToNodeSpace(touch->getLocation());
    const cocos2d::Size size = skipButton_->getContentSize();
    if (point.x >= 0 && point.y >= 0 && point.x <= size.width && point.y <= size.height) skip();
  };
  // Tied to this node, the listener goes when the panel does, so the captured pointer does not
  // outlive it.
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
  return true;
}

void AdsPlaceholder::refreshCountdown() {
  // Rounds up so that 0 appears only when the time is over: 4.2 shows 5 and 0.1 shows 1.
  countdown_->setString(std::to_string(static_cast<int>(std::ceil(std::max(remaining_, 0.0f)))));
}

void AdsPlaceholder::update(float dt) {
  if (finished_) return;
  remaining_ -= dt;
  refreshCountdown();
  // finish may destroy the panel, so nothing may touch it afterwards.
  if (remaining_ <= 0.0f) finish(AdsStandIn::FinishState::Completed);
}

void AdsPlaceholder::skip() {
  if (!finished_) finish(AdsStandIn::FinishState::Skipped);
}

void AdsPlaceholder::finish(AdsStandIn::FinishState state) {
  // Set before the report, so a skip called from inside the listener does nothing.
  finished_ = true;
  unscheduleUpdate();
  auto& placeholders = onScreen();
  placeholders.erase(std::remove(placeholders.begin(), placeholders.end(), this), placeholders.end());
  // The report may start the next show; this panel goes first, and stays alive until the
  // report is done.
  retain();
  removeFromParent();
  if (auto receiver = listener_.lock()) receiver->onShowComplete(placement_, state);
  release();
}

}  // namespace dfplatform
