/*
 * Prepares a two-player world for airplane tests and offers helpers to spawn units, launch
 * fighters, advance frames and start turns. The selection, the block count and the recorder's
 * replay flag are shared state, so they are reset both before and after a test.
 */
#include "AirWorld.h"

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "pathfinder/PathFinder.h"
#include "record/ActionRecorder.h"

namespace airtest {

void AirWorld::SetUp() {
  FactoryWorld::SetUp();
  // A fatal failure in the base SetUp() only leaves that function, so without this check the loop
  // would use a map that may not exist.
  if (HasFatalFailure()) return;
  for (int x = 0; x < map()->getMapWidth(); ++x) {
    for (int y = 0; y < map()->getMapHeight(); ++y) {
      for (int p = 0; p < 2; ++p) map()->getTile(x, y)->setHasFogOfWar(player(p), false, false);
    }
  }
  context()->set(Context::CONTEXT_KEY_ACTIVE_SELECTION, nullptr);
  dunefront::Utility::resetBlockCount();
  ActionRecorder::sharedInstance()->setReplaying(false);
  ActionRecorder::sharedInstance()->setSkipping(false);
  setAnimationSpeed(1.0f);
}

void AirWorld::TearDown() {
  // Detached first, so that events drained during the teardown do not reach the journal.
  journal.detach();
  drainEvents();
  ActionRecorder::sharedInstance()->setReplaying(false);
  context()->set(Context::CONTEXT_KEY_ACTIVE_SELECTION, nullptr);
  context()->set("animation.speed", nullptr);
  dunefront::Utility::resetBlockCount();
  FactoryWorld::TearDown();
}

Unit* AirWorld::spawn(int templateId, int playerIndex, int x, int y) {
  return UnitFactory::sharedInstance()->createPlayerUnitWithUnitTemplate(Unit::getNextUnitID(), templateId, playerIndex,
                                                                         x, y, 0, nullptr);
}

Unit* AirWorld::flyingFighter(int playerIndex, int x, int y) {
  Unit* fighter = spawn(playerIndex == 0 ? kFighter : kEnemyFighter, playerIndex, x, y);
  // Spawning can fail, so callers may receive null and should check for it.
  if (fighter && fighter->getAirplaneComp()) fighter->getAirplaneComp()->takeOff();
  return fighter;
}

void AirWorld::setAnimationSpeed(float speed) { context()->setFloat("animation.speed", speed); }

void AirWorld::frame() { stepSeconds(kFrameSeconds); }

void AirWorld::startTurn(int playerIndex) {
  GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_TURN_STARTED, 0, 1, player(playerIndex)));
  // Drained here so that the effects queued by the turn start are in place when the helper
  // returns.
  drainEvents();
}

// Returns the first match by lowest x, then lowest y, or (-1, -1) if no tile lies at that
// distance.
std::pair<int, int> AirWorld::tileAtDistance(int x, int y, int distance) const {
  for (int tx = 0; tx < map()->getMapWidth(); ++tx) {
    for (int ty = 0; ty < map()->getMapHeight(); ++ty) {
      if (PathFinder::getDistance(x, y, tx, ty) == distance) return {tx, ty};
    }
  }
  return {-1, -1};
}

void AirWorld::lift(Unit* unit) {
  // The tile is looked up before the position is overwritten; a unit without a tile skips this
  // step.
  if (HexTile* tile = unit->getCurrentTile()) tile->removeUnit(unit);
  unit->setMapPosition(-1, -1);
}

}  // namespace airtest
