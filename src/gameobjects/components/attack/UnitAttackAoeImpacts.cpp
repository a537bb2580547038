/*
 * Builds the impact nodes once under a single container and reuses them for each strike. run puts
 * the container on the target tile, picks the land or water node for each point and staggers their
 * starts with delayOf. The node that starts last carries the listener that reports the end. remove
 * cuts a strike short but keeps the nodes for the next one, while releaseAll gives up the
 * references that load took.
 */
#include "gameobjects/components/attack/UnitAttackAoeImpacts.h"

#include "2d/Node.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/Sequence.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/Utility.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "spine/CCSpineSkeletonData.h"
#include "spine/CCSpineSkeletonNode.h"
#include "util/ResourceManager.h"

namespace {

constexpr float kImpactScale = 0.5f;
// Marks the water nodes; playImpact and run read the tag back to choose between waterName_ and
// impactName_.
constexpr int kWaterTag = 1;

// The caller owns one reference to a skeleton that was found, which releaseAll gives back; null
// when there is none.
spine::CCSpineSkeletonData* loadSkeleton(const std::string& path) {
  spine::CCSpineSkeletonData* data = velmora::ResourceManager::sharedInstance()->findSpineSkeleton(path, "");
  if (data) data->retain();
  return data;
}

}  // namespace

UnitAttackAoeImpacts::~UnitAttackAoeImpacts() { releaseAll(); }

// Even points start after the half second and odd ones before it, further off as i grows: point 0
// at 0.5, point 1 at about 0.43, point 2 at 0.64, point 5 at 0.14 and point 6 at 0.93. Beyond
// point 7, odd points would get a negative delay.
float UnitAttackAoeImpacts::delayOf(int i) {
  const float side = i % 2 == 0 ? 1.0f : -1.0f;
  return 0.5f + side * static_cast<float>(i) / 14.0f;
}

void UnitAttackAoeImpacts::load(const AttackComponent& weapon, const HexMap& map) {
  load(weapon.getAoeImpactAnimation(), weapon.getAoeWaterImpactAnimation(), map);
}

void UnitAttackAoeImpacts::load(const std::string& impactPath, const std::string& waterPath, const HexMap& map) {
  releaseAll();
  // Offsets are cut to whole units: a tile width of 101 and a row height of 75.5 give w 101, h 75
  // and halfW 50, so point 3 sits at (-50, 75).
  const int w = static_cast<int>(map.getTileWidth());
  const int h = static_cast<int>(map.getRowHeight());
  const int halfW = static_cast<int>(map.getTileWidth() / 2.0f);
  const cocos2d::Vec2 offsets[kPoints] = {{0, 0},
                                          {static_cast<float>(-w), 0},
                                          {static_cast<float>(w), 0},
                                          {static_cast<float>(-halfW), static_cast<float>(h)},
                                          {static_cast<float>(halfW), static_cast<float>(h)},
                                          {static_cast<float>(-halfW), static_cast<float>(-h)},
                                          {static_cast<float>(halfW), static_cast<float>(-h)}};
  // Leaves container_ null after the release above, which makes run return false.
  if (impactPath.empty()) return;
  impactName_ = AttackComponent::animationNameOf(impactPath);
  if (!waterPath.empty() && dunefront::Utility::isSpineAnimation(waterPath)) {
    waterName_ = AttackComponent::animationNameOf(waterPath);
    waterSkeleton_ = loadSkeleton(waterPath);
  }
  impactSkeleton_ = loadSkeleton(impactPath);
  container_ = cocos2d::Node::create();
  container_->retain();
  for (int i = 0; i < 2 * kPoints; ++i) {
    const bool water = i >= kPoints;
    // Without a water skeleton the second seven nodes use the land data, so the container still
    // gets its pairs: run looks for the water twin of child i at i + 7.
    spine::CCSpineSkeletonData* data = water && waterSkeleton_ ? waterSkeleton_ : impactSkeleton_;
    spine::CCSpineSkeletonNode* node = data ? spine::CCSpineSkeletonNode::createWithData(data) : nullptr;
    if (!node) continue;
    node->setPosition(offsets[i % kPoints]);
    // This reference belongs to nodes_, apart from the one the container holds on its child.
    node->retain();
    nodes_.push_back(node);
    node->setScale(kImpactScale);
    node->setVisible(false);
    node->setTag(water ? kWaterTag : 0);
    container_->addChild(node);
  }
}

// A unit on either layer makes the tile count as land, so the shell shows its land impact there;
// so does a point off the map that yields no tile.
bool UnitAttackAoeImpacts::isOpenWater(const HexTile* tile) {
  if (!tile || !tile->getTileData() || !tile->getTileData()->isWater) return false;
  for (int layer : {HexMap::LAYER_GROUND_UNITS, HexMap::LAYER_LANDED_AIRCRAFT}) {
    if (tile->getFirstUnitOnLayer(layer) || tile->getFirstUnitOccupingLayer(layer)) return false;
  }
  return true;
}

void UnitAttackAoeImpacts::playImpact(spine::CCSpineSkeletonNode* node, float timeScale) const {
  node->setTimeScale(timeScale);
  node->setAnimation(0, node->getTag() == kWaterTag ? waterName_ : impactName_, false);
}

bool UnitAttackAoeImpacts::run(HexMap& map, HexTile& centre, int layer, float effectTimeScale,
                               const std::function<void(bool water)>& playSound, std::function<void()> onLast) {
  remove();
  if (!container_) return false;
  map.addOnTile(&centre, container_, layer);
  const cocos2d::Vec2 origin = container_->getPosition();
  const cocos2d::Vector<cocos2d::Node*>& children = container_->getChildren();
  spine::CCSpineSkeletonNode* last = nullptr;
  float lastDelay = -1.0f;
  const int points = std::min(kPoints, static_cast<int>(children.size()));
  for (int i = 0; i < points; ++i) {
    auto* node = dynamic_cast<spine::CCSpineSkeletonNode*>(children.at(static_cast<size_t>(i)));
    if (!node) continue;
    // The node's offset is relative to the container, so the tile under it is found from the sum:
    // origin (400, 300) with offset (-100, 0) looks up (300, 300).
    const cocos2d::Vec2 at = map.getTileCoordinates(origin.x + node->getPositionX(), origin.y + node->getPositionY());
    const HexTile* tile = map.getTile(static_cast<int>(at.x), static_cast<int>(at.y));
    const bool water = waterSkeleton_ && isOpenWater(tile) && static_cast<int>(children.size()) > i + kPoints;
    if (water) node = dynamic_cast<spine::CCSpineSkeletonNode*>(children.at(static_cast<size_t>(i + kPoints)));
    if (!node) continue;
    const float delay = delayOf(i);
    std::shared_ptr<UnitAttackAoeImpacts*> presence = presence_;
    node->runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(delay), cocos2d::Show::create(),
                                              cocos2d::CallFunc::create([presence, node, effectTimeScale] {
                                                if (UnitAttackAoeImpacts* self = *presence) {
                                                  self->playImpact(node, effectTimeScale);
                                                }
                                              }),
                                              nullptr));
    node->runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(delay),
                                              cocos2d::CallFunc::create([presence, playSound, water] {
                                                if (*presence) playSound(water);
                                              }),
                                              nullptr));
    // The latest start decides the end of the strike, not the longest animation; with all seven
    // points present that is point 6.
    if (delay >= lastDelay) {
      lastDelay = delay;
      last = node;
    }
  }
  if (!last) return false;
  std::shared_ptr<UnitAttackAoeImpacts*> presence = presence_;
  const std::string lastName = last->getTag() == kWaterTag ? waterName_ : impactName_;
  last->setCompleteListener([presence, onLast, lastName](spTrackEntry* entry) {
    if (!*presence || !entry || !entry->animation || entry->animation->name != lastName) return;
    onLast();
  });
  return true;
}

// Stopping the actions cancels impacts still waiting for their delay, and clearing the listeners
// keeps a strike that was cut short from calling onLast.
void UnitAttackAoeImpacts::remove() {
  if (!container_) return;
  for (spine::CCSpineSkeletonNode* node : nodes_) {
    node->stopAllActions();
    node->setCompleteListener(nullptr);
  }
  container_->removeFromParentAndCleanup(true);
}

// With two variants, "blast_x" gives "blast_1", "blast_2", then "blast_1" again. The counter moves
// on even when the name is too short, and soundVariants_ must not be zero, as it is the divisor.
std::string UnitAttackAoeImpacts::nextSound(const std::string& recordName) {
  const int variant = soundCounter_ % soundVariants_ + 1;
  ++soundCounter_;
  if (recordName.size() < 2) return "";
  return recordName.substr(0, recordName.size() - 1) + std::to_string(variant);
}

void UnitAttackAoeImpacts::releaseAll() {
  // Has to come first, while the nodes are still referenced and listed. Nulling the pointers
  // further down lets load and the destructor call this again without a double release.
  remove();
  for (spine::CCSpineSkeletonNode* node : nodes_) node->release();
  nodes_.clear();
  if (container_) container_->release();
  container_ = nullptr;
  for (spine::CCSpineSkeletonData** data : {&impactSkeleton_, &waterSkeleton_}) {
    if (*data) (*data)->release();
    *data = nullptr;
  }
}
