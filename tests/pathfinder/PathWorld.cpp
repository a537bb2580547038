/*
 * Puts small hex maps into the running scene, stocks them with units, mines and charge records,
 * and turns marker sprites and flat paths into words and coordinate pairs that tests can compare.
 * The helpers work on whatever map() returns at the time, so a map has to be in place before
 * reveal or mine is called.
 */
#include "PathWorld.h"

#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/TileMarkerSlot.h"
#include "TestPlayer.h"
#include "base/Director.h"
#include "gamedata/UnitData.h"
#include "gameobjects/components/ChargeComponent.h"
#include "gameobjects/components/UnitMine.h"
#include "gameobjects/units/Unit.h"

namespace pathtest {

HexMap* PathWorld::useTinyMap(const std::vector<std::vector<int>>& rows) {
  if (map() != nullptr) map()->removeFromParent();
  const int height = static_cast<int>(rows.size());
  // The first row alone sets the width, so rows are expected to be equally long. Without rows,
  // front() is not touched and the size is 0 x 0.
  const int width = height > 0 ? static_cast<int>(rows.front().size()) : 0;
  HexMap* built = buildTinyMap(width, height, rows);
  if (built != nullptr) cocos2d::Director::getInstance()->getRunningScene()->addChild(built);
  return built;
}

HexMap* PathWorld::usePlainMap(int width, int height, int terrain) {
  return useTinyMap(std::vector<std::vector<int>>(static_cast<size_t>(height),
                                                  std::vector<int>(static_cast<size_t>(width), terrain)));
}

Unit* PathWorld::place(int templateId, int playerIndex, int x, int y) {
  Unit* unit = makeUnit(templateId, playerIndex, x, y);
  // Aircraft keep the layer makeUnit gave them.
  if (unit != nullptr && unit->getAirplaneComp() == nullptr) unit->setLayer(HexMap::LAYER_GROUND_UNITS);
  return unit;
}

void PathWorld::reveal(int playerIndex) {
  for (int x = 0; x < map()->getMapWidth(); ++x) {
    for (int y = 0; y < map()->getMapHeight(); ++y)
      map()->getTile(x, y)->setHasFogOfWar(player(playerIndex), false, false);
  }
}

Unit* PathWorld::mine(int playerIndex, int x, int y, bool detected) {
  Unit* unit = makeUnit(kMine, playerIndex, -1, -1);
  unit->setMapPosition(x, y);
  HexTile* tile = map()->getTile(x, y);
  tile->addMine(unit);
  unit->getMineComp()->setDetected(detected);
  return unit;
}

void PathWorld::giveCharge(Unit* unit) {
  ChargeComponent* charge = ChargeComponent::createChargeComponent(unit, -1, "charge", 0);
  unit->addObjectComponent(charge);
  unit->setChargeComp(charge);
}

Unit* PathWorld::chargingTank(int playerIndex, int x, int y, float costMultiplier, int additionalRange) {
  auto* data = const_cast<dunefront::UnitData*>(dunefront::UnitData::get(kTank));
  dunefront::ChargeComponentData record;
  record.costMultiplier = costMultiplier;
  record.additionalRange = additionalRange;
  // The template ends up with this one record whatever it held before, and has it before the unit
  // and its component are created.
  data->chargeData.assign(1, record);
  Unit* unit = place(kTank, playerIndex, x, y);
  giveCharge(unit);
  return unit;
}

void PathWorld::hide(Unit* unit) { unit->addHiddenState(1); }

std::string PathWorld::markerOf(HexTile* tile) {
  stepActions(1.0f);
  auto shown = [tile](int slot) {
    cocos2d::Sprite* sprite = tile->getMarker(slot);
    return sprite != nullptr && sprite->isVisible() && sprite->getOpacity() > 0;
  };
  // The order ranks the slots: a tile showing both a target and a goal marker reads as danger, and
  // a goal outranks a step.
  if (shown(kMarkerTarget)) return "danger";
  if (shown(kMarkerGoal) || shown(kMarkerChargeGoal)) return "goal";
  if (shown(kMarkerPath) || shown(kMarkerChargePath)) return "step";
  return "";
}

std::vector<std::pair<int, int>> PathWorld::pairsOf(const std::vector<int>& path) {
  std::vector<std::pair<int, int>> out;
  // {1, 0, 2, 0} gives (1, 0) and (2, 0). Comparing i + 1 with size() avoids the unsigned wrap
  // that size() - 1 would have on an empty list.
  for (size_t i = 0; i + 1 < path.size(); i += 2) out.emplace_back(path[i], path[i + 1]);
  return out;
}

}  // namespace pathtest
