#pragma once

#include <array>

#include "2d/Node.h"

namespace cocos2d {
class LayerColor;
}

namespace qzutil {
class AudioPlayer;
}

namespace spine {
class CCSpineSkeletonData;
class CCSpineSkeletonNode;
}  // namespace spine

// The animated desert behind every menu, handed from scene to scene: nine skeleton layers, a
// sand-coloured veil that calms it, and the tank's sound, one per tank loop.
class MenuBackground : public cocos2d::Node {
 public:
  enum Layer { CONVOY, EXPLOSION, MG_NEST, BACKGROUND, PALM1, PALM2, PALM3, SMOKE, TANK, LAYER_COUNT };

  // The first flag has no effect; without animation the scene starts calm. Autoreleased, or null.
  static MenuBackground* create(bool unused, bool animated);
  ~MenuBackground() override;

  bool initBackground(bool unused, bool animated);
  // Calms the scene: sounds stop, the layers freeze and the veil darkens to half over the seconds.
  void stopAnimations(float seconds);
  // Brings it back to life: the veil fades away over the seconds and the layers move again.
  void startAnimations(float seconds);

  // Centres the artwork and its veil on the window's visible size, scaled up where the window is
  // wider than the artwork; again after every resize.
  void fitToWindow();

  void setOpacity(GLubyte opacity) override;
  // The background stays drawn whatever its owner asks; a scene that wants it gone removes it.
  void setVisible(bool visible) override;

  spine::CCSpineSkeletonNode* createAnimationNodeForBackground(spine::CCSpineSkeletonData* data, int z);
  spine::CCSpineSkeletonData* createAnimationData(const char* skeletonFile, const char* atlasFile);
  void playSound(qzutil::AudioPlayer* player, float seconds);
  void stopSound(qzutil::AudioPlayer* player, float seconds);
  void loadTextures() {}
  void unloadTextures() {}

  cocos2d::LayerColor* getVeil() const { return veil_; }
  bool isAnimating() const { return animating_; }
  // Null for a layer whose skeleton could not be loaded.
  spine::CCSpineSkeletonNode* getLayer(Layer layer) const { return layers_[layer]; }
  qzutil::AudioPlayer* getFirstPlayer() const { return firstPlayer_; }
  qzutil::AudioPlayer* getSecondPlayer() const { return secondPlayer_; }
  // The player of the running tank loop; the other one takes over at the next loop.
  qzutil::AudioPlayer* currentPlayer() const;
  qzutil::AudioPlayer* otherPlayer() const;

  // The artwork's width in points for a graphics set at a content scale.
  static float referenceWidth(int graphicsSet, float contentScale);

 protected:
  MenuBackground() = default;

 private:
  void onTankLoopCompleted();
  void makePlayers();

  cocos2d::LayerColor* veil_ = nullptr;
  std::array<spine::CCSpineSkeletonNode*, LAYER_COUNT> layers_{};
  qzutil::AudioPlayer* firstPlayer_ = nullptr;
  qzutil::AudioPlayer* secondPlayer_ = nullptr;
  bool animating_ = true;
};
