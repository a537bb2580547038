/*
 * Works through a sheet list as a chain of callbacks on one shared index. loadTextures stores the
 * list and starts doTextureLoading, which passes over cached textures and returns after requesting
 * the first one that is not cached. loadedTexture registers the frames, advances the index and
 * enters doTextureLoading again, until the list is used up and loadingFinished takes the overlay
 * down and runs the completion. busy_ stays set for that whole time, which keeps the list and the
 * index from being replaced under a pending request.
 */
#include "util/BackgroundLoader.h"

#include "2d/LayerColor.h"
#include "2d/Scene.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "actions/ColorActions.h"
#include "actions/Sequence.h"
#include "base/Director.h"
#include "base/Log.h"
#include "qzutil/SpriteSheetParser.h"
#include "renderer/TextureCache.h"
#include "ui/Spinner.h"

namespace {

BackgroundLoader* instance = nullptr;
constexpr int kDimmingOrder = 99999;
constexpr float kDimmingDelay = 0.5f;
constexpr float kDimmingFade = 0.5f;
constexpr GLubyte kDimmingOpacity = 100;

}  // namespace

BackgroundLoader* BackgroundLoader::sharedInstance() {
  if (!instance) {
    instance = new BackgroundLoader();
    instance->init();
  }
  return instance;
}

void BackgroundLoader::purgeInstance() {
  if (!instance) return;
  BackgroundLoader* old = instance;
  // Cleared before the release, so the global never points at a loader being destroyed.
  instance = nullptr;
  old->release();
}

BackgroundLoader::~BackgroundLoader() {
  // A request still on its way must not call back into a freed loader.
  if (busy_ && currentIndex_ < sheets_.size()) {
    cocos2d::Director::getInstance()->getTextureCache()->unbindImageAsync(sheets_[currentIndex_].first + ".png");
    // The callback that would have put the default format back will not come any more.
    cocos2d::Texture2D::setDefaultAlphaPixelFormat(cocos2d::Texture2D::PixelFormat::RGBA8888);
  }
  if (dimming_) {
    dimming_->removeFromParentAndCleanup(true);
    dimming_->release();
  }
}

bool BackgroundLoader::init() {
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  dimming_ = cocos2d::LayerColor::create(cocos2d::Color4B(75, 75, 75, 75), window.width, window.height);
  // The layer joins a scene only while an overlay load runs, so this reference keeps it alive
  // between loads. The spinner lives as its child.
  dimming_->retain();
  spinner_ = Spinner::create();
  if (spinner_) {
    spinner_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    spinner_->setPosition(window.width / 2.0f, window.height / 2.0f);
    dimming_->addChild(spinner_);
  }
  busy_ = false;
  return true;
}

void BackgroundLoader::loadTextures(Sheets sheets, std::function<void()> completion, bool showOverlay) {
  // The dropped request's completion is never called.
  if (busy_) return;
  busy_ = true;
  sheets_ = std::move(sheets);
  currentIndex_ = 0;
  completion_ = std::move(completion);
  if (showOverlay) {
    cocos2d::Scene* scene = cocos2d::Director::getInstance()->getRunningScene();
    // Starts the overlay from transparent: nothing shows for 0.5 s, then it fades to opacity 100
    // over another 0.5 s.
    dimming_->stopAllActions();
    dimming_->setOpacity(0);
    if (spinner_) {
      spinner_->stopAllActions();
      spinner_->setVisible(false);
      spinner_->runAction(
          cocos2d::Sequence::create(cocos2d::DelayTime::create(kDimmingDelay), cocos2d::Show::create(), nullptr));
    }
    // A node may have only one parent, hence the check. Without a running scene the load goes on
    // with no overlay.
    if (scene && !dimming_->getParent()) scene->addChild(dimming_, kDimmingOrder);
    dimming_->runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(kDimmingDelay),
                                                  cocos2d::FadeTo::create(kDimmingFade, kDimmingOpacity), nullptr));
  }
  doTextureLoading();
}

void BackgroundLoader::doTextureLoading() {
  cocos2d::TextureCache* cache = cocos2d::Director::getInstance()->getTextureCache();
  // Cached sheets count as loaded at once, so a list of them completes inside this call.
  while (currentIndex_ < sheets_.size()) {
    const auto& sheet = sheets_[currentIndex_];
    const std::string path = sheet.first + ".png";
    if (!cache->getTextureForKey(path)) {
      // The default format is global to Texture2D, so it is set just before the request and put
      // back to RGBA8888 in loadedTexture.
      cocos2d::Texture2D::setDefaultAlphaPixelFormat(sheet.second);
      // The destructor unbinds a request still pending.
      cache->addImageAsync(path, [this](cocos2d::Texture2D* texture) { loadedTexture(texture); });
      return;
    }
    ++currentIndex_;
  }
  loadingFinished();
}

void BackgroundLoader::loadedTexture(cocos2d::Texture2D* texture) {
  cocos2d::Texture2D::setDefaultAlphaPixelFormat(cocos2d::Texture2D::PixelFormat::RGBA8888);
  if (currentIndex_ >= sheets_.size()) return;
  const std::string& name = sheets_[currentIndex_].first;
  if (texture) {
    qzutil::SpriteSheetParser::loadSpriteSheet(name, texture, 0);
  } else {
    cocos2d::log("BackgroundLoader: the image of sheet '%s' could not be loaded; the sheet is skipped", name.c_str());
  }
  // Advances after a failed image too, so one bad sheet does not stop the rest of the list.
  ++currentIndex_;
  doTextureLoading();
}

void BackgroundLoader::loadingFinished() {
  if (dimming_) {
    dimming_->stopAllActions();
    if (spinner_) spinner_->stopAllActions();
    // Detached without cleanup because the same layer is used again by the next overlay load.
    dimming_->removeFromParentAndCleanup(false);
  }
  // Must be cleared before the completion runs, or a loadTextures call made from it would be
  // dropped.
  busy_ = false;
  // The completion may start the next load.
  std::function<void()> completion = std::move(completion_);
  // A moved-from function has an unspecified value, so it is emptied explicitly. The local copy
  // stays alive even if the completion stores a new one here.
  completion_ = nullptr;
  if (completion) completion();
}
