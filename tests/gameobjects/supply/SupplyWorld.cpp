#include "SupplyWorld.h"

#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "ScriptedSoundBackend.h"
#include "TestPlayer.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/UnitCaptor.h"
#include "gameobjects/components/UnitSupplier.h"
#include "gameobjects/components/UnitSupplyable.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "pathfinder/PathFinder.h"
#include "qzutil/Framework.h"
#include "qzutil/SpriteSheetParser.h"
#include "record/ActionRecorder.h"
#include "sound/SoundSystem.h"
#include "util/ResourceManager.h"

namespace supplytest {

void SupplyWorld::SetUp() {
  FactoryWorld::SetUp();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(qzutil::SpriteSheetParser::loadSpriteSheet("gfx/explosions", 0));
  for (int x = 0; x < map()->getMapWidth(); ++x) {
    for (int y = 0; y < map()->getMapHeight(); ++y) {
      for (int p = 0; p < 2; ++p) map()->getTile(x, y)->setHasFogOfWar(player(p), false, false);
    }
  }
  // The selection lives in the application context, where every unit's lookup ends.
  context()->set(Context::CONTEXT_KEY_ACTIVE_SELECTION, nullptr);
  dunefront::Utility::resetBlockCount();
  ActionRecorder::sharedInstance()->setReplaying(false);
  ActionRecorder::sharedInstance()->setSkipping(false);
  setAnimationSpeed(1.0f);
  cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
  dftest::ScriptedSoundBackend::install();
  dftest::ScriptedSoundBackend::journal().clear();
  velmora::SoundSystem::sharedInstance()->allocateGameSounds();
}

void SupplyWorld::TearDown() {
  journal.detach();
  drainEvents();
  ActionRecorder::sharedInstance()->setReplaying(false);
  ActionRecorder::sharedInstance()->setSkipping(false);
  context()->set(Context::CONTEXT_KEY_ACTIVE_SELECTION, nullptr);
  context()->set("animation.speed", nullptr);
  context()->set("cutscene.mode", nullptr);
  dunefront::Utility::resetBlockCount();
  FactoryWorld::TearDown();
  velmora::ResourceManager::purgeInstance();
  velmora::SoundSystem::purgeInstance();
  dftest::ScriptedSoundBackend::uninstall();
  cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
}

Unit* SupplyWorld::spawn(int templateId, int playerIndex, int x, int y) {
  return UnitFactory::sharedInstance()->createPlayerUnitWithUnitTemplate(Unit::getNextUnitID(), templateId, playerIndex,
                                                                         x, y, 0, nullptr);
}

void SupplyWorld::tap(Unit* unit, int x, int y) { unit->scheduleTask(TaskData(TASK_TAP, x, y)); }

void SupplyWorld::setAnimationSpeed(float speed) { context()->setFloat("animation.speed", speed); }

void SupplyWorld::frame() { stepSeconds(kFrameSeconds); }

int SupplyWorld::plays(const std::string& sound) {
  const auto& entries = dftest::ScriptedSoundBackend::journal();
  return static_cast<int>(std::count(entries.begin(), entries.end(), "play " + sound));
}

std::vector<std::pair<int, int>> SupplyWorld::ring(int x, int y, int distance) const {
  std::vector<std::pair<int, int>> tiles;
  for (int tx = 0; tx < map()->getMapWidth(); ++tx) {
    for (int ty = 0; ty < map()->getMapHeight(); ++ty) {
      if (PathFinder::getDistance(x, y, tx, ty) == distance) tiles.emplace_back(tx, ty);
    }
  }
  return tiles;
}

SupplyComponent* SupplyWorld::storeOf(const Unit* unit) { return unit->getSupplyComp(); }

UnitSupplier* SupplyWorld::supplierOf(const Unit* unit, int index) {
  return dynamic_cast<UnitSupplier*>(unit->getObjectComponent("supplier" + std::to_string(index)));
}

UnitCaptor* SupplyWorld::captorOf(const Unit* unit) {
  return dynamic_cast<UnitCaptor*>(unit->getObjectComponent("capture_captor"));
}

UnitSupplyable* SupplyWorld::supplyableOf(const Unit* unit) {
  return dynamic_cast<UnitSupplyable*>(unit->getObjectComponent("supplyable"));
}

}  // namespace supplytest
