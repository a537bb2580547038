/*
 * Holds what the loading scenes share: background picture, label, menu music, and the loading and
 * dropping of sprite sheets in small steps. Four lists each have a cursor of their own; a step
 * call handles one entry and tells whether its list is done, so a subclass can repeat it frame by
 * frame until it returns true. Entering saves the pause overlay's flag and adds a resize listener,
 * and leaving undoes both.
 */
#include "scenes/LoadingScene.h"

#include <algorithm>

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "base/Log.h"
#include "qzutil/FrameworkConstants.h"
#include "qzutil/SpriteSheetParser.h"
#include "renderer/TextureCache.h"
#include "sound/SoundSystem.h"
#include "ui/PauseOverlay.h"
#include "cocos2dextensions/CustomLabel.h"
#include "util/LanguageConfig.h"
#include "qzutil/Language.h"

LoadingScene::~LoadingScene() {
  // The listener's callback captures this scene, so it must not outlive it. After a normal onExit
  // the pointer is null and nothing happens here.
  removeResizeListener();
  if (loadingLabel_ != nullptr) loadingLabel_->release();
  if (backgroundSprite_ != nullptr) backgroundSprite_->release();
}

bool LoadingScene::init() { return cocos2d::Scene::init(); }

void LoadingScene::initLoadingUi() {
  // A second call keeps the label that is already there.
  if (loadingLabel_ != nullptr) return;
  loadingLabel_ = CustomLabel::createCustomLabel(qzutil::Language::getString("T_GAME_LOADING"),
                                                LanguageConfig::getFontName(FONT_TYPE_BOLD),
                                                LanguageConfig::getFontSize(FONT_SIZE_10), cocos2d::Size::ZERO,
                                               cocos2d::TextHAlignment::LEFT, cocos2d::TextVAlignment::TOP);
  if (loadingLabel_ == nullptr) return;
  loadingLabel_->retain();
  loadingLabel_->setAnchorPoint(cocos2d::Vec2::ZERO);
  addChild(loadingLabel_);
}

cocos2d::Sprite* LoadingScene::addLoadingScreenSprite(const char* owner) {
  cocos2d::Sprite* sprite = cocos2d::Sprite::createWithSpriteFrameName("LoadingScreen");
  if (sprite == nullptr) {
    cocos2d::log("%s: the frame 'LoadingScreen' is missing", owner);
    return nullptr;
  }
  // This hold is the caller's and comes on top of the scene graph's, so whoever takes the sprite
  // must release it.
  sprite->retain();
  const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
  const cocos2d::Size size = sprite->getContentSize();
  // The larger ratio makes the picture cover the window and overflow on the other axis. A 1000 x
  // 500 picture in an 800 x 600 window has the ratios 0.8 and 1.2, so it is drawn at 1200 x 600.
  if (size.width > 0 && size.height > 0) sprite->setScale(std::max(win.width / size.width, win.height / size.height));
  sprite->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  sprite->setPosition(cocos2d::Vec2(win.width / 2, win.height / 2));
  addChild(sprite);
  return sprite;
}

void LoadingScene::playMenuMusic() {
  velmora::SoundSystem* sound = velmora::SoundSystem::sharedInstance();
  if (!sound->isMenuBackgroundLoopPlaying()) sound->playBackgroundLoop("music_menu", false, 0, -1);
}

void LoadingScene::onEnter() {
  cocos2d::Scene::onEnter();
  // Kept so that onExit puts back the earlier value, which may have been true already.
  savedPauseOverlayIgnore_ = PauseOverlay::getIgnoreFlag();
  PauseOverlay::setIgnoreFlag(true);
  removeResizeListener();
  resizeListener_ = getEventDispatcher()->addCustomEventListener(qzutil::FrameworkConstants::WINDOW_RESIZE_EVENT,
                                                                 [this](cocos2d::EventCustom*) { resizeScreen(); });
  if (resizeListener_ != nullptr) resizeListener_->retain();
}

void LoadingScene::onEnterTransitionDidFinish() {
  cocos2d::Scene::onEnterTransitionDidFinish();
  scheduleUpdate();
}

void LoadingScene::onExit() {
  cocos2d::Scene::onExit();
  unscheduleUpdate();
  PauseOverlay::setIgnoreFlag(savedPauseOverlayIgnore_);
  removeResizeListener();
}

void LoadingScene::update(float dt) { cocos2d::Scene::update(dt); }

void LoadingScene::removeResizeListener() {
  if (resizeListener_ == nullptr) return;
  getEventDispatcher()->removeEventListener(resizeListener_);
  resizeListener_->release();
  resizeListener_ = nullptr;
}

bool LoadingScene::loadSheet(const SheetEntry& entry) {
  const std::string key = entry.first + ".png";
  cocos2d::TextureCache* cache = cocos2d::TextureCache::getInstance();
  cocos2d::Texture2D* texture = cache->getTextureForKey(key);
  if (texture == nullptr) {
    // The default format applies to every texture decoded while it is set, so it is changed for
    // this one image and then set to RGBA8888. A cached texture keeps the format it was decoded
    // with.
    cocos2d::Texture2D::setDefaultAlphaPixelFormat(entry.second);
    texture = cache->addImage(key);
    cocos2d::Texture2D::setDefaultAlphaPixelFormat(cocos2d::Texture2D::PixelFormat::RGBA8888);
  }
  if (texture == nullptr) {
    cocos2d::log("LoadingScene: sheet image %s cannot be read", key.c_str());
    return false;
  }
  return qzutil::SpriteSheetParser::loadSpriteSheet(entry.first, texture, 0);
}

void LoadingScene::unloadSheet(const SheetEntry& entry) {
  cocos2d::TextureCache* cache = cocos2d::TextureCache::getInstance();
  cocos2d::Texture2D* texture = cache->getTextureForKey(entry.first + ".png");
  if (texture == nullptr) return;
  // Frames hold their texture too, so they have to go before the reference count below means
  // anything.
  cocos2d::SpriteFrameCache::getInstance()->removeSpriteFramesFromTexture(texture);
  // A count of 1 leaves the cache as the sole holder. A sprite that still shows the sheet makes it
  // at least 2, and the texture stays.
  if (texture->getReferenceCount() == 1) cache->removeTexture(texture);
}

bool LoadingScene::loadStep(const SheetList& list, int* cursor) {
  if (*cursor >= static_cast<int>(list.size())) return true;
  // The cursor moves on even if the image cannot be read, so one bad sheet does not hold up the
  // loading.
  loadSheet(list[static_cast<size_t>(*cursor)]);
  ++*cursor;
  // The end is reported by the call that handles the last entry: with 3 sheets the third call
  // returns true.
  return *cursor >= static_cast<int>(list.size());
}

bool LoadingScene::unloadStep(const SheetList& list, int* cursor) {
  if (*cursor >= static_cast<int>(list.size())) return true;
  unloadSheet(list[static_cast<size_t>(*cursor)]);
  ++*cursor;
  return *cursor >= static_cast<int>(list.size());
}

bool LoadingScene::doTextureLoading() { return loadStep(textureList_, &textureCursor_); }
bool LoadingScene::doTextureUnloading() { return unloadStep(textureUnloadList_, &textureUnloadCursor_); }
bool LoadingScene::doMapTextureLoading() { return loadStep(mapTextureList_, &mapTextureCursor_); }
bool LoadingScene::doMapTextureUnloading() { return unloadStep(mapTextureUnloadList_, &mapTextureUnloadCursor_); }
