/*
 * Takes a match apart in a fixed order, ending with the scene. The destructor runs it after a
 * finished match and after a refused build alike, so parts that were never made are tested for
 * null. Shared singletons and caches are emptied along with the match's own objects, since they
 * would otherwise carry state into the next one.
 */
#include <vector>

#include "2d/AnimationCache.h"
#include "BackgroundMap/HexMap.h"
#include "core/Context.h"
#include "core/Integer.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameobjects/components/BaseInputComponent.h"
#include "gameobjects/components/TouchTimer.h"
#include "gameobjects/components/visual/GoldAnimation.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/NeutralHandler.h"
#include "gameobjects/system/CounterAttackHandler.h"
#include "gameobjects/system/GameEndHandler.h"
#include "gameobjects/system/TurnHandler.h"
#include "scripts/TriggerManager.h"
#include "gameobjects/system/multiplayer/MPDestroyAllHandler.h"
#include "gameobjects/system/SandstormHandler.h"
#include "gameobjects/units/Unit.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"
#include "scenes/MatchAssembly.h"
#include "scripts/MissionManager.h"
#include "util/BlockButtonManager.h"
#include "util/ResourceManager.h"

namespace dunefront {

namespace {

template <class T>
void releaseHeld(T*& held) {
  // Clearing the pointer after the release makes a second call harmless.
  if (held == nullptr) return;
  held->release();
  held = nullptr;
}

void clearMatchKeys() {
  // The keys are emptied first and the context is purged last.
  Context* root = Utility::getApplicationContext();
  root->set("active.selection", nullptr);
  root->set("active.player", nullptr);
  root->set("player.list", nullptr);
  root->set("aoe.combat", Integer::createWithValue(-1));
  root->set("aoe.initial.attacker", nullptr);
  root->set("aoe.counter.unit", nullptr);
  root->set("watching.player", nullptr);
  Utility::purgeApplicationContext();
}

void disposeUnits() {
  // A copy: disposing a unit may change the registry it is walked from.
  const Unit::UnitList units = Unit::getUnitList();
  for (const auto& entry : units) {
    // The registry may hold empty entries, which are skipped.
    if (entry.second != nullptr) entry.second->dispose();
  }
  Unit::resetUnitList();
}

}  // namespace

// The game scene's order of destruction, for the parts this assembly built.
void MatchAssembly::tearDown() {
  TouchTimer::installInScene(nullptr);
  MissionManager::purgeInstance();
  TriggerManager::purgeInstance();
  if (ActionRecorder* recorder = ActionRecorder::sharedInstance()) recorder->removeFromParentAndCleanup(true);
  ActionRecorder::purgeInstance();
  // Both handlers are disabled while players, map and scene still exist, and released only
  // afterwards.
  if (turnHandler_ != nullptr) turnHandler_->disable();
  if (destroyAllHandler_ != nullptr) destroyAllHandler_->disable();

  releaseHeld(players_);
  releaseHeld(destroyAllHandler_);
  releaseHeld(gameEndHandler_);
  // The scene's pointer is cleared before the handler is released, so the scene is not left
  // pointing at a freed object.
  if (scene_ != nullptr) scene_->setTurnHandler(nullptr);
  releaseHeld(turnHandler_);
  releaseHeld(neutralHandler_);
  releaseHeld(counterAttackHandler_);
  clearMatchKeys();

  if (map_ != nullptr) {
    // The map leaves the event dispatcher before it leaves the scene, because removal may drop its
    // last reference. The pointer is cleared without a release, as the assembly never retained it.
    map_->removeAllChildrenWithCleanup(false);
    GameEventDispatcher::sharedInstance()->unregisterEventReceiver(map_);
    map_->removeFromParentAndCleanup(false);
    map_ = nullptr;
  }
  Utility::resetBlockCount();
  BaseInputComponent::disposeActiveTouches();
  cocos2d::AnimationCache::destroyInstance();
  velmora::ResourceManager::sharedInstance()->clearNonRequiredResources(false);
  SandstormHandler::purgeInstance();
  GoldAnimation::purgeInstance();
  // The next match starts with no blocked buttons.
  BlockButtonManager::purgeInstance();
  // Units go after the map and handlers but before the scene.
  disposeUnits();
  if (scene_ != nullptr) {
    // The remaining children are removed with cleanup, which stops their actions and schedules,
    // before the assembly drops its own reference to the scene.
    scene_->removeAllChildrenWithCleanup(true);
    releaseHeld(scene_);
  }
}

}  // namespace dunefront
