/*
 * Prepares the world in which the computer player's scoring is tested and gives the tests helpers
 * to place units, find tiles and store the state the scoring reads. SetUp loads the sprite sheets
 * before any unit is spawned. Units come from the factory, and the AI grid goes into player 1's
 * context, so makeComputerPlayer has to run before anything uses that grid. TearDown clears the
 * contexts and switches while the base world still exists.
 */
#include "AiWorld.h"

#include <gtest/gtest.h>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "TestPlayer.h"
#include "base/Array.h"
#include "core/Context.h"
#include "gameobjects/components/ObjectComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/system/SwitchManager.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "qzutil/SpriteSheetParser.h"

void AiWorld::SetUp() {
  UnitWorld::SetUp();
  // A fatal failure inside the base SetUp leaves only that function, so it has to be checked
  // before going on.
  if (HasFatalFailure()) return;
  for (const char* sheet : {"gfx/L_Units", "gfx/X_Units", "gfx/barriers", "gfx/Destroyed"}) {
    ASSERT_TRUE(qzutil::SpriteSheetParser::loadSpriteSheet(sheet, 0)) << sheet;
  }
  SwitchManager::sharedInstance()->clear();
}

void AiWorld::TearDown() {
  // Both contexts are cleared while the players are still there, so no AI data carries over.
  for (int index = 0; index < 2; ++index) player(index)->getContext()->set(AiData::CONTEXT_KEY, nullptr);
  SwitchManager::sharedInstance()->clear();
  UnitWorld::TearDown();
}

Unit* AiWorld::spawn(int templateId, int playerIndex, int x, int y, int squadId) {
  // Ids count up from 100, so units spawned in one test never share one.
  Unit* unit = UnitFactory::sharedInstance()->createPlayerUnitWithUnitTemplate(nextId_++, templateId, playerIndex, x, y,
                                                                               squadId, nullptr);
  EXPECT_NE(unit, nullptr) << "template " << templateId << " at " << x << "," << y;
  // The factory leaves the weapons switched off; the match switches them on for the battle.
  if (unit && unit->getAttackHandlerComp()) unit->getAttackHandlerComp()->enableComponent();
  return unit;
}

AiData* AiWorld::makeComputerPlayer() {
  player(1)->setIsAI(true);
  AiData* data = AiData::create();
  // The grid is addressed by map coordinates, so it takes its size from the map already built.
  data->resize(map()->getMapWidth(), map()->getMapHeight());
  player(1)->getContext()->set(AiData::CONTEXT_KEY, data);
  return data;
}

HexTile* AiWorld::findTile(const std::function<bool(HexTile*)>& match) {
  for (int y = 0; y < map()->getMapHeight(); ++y) {
    for (int x = 0; x < map()->getMapWidth(); ++x) {
      HexTile* tile = map()->getTile(x, y);
      if (tile && !tile->hasUnits() && match(tile)) return tile;
    }
  }
  ADD_FAILURE() << "no such tile on the map";
  return nullptr;
}

void AiWorld::setMovementRange(Unit* unit, const std::vector<HexTile*>& tiles) {
  // The unit's own movement would answer the valuation's range request by recomputing the range
  // over this one; these cases are about the valuation, so the movement steps aside first.
  if (ObjectComponent* movement = unit->getObjectComponent("move")) movement->disableComponent();
  cocos2d::__Array* range = cocos2d::__Array::create();
  for (HexTile* tile : tiles) range->addObject(tile);
  unit->getContext()->set("movement.range", range);
}

void AiWorld::moveTo(Unit* unit, int x, int y) {
  // The unit leaves its old tile before its position changes, so it is never listed on two tiles.
  // A target off the map leaves it on none.
  if (HexTile* from = unit->getCurrentTile()) from->removeUnit(unit);
  unit->setMapPosition(x, y);
  if (HexTile* to = map()->getTile(x, y)) to->addUnit(unit);
}
