/*
 * Steps the selection through the active player's units and buildings and moves the camera to the
 * chosen one. Both cycles gather their candidates anew at each call, advance a stored index and
 * hand the result to selectUnit, which plays a tap on the unit's tile instead of marking the unit
 * itself. The indexes outlive the lists, so an index is a position in a freshly built list and not
 * a hold on a certain unit.
 */
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "scenes/GameScene.h"

namespace {

constexpr float kSelectCameraSeconds = 0.5f;

Player* activePlayer() {
  return dynamic_cast<Player*>(dunefront::Utility::getApplicationContext()->get("active.player"));
}

bool hasAttackLeft(const Unit* unit) {
  const AttackHandlerComponent* attack = unit->getAttackHandlerComp();
  return attack != nullptr && attack->getCurrentNumAttacks() >= 1;
}

// The next index of a cycle through `count` entries, wrapping to the first.
int advance(int index, size_t count) {
  ++index;
  // With 3 entries, -1 gives 0 and 2 wraps to 0. An index left from a longer list, say 7, lands on
  // 0 too, so any start from -1 upwards gives a valid index while count is not 0.
  return index >= static_cast<int>(count) ? 0 : index;
}

}  // namespace

void GameScene::centerCamera(Unit* unit, float duration) {
  if (unit == nullptr || map_ == nullptr) return;
  HexTile* tile = unit->getCurrentTile();
  if (tile == nullptr) return;
  if (cocos2d::Action* move = map_->moveCameraToTile(tile, duration)) map_->runAction(move);
}

void GameScene::selectUnit(Unit* unit) {
  if (unit == nullptr) return;
  if (unit->getCurrentTile() == nullptr) {
    // Loaded in a transport: nothing to tap on the map.
    selectNextUnitWithAttack();
    return;
  }
  if (map_ == nullptr) return;
  const cocos2d::Vec2 tile = map_->getTileCoordinates(unit->getPositionX(), unit->getPositionY());
  const int x = static_cast<int>(tile.x);
  const int y = static_cast<int>(tile.y);
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_TILE_TAPPED, x, y));
  // The flag is up only during scheduleTask; a reader that looks later finds 0.
  unit->getContext()->setInt("touch.from.player", 1);
  unit->scheduleTask(TaskData(TASK_TAP, x, y));
  unit->getContext()->setInt("touch.from.player", 0);
  centerCamera(unit, kSelectCameraSeconds);
}

void GameScene::selectNextUnitWithAttack() {
  Player* player = activePlayer();
  if (player == nullptr) return;
  std::vector<Unit*> withAttack;
  std::vector<Unit*> others;
  for (Unit* unit : player->getActiveUnits()) {
    if (unit == nullptr || unit->getDealerComp() != nullptr || unit->getMineComp() != nullptr) continue;
    (hasAttackLeft(unit) ? withAttack : others).push_back(unit);
  }
  // Units with an attack left come first. A unit that spends its last attack moves to the rear
  // group, so the same index may mean another unit next time.
  withAttack.insert(withAttack.end(), others.begin(), others.end());
  if (withAttack.empty()) return;
  // One pass at most: a list whose units all sit in transports selects nothing.
  for (size_t tried = 0; tried < withAttack.size(); ++tried) {
    unitCycleIndex_ = advance(unitCycleIndex_, withAttack.size());
    Unit* unit = withAttack[static_cast<size_t>(unitCycleIndex_)];
    if (unit->getCurrentTile() != nullptr) {
      // The tile was checked above, so selectUnit does not call back into this method.
      selectUnit(unit);
      return;
    }
  }
}

void GameScene::selectNextBuilding() {
  Player* player = activePlayer();
  if (player == nullptr) return;
  std::vector<Unit*> buildings;
  for (Unit* unit : player->getActiveUnits()) {
    if (unit != nullptr && unit->getDealerComp() != nullptr && unit->isBase() && !unit->getIsHidden()) {
      buildings.push_back(unit);
    }
  }
  // The wrap yields 0 even for an empty list, which would then be read out of bounds.
  if (buildings.empty()) return;
  buildingCycleIndex_ = advance(buildingCycleIndex_, buildings.size());
  selectUnit(buildings[static_cast<size_t>(buildingCycleIndex_)]);
}
