/*
 * Builds a looping Spine scene with a veil above it and moves the whole between a calm and a
 * living state. initBackground() walks the kLayers table, turns each skeleton into a child node
 * and keeps its pointer in layers_; stopAnimations() and startAnimations() then work on those
 * pointers, the veil and two audio players. The players take turns: each completed tank loop fades
 * the loud one and starts the other, so volume alone records whose turn it is. Nodes belong to the
 * child list, while the players are retained here and released in the destructor.
 */
#include "ui/MenuBackground.h"

#include "2d/LayerColor.h"
#include "AppDelegate.h"
#include "actions/Actions.h"
#include "base/Director.h"
#include "qzutil/AudioPlayer.h"
#include "sound/SoundFadeAction.h"
#include "sound/SoundSystem.h"
#include "spine/CCSpineSkeletonNode.h"
#include "util/ResourceManager.h"

namespace {

const cocos2d::Color4B kVeil(217, 207, 182, 0);
constexpr GLubyte kCalmVeil = 127;
constexpr int kVeilZ = -65;
constexpr const char* kAtlas = "Artwork.txt";
constexpr const char* kTankSound = "sfx_intro";
constexpr float kTankSoundFade = 1.0f;
// The layers share one frame whose root is the artwork's bottom centre; the artwork is as tall as
// the design height, so the root sits half of it below the node's centre.
constexpr float kArtworkHeight = 320.0f;

struct LayerSpec {
  MenuBackground::Layer layer;
  const char* file;
  int z;
  float timeScale;
  const char* animation;
};

// Back to front: each layer is drawn over the ones before it.
const LayerSpec kLayers[] = {
    {MenuBackground::BACKGROUND, "artwork_Background.json", -115, 1.0f, "Background"},
    {MenuBackground::CONVOY, "artwork_Convoy.json", -110, 0.5f, "Background"},
    {MenuBackground::TANK, "artwork_Tank.json", -105, 0.5f, "animation"},
    {MenuBackground::EXPLOSION, "artwork_Explosion.json", -100, 1.0f, "animation"},
    {MenuBackground::PALM3, "artwork_Palm3.json", -95, 1.0f, "animation"},
    {MenuBackground::PALM2, "artwork_Palm2.json", -90, 1.0f, "animation"},
    {MenuBackground::SMOKE, "artwork_Smoke.json", -85, 1.0f, "animation"},
    {MenuBackground::PALM1, "artwork_Palm1.json", -80, 1.0f, "animation"},
    {MenuBackground::MG_NEST, "artwork_MGNest.json", -75, 1.0f, "animation"},
};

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

MenuBackground::~MenuBackground() {
  for (qzutil::AudioPlayer* player : {firstPlayer_, secondPlayer_}) {
    if (player == nullptr) continue;
    player->stop();
    player->release();
  }
  removeAllChildrenWithCleanup(true);
}

float MenuBackground::referenceWidth(int graphicsSet, float contentScale) {
  // Dividing the set's width by the content scale gives points: set 1 at a scale of 1.5 yields
  // 853.5 / 1.5 = 569. A set other than 0 and 1 takes the widest value, and a scale of zero or
  // less skips the division.
  const float width = graphicsSet == 0 ? 569.0f : graphicsSet == 1 ? 853.5f : 1138.0f;
  return contentScale > 0.0f ? width / contentScale : width;
}

bool MenuBackground::initBackground(bool /*unused*/, bool animated) {
  if (!cocos2d::Node::init()) return false;
  cocos2d::Director* director = cocos2d::Director::getInstance();
  const cocos2d::Size win = director->getVisibleSize();

  for (const LayerSpec& spec : kLayers) {
    spine::CCSpineSkeletonData* data = createAnimationData(spec.file, kAtlas);
    // A missing skeleton costs only its own layer: the slot in layers_ stays null, which is why
    // later loops over layers_ test each pointer.
    if (data == nullptr) {
      cocos2d::log("MenuBackground: no skeleton %s, the layer is left out", spec.file);
      continue;
    }
    spine::CCSpineSkeletonNode* node = createAnimationNodeForBackground(data, spec.z);
    if (node == nullptr) continue;
    node->setTimeScale(spec.timeScale);
    node->setAnimation(0, spec.animation, true);
    layers_[spec.layer] = node;
  }
  if (spine::CCSpineSkeletonNode* tank = layers_[TANK]) {
    tank->setCompleteListener([this](spTrackEntry*) { onTankLoopCompleted(); });
  }

  veil_ = cocos2d::LayerColor::create(kVeil, win.width, win.height);
  veil_->setVisible(false);
  addChild(veil_, kVeilZ);

  if (animated) {
    makePlayers();
  } else {
    // stopAnimations() uses the veil without a null check and freezes the layers it finds, so it
    // has to come after both have been created.
    stopAnimations(0.0f);
  }
  setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  fitToWindow();
  return true;
}

void MenuBackground::fitToWindow() {
  cocos2d::Director* director = cocos2d::Director::getInstance();
  const cocos2d::Size win = director->getVisibleSize();
  setPosition(cocos2d::Vec2(win.width / 2, win.height / 2));
  if (veil_ != nullptr) {
    veil_->setContentSize(win);
    veil_->setPosition(cocos2d::Vec2(-win.width / 2, -win.height / 2));
  }
  // The artwork is drawn for one width; a wider window would show its edges.
  const float reference = referenceWidth(AppDelegate::graphicsSet_, director->getContentScaleFactor());
  // Only the width counts, and the factor never drops below 1: with a reference of 569 points, a
  // 640 point window scales the artwork by about 1.125, while a 480 point one leaves it as it is.
  setScale(win.width > reference ? win.width / reference : 1.0f);
}

spine::CCSpineSkeletonNode* MenuBackground::createAnimationNodeForBackground(spine::CCSpineSkeletonData* data, int z) {
  if (data == nullptr) return nullptr;
  spine::CCSpineSkeletonNode* node = spine::CCSpineSkeletonNode::createWithData(data);
  if (node == nullptr) return nullptr;
  node->setScaleX(0.5f);
  node->setScaleY(0.5f);
  node->setPosition(cocos2d::Vec2(0.0f, -kArtworkHeight / 2.0f));
  addChild(node, z);
  return node;
}

spine::CCSpineSkeletonData* MenuBackground::createAnimationData(const char* skeletonFile, const char* atlasFile) {
  return velmora::ResourceManager::sharedInstance()->findSpineSkeleton(skeletonFile, atlasFile);
}

qzutil::AudioPlayer* MenuBackground::currentPlayer() const {
  // More than half volume marks the first player as the running one. If it is missing or quieter
  // the second is returned, which may itself be null, so callers test the result.
  if (firstPlayer_ != nullptr && firstPlayer_->getVolume() > 0.5f) return firstPlayer_;
  return secondPlayer_;
}

qzutil::AudioPlayer* MenuBackground::otherPlayer() const {
  return currentPlayer() == firstPlayer_ ? secondPlayer_ : firstPlayer_;
}

void MenuBackground::onTankLoopCompleted() {
  // Both players are picked before either volume changes, since raising the next one's volume
  // could change what currentPlayer() answers.
  qzutil::AudioPlayer* current = currentPlayer();
  qzutil::AudioPlayer* next = otherPlayer();
  // The new loop's sound overlaps the old one's fade rather than cutting it off.
  if (current != nullptr) runAction(velmora::SoundFadeAction::createFadeOutAction(current, kTankSoundFade, true));
  if (next != nullptr) {
    next->setVolume(1.0f);
    next->play();
  }
}

void MenuBackground::stopAnimations(float seconds) {
  animating_ = false;
  for (qzutil::AudioPlayer* player : {firstPlayer_, secondPlayer_}) {
    if (player == nullptr) continue;
    player->setVolume(0.0f);
    player->stop();
  }
  veil_->setVisible(true);
  // A fade left over from startAnimations() ends in Hide and would take the veil away again, so
  // running actions are dropped before the new fade.
  veil_->stopAllActions();
  if (seconds > 0.0f) {
    veil_->runAction(cocos2d::FadeTo::create(seconds, kCalmVeil));
  } else {
    veil_->setOpacity(kCalmVeil);
  }
  for (spine::CCSpineSkeletonNode* layer : layers_) {
    // A time scale of zero holds each skeleton in its present pose; the tank then completes no
    // further loop, so onTankLoopCompleted() starts no sound.
    if (layer != nullptr) layer->setTimeScale(0.0f);
  }
}

void MenuBackground::makePlayers() {
  // A still background never plays the tank: its sound is looked up when it first comes to life,
  // in a scene that has the menu sounds loaded (a still one also stands behind the result screen,
  // where they are not).
  // Without a sound system there are no sounds to find, and making one here would start the audio.
  if (firstPlayer_ != nullptr || secondPlayer_ != nullptr || !velmora::SoundSystem::hasInstance()) return;
  velmora::SoundSystem* sound = velmora::SoundSystem::sharedInstance();
  firstPlayer_ = sound->createPlayer(kTankSound);
  if (firstPlayer_ != nullptr) firstPlayer_->retain();
  secondPlayer_ = sound->createPlayer(kTankSound);
  if (secondPlayer_ != nullptr) secondPlayer_->retain();
}

void MenuBackground::startAnimations(float seconds) {
  animating_ = true;
  makePlayers();
  if (qzutil::AudioPlayer* current = currentPlayer()) current->resume();
  veil_->stopAllActions();
  // The veil goes to alpha 0 and is then hidden, so it is not drawn at all while the scene is
  // alive; stopAnimations() makes it visible again before darkening it.
  veil_->runAction(cocos2d::Sequence::create(cocos2d::FadeTo::create(seconds, 0), cocos2d::Hide::create(), nullptr));
  for (const LayerSpec& spec : kLayers) {
    if (layers_[spec.layer] != nullptr) layers_[spec.layer]->setTimeScale(spec.timeScale);
  }
}

// The value is handed down two levels by hand, because a node whose opacity does not cascade
// changes only itself.
void MenuBackground::setOpacity(GLubyte opacity) {
  for (cocos2d::Node* child : getChildren()) {
    for (cocos2d::Node* grandChild : child->getChildren()) grandChild->setOpacity(opacity);
    child->setOpacity(opacity);
  }
  cocos2d::Node::setOpacity(opacity);
}

void MenuBackground::setVisible(bool /*visible*/) {}

void MenuBackground::playSound(qzutil::AudioPlayer* player, float seconds) {
  if (player == nullptr) return;
  if (seconds > 0.0f) {
    // The fade is an action of this node, so it advances only while the node is running in a
    // scene. With zero or negative seconds the sound starts at full volume at once.
    runAction(velmora::SoundFadeAction::createFadeInAction(player, seconds, true));
  } else {
    player->setVolume(1.0f);
    player->play();
  }
}

void MenuBackground::stopSound(qzutil::AudioPlayer* player, float seconds) {
  if (player == nullptr) return;
  if (seconds > 0.0f) {
    runAction(velmora::SoundFadeAction::createFadeOutAction(player, seconds, true));
  } else {
    player->setVolume(0.0f);
    player->stop();
  }
}
