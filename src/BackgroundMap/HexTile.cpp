#include "BackgroundMap/HexTile.h"

#include <algorithm>

#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BackgroundMap/FogOfWarTile.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/MatchPlayers.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/ColorActions.h"
#include "actions/Sequence.h"
#include "base/Log.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/UnitData.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/UnitSilentRun.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"

using dunefront::TileCategoryData;

namespace {

constexpr int kLayerGroundUnits = 7;
constexpr int kLayerLandedAircraft = 10;
constexpr float kMarkerFadeSeconds = 0.3f;
constexpr float kMarkerDetachSeconds = 0.8f;

bool appendOnce(std::vector<Unit*>& list, Unit* unit) {
  if (std::find(list.begin(), list.end(), unit) != list.end()) return false;
  list.push_back(unit);
  return true;
}

bool removeFirst(std::vector<Unit*>& list, Unit* unit) {
  auto it = std::find(list.begin(), list.end(), unit);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

bool contains(const std::vector<Unit*>& list, const Unit* unit) {
  return std::find(list.begin(), list.end(), unit) != list.end();
}

bool isAlive(const Unit* unit) { return unit->getCurrentHealth() >= 1; }

// The type moves at all; whether the unit can move this turn does not matter here.
bool hasMovementRecord(const Unit* unit) {
  const dunefront::UnitData* data = dunefront::UnitData::get(unit->getTemplateID());
  return data != nullptr && !data->movementData.empty();
}

bool isNotSelectable(const Unit* unit) {
  const dunefront::UnitData* data = dunefront::UnitData::get(unit->getTemplateID());
  return data != nullptr && data->notSelectable;
}

}  // namespace

HexTile* HexTile::createTileWithTileDataAndPosition(int tileIndex, int column, int row, int width, int height) {
  auto* tile = new HexTile();
  if (!tile->initWithTileDataAndPosition(tileIndex, column, row, width, height)) {
    delete tile;
    return nullptr;
  }
  tile->autorelease();
  return tile;
}

HexTile::~HexTile() {
  releaseMarkerSprites();
  if (objectShadow_ != nullptr) {
    objectShadow_->stopAllActions();
    if (objectShadow_->getParent() != nullptr) objectShadow_->removeFromParentAndCleanup(true);
    objectShadow_->release();
  }
}

bool HexTile::initWithTileDataAndPosition(int tileIndex, int column, int row, int width, int height) {
  if (!Node::init()) return false;
  if (dunefront::sTileCategoryData.empty()) {
    cocos2d::log("HexTile: no terrain categories are loaded; tile (%d, %d) not made", column, row);
    return false;
  }
  setContentSize(cocos2d::Size(static_cast<float>(width), static_cast<float>(height)));
  map_ = HexMap::currentMap;
  column_ = column;
  row_ = row;
  units_.clear();
  occupyingUnits_.clear();
  objectUnits_.clear();
  const int categories = static_cast<int>(dunefront::sTileCategoryData.size());
  tileIndex_ = (tileIndex < 0 || tileIndex >= categories) ? 0 : tileIndex;
  tileData_ = TileCategoryData::get(tileIndex_);
  if (!tileData_->spriteFrame.empty()) {
    objectShadow_ = initMemberSprite(tileData_->spriteFrame, false);
    if (objectShadow_ != nullptr) objectShadow_->setBlendFunc({GL_ONE_MINUS_DST_COLOR, GL_ONE});
  }
  blockingSight_ = tileData_->blocksSight;
  ignoresSightBlocking_ = tileData_->ignoreSightBlocking;
  return true;
}

cocos2d::Sprite* HexTile::initMemberSprite(const std::string& frameName, bool) {
  cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
  if (frame == nullptr) {
    cocos2d::log("HexTile: sprite frame '%s' not found", frameName.c_str());
    return nullptr;
  }
  cocos2d::Sprite* sprite = cocos2d::Sprite::createWithSpriteFrame(frame);
  if (sprite == nullptr) return nullptr;
  sprite->retain();
  sprite->setVisible(false);
  sprite->setOpacity(0);
  return sprite;
}

// ---- units on the tile ----

void HexTile::addUnit(Unit* unit) {
  if (unit == nullptr) return;
  if (unit->getMineComp() != nullptr) {
    addMine(unit);
    return;
  }
  if (isNotSelectable(unit)) {
    addObjectUnit(unit);
    return;
  }
  if (!appendOnce(units_, unit)) return;
  refreshSearchFacts();
  if (!unit->getIsHidden() && objectShadow_ != nullptr) displayObjectShadow();
}

void HexTile::addMine(Unit* unit) {
  if (unit == nullptr || unit == mine_) return;
  // A second mine would leave the first on no tile for the rest of the match.
  if (mine_ != nullptr) {
    cocos2d::log("HexTile (%d, %d): mine %d refused, mine %d lies here", column_, row_, unit->getID(), mine_->getID());
    return;
  }
  mine_ = unit;
  refreshSearchFacts();
}

void HexTile::removeUnit(Unit* unit) {
  if (unit == nullptr) return;
  if (unit->getMineComp() != nullptr) {
    // A refused mine leaves the one that lies here in place.
    if (unit != mine_) return;
    mine_ = nullptr;
    refreshSearchFacts();
    return;
  }
  if (isNotSelectable(unit)) {
    removeObjectUnit(unit);
    return;
  }
  if (!removeFirst(units_, unit)) return;
  refreshSearchFacts();
  if (units_.empty()) removeObjectShadow();
}

void HexTile::addObjectUnit(Unit* unit) {
  if (unit != nullptr) appendOnce(objectUnits_, unit);
}

void HexTile::removeObjectUnit(Unit* unit) { removeFirst(objectUnits_, unit); }

void HexTile::addUnitOccupyingTile(Unit* unit) {
  if (unit != nullptr && appendOnce(occupyingUnits_, unit)) refreshSearchFacts();
}

void HexTile::removeUnitOccupyingTile(Unit* unit) {
  if (removeFirst(occupyingUnits_, unit)) refreshSearchFacts();
}

bool HexTile::isOccupiedByUnit(Unit* unit) const { return contains(occupyingUnits_, unit); }

bool HexTile::hasUnit(Unit* unit) const { return contains(units_, unit); }

bool HexTile::hasUnits() const { return getFirstUnit() != nullptr; }

Unit* HexTile::getFirstUnit() const {
  for (Unit* unit : units_) {
    if (isAlive(unit)) return unit;
  }
  return nullptr;
}

Unit* HexTile::getFirstObjectUnit() const {
  for (Unit* unit : objectUnits_) {
    if (unit->getCurrentHealth() >= 0) return unit;
  }
  return nullptr;
}

Unit* HexTile::getFirstOccupyingUnit() const {
  for (Unit* unit : occupyingUnits_) {
    if (isAlive(unit)) return unit;
  }
  return nullptr;
}

Unit* HexTile::getFirstAnyUnit() const {
  if (Unit* unit = getFirstUnit()) return unit;
  if (Unit* unit = getFirstObjectUnit()) return unit;
  return getFirstOccupyingUnit();
}

Unit* HexTile::getFirstUnitOnLayer(int layer) const {
  for (Unit* unit : units_) {
    if (unit->getLayer() == layer && isAlive(unit)) return unit;
  }
  return nullptr;
}

Unit* HexTile::getFirstUnitOccupingLayer(int layer) const {
  for (Unit* unit : occupyingUnits_) {
    if (unit->getLayer() == layer) return unit;
  }
  return nullptr;
}

bool HexTile::isOccupiedByAnyOtherUnit(Unit* unit, bool sameLayerOnly, bool includeHidden) const {
  if (unit == nullptr) return !occupyingUnits_.empty();
  for (Unit* occupant : occupyingUnits_) {
    if (occupant == unit) continue;
    if (sameLayerOnly && occupant->getLayer() != unit->getLayer()) {
      // A landed aircraft stands on the ground for the units that drive there.
      const bool groundMeetsLanded =
          unit->getLayer() == kLayerGroundUnits && occupant->getLayer() == kLayerLandedAircraft;
      if (!groundMeetsLanded) continue;
    }
    if (includeHidden || !occupant->getIsHidden()) return true;
  }
  return false;
}

// ---- costs and access ----

int HexTile::getCost(Unit* unit) const {
  if (unit == nullptr) return tileData_->moveCost;
  return unit->getMovementCost(tileIndex_);
}

int HexTile::getCost(int templateId) const {
  const dunefront::UnitData* data = dunefront::UnitData::get(templateId);
  if (data == nullptr || data->movementData.empty()) return -1;
  const std::vector<int>& costs = data->movementData.front().movementCosts;
  if (tileIndex_ >= static_cast<int>(costs.size())) return -1;
  return costs[static_cast<size_t>(tileIndex_)];
}

HexTile::AccessQuery::AccessQuery(Unit* unit, bool ignoreUnseen, bool ignoreUnits, bool ignoreTerrain,
                                  bool avoidOwnMine)
    : unit(unit),
      owner(unit != nullptr ? unit->getPlayer() : nullptr),
      ownerIsAI(owner != nullptr && owner->getIsAI()),
      isAirplane(unit != nullptr && unit->getAirplaneComp() != nullptr),
      layer(unit != nullptr ? unit->getLayer() : 0),
      currentTile(unit != nullptr ? unit->getCurrentTile() : nullptr),
      costs(nullptr),
      costCount(0),
      ignoreUnseen(ignoreUnseen),
      ignoreUnits(ignoreUnits),
      ignoreTerrain(ignoreTerrain),
      avoidOwnMine(avoidOwnMine) {
  const dunefront::UnitData* data = unit != nullptr ? unit->getUnitData() : nullptr;
  if (data == nullptr || data->movementData.empty()) return;
  const std::vector<int>& table = data->movementData.front().movementCosts;
  costs = table.data();
  costCount = static_cast<int>(std::min(table.size(), dunefront::sTileCategoryData.size()));
}

bool HexTile::isAccessibleByUnit(Unit* unit, bool ignoreUnseen, bool ignoreUnits, HexTile* target, bool ignoreTerrain,
                                 bool avoidOwnMine) {
  return isAccessibleByUnit(AccessQuery(unit, ignoreUnseen, ignoreUnits, ignoreTerrain, avoidOwnMine), target);
}

bool HexTile::isAccessibleByUnit(const AccessQuery& query, const HexTile* target) const {
  Unit* unit = query.unit;
  if (unit == nullptr) return false;
  Player* owner = query.owner;
  const bool ignoreUnseen = query.ignoreUnseen;
  const bool isTarget = target == this;

  if (query.movementCost(tileIndex_) == -1 && !query.ignoreTerrain && query.currentTile != this) return false;
  if (query.ownerIsAI) {
    if (isTarget && hasUnits()) return false;
  } else if (tileData_->humanImpassable) {
    return false;
  }
  if (UnitSilentRun* silentRun = unit->getRunSilentComp(); silentRun && !silentRun->canMoveToTile(this)) return false;
  // Most tiles hold nothing; every rule below is about what stands on the tile.
  if (!holdsAnything()) return true;

  bool freeOfStaticBlockers = true;
  for (Unit* standing : units_) {
    if (hasMovementRecord(standing) || standing->getMineComp() != nullptr) continue;
    if (ignoreUnseen && standing->getIsHiddenBy(HIDDEN_BY_CAMOUFLAGE)) continue;
    freeOfStaticBlockers = false;
    break;
  }

  for (Unit* occupant : occupyingUnits_) {
    if (occupant == unit) continue;
    // A landed aircraft stands on the ground for the units that drive there.
    if (occupant->getLayer() != query.layer &&
        !(query.layer == kLayerGroundUnits && occupant->getLayer() == kLayerLandedAircraft)) {
      continue;
    }
    if (!occupant->getIsHidden()) return false;
  }

  if (mine_ != nullptr && mine_->getPlayer() == owner && !query.isAirplane) {
    Unit* firstLiving = getFirstUnit();
    if (isTarget || query.avoidOwnMine || (firstLiving != nullptr && firstLiving->getAirplaneComp() != nullptr)) {
      return false;
    }
  }

  const bool fogged = getFogOfWarCounter(owner);
  if (freeOfStaticBlockers && (query.ignoreUnits || (ignoreUnseen && fogged))) return true;
  if (units_.empty()) return true;

  Unit* first = units_.front();
  if (isTarget && first->isSignalUnit()) return false;
  if (first == unit) return true;

  bool seen = true;
  if (ignoreUnseen) {
    const bool hidden = first->getIsHidden();
    if (hidden && hasMovementRecord(first)) return true;
    if (hidden && first->getIsHiddenBy(HIDDEN_BY_CAMOUFLAGE)) return true;
    if (first->getMineComp() != nullptr) return true;
    seen = !(hidden || fogged);
  } else if (first->getMineComp() != nullptr) {
    return true;
  }
  if (seen && isTarget) return false;

  AirplaneComponent* firstPlane = first->getAirplaneComp();
  if (owner != nullptr && first->getPlayer() == owner) {
    int blockingCategory = first->getCategory();
    if (firstPlane != nullptr) {
      if (!firstPlane->isLanded()) return true;
      blockingCategory = firstPlane->getLandedCat();
    } else if (query.isAirplane) {
      return true;
    }
    return !dunefront::unitBlocksMovement(blockingCategory, unit->getCategory());
  }
  if (firstPlane != nullptr && !firstPlane->isLanded()) return true;
  return first->getIsHidden() || fogged || query.isAirplane;
}

bool HexTile::isFriendlyAirfield(Unit* unit) const {
  if (unit == nullptr || !tileData_->isAirfield) return false;
  for (const auto& entry : Unit::getUnitList()) {
    Unit* base = entry.second;
    if (base == nullptr || base->getPlayer() != unit->getPlayer()) continue;
    SupplyComponent* supply = base->getSupplyComp();
    if (supply == nullptr || !base->isBase()) continue;
    for (HexTile* landing : supply->getLandingTiles()) {
      if (landing == this) return true;
    }
  }
  return false;
}

bool HexTile::getIsSurrounded(Player* player) const {
  if (map_ == nullptr) return false;
  const std::vector<int> range = PathFinder::getTilesInRange(column_, row_, 1, 0);
  for (size_t i = 1; i + 1 < range.size(); i += 2) {
    HexTile* tile = map_->getTile(range[i], range[i + 1]);
    if (tile == nullptr || tile == this) continue;
    Unit* first = tile->getFirstUnit();
    if (first != nullptr && first->getPlayer() == player) return true;
  }
  return false;
}

// ---- sight and smoke ----

bool HexTile::getIsBlockingSight() const { return tileData_->blocksSight || blockingSight_; }

bool HexTile::setSmokeTurnCount(int turns) {
  const bool changed = checkSmoke(turns);
  smokeTurnCount_ = turns;
  return changed;
}

bool HexTile::checkSmoke(int turns) {
  const int old = smokeTurnCount_;
  if (turns <= 0 && old >= 1) {
    blockingSight_ = false;
    ignoresSightBlocking_ = tileData_->ignoreSightBlocking;
    if (fogTile_ != nullptr) {
      fogTile_->setSmokeTile(false);
      fogTile_->refreshColor();
    }
    hasSmoke_ = false;
    return true;
  }
  if (turns >= 1 && old <= 0) {
    blockingSight_ = true;
    ignoresSightBlocking_ = false;
    if (fogTile_ != nullptr) {
      fogTile_->setSmokeTile(true);
      fogTile_->refreshColor();
    }
    hasSmoke_ = true;
    return true;
  }
  return false;
}

FogVertex* HexTile::getFogVertex(FogVertices vertex) const {
  return fogTile_ != nullptr ? fogTile_->getFogVertex(vertex) : nullptr;
}

void HexTile::setFogVertex(FogVertices vertex, FogVertex* fogVertex) {
  if (fogTile_ != nullptr) fogTile_->setFogVertex(vertex, fogVertex);
}

void HexTile::removeTileMesh(cocos2d::Node* node) {
  if (node == nullptr) return;
  if (node->getParent() != nullptr) node->removeFromParentAndCleanup(true);
  node->release();
}

// ---- neighbours ----

HexTile* HexTile::getNeighbour(int direction) const {
  if (direction < 0 || map_ == nullptr) return nullptr;
  const int p = row_ % 2;
  switch (direction % 6) {
    case 0:
      return map_->getTile(column_ - 1, row_);
    case 1:
      return map_->getTile(column_ + p - 1, row_ + 1);
    case 2:
      return map_->getTile(column_ + p, row_ + 1);
    case 3:
      return map_->getTile(column_ + 1, row_);
    case 4:
      return map_->getTile(column_ + p, row_ - 1);
    default:
      return map_->getTile(column_ + p - 1, row_ - 1);
  }
}

bool HexTile::isNeighbourOf(const HexTile* other) const {
  if (other == nullptr) return false;
  const int ox = other->getMapPositionX();
  const int oy = other->getMapPositionY();
  if (oy == row_) return ox == column_ - 1 || ox == column_ + 1;
  if (oy != row_ - 1 && oy != row_ + 1) return false;
  const int p = row_ % 2;
  return column_ == ox - p || column_ == ox + 1 - p;
}

int HexTile::getDirection(const HexTile* other) const {
  if (other == nullptr) return -1;
  for (int d = 0; d < 6; ++d) {
    if (getNeighbour(d) == other) return d;
  }
  return -1;
}

int HexTile::getDirectionExt(const HexTile* other) const {
  if (other == nullptr) return -1;
  for (int d = 0; d < 6; ++d) {
    HexTile* next = getNeighbour(d);
    if (next == nullptr) continue;
    if (next == other || next->getNeighbour(d) == other) return d;
  }
  return -1;
}

// ---- fog of war and discovery ----

int& HexTile::sightCountEntry(Player* player) const {
  for (SightCounter& entry : sightCounters_) {
    if (entry.player == player) return entry.count;
  }
  const int index = player != nullptr ? player->getPlayerIndex() : -1;
  auto at = std::find_if(sightCounters_.begin(), sightCounters_.end(),
                         [index](const SightCounter& entry) { return entry.index > index; });
  return sightCounters_.insert(at, SightCounter{player, index, 0})->count;
}

int HexTile::getSightCount(Player* player) const { return sightCountEntry(player); }

bool HexTile::getFogOfWarCounter(Player* player) const {
  if (player == nullptr) return false;
  return sightCountEntry(player) < 1;
}

bool HexTile::getHasFogOfWar(Player* player, Unit*) const { return getFogOfWarCounter(player); }

bool HexTile::setHasFogOfWar(Player* player, bool fog, bool fade) {
  Player* watching = MatchPlayers::watchingPlayer();
  const int before = sightCountEntry(watching);
  sightCountEntry(player) += fog ? -1 : 1;
  const int after = sightCountEntry(watching);
  const bool holdsUnits = hasUnits() || getFirstObjectUnit() != nullptr || !occupyingUnits_.empty();
  if (before == 1 && after == 0) {
    updateFogDiscoveryState();
    if (fogTile_ != nullptr) fogTile_->setDiscovered(false);
    if (holdsUnits) fadeUnitOut(fade);
    return true;
  }
  if (before == 0 && after == 1) {
    if (fogTile_ != nullptr) fogTile_->setDiscovered(true);
    if (holdsUnits) {
      fadeUnitIn(fade);
      fadeSlotOut(kMarkerRadarDetected);
    }
    return true;
  }
  return false;
}

void HexTile::resetFogOfWar() {
  // The watcher's entry must exist before the walk, so the walk never inserts into the list.
  sightCountEntry(MatchPlayers::watchingPlayer());
  for (size_t i = 0; i < sightCounters_.size(); ++i) {
    sightCounters_[i].count = 1;
    setHasFogOfWar(sightCounters_[i].player, true, false);
  }
  unitsSeeingTile_.clear();
}

FogOfWarState HexTile::getFogOfWarStateFor(Player* player) const {
  if (!getFogOfWarCounter(player)) return FOG_OF_WAR_STATE_VISIBLE;
  return isDiscoveredBy(player) ? FOG_OF_WAR_STATE_DISCOVERED : FOG_OF_WAR_STATE_UNDISCOVERED;
}

bool HexTile::isDiscoveredBy(Player* player) const {
  const int bit = MatchPlayers::discoveryBitOf(player);
  if (bit < 0) return false;
  return (static_cast<uint8_t>(discoveryBits_) >> bit) & 1u;
}

void HexTile::setDiscoveredBy(Player* player, bool discovered) {
  const int bit = MatchPlayers::discoveryBitOf(player);
  if (bit < 0) return;
  uint8_t bits = static_cast<uint8_t>(discoveryBits_);
  if (discovered) {
    bits = static_cast<uint8_t>(bits | (1u << bit));
  } else {
    bits = static_cast<uint8_t>(bits & ~(1u << bit));
  }
  discoveryBits_ = static_cast<int8_t>(bits);
}

void HexTile::updateFogDiscoveryState() {
  if (fogTile_ == nullptr) return;
  fogTile_->setAlreadyDiscovered(getFogOfWarStateFor(MatchPlayers::watchingPlayer()) == FOG_OF_WAR_STATE_DISCOVERED);
}

void HexTile::fadeFogIn(bool) {
  updateFogDiscoveryState();
  if (fogTile_ != nullptr) fogTile_->setDiscovered(false);
}

void HexTile::fadeFogOut(bool) {
  if (fogTile_ != nullptr) fogTile_->setDiscovered(true);
}

void HexTile::setIsSeenByUnit(Unit* unit, bool seen) {
  if (unit == nullptr) return;
  if (seen) {
    appendOnce(unitsSeeingTile_, unit);
  } else {
    removeFirst(unitsSeeingTile_, unit);
  }
}

bool HexTile::isSeenByUnit(Unit* unit) const { return contains(unitsSeeingTile_, unit); }

std::vector<Unit*> HexTile::unitsForFade() const {
  std::vector<Unit*> all = units_;
  all.insert(all.end(), occupyingUnits_.begin(), occupyingUnits_.end());
  all.insert(all.end(), objectUnits_.begin(), objectUnits_.end());
  return all;
}

bool HexTile::unitStandsHere(Unit* unit) const {
  if (map_ == nullptr) return false;
  const cocos2d::Vec2 at = map_->getTileCoordinates(unit->getPositionX(), unit->getPositionY());
  return static_cast<int>(at.x) == column_ && static_cast<int>(at.y) == row_;
}

void HexTile::fadeUnitOut(bool fade) {
  const float seconds = fade ? kFogFadeSeconds : 0.0f;
  Player* watching = MatchPlayers::watchingPlayer();
  for (Unit* unit : unitsForFade()) {
    if (!unitStandsHere(unit) || !getFogOfWarCounter(watching)) continue;
    unit->setIsHiddenBy(HIDDEN_BY_FOG, true, seconds);
    if (objectShadow_ != nullptr) removeObjectShadow();
  }
}

void HexTile::fadeUnitIn(bool fade) {
  const float seconds = fade ? kFogFadeSeconds : 0.0f;
  for (Unit* unit : unitsForFade()) {
    if (!unitStandsHere(unit)) continue;
    unit->setIsHiddenBy(HIDDEN_BY_FOG, false, seconds);
    if (!unit->getIsHidden() && objectShadow_ != nullptr) displayObjectShadow();
  }
}

// ---- object shadow and marker fades ----

void HexTile::displayObjectShadow() {
  if (objectShadow_ != nullptr) fadeNodeIn(objectShadow_, false, false);
}

void HexTile::removeObjectShadow() {
  if (objectShadow_ != nullptr) fadeNodeOut(objectShadow_, false);
}

void HexTile::fadeNodeOut(cocos2d::Node* node, bool immediate) {
  if (node == nullptr) return;
  node->stopAllActions();
  if (node->getParent() == nullptr) return;
  if (immediate) {
    node->setVisible(false);
    node->removeFromParentAndCleanup(false);
    return;
  }
  if (!node->isVisible()) return;
  cocos2d::FiniteTimeAction* fade =
      cocos2d::Sequence::createWithTwoActions(cocos2d::FadeTo::create(kMarkerFadeSeconds, 0), cocos2d::Hide::create());
  if (node->getTag() != 1) {
    node->runAction(fade);
    return;
  }
  // The action runs on the node itself, so the node is alive when the detach comes.
  cocos2d::FiniteTimeAction* detach = cocos2d::Sequence::createWithTwoActions(
      cocos2d::DelayTime::create(kMarkerDetachSeconds),
      cocos2d::CallFunc::create([node] { node->removeFromParentAndCleanup(false); }));
  node->runAction(cocos2d::Spawn::createWithTwoActions(fade, detach));
}

void HexTile::removeFromSceneGraph(cocos2d::Node* node) {
  if (node != nullptr) node->removeFromParentAndCleanup(false);
}
