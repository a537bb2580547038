#pragma once

#include <cstdint>

#include "2d/Scene.h"
#include "base/Types.h"

namespace cocos2d {

class LayerColor;

// A scene that stands in while one scene gives way to another.
//
// Running it (replaceScene or pushScene with a transition) calls, in order: the old scene's
// onExitTransitionDidStart, the new scene's onEnter, ... then at finish the old scene's
// onExit and the new scene's onEnterTransitionDidFinish. The event dispatcher is switched off
// from the start until the end. finish() hands the new scene to the director one frame later.
// Subclasses decide when to call finish().
class TransitionScene : public Scene {
 public:
  static TransitionScene* create(float duration, Scene* scene);

  virtual bool initWithDuration(float duration, Scene* scene);

  // Ends the transition: shows the new scene as it is and replaces this one with it.
  virtual void finish();
  void hideOutShowIn();

  Scene* getInScene() const { return _inScene; }
  Scene* getOutScene() const { return _outScene; }
  float getDuration() const { return _duration; }
  bool isInSceneOnTop() const { return _isInSceneOnTop; }

  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  void onEnter() override;
  void onExit() override;
  void cleanup() override;

 protected:
  TransitionScene() = default;
  ~TransitionScene() override;

  // Which scene is drawn last; the base draws the new scene on top.
  virtual void sceneOrder() { _isInSceneOnTop = true; }

  Scene* _inScene = nullptr;
  Scene* _outScene = nullptr;
  float _duration = 0.0f;
  bool _isInSceneOnTop = true;
  bool _isSendCleanupToScene = false;

 private:
  void setNewScene();

  Size _frameAtStart;
};

// Fades to a colour over the first half, swaps the scenes, fades back over the second half.
class TransitionFade : public TransitionScene {
 public:
  static constexpr int FADE_LAYER_TAG = 0x0FADE;

  static TransitionFade* create(float duration, Scene* scene);
  static TransitionFade* create(float duration, Scene* scene, const Color3B& color);

  virtual bool initWithDuration(float duration, Scene* scene, const Color3B& color);
  bool initWithDuration(float duration, Scene* scene) override;

  const Color3B& getFadeColor() const { return _color; }
  // The layer that covers both scenes while the transition runs, null before and after.
  LayerColor* getFadeLayer() const;

  void onEnter() override;
  void onExit() override;

 protected:
  TransitionFade() = default;

 private:
  Color3B _color;
};

}  // namespace cocos2d
