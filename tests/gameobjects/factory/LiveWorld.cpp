/*
 * Brings the factory world into the state of normal play and lets tests step it frame by frame.
 * Much of that state is global (context values, replay flags, block count, sound system, director
 * hook), so set-up gives it known values and tear-down resets it for the next test.
 */
#include "LiveWorld.h"

#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "ScriptedSoundBackend.h"
#include "TestPlayer.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "qzutil/Framework.h"
#include "record/ActionRecorder.h"
#include "sound/SoundSystem.h"
#include "util/ResourceManager.h"

namespace battlefield {

void LiveWorld::SetUp() {
  FactoryWorld::SetUp();
  if (HasFatalFailure()) return;
  revealAll(discoverTiles);
  // The selection lives in the application context, where every unit's lookup ends.
  context()->set(Context::CONTEXT_KEY_ACTIVE_SELECTION, nullptr);
  dunefront::Utility::resetBlockCount();
  setReplaying(false);
  setAnimationSpeed(1.0f);
  cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
  dftest::ScriptedSoundBackend::install();
  dftest::ScriptedSoundBackend::journal().clear();
  velmora::SoundSystem::sharedInstance()->allocateGameSounds();
}

void LiveWorld::TearDown() {
  // Detached first, so that the events drained next are no longer recorded.
  journal.detach();
  drainEvents();
  setReplaying(false);
  context()->set("animation.speed", nullptr);
  context()->set("cutscene.mode", nullptr);
  dunefront::Utility::resetBlockCount();
  FactoryWorld::TearDown();
  velmora::ResourceManager::purgeInstance();
  velmora::SoundSystem::purgeInstance();
  // Comes after the sound system is purged, so that the system goes while its backend is still
  // installed.
  dftest::ScriptedSoundBackend::uninstall();
  cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
}

void LiveWorld::revealAll(bool discover) {
  for (int x = 0; x < map()->getMapWidth(); ++x) {
    for (int y = 0; y < map()->getMapHeight(); ++y) {
      for (int p = 0; p < 2; ++p) {
        map()->getTile(x, y)->setHasFogOfWar(player(p), false, false);
        if (discover) map()->getTile(x, y)->setDiscoveredBy(player(p), true);
      }
    }
  }
}

void LiveWorld::setAnimationSpeed(float speed) { context()->setFloat("animation.speed", speed); }

void LiveWorld::setReplaying(bool on) {
  ActionRecorder::sharedInstance()->setReplaying(on);
  // Skipping is switched off in both directions, so no test inherits it.
  ActionRecorder::sharedInstance()->setSkipping(false);
}

void LiveWorld::frame() { stepSeconds(kFrameSeconds); }

int LiveWorld::plays(const std::string& sound) {
  const auto& entries = dftest::ScriptedSoundBackend::journal();
  // Counts whole entries, so a sound whose name merely begins the same is not included.
  return static_cast<int>(std::count(entries.begin(), entries.end(), "play " + sound));
}

std::vector<std::string> LiveWorld::events(int id) const {
  // The trailing space keeps id 1 from matching entries of id 12.
  return journal.startingWith("event " + std::to_string(id) + " ");
}

}  // namespace battlefield
