#pragma once

#include <cstdint>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "math/Vec2.h"

class FogOfWarLayer;
class HexTile;
class Player;

// One shared point of an overlay mesh: its element in the layer's vertex array, the one to three
// tiles that meet there, and a colour that fades towards the target its tiles give it.
class FogVertex : public cocos2d::Ref {
 public:
  static constexpr uint8_t kDefaultSmokeOpacity = 178;
  static constexpr uint8_t kSeenSmokeOpacity = 148;

  // Appends an element to the layer's vertex array (sized beforehand, so it never moves).
  FogVertex(std::vector<cocos2d::V2F_C4B_T2F>& vertices, const cocos2d::Vec2& position, FogOfWarLayer* layer);
  ~FogVertex() override = default;

  virtual uint8_t getOpacity() const;
  virtual void setOpacity(uint8_t opacity);
  virtual void setTargetOpacity(uint8_t opacity);
  virtual void setTargetColor(const cocos2d::Color4B& color);
  virtual void setTargetColor(int8_t r, int8_t g, int8_t b);

  void addHexTile(HexTile* tile) { tiles_.push_back(tile); }
  const std::vector<HexTile*>& getTiles() const { return tiles_; }

  // At once, without a fade.
  void setColor(int8_t r, int8_t g, int8_t b);
  void scheduleTransition() {
    transitioning_ = true;
    joinFading();
  }
  // Called by the layer once the fade has ended.
  void leaveFading() { fading_ = false; }

  void update(float dt);
  // Computes the target colour from the tiles' fog cells for the player; only when dirty.
  void refreshColor(Player* watching);
  // The colour the tiles' fog cells give the point for the player.
  cocos2d::Color4B colorFor(Player* watching) const;

  const cocos2d::V2F_C4B_T2F& getElement() const { return (*vertices_)[index_]; }
  cocos2d::Color4B getColor() const { return getElement().colors; }
  cocos2d::Color4B getTargetColor() const { return targetColor_; }
  const cocos2d::Vec2& getPosition() const { return getElement().vertices; }
  uint16_t getIndex() const { return index_; }
  bool isTransitioning() const { return transitioning_; }
  float getElapsed() const { return elapsed_; }
  // Seconds a transition of this vertex lasts.
  float getFadeDuration() const;

  uint8_t getSmokeOpacity() const { return smokeOpacity_; }
  void setSmokeOpacity(uint8_t opacity) { smokeOpacity_ = opacity; }
  // A point made dirty joins the layer's next recalculation.
  void setDirty(bool dirty);
  bool getDirty() const { return dirty_; }
  bool getBorder() const { return border_; }
  void setBorder(bool on);
  bool getSmoke() const { return smoke_; }
  void setSmoke(bool on);
  bool getSandstorm() const { return sandstorm_; }
  void setSandstorm(bool on);
  // Smoke and storm points read more than their cells' view distances (the tiles' storms, the
  // watcher's sight), so the layer works them out at every recalculation while either is set.
  bool hasLiveInputs() const { return smoke_ || sandstorm_; }
  // False, and off the layer's list of such points, once neither is set.
  bool staysLive();
  void setSkipFade(bool on) { skipFade_ = on; }
  bool getIsOnSandstormLayer() const;

 private:
  cocos2d::V2F_C4B_T2F& element() { return (*vertices_)[index_]; }
  void startTransition();
  void joinFading();
  void listLive();
  bool everyFoggedTileHasSandstorm(Player* watching) const;

  uint8_t smokeOpacity_ = kDefaultSmokeOpacity;
  std::vector<cocos2d::V2F_C4B_T2F>* vertices_;
  uint16_t index_ = 0;
  cocos2d::Color4B targetColor_;
  cocos2d::Color4B startColor_;
  float elapsed_ = 0;
  bool transitioning_ = false;
  // On the layer's list of fading points.
  bool fading_ = false;
  std::vector<HexTile*> tiles_;
  FogOfWarLayer* layer_;
  bool border_ = false;
  bool smoke_ = false;
  bool skipFade_ = false;
  bool dirty_ = true;
  bool sandstorm_ = false;
  bool listedLive_ = false;
};
