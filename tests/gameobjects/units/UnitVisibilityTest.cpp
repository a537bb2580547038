/*
 * Separates two things that must not be confused: the hidden bits and rules that say whether a
 * unit is hidden, and the sprite that is actually drawn. Tests set bits, call fades or send game
 * events, then look at the sprite's visibility and opacity and at the tasks caught by a TaskProbe.
 * Fades of zero length take effect at once, while timed ones need stepSeconds to run the actions.
 * Player 0 is the one watching in the event tests, and player 1 owns the enemy units.
 */
#include <gtest/gtest.h>

#include "2d/Sprite.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "TaskProbe.h"
#include "TestDrawable.h"
#include "TestPlayer.h"
#include "ShippedTemplates.h"
#include "UnitWorld.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/NotDiscoveredComponent.h"
#include "gameobjects/components/UnitMine.h"
#include "gameobjects/units/Unit.h"
#include "sprite/HighlightShaderSprite.h"

namespace {

using namespace shipped;

class UnitVisibilityTest : public battlefield::UnitWorld {
 protected:
  cocos2d::Sprite* spriteOf(Unit* unit) const { return drawableOf(unit)->sprite(); }
  // Both the visible flag and the opacity must agree. A sprite halfway through a fade is neither
  // shown nor gone, so one being false does not make the other true.
  bool shown(Unit* unit) const { return spriteOf(unit)->isVisible() && spriteOf(unit)->getOpacity() == 255; }
  bool gone(Unit* unit) const { return !spriteOf(unit)->isVisible() && spriteOf(unit)->getOpacity() == 0; }
};

TEST_F(UnitVisibilityTest, ClearingABitOfAVisibleUnitDoesNothing) {
  Unit* tank = makeUnit(kTank, 0, 3, 3);
  TaskProbe probe(tank, {TASK_FADED_IN, TASK_FADED_OUT, TASK_REORDER});
  tank->setIsHiddenBy(HIDDEN_BY_FOG, false, 0.3f);
  EXPECT_TRUE(probe.seen.empty());
  EXPECT_EQ(spriteOf(tank)->getNumberOfRunningActions(), 0);
  // A mask of 0 gets a true answer for this unit with no hidden bits, so passing 0 by mistake does
  // not read as "not hidden".
  EXPECT_TRUE(tank->getIsHiddenBy(0));
}

TEST_F(UnitVisibilityTest, FogKeepsMobileUnitsHiddenButShowsStaticPieces) {
  const struct {
    int templateId;
    bool shownAfterFadeIn;
  } table[] = {{kBarrier, true}, {kTank, false}};
  for (const auto& row : table) {
    Unit* unit = makeUnit(row.templateId, -1, 6, 6);
    // setHiddenState only changes the bits and forceFadeOut only the drawing, so the two calls
    // together put the unit under fog.
    unit->setHiddenState(HIDDEN_BY_FOG);
    unit->forceFadeOut(0);
    ASSERT_TRUE(gone(unit));
    TaskProbe probe(unit, {TASK_FADED_IN});
    // The plain fadeIn looks at the hidden bits. The fog bit is still set, yet the barrier appears
    // while the tank stays gone.
    unit->fadeIn(0);
    EXPECT_EQ(shown(unit), row.shownAfterFadeIn) << "template " << row.templateId;
    // A refused fade must send no task, or components would act as if the unit had appeared.
    EXPECT_EQ(probe.count(TASK_FADED_IN), row.shownAfterFadeIn ? 1 : 0);
    if (row.shownAfterFadeIn) {
      EXPECT_EQ(unit->getLayer(), 7);
    }
    unit->removeFromParent();
  }
}

TEST_F(UnitVisibilityTest, SignalUnitsStayAsMarkersUnderFogButNotUnderCamouflage) {
  Unit* signal = makeUnit(kTank, 1, 8, 8);
  signal->setIsSignalUnit(true);
  // Starting on layer 3 makes the move to layer 7 visible to the check below.
  signal->setLayer(3);
  TaskProbe probe(signal, {TASK_REORDER, TASK_FADED_OUT});
  signal->setIsHiddenBy(HIDDEN_BY_FOG, true, 0);
  EXPECT_TRUE(shown(signal));
  EXPECT_EQ(signal->getLayer(), 7);
  EXPECT_EQ(probe.count(TASK_REORDER), 1);
  // The fade-out task is still sent although the sprite stays visible as a marker, so a component
  // cannot take this task as proof that nothing is drawn.
  EXPECT_EQ(probe.count(TASK_FADED_OUT), 1);
  signal->setIsHiddenBy(HIDDEN_BY_CAMOUFLAGE, true, 0);
  EXPECT_TRUE(gone(signal));
}

TEST_F(UnitVisibilityTest, VisibleForTaskBlocksFadeOutButNotForceFadeOut) {
  Unit* tank = makeUnit(kTank, 1, 8, 8);
  tank->setIsVisibleForTask(true, 0, nullptr);
  // The fog bit is recorded while the task keeps the unit visible. That is why getIsHidden turns
  // true as soon as the task ends, without the bit being set again.
  tank->setIsHiddenBy(HIDDEN_BY_FOG, true, 0);
  EXPECT_TRUE(shown(tank));
  EXPECT_FALSE(tank->getIsHidden());
  tank->forceFadeOut(0);
  EXPECT_TRUE(gone(tank));
  tank->setIsVisibleForTask(false, 0, nullptr);
  EXPECT_TRUE(tank->getIsHidden());
}

TEST_F(UnitVisibilityTest, ClearingCamouflageOfACarriedUnitKeepsItHidden) {
  Unit* infantry = makeUnit(kInfantry, 0, 2, 2);
  infantry->setHiddenState(HIDDEN_BY_CAMOUFLAGE | HIDDEN_BY_TRANSPORT);
  infantry->forceFadeOut(0);
  // Clearing one of two bits must not fade the unit in, since the transport bit still hides it.
  infantry->setIsHiddenBy(HIDDEN_BY_CAMOUFLAGE, false, 0);
  EXPECT_TRUE(gone(infantry));
  EXPECT_TRUE(infantry->getIsHiddenBy(HIDDEN_BY_TRANSPORT));
  EXPECT_FALSE(infantry->getIsHiddenBy(HIDDEN_BY_CAMOUFLAGE));
}

TEST_F(UnitVisibilityTest, TimedFadeRunsOnTheDirectorAndTheLastCallWins) {
  Unit* tank = makeUnit(kTank, 0, 3, 3);
  // Only the drawing is switched off and no hidden bit is set, so the plain fadeIn below is not
  // held back.
  tank->forceFadeOut(0);
  TaskProbe probe(tank, {TASK_FADED_IN});
  tank->fadeIn(0.3f);
  // The task goes out when the fade begins, before any time has passed, and the count is still 1
  // after the end. Components learn the duration from param1 and can run alongside the fade.
  ASSERT_EQ(probe.count(TASK_FADED_IN), 1);
  EXPECT_EQ(probe.seen[0].param1, TaskData::floatToParam(0.3f));
  EXPECT_EQ(probe.seen[0].param2, 0);
  stepSeconds(0.15f);
  EXPECT_GT(spriteOf(tank)->getOpacity(), 0);
  EXPECT_LT(spriteOf(tank)->getOpacity(), 255);
  // In total 0.35 seconds have passed, just beyond the 0.3 of the fade, so the action must have
  // ended and removed itself.
  stepSeconds(0.2f);
  EXPECT_TRUE(shown(tank));
  EXPECT_EQ(spriteOf(tank)->getNumberOfRunningActions(), 0);
  EXPECT_EQ(probe.count(TASK_FADED_IN), 1);

  tank->addHiddenState(HIDDEN_BY_SCRIPT);
  tank->fadeOut(0.3f);
  stepSeconds(0.1f);
  // Interrupts the fade-out with 0.2 seconds still to run. If it were left running, it would
  // compete with the fade-in for the same opacity. The script bit is still set, and the forced
  // fade ignores it.
  tank->forceFadeIn(0.3f);
  stepSeconds(0.5f);
  EXPECT_TRUE(shown(tank)) << "the fade-out was stopped by the later fade-in";
}

TEST_F(UnitVisibilityTest, HiddenByMechanicJudgesRulesNotDrawing) {
  Unit* tank = makeUnit(kTank, 1, 8, 8);
  Unit* mine = makeUnit(kMine, 1, 9, 9);
  // The answers below depend on this tile being fogged for player 0.
  ASSERT_TRUE(tank->getCurrentTile()->getHasFogOfWar(player(0), nullptr));
  EXPECT_TRUE(tank->getIsHiddenByMechanic(false, player(0)));
  // Passing true leaves fog out of the judgement. The later checks use it so that only the rule
  // being tested can hide the unit.
  EXPECT_FALSE(tank->getIsHiddenByMechanic(true, player(0)));
  EXPECT_TRUE(tank->getIsHiddenByMechanic(false, nullptr)) << "the active player is asked";
  tank->setIsSignalUnit(true);
  EXPECT_FALSE(tank->getIsHiddenByMechanic(false, player(0)));
  tank->setIsSignalUnit(false);
  EXPECT_TRUE(tank->isSignalUnitUnderFoW(player(0)) == false);

  // A mine is hidden from the other player until it is detected, even with fog ignored, but never
  // from its owner here.
  EXPECT_TRUE(mine->getIsHiddenByMechanic(true, player(0)));
  EXPECT_FALSE(mine->getIsHiddenByMechanic(true, player(1)));
  mine->getMineComp()->setDetected(true);
  EXPECT_FALSE(mine->getIsHiddenByMechanic(true, player(0)));

  tank->setIsCamouflaged(true);
  EXPECT_TRUE(tank->getIsHiddenByMechanic(true, player(0)));
  EXPECT_FALSE(tank->getIsHiddenByMechanic(true, player(1)));
  tank->setIsCamouflaged(false);

  auto* undiscovered = NotDiscoveredComponent::createNotDiscoveredComponent(tank, false, 0, "not_discovered");
  tank->addObjectComponent(undiscovered);
  tank->setDiscoveredComp(undiscovered);
  // An undiscovered unit is hidden even from its own player. Discovery then counts per player: {1}
  // reveals it to player 1 and not to player 0.
  EXPECT_TRUE(tank->getIsHiddenByMechanic(true, player(1)));
  undiscovered->setDiscoveredBy({1});
  EXPECT_FALSE(tank->getIsHiddenByMechanic(true, player(1)));
  EXPECT_TRUE(tank->getIsHiddenByMechanic(true, player(0)));
  // Unlinks the component so that the carrier alone decides the last checks.
  tank->setDiscoveredComp(nullptr);

  Unit* carrier = makeUnit(kTransporter, 1, 10, 8);
  load(carrier, tank);
  // Cargo is hidden from its owner as well, because it is not on the map.
  EXPECT_TRUE(tank->getIsHiddenByMechanic(true, player(1)));
  EXPECT_TRUE(tank->getIsHidden());
}

TEST_F(UnitVisibilityTest, VisibleForTaskLiftsThePlayersFogOnItsTile) {
  Unit* tank = makeUnit(kTank, 1, 8, 8);
  HexTile* tile = tank->getCurrentTile();
  ASSERT_TRUE(tile->getHasFogOfWar(player(0), nullptr));
  tank->setIsVisibleForTask(true, 0, player(0));
  EXPECT_FALSE(tile->getHasFogOfWar(player(0), nullptr));
  EXPECT_TRUE(tile->isDiscoveredBy(player(0)));
  // The player passed here matches the one passed when the task began, and that player's fog comes
  // back to the tile.
  tank->setIsVisibleForTask(false, 0, player(0));
  EXPECT_TRUE(tile->getHasFogOfWar(player(0), nullptr));
}

TEST_F(UnitVisibilityTest, CamouflageRulesOnEvents) {
  Unit* own = makeUnit(kInfantry, 0, 2, 2);
  Unit* enemy = makeUnit(kInfantry, 1, 12, 2);
  // The camouflaged flag and the hidden bit are separate: the flag is the unit's state, and the
  // bit is set on its own further down.
  own->setIsCamouflaged(true);
  enemy->setIsCamouflaged(true);
  // The start fades what the factory marked; it changes no bit.
  enemy->addHiddenState(HIDDEN_BY_CAMOUFLAGE);
  own->addHiddenState(HIDDEN_BY_CAMOUFLAGE);
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_GAME_STARTED, 0, 0));
  EXPECT_TRUE(gone(enemy));
  EXPECT_TRUE(shown(own));
  EXPECT_EQ(enemy->getHiddenState(), HIDDEN_BY_CAMOUFLAGE);
  // Clears the bit and shows the sprite again, so that the replay start has to hide the enemy by
  // itself. Unlike the game start, it does change bits, clearing the own unit's and setting the
  // enemy's.
  enemy->setHiddenState(0);
  enemy->forceFadeIn(0);
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_REPLAY_START, 0, 0));
  EXPECT_FALSE(own->getIsHiddenBy(HIDDEN_BY_CAMOUFLAGE));
  EXPECT_TRUE(enemy->getIsHiddenBy(HIDDEN_BY_CAMOUFLAGE));
  EXPECT_TRUE(gone(enemy));

  enemy->setIsCamouflaged(false);
  GameEventDispatcher::sharedInstance()->sendMessage(UnitMessage(EVENT_UNCAMOUFLAGE_CYCLE_FINISHED, 0, 0, enemy));
  EXPECT_FALSE(enemy->getIsHiddenBy(HIDDEN_BY_CAMOUFLAGE));
  // The event starts a timed fade, so the sprite is only checked after it has had time to finish.
  stepSeconds(0.35f);
  EXPECT_TRUE(shown(enemy));
  // The enemy's camouflaged flag is already false here, yet it is hidden: the handler follows the
  // event and not the flag.
  GameEventDispatcher::sharedInstance()->sendMessage(UnitMessage(EVENT_CAMOUFLAGE_CYCLE_FINISHED, 0, 0, enemy));
  GameEventDispatcher::sharedInstance()->sendMessage(UnitMessage(EVENT_CAMOUFLAGE_CYCLE_FINISHED, 0, 0, own));
  stepSeconds(0.35f);
  EXPECT_TRUE(gone(enemy));
  EXPECT_TRUE(shown(own)) << "the watching player's own units never hide from it";
}

TEST_F(UnitVisibilityTest, TurnStartHidesUnitsOnFoggedTilesExceptCargoAndMines) {
  Unit* tank = makeUnit(kTank, 1, 8, 8);
  Unit* mine = makeUnit(kMine, 1, 9, 9);
  Unit* carrier = makeUnit(kTransporter, 1, 10, 8);
  Unit* cargo = makeUnit(kInfantry, 1, 11, 8);
  load(carrier, cargo);
  // With the transport bit gone, the cargo can only be recognised by its being loaded, and the
  // turn start must still leave it without the fog bit.
  cargo->removeHiddenState(HIDDEN_BY_TRANSPORT);
  GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_TURN_STARTED, 0, 1, player(1)));
  EXPECT_TRUE(tank->getIsHiddenBy(HIDDEN_BY_FOG));
  EXPECT_TRUE(gone(tank));
  EXPECT_FALSE(mine->getIsHiddenBy(HIDDEN_BY_FOG));
  EXPECT_FALSE(cargo->getIsHiddenBy(HIDDEN_BY_FOG));

  // Lifting the fog alone is not what the test checks: the bit and the sprite are brought up to
  // date by the next turn start.
  tank->getCurrentTile()->setHasFogOfWar(player(0), false, false);
  GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_TURN_STARTED, 0, 1, player(1)));
  EXPECT_FALSE(tank->getIsHiddenBy(HIDDEN_BY_FOG));
  EXPECT_TRUE(shown(tank));
}

TEST_F(UnitVisibilityTest, HighlightFollowsTheSprite) {
  Unit* tank = makeUnit(kTank, 0, 3, 3);
  HighlightShaderSprite* outline = drawableOf(tank)->highlight();
  tank->setHighlighted(true, cocos2d::Color3B(1, 2, 3), cocos2d::Color3B(4, 5, 6), 3, 0.25f, true, 9);
  EXPECT_TRUE(tank->isHighlighted());
  // The outline is a child of the map and not of the unit, so it has to copy the sprite's
  // visibility and position itself.
  EXPECT_EQ(outline->getParent(), map());
  EXPECT_EQ(outline->getColor(), cocos2d::Color3B(1, 2, 3));
  // The inner colour is given without alpha and must be stored as fully opaque.
  EXPECT_EQ(outline->getInnerColor().a, 255);
  EXPECT_EQ(outline->getInnerColor().g, 5);
  EXPECT_TRUE(outline->getAnimated());
  EXPECT_EQ(outline->getBorderWidth(), 3);
  EXPECT_FLOAT_EQ(outline->getInnerBorderPerc(), 0.25f);
  tank->fadeOutPrimaryDrawable(0, 0);
  // One frame has to pass before the outline picks up the sprite's new state.
  stepSeconds(kFrameSeconds);
  EXPECT_FALSE(outline->isVisible());
  EXPECT_EQ(outline->getPosition(), tank->getPosition() + cocos2d::Vec2(4, -3));
  tank->setHighlighted(false, {}, {}, 0, 0, false, 0);
  EXPECT_EQ(outline->getParent(), nullptr);
  EXPECT_FALSE(tank->isHighlighted());
}

}  // namespace
