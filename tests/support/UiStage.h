#pragma once

#include <memory>
#include <string>

#include "base/Types.h"
#include "headless/HeadlessDriver.h"
#include "math/Size.h"
#include "math/Vec2.h"

namespace cocos2d {
class GLViewSDL;
class Node;
class Scene;
}  // namespace cocos2d

namespace dftest {

// The interface toolkit's test stage: the engine driven headless at a phone's frame size, set up
// as the game sets up its screen (design height 320 points, fixed height; at 960x640 content
// scale 2 and the HD search paths), with the built resource tree and a running, empty scene.
// Input goes in as frame pixels, computed from points in a node's own space, so a test taps a
// button where a player would.
//
//   dftest::UiStage stage(960, 640);
//   stage.addFixtureFrame("Body", cocos2d::Size(100, 40));
//   auto* button = MenuButtonSprite::createWithFrame<MenuButtonSprite>("Body", "", "", onClick);
//   stage.scene()->addChild(button);
//   stage.tap(button, {50, 20});          // the button's centre, in its node space
//
// It also resets what buttons share between tests: the UI block count, the input layers, the
// blocked-button list and the sprite-frame cache.
// The two phone frame sizes the toolkit's tests run at, and a readable test-name suffix:
//   INSTANTIATE_TEST_SUITE_P(Frames, MyTest, ::testing::Values(FrameSize{480, 320}, FrameSize{960, 640}),
//                            dftest::FrameSizeName());
struct FrameSize {
  float width;
  float height;
};

struct FrameSizeName {
  template <typename Info>
  std::string operator()(const Info& info) const {
    return std::to_string(static_cast<int>(info.param.width)) + "x" +
           std::to_string(static_cast<int>(info.param.height));
  }
};

// A frame of one colour and exactly that size in points at the content scale, in the frame cache.
void addPlainFrame(const std::string& name, const cocos2d::Size& points, float contentScale = 1.0f,
                   const cocos2d::Color4B& color = cocos2d::Color4B::WHITE);

class UiStage {
 public:
  // With offscreenGL, the frames are drawn into an offscreen GLES2 window (one per frame size,
  // kept for the process) and can be read back
  // (pixelAt, savePNG); without a GL context there, hasGL() is false and the stage is headless.
  explicit UiStage(float frameWidth = 480.0f, float frameHeight = 320.0f, bool offscreenGL = false);
  ~UiStage();
  UiStage(const UiStage&) = delete;
  UiStage& operator=(const UiStage&) = delete;

  cocos2d::HeadlessDriver& driver() { return *driver_; }
  cocos2d::Scene* scene() const { return scene_; }
  bool isHd() const { return hd_; }
  bool hasGL() const { return glView_ != nullptr; }
  float contentScale() const { return hd_ ? 2.0f : 1.0f; }
  // The built resource tree (DF_RES_DIR, else the one beside the program, as the game finds it).
  static std::string resourceDir();

  // A sheet of the built tree, e.g. "gfx/hud_Global"; false when it is missing.
  bool loadSheet(const std::string& name);
  // A frame of one colour (white unless given) and exactly that size in points.
  void addFixtureFrame(const std::string& name, const cocos2d::Size& points,
                       const cocos2d::Color4B& color = cocos2d::Color4B::WHITE);

  // The frame pixel (y down) under a point given in the node's own space.
  cocos2d::Vec2 framePoint(const cocos2d::Node* node, const cocos2d::Vec2& pointInNode) const;

  // Input at a node-space point; each call steps one frame so the input is delivered.
  void touchBegan(const cocos2d::Node* node, const cocos2d::Vec2& pointInNode, int id = 0);
  void touchMoved(const cocos2d::Node* node, const cocos2d::Vec2& pointInNode, int id = 0);
  void touchEnded(const cocos2d::Node* node, const cocos2d::Vec2& pointInNode, int id = 0);
  void touchCancelled(const cocos2d::Node* node, const cocos2d::Vec2& pointInNode, int id = 0);
  void tap(const cocos2d::Node* node, const cocos2d::Vec2& pointInNode, int id = 0);
  void mouseMove(const cocos2d::Node* node, const cocos2d::Vec2& pointInNode);
  void step(int frames = 1) { driver_->step(frames); }

  // Drawn frames (offscreen GL only): the last frame's pixel at a node-space point, RGBA.
  bool pixelAt(const cocos2d::Node* node, const cocos2d::Vec2& pointInNode, unsigned char rgba[4]) const;
  bool saveLastFrame(const std::string& path) const;

 private:
  static void resetSharedButtonState();

  cocos2d::GLViewSDL* glView_ = nullptr;
  std::unique_ptr<cocos2d::HeadlessDriver> driver_;
  cocos2d::Scene* scene_ = nullptr;
  bool hd_ = false;
  float savedNumberFactor_ = 0;
};

}  // namespace dftest
