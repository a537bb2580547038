#pragma once

#include <array>

#include "2d/Node.h"

namespace cocos2d {
class LayerColor;
class Sprite;
}  // namespace cocos2d
namespace qzutil {
class AudioPlayer;
}

// The HUD's "watching, not playing" look for replays, shown computer turns and cut scenes: a warm
// flickering multiply tint, a blinking replay icon, black bars sliding in at the top and bottom,
// and a looping replay sound.
class ReplayCutsceneLayer : public cocos2d::Node {
 public:
  // Tag of the replay sound's fade on the sound system's node.
  static constexpr int kSoundActionTag = 10;
  static constexpr float kBarHeight = 45.0f;

  static ReplayCutsceneLayer* create();
  ~ReplayCutsceneLayer() override;
  bool init() override;

  void fadeInVisualizations();
  void fadeOutVisualizations();
  void showCutsceneBars();
  void hideCutsceneBars();
  void resizeScreen(const cocos2d::Size& size);
  void adjustShadowCorners(const cocos2d::Size& size);
  // The steps the fade-in runs itself; public so the flicker can be stepped alone.
  void showVisualizations();
  void setNextReplayLayerOpacity();

  cocos2d::Sprite* getReplayIcon() const { return replayIcon_; }
  cocos2d::LayerColor* getTintLayer() const { return tintLayer_; }
  cocos2d::LayerColor* getTopBar() const { return topBar_; }
  cocos2d::LayerColor* getBottomBar() const { return bottomBar_; }
  qzutil::AudioPlayer* getReplaySound() const { return replaySound_; }

 protected:
  ReplayCutsceneLayer() = default;

 private:
  cocos2d::Sprite* replayIcon_ = nullptr;
  // Prepared, faded and rescaled with the rest, but left unattached: drawn, they darken the
  // screen corners more than the tint already does.
  std::array<cocos2d::Sprite*, 4> cornerShades_{};
  cocos2d::LayerColor* tintLayer_ = nullptr;
  std::array<float, 4> flickerValues_{{0.0f, 0.3f, 1.0f, 0.7f}};
  int flickerIndex_ = 0;
  qzutil::AudioPlayer* replaySound_ = nullptr;
  cocos2d::LayerColor* topBar_ = nullptr;
  cocos2d::LayerColor* bottomBar_ = nullptr;
};
