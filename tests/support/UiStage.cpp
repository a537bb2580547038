#include "UiStage.h"

#include <vector>

#include "2d/Scene.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "AppDelegate.h"
#include "TreePaths.h"
#include "base/Director.h"
#include "gamedata/Utility.h"
#include "gameobjects/components/ai/OrderEventHandler.h"
#include "gameobjects/components/ai/OrderScheduler.h"
#include "platform/FileUtils.h"
#include "platform/GLView.h"
#include "platform/sdl/GLViewSDL.h"
#include "qzutil/SpriteSheetParser.h"
#include "renderer/Texture2D.h"
#include "ui/NotificationManager.h"
#include "util/BlockButtonManager.h"
#include "util/ButtonLayerHandler.h"

namespace dftest {
namespace {

constexpr float kDesignWidth = 480.0f;
constexpr float kDesignHeight = 320.0f;

// One offscreen window per frame size, kept for the whole process like the render tests' window:
// closing it would unload the GL driver, whose own allocations then show as leaks.
struct SharedWindow {
  int width;
  int height;
  cocos2d::GLViewSDL* view;
};
SharedWindow g_windows[4] = {};

cocos2d::GLViewSDL* sharedWindow(int width, int height) {
  for (SharedWindow& window : g_windows) {
    if (window.width != width || window.height != height) continue;
    // A stage of another size may have drawn last in this process.
    if (window.view != nullptr) window.view->makeCurrent();
    return window.view;
  }
  for (SharedWindow& window : g_windows) {
    if (window.width != 0) continue;
    cocos2d::GLContextAttrs attrs;
    attrs.redBits = attrs.greenBits = attrs.blueBits = attrs.alphaBits = 8;
    attrs.depthBits = 0;
    attrs.stencilBits = 0;
    cocos2d::GLView::setGLContextAttrs(attrs);
    window = {width, height,
              cocos2d::GLViewSDL::create("ui stage", width, height, cocos2d::GLViewSDL::Mode::OFFSCREEN)};
    if (window.view != nullptr) {
      window.view->retain();
      window.view->setKeepLastFrame(true);
    }
    return window.view;
  }
  return nullptr;
}

}  // namespace

std::string UiStage::resourceDir() {
  // A relative "res" would be read below the engine's own resource root (bin/../res/res/...):
  // the HD folders would be missed and the plain art drawn at content scale 2, half its size.
  const std::string dir = dftest::resourceDir();
  return dir.empty() ? "res" : dir;
}

void UiStage::resetSharedButtonState() {
  dunefront::Utility::resetBlockCount();
  ButtonLayerHandler::purgeInstance();
  BlockButtonManager::purgeInstance();
}

UiStage::UiStage(float frameWidth, float frameHeight, bool offscreenGL) {
  resetSharedButtonState();
  if (offscreenGL) glView_ = sharedWindow(static_cast<int>(frameWidth), static_cast<int>(frameHeight));
  driver_ = glView_ != nullptr ? std::make_unique<cocos2d::HeadlessDriver>(glView_)
                               : std::make_unique<cocos2d::HeadlessDriver>(frameWidth, frameHeight);

  // As the game sets up its screen: the HD art and content scale from a 640-pixel-high frame on.
  hd_ = frameHeight >= 2.0f * kDesignHeight;
  cocos2d::Director* director = cocos2d::Director::getInstance();
  const std::string root = resourceDir() + "/";
  // The game's order: its relative paths first, the resource root (which FileUtils appends) last.
  std::vector<std::string> paths = {root + "shared/"};
  if (hd_) {
    paths.push_back(root + "shared/gfx-hd/");
    paths.push_back(root + "gfx-hd/");
    director->setContentScaleFactor(2.0f);
  }
  // The digit atlases have one cell size in pixels for both sets: the labels' factor is what
  // keeps a cell one glyph wide at either content scale.
  savedNumberFactor_ = velmora::FONT_SIZE_FACTOR_NUMBER;
  velmora::FONT_SIZE_FACTOR_NUMBER = hd_ ? 1.0f : 2.0f;
  paths.push_back(root);
  cocos2d::FileUtils::getInstance()->setSearchPaths(paths);
  director->getOpenGLView()->setDesignResolutionSize(kDesignWidth, kDesignHeight,
                                                     cocos2d::ResolutionPolicy::FIXED_HEIGHT);
  director->setProjection(cocos2d::Director::Projection::_2D);
  cocos2d::SpriteFrameCache::getInstance()->removeSpriteFrames();

  scene_ = cocos2d::Scene::create();
  director->runWithScene(scene_);
  driver_->step();
}

UiStage::~UiStage() {
  // The manager hangs on this stage's director; the next stage brings a fresh one.
  NotificationManager::purgeInstance();
  // So does the computer players' step queue: kept for the next stage, it would wait for ticks
  // of a director that is gone, and that stage's first computer turn would never end.
  OrderScheduler::purgeInstance();
  OrderEventHandler::purgeInstance();
  cocos2d::SpriteFrameCache::getInstance()->removeSpriteFrames();
  driver_.reset();
  velmora::FONT_SIZE_FACTOR_NUMBER = savedNumberFactor_;
  resetSharedButtonState();
}

bool UiStage::loadSheet(const std::string& name) { return qzutil::SpriteSheetParser::loadSpriteSheet(name, 0); }

void addPlainFrame(const std::string& name, const cocos2d::Size& points, float contentScale,
                   const cocos2d::Color4B& color) {
  const int width = static_cast<int>(points.width * contentScale);
  const int height = static_cast<int>(points.height * contentScale);
  std::vector<unsigned char> pixels(static_cast<size_t>(width * height * 4));
  for (size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = color.r;
    pixels[i + 1] = color.g;
    pixels[i + 2] = color.b;
    pixels[i + 3] = color.a;
  }
  auto* texture = new cocos2d::Texture2D();
  texture->initWithData(pixels.data(), static_cast<ptrdiff_t>(pixels.size()), cocos2d::Texture2D::PixelFormat::RGBA8888,
                        width, height, cocos2d::Size(static_cast<float>(width), static_cast<float>(height)));
  texture->autorelease();
  cocos2d::SpriteFrame* frame = cocos2d::SpriteFrame::createWithTexture(
      texture, cocos2d::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
  cocos2d::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
}

void UiStage::addFixtureFrame(const std::string& name, const cocos2d::Size& points, const cocos2d::Color4B& color) {
  addPlainFrame(name, points, contentScale(), color);
}

cocos2d::Vec2 UiStage::framePoint(const cocos2d::Node* node, const cocos2d::Vec2& pointInNode) const {
  const cocos2d::Vec2 world = node->convertToWorldSpace(pointInNode);
  const float height = cocos2d::Director::getInstance()->getWinSize().height;
  return driver_->viewToFrame(cocos2d::Vec2(world.x, height - world.y));
}

void UiStage::touchBegan(const cocos2d::Node* node, const cocos2d::Vec2& pointInNode, int id) {
  const cocos2d::Vec2 at = framePoint(node, pointInNode);
  driver_->touchBegan(id, at.x, at.y);
  step();
}

void UiStage::touchMoved(const cocos2d::Node* node, const cocos2d::Vec2& pointInNode, int id) {
  const cocos2d::Vec2 at = framePoint(node, pointInNode);
  driver_->touchMoved(id, at.x, at.y);
  step();
}

void UiStage::touchEnded(const cocos2d::Node* node, const cocos2d::Vec2& pointInNode, int id) {
  const cocos2d::Vec2 at = framePoint(node, pointInNode);
  driver_->touchEnded(id, at.x, at.y);
  step();
}

void UiStage::touchCancelled(const cocos2d::Node* node, const cocos2d::Vec2& pointInNode, int id) {
  const cocos2d::Vec2 at = framePoint(node, pointInNode);
  driver_->touchCancelled(id, at.x, at.y);
  step();
}

void UiStage::tap(const cocos2d::Node* node, const cocos2d::Vec2& pointInNode, int id) {
  const cocos2d::Vec2 at = framePoint(node, pointInNode);
  driver_->tap(at.x, at.y, id);
  step();
}

void UiStage::mouseMove(const cocos2d::Node* node, const cocos2d::Vec2& pointInNode) {
  const cocos2d::Vec2 at = framePoint(node, pointInNode);
  driver_->mouseMove(at.x, at.y);
  step();
}

bool UiStage::pixelAt(const cocos2d::Node* node, const cocos2d::Vec2& pointInNode, unsigned char rgba[4]) const {
  if (glView_ == nullptr || !glView_->hasLastFrame()) return false;
  const cocos2d::Vec2 at = framePoint(node, pointInNode);
  const int x = static_cast<int>(at.x);
  const int y = static_cast<int>(at.y);
  const int width = glView_->getLastFrameWidth();
  if (x < 0 || y < 0 || x >= width || y >= glView_->getLastFrameHeight()) return false;
  const std::vector<uint8_t>& frame = glView_->getLastFrame();
  const size_t offset = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  for (int i = 0; i < 4; ++i) rgba[i] = frame[offset + static_cast<size_t>(i)];
  return true;
}

bool UiStage::saveLastFrame(const std::string& path) const {
  return glView_ != nullptr && glView_->saveLastFrame(path);
}

}  // namespace dftest
