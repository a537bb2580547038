/*
 * Runs the fade-in, loop and fade-out of the replay look. fadeInVisualizations starts the fades,
 * the bars and the sound, and after the fade time showVisualizations takes over with the blinking
 * icon and the flickering tint. fadeOutVisualizations stops those loops and brings the parts back
 * to hidden. init creates the visual parts once and retains them, while the sound player is made
 * on the first fade-in that finds a sound system.
 */
#include "ui/ReplayCutsceneLayer.h"

#include <algorithm>

#include "2d/LayerColor.h"
#include "2d/Sprite.h"
#include "actions/Actions.h"
#include "base/Director.h"
#include "qzutil/AudioPlayer.h"
#include "sound/SoundFadeAction.h"
#include "sound/SoundSystem.h"
#include "util/AdBannerManager.h"

namespace {

constexpr float kFade = 0.25f;
constexpr float kBarSlide = 0.5f;
constexpr int kIconZOrder = 100;
constexpr GLubyte kTintOpacity = 76;
const cocos2d::Color3B kTint(136, 120, 66);

// Takes the pointer by reference so the member itself becomes null and a second call finds nothing
// to release.
template <typename T>
void releaseHeld(T*& held) {
  if (held == nullptr) return;
  held->release();
  held = nullptr;
}

cocos2d::Size window() { return cocos2d::Director::getInstance()->getWinSize(); }

// Scales the shade to half the window in both directions and pins its anchor to the centre, so the
// anchor decides which quarter it covers. A 120 by 80 frame in a 480 by 320 window gets scale 2 by
// 2. An empty sprite has size 0, which cannot be divided by, and is skipped.
void fitToQuarter(cocos2d::Sprite* shade, const cocos2d::Size& size) {
  const cocos2d::Size frame = shade->getContentSize();
  if (frame.width <= 0.0f || frame.height <= 0.0f) return;
  shade->setScale(size.width / 2 / frame.width, size.height / 2 / frame.height);
  shade->setPosition(size.width / 2, size.height / 2);
}

}  // namespace

ReplayCutsceneLayer* ReplayCutsceneLayer::create() {
  auto* layer = new ReplayCutsceneLayer();
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

ReplayCutsceneLayer::~ReplayCutsceneLayer() {
  releaseHeld(replayIcon_);
  for (cocos2d::Sprite*& shade : cornerShades_) releaseHeld(shade);
  releaseHeld(tintLayer_);
  releaseHeld(topBar_);
  releaseHeld(bottomBar_);
  releaseHeld(replaySound_);
}

bool ReplayCutsceneLayer::init() {
  if (!cocos2d::Node::init()) return false;
  const cocos2d::Size size = window();
  const float banner = AdBannerManager::getBannerSize().height;

  // Anchor and mirroring per quarter put the darker side of the gradient outwards.
  const cocos2d::Vec2 anchors[4] = {{1, 0}, {0, 0}, {0, 1}, {1, 1}};
  // In order, the quarters are upper left, upper right, lower right and lower left.
  const bool flipX[4] = {false, true, true, false};
  const bool flipY[4] = {false, false, true, true};
  for (size_t i = 0; i < cornerShades_.size(); ++i) {
    cocos2d::Sprite* shade = cocos2d::Sprite::createWithSpriteFrameName("ReplayGradient");
    // An empty sprite stands in for a missing frame, so the other methods can use the shades
    // without a null check.
    if (shade == nullptr) shade = cocos2d::Sprite::create();
    shade->retain();
    shade->setAnchorPoint(anchors[i]);
    shade->setFlippedX(flipX[i]);
    shade->setFlippedY(flipY[i]);
    fitToQuarter(shade, size);
    shade->setVisible(false);
    cornerShades_[i] = shade;
  }

  tintLayer_ = cocos2d::LayerColor::create(cocos2d::Color4B(0, 0, 0, 0), size.width, size.height);
  tintLayer_->retain();
  // Multiplies the picture underneath with the layer's colour.
  tintLayer_->setBlendFunc(cocos2d::BlendFunc{GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA});
  tintLayer_->setVisible(false);
  addChild(tintLayer_);

  topBar_ = cocos2d::LayerColor::create(cocos2d::Color4B(0, 0, 0, 255), size.width, kBarHeight);
  topBar_->retain();
  // A layer is placed by its lower left corner by default, so this bar starts just above the
  // window.
  topBar_->setPosition(0.0f, size.height);
  addChild(topBar_);
  bottomBar_ = cocos2d::LayerColor::create(cocos2d::Color4B(0, 0, 0, 255), size.width, kBarHeight);
  bottomBar_->retain();
  bottomBar_->setAnchorPoint(cocos2d::Vec2(0.0f, 1.0f));
  // Layers ignore their anchor point unless told otherwise; with it, the bar's top edge lies at y
  // 0 and the bar starts just below the window.
  bottomBar_->setIgnoreAnchorPointForPosition(false);
  bottomBar_->setPosition(0.0f, 0.0f);
  addChild(bottomBar_);

  replayIcon_ = cocos2d::Sprite::createWithSpriteFrameName("ReplayIcon");
  if (replayIcon_ == nullptr) replayIcon_ = cocos2d::Sprite::create();
  replayIcon_->retain();
  replayIcon_->setAnchorPoint(cocos2d::Vec2(0.0f, 1.0f));
  // Centres the icon in the top bar, but keeps it at least the banner's height from the top: a
  // 21-high icon sits 12 down with no banner and 50 down with a banner 50 high.
  const int fromTop = std::max(static_cast<int>(kBarHeight / 2 - replayIcon_->getContentSize().height / 2),
                               static_cast<int>(banner));
  replayIcon_->setPosition(16.0f, size.height - static_cast<float>(fromTop));
  replayIcon_->setVisible(false);
  addChild(replayIcon_, kIconZOrder);
  return true;
}

void ReplayCutsceneLayer::fadeInVisualizations() {
  replayIcon_->setVisible(true);
  replayIcon_->setOpacity(0);
  replayIcon_->stopAllActions();
  replayIcon_->runAction(cocos2d::FadeTo::create(kFade, 255));
  for (cocos2d::Sprite* shade : cornerShades_) {
    shade->setVisible(true);
    shade->setOpacity(0);
    shade->stopAllActions();
    shade->runAction(cocos2d::FadeTo::create(kFade, 128));
  }
  tintLayer_->setVisible(true);
  // White at full opacity leaves the picture unchanged, so the tint grows in without a jump.
  tintLayer_->setColor(cocos2d::Color3B::WHITE);
  tintLayer_->setOpacity(255);
  tintLayer_->stopAllActions();
  tintLayer_->runAction(cocos2d::Spawn::create(cocos2d::FadeTo::create(kFade, kTintOpacity),
                                               cocos2d::TintTo::create(kFade, kTint), nullptr));
  // Drops a start still waiting from an earlier fade-in.
  stopAllActions();
  // The loops wait for the fades; the flicker sets the opacity directly and would fight with
  // FadeTo.
  runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(kFade),
                                      cocos2d::CallFunc::create([this] { showVisualizations(); }), nullptr));
  showCutsceneBars();

  // The sound comes last because this check leaves the method when there is no sound system.
  if (!velmora::SoundSystem::hasInstance()) return;
  velmora::SoundSystem* sound = velmora::SoundSystem::sharedInstance();
  // A fade-out may still be running on the same player; the shared tag lets one fade replace the
  // other.
  sound->stopActionByTag(kSoundActionTag);
  if (replaySound_ == nullptr) {
    replaySound_ = sound->createPlayer("sfx_replay");
    if (replaySound_ == nullptr) return;
    replaySound_->retain();
  }
  replaySound_->setIsLooping(true);
  cocos2d::Action* fade = velmora::SoundFadeAction::createFadeInAction(replaySound_, kFade, true);
  fade->setTag(kSoundActionTag);
  // On the sound system's own node: it runs outside the scene graph, so a scene change or a
  // paused HUD leaves the fade alone.
  sound->runAction(fade);
}

void ReplayCutsceneLayer::showVisualizations() {
  replayIcon_->runAction(cocos2d::RepeatForever::create(
      cocos2d::Sequence::create(cocos2d::DelayTime::create(0.3f), cocos2d::Hide::create(),
                                cocos2d::DelayTime::create(0.3f), cocos2d::Show::create(), nullptr)));
  flickerIndex_ = 0;
  tintLayer_->runAction(cocos2d::RepeatForever::create(cocos2d::Sequence::create(
      cocos2d::DelayTime::create(0.1f), cocos2d::CallFunc::create([this] { setNextReplayLayerOpacity(); }), nullptr)));
}

// Advances before reading, so from index 0 the opacities run 82, 95, 89, 76 and start over. The
// first step thus leaves the 76 that the fade-in ended on.
void ReplayCutsceneLayer::setNextReplayLayerOpacity() {
  flickerIndex_ = (flickerIndex_ + 1) % static_cast<int>(flickerValues_.size());
  tintLayer_->setOpacity(static_cast<GLubyte>(76.5f + 19.125f * flickerValues_[static_cast<size_t>(flickerIndex_)]));
}

void ReplayCutsceneLayer::fadeOutVisualizations() {
  replayIcon_->stopAllActions();
  replayIcon_->runAction(
      cocos2d::Sequence::create(cocos2d::FadeTo::create(kFade, 0), cocos2d::Hide::create(), nullptr));
  for (cocos2d::Sprite* shade : cornerShades_) {
    shade->runAction(cocos2d::Sequence::create(cocos2d::FadeTo::create(kFade, 0), cocos2d::Hide::create(), nullptr));
  }
  tintLayer_->stopAllActions();
  // Fading to white at full opacity is a neutral multiply, so the picture returns untouched.
  tintLayer_->runAction(cocos2d::Sequence::create(
      cocos2d::Spawn::create(cocos2d::FadeTo::create(kFade, 255), cocos2d::TintTo::create(kFade, cocos2d::Color3B::WHITE),
                             nullptr),
      cocos2d::Hide::create(), nullptr));
  hideCutsceneBars();
  if (velmora::SoundSystem::hasInstance()) {
    velmora::SoundSystem* sound = velmora::SoundSystem::sharedInstance();
    sound->stopActionByTag(kSoundActionTag);
    if (replaySound_ != nullptr) {
      cocos2d::Action* fade = velmora::SoundFadeAction::createFadeOutAction(replaySound_, kFade, true);
      fade->setTag(kSoundActionTag);
      sound->runAction(fade);
    }
  }
  // Cancels the delayed showVisualizations, which would otherwise start the loops again when the
  // fade-out comes within the fade-in time.
  stopAllActions();
}

// Slides from wherever the bars are now, so it can interrupt hideCutsceneBars midway. In a window
// 320 high the top bar goes to y 275 and the bottom bar to y 45, its anchor being at the top.
void ReplayCutsceneLayer::showCutsceneBars() {
  const cocos2d::Size size = window();
  topBar_->stopAllActions();
  bottomBar_->stopAllActions();
  topBar_->runAction(cocos2d::MoveTo::create(kBarSlide, cocos2d::Vec2(0.0f, size.height - topBar_->getContentSize().height)));
  bottomBar_->runAction(cocos2d::MoveTo::create(kBarSlide, cocos2d::Vec2(0.0f, bottomBar_->getContentSize().height)));
}

void ReplayCutsceneLayer::hideCutsceneBars() {
  const cocos2d::Size size = window();
  topBar_->stopAllActions();
  bottomBar_->stopAllActions();
  topBar_->runAction(cocos2d::MoveTo::create(kBarSlide, cocos2d::Vec2(0.0f, size.height)));
  bottomBar_->runAction(cocos2d::MoveTo::create(kBarSlide, cocos2d::Vec2(0.0f, 0.0f)));
}

void ReplayCutsceneLayer::resizeScreen(const cocos2d::Size& size) {
  topBar_->setContentSize(cocos2d::Size(size.width, topBar_->getContentSize().height));
  bottomBar_->setContentSize(cocos2d::Size(size.width, bottomBar_->getContentSize().height));
  tintLayer_->setContentSize(size);
  adjustShadowCorners(size);
}

void ReplayCutsceneLayer::adjustShadowCorners(const cocos2d::Size& size) {
  for (cocos2d::Sprite* shade : cornerShades_) {
    if (shade->isVisible()) fitToQuarter(shade, size);
  }
}
