#include "CamoWorld.h"

#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "ScriptedSoundBackend.h"
#include "TestPlayer.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/Utility.h"
#include "gameobjects/components/NotDiscoveredComponent.h"
#include "gameobjects/components/SuppressionComponent.h"
#include "gameobjects/components/UnitCamouflage.h"
#include "gameobjects/components/UnitFortify.h"
#include "gameobjects/components/UnitSilentRun.h"
#include "gameobjects/components/UnitTrenchify.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "qzutil/Framework.h"
#include "record/ActionRecorder.h"
#include "sound/SoundSystem.h"
#include "util/ResourceManager.h"

namespace camotest {

void CamoWorld::SetUp() {
  FactoryWorld::SetUp();
  if (HasFatalFailure()) return;
  for (int x = 0; x < map()->getMapWidth(); ++x) {
    for (int y = 0; y < map()->getMapHeight(); ++y) {
      for (int p = 0; p < 2; ++p) {
        map()->getTile(x, y)->setHasFogOfWar(player(p), false, false);
        map()->getTile(x, y)->setDiscoveredBy(player(p), true);
      }
    }
  }
  context()->set(Context::CONTEXT_KEY_ACTIVE_SELECTION, nullptr);
  dunefront::Utility::resetBlockCount();
  setReplaying(false);
  setAnimationSpeed(1.0f);
  cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
  dftest::ScriptedSoundBackend::install();
  dftest::ScriptedSoundBackend::journal().clear();
  velmora::SoundSystem::sharedInstance()->allocateGameSounds();
}

void CamoWorld::TearDown() {
  journal.detach();
  drainEvents();
  setReplaying(false);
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

Unit* CamoWorld::spawn(int templateId, int playerIndex, Spot at) {
  return UnitFactory::sharedInstance()->createPlayerUnitWithUnitTemplate(Unit::getNextUnitID(), templateId, playerIndex,
                                                                         at.x, at.y, 0, nullptr);
}

void CamoWorld::setAnimationSpeed(float speed) { context()->setFloat("animation.speed", speed); }

void CamoWorld::frame() { stepSeconds(kFrameSeconds); }

int CamoWorld::plays(const std::string& sound) {
  const auto& entries = dftest::ScriptedSoundBackend::journal();
  return static_cast<int>(std::count(entries.begin(), entries.end(), "play " + sound));
}

std::vector<std::string> CamoWorld::events(int id) const {
  const std::string prefix = "event " + std::to_string(id) + " ";
  std::vector<std::string> found;
  for (const std::string& entry : journal.entries) {
    if (entry.rfind(prefix, 0) == 0) found.push_back(entry);
  }
  return found;
}

void CamoWorld::setReplaying(bool on) {
  ActionRecorder::sharedInstance()->setReplaying(on);
  ActionRecorder::sharedInstance()->setSkipping(false);
}

Spot CamoWorld::besideOf(Spot at) const {
  for (HexTile* tile : map()->getTilesInRadius(map()->getTile(at.x, at.y), 1, false)) {
    if (!tile->getTileData()->humanImpassable && !tile->getTileData()->isTrench && !tile->hasUnits()) {
      return Spot{tile->getMapPositionX(), tile->getMapPositionY()};
    }
  }
  return at;
}

bool CamoWorld::runUntilEntry(const std::string& entry) {
  for (int i = 0; i < 200; ++i) {
    drainEvents();
    if (journal.count(entry) > 0) return true;
    frame();
  }
  return journal.count(entry) > 0;
}

UnitCamouflage* CamoWorld::camoOf(const Unit* unit) { return unit->getCamoComp(); }

UnitSilentRun* CamoWorld::silentRunOf(const Unit* unit) { return unit->getRunSilentComp(); }

UnitFortify* CamoWorld::fortifyOf(const Unit* unit) {
  return dynamic_cast<UnitFortify*>(unit->getObjectComponent("fortify"));
}

UnitTrenchify* CamoWorld::trenchOf(const Unit* unit) { return unit->getTrenchifyComp(); }

SuppressionComponent* CamoWorld::suppressionOf(const Unit* unit) { return unit->getSuppressComp(); }

}  // namespace camotest
