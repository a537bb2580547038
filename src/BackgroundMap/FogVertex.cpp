/*
 * Keeps one mesh point's colour state and fades its entry in the layer's vertex array. Changes
 * mark the point dirty and queue it with the layer; at the next recalculation refreshColor()
 * derives a colour from the surrounding tiles and starts a fade if that differs from what is
 * shown. The layer then calls update() until the fade ends. Flags in the point mirror its place in
 * the queue, fading and live lists, so they must change together with those lists.
 */
#include "BackgroundMap/FogVertex.h"

#include <algorithm>

#include "BackgroundMap/FogOfWarLayer.h"
#include "BackgroundMap/FogOfWarTile.h"
#include "BackgroundMap/HexTile.h"
#include "base/Director.h"

namespace {

constexpr float kFogFadeSeconds = 0.5f;
constexpr float kSandstormFadeSeconds = 1.75f;
constexpr float kSmokeFadeSeconds = 1.0f;
constexpr float kSmokeFadePerPixel = 0.015f;
constexpr uint8_t kSandstormAlpha = 170;
const cocos2d::Color4B kVertexStartColor(0, 0, 0, 255);

// Truncates the result: from 0 to 153 at 0.25 of 0.5 seconds is 76.5 and gives 76. The caller
// keeps t within the duration, so the value stays in byte range.
uint8_t blend(uint8_t from, uint8_t to, float t, float duration) {
  const float value = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t / duration;
  return static_cast<uint8_t>(static_cast<int>(value));
}

}  // namespace

// Appends its own element to the layer's array and remembers the index, so the array must outlive
// the vertex and never be reordered. In a 1280 x 720 window m is 720, and position (360, 720) gets
// the noise coordinate (1, 2).
FogVertex::FogVertex(std::vector<cocos2d::V2F_C4B_T2F>& vertices, const cocos2d::Vec2& position, FogOfWarLayer* layer)
    : vertices_(&vertices), targetColor_(kVertexStartColor), startColor_(kVertexStartColor), layer_(layer) {
  const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
  const float m = std::min(win.width, win.height);
  cocos2d::V2F_C4B_T2F element;
  element.vertices = position;
  element.colors = kVertexStartColor;
  // Without a window the noise is laid out in map units; only the shader reads it.
  const cocos2d::Vec2 tex = m > 0 ? position * (2.0f / m) : position;
  element.texCoords.u = tex.x;
  element.texCoords.v = tex.y;
  vertices.push_back(element);
  index_ = static_cast<uint16_t>(vertices.size() - 1);
  layer_->setVerticesDirty(true);
  layer_->addFogVertexContainer(this);
}

uint8_t FogVertex::getOpacity() const { return getElement().colors.a; }

// Sets the shown and the target value together, so the change appears at once without a fade.
void FogVertex::setOpacity(uint8_t opacity) {
  element().colors.a = opacity;
  targetColor_.a = opacity;
  layer_->setVerticesDirty(true);
  setDirty(true);
}

void FogVertex::setColor(int8_t r, int8_t g, int8_t b) {
  cocos2d::Color4B& color = element().colors;
  // Signed parameters carry the same bits: 200 arrives as -56 and is cast back to 200.
  color.r = static_cast<uint8_t>(r);
  color.g = static_cast<uint8_t>(g);
  color.b = static_cast<uint8_t>(b);
  targetColor_.r = color.r;
  targetColor_.g = color.g;
  targetColor_.b = color.b;
  layer_->setVerticesDirty(true);
  setDirty(true);
}

void FogVertex::setDirty(bool dirty) {
  // Queues only on the step from clean to dirty, so repeated calls before a refresh add one entry.
  if (dirty && !dirty_) layer_->queueRefresh(this);
  dirty_ = dirty;
}

void FogVertex::setBorder(bool on) {
  if (on != border_) setDirty(true);
  border_ = on;
}

// Does not mark the point dirty; being on the live list gets it refreshed at each recalculation.
// Switched off, it stays listed until the next one, which removes it.
void FogVertex::setSmoke(bool on) {
  smoke_ = on;
  listLive();
}

void FogVertex::setSandstorm(bool on) {
  sandstorm_ = on;
  listLive();
}

void FogVertex::listLive() {
  if (!hasLiveInputs() || listedLive_) return;
  listedLive_ = true;
  layer_->addLiveVertex(this);
}

// Also updates the listed flag, so the caller has to remove the point when this returns false;
// only then can it join again without a duplicate.
bool FogVertex::staysLive() {
  listedLive_ = hasLiveInputs();
  return listedLive_;
}

void FogVertex::startTransition() {
  elapsed_ = 0;
  // Starts from the colour now on screen, so a new target in mid-fade causes no jump, though the
  // full duration begins again.
  startColor_ = getElement().colors;
  transitioning_ = true;
  joinFading();
}

void FogVertex::joinFading() {
  if (fading_) return;
  fading_ = true;
  layer_->addFadingVertex(this);
}

void FogVertex::setTargetOpacity(uint8_t opacity) {
  startTransition();
  targetColor_.a = opacity;
}

void FogVertex::setTargetColor(const cocos2d::Color4B& color) {
  startTransition();
  targetColor_ = color;
}

void FogVertex::setTargetColor(int8_t r, int8_t g, int8_t b) {
  startTransition();
  targetColor_.r = static_cast<uint8_t>(r);
  targetColor_.g = static_cast<uint8_t>(g);
  targetColor_.b = static_cast<uint8_t>(b);
}

bool FogVertex::getIsOnSandstormLayer() const { return layer_->isSandstormLayer(); }

// Smoke spreads outwards from the reference point: 200 pixels away a fade takes 1 + 0.015 x 200 =
// 4 seconds.
float FogVertex::getFadeDuration() const {
  if (smoke_) {
    const FogVertex* reference = layer_->getSmokeReferenceVertex();
    if (reference == nullptr || reference == this) return kSmokeFadeSeconds;
    return kSmokeFadeSeconds + kSmokeFadePerPixel * getPosition().distance(reference->getPosition());
  }
  if (sandstorm_) return getIsOnSandstormLayer() ? kSandstormFadeSeconds : kFogFadeSeconds;
  return kFogFadeSeconds;
}

void FogVertex::update(float dt) {
  const float duration = getFadeDuration();
  float t = elapsed_;
  // Ends the transition here as well as below, because with dt at 0 the test t > duration would
  // not fire. The blend then lands on the target in this one step.
  if (skipFade_) {
    skipFade_ = false;
    transitioning_ = false;
    t = duration;
  }
  t += dt;
  elapsed_ = t;
  if (t > duration) {
    elapsed_ = duration;
    transitioning_ = false;
    t = duration;
  }
  cocos2d::Color4B& color = element().colors;
  color.r = blend(startColor_.r, targetColor_.r, t, duration);
  color.g = blend(startColor_.g, targetColor_.g, t, duration);
  color.b = blend(startColor_.b, targetColor_.b, t, duration);
  color.a = blend(startColor_.a, targetColor_.a, t, duration);
  layer_->setVerticesDirty(true);
}

// Only a storm point of the fog layer asks, so the sight counts are read only there.
bool FogVertex::everyFoggedTileHasSandstorm(Player* watching) const {
  // Tiles without fog for the player do not count, so the answer is true when none is fogged.
  for (HexTile* tile : tiles_) {
    if (tile->getHasFogOfWar(watching, nullptr) && !tile->getHasSandstorm()) return false;
  }
  return true;
}

void FogVertex::refreshColor(Player* watching) {
  if (!dirty_) return;
  dirty_ = false;
  const cocos2d::Color4B color = colorFor(watching);
  // A point at rest that already shows its colour would only fade from it to itself: after every
  // sight change that is nearly all of the map, frame after frame for the whole fade. It stays at
  // rest instead; a skip asked for its fade is spent, as that fade's first step would have.
  if (!transitioning_ && getColor() == color) {
    targetColor_ = color;
    skipFade_ = false;
    return;
  }
  // Both calls restart the fade, but the shown colour does not change between them, so the result
  // is a single fade to all four channels.
  setTargetColor(static_cast<int8_t>(color.r), static_cast<int8_t>(color.g), static_cast<int8_t>(color.b));
  setTargetOpacity(color.a);
}

// Averages the view distances of the tiles round the point and halves the mean into a fog factor
// from 0 to 1. Distances 0, 0, 1 average a third but are lifted to 0.5 because discovered ground
// is among them; 0, 0, 2 gives 0.33 and 1, 2, 2 gives 0.83. A border point skips the tiles and
// keeps factor 0.
cocos2d::Color4B FogVertex::colorFor(Player* watching) const {
  float factor = 0;
  bool allAlreadyDiscovered = true;
  bool anySandstorm = false;
  if (!border_) {
    int sum = 0;
    int counted = 0;
    bool anyDiscovered = false;
    for (HexTile* tile : tiles_) {
      const FogOfWarTile* cell = tile->getFogTile();
      // A tile without a fog cell counts as undiscovered.
      const int distance = cell != nullptr ? cell->getViewDistance() : FogOfWarTile::kViewUndiscovered;
      sum += distance;
      ++counted;
      anyDiscovered = anyDiscovered || distance == FogOfWarTile::kViewDiscovered;
      allAlreadyDiscovered = allAlreadyDiscovered && cell != nullptr && cell->getAlreadyDiscovered();
      anySandstorm = anySandstorm || tile->getHasSandstorm();
    }
    const float mean = counted > 0 ? static_cast<float>(sum) / static_cast<float>(counted) : 0.0f;
    // Where visible and discovered ground meet the edge stays at the discovered shade.
    factor = (anyDiscovered && mean < 1.0f) ? 0.5f : mean / 2.0f;
  }

  // The storm colour has alpha 0, so that layer shows nothing at a point until the smoke or storm
  // step below raises it.
  cocos2d::Color4B color = getIsOnSandstormLayer() ? SANDSTORM_COLOR : layer_->getColorForDistance(factor);
  if (factor <= 0.5f && smoke_) {
    const cocos2d::Color4B smoke = FogOfWarLayer::getFogOfWarColor(FOG_OF_WAR_STATE_SMOKE);
    color.r = smoke.r;
    color.g = smoke.g;
    color.b = smoke.b;
    color.a = smokeOpacity_;
  }
  // Comes after the smoke step, so a storm's alpha wins over smoke opacity.
  if (sandstorm_) {
    if (getIsOnSandstormLayer()) {
      color.a = kSandstormAlpha;
    } else if (allAlreadyDiscovered && anySandstorm && everyFoggedTileHasSandstorm(watching)) {
      color.a = 0;
    }
  }
  return color;
}
