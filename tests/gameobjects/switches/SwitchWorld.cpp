#include "SwitchWorld.h"

#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "ScriptedSoundBackend.h"
#include "TestPlayer.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gameobjects/components/SwitchComponent.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "qzutil/Framework.h"
#include "record/ActionRecorder.h"
#include "sound/SoundSystem.h"
#include "util/ResourceManager.h"

namespace switchtest {

void SwitchWorld::SetUp() {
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
  context()->setFloat("animation.speed", 1.0f);
  cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
  dftest::ScriptedSoundBackend::install();
  dftest::ScriptedSoundBackend::journal().clear();
  velmora::SoundSystem::sharedInstance()->allocateGameSounds();
}

void SwitchWorld::TearDown() {
  journal.detach();
  drainEvents();
  setReplaying(false);
  context()->set(Context::CONTEXT_KEY_ACTIVE_SELECTION, nullptr);
  context()->set("animation.speed", nullptr);
  dunefront::Utility::resetBlockCount();
  FactoryWorld::TearDown();
  velmora::ResourceManager::purgeInstance();
  velmora::SoundSystem::purgeInstance();
  dftest::ScriptedSoundBackend::uninstall();
  cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
}

Unit* SwitchWorld::spawn(int templateId, int playerIndex, Spot at) {
  return UnitFactory::sharedInstance()->createPlayerUnitWithUnitTemplate(Unit::getNextUnitID(), templateId, playerIndex,
                                                                         at.x, at.y, 0, nullptr);
}

void SwitchWorld::frame() { stepSeconds(kFrameSeconds); }

void SwitchWorld::setReplaying(bool on) {
  ActionRecorder::sharedInstance()->setReplaying(on);
  ActionRecorder::sharedInstance()->setSkipping(false);
}

int SwitchWorld::plays(const std::string& sound) {
  const auto& entries = dftest::ScriptedSoundBackend::journal();
  return static_cast<int>(std::count(entries.begin(), entries.end(), "play " + sound));
}

std::vector<SwitchComponent*> SwitchWorld::switchesOf(const Unit* unit) {
  std::vector<SwitchComponent*> found;
  for (int i = 0; i < unit->getSwitchCompCount(); ++i) found.push_back(unit->getSwitchComp(i));
  return found;
}

void SwitchWorld::addSwitchEntry(int templateId, int targetTemplateId, int carryMode) {
  dunefront::SwitchComponentData entry;
  entry.slaveTemplateId = targetTemplateId;
  entry.switchName = "to" + std::to_string(targetTemplateId);
  entry.buttonIconKey = "icon" + std::to_string(targetTemplateId);
  entry.backName = "back" + std::to_string(templateId);
  entry.backIconKey = "backIcon" + std::to_string(templateId);
  entry.carryMode = carryMode;
  dunefront::sUnitData[static_cast<size_t>(templateId)].switchData.push_back(entry);
}

}  // namespace switchtest
