/*
 * Takes the sound system through menu, match and menu again with the shipped files and the real
 * backends. After each switch it checks that no playing player belongs to a freed pool. At the end
 * it compares the names registered over all stages with the sound list and expects an empty log.
 * It needs two environment variables and the built resources, and fails without them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "base/Director.h"
#include "headless/HeadlessDriver.h"
#include "platform/FileUtils.h"
#include "qzutil/AudioPlayer.h"
#include "qzutil/Framework.h"
#include "qzutil/SoundBackendRegistry.h"
#include "qzutil/SoundEngine.h"
#include "sound/SoundSystem.h"

namespace {

using velmora::SoundSystem;

// Names of the sound list, without those of its "optional" section (which only the frame-by-frame
// loader uses).
std::set<std::string> listedSounds(const std::filesystem::path& list) {
  std::set<std::string> names;
  std::ifstream in(list);
  bool optional = false;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '@') continue;
    if (line[0] == '#') {
      // A heading is "# " and one word: "# optional" opens the section to leave out, and another
      // heading such as "# menu" closes it. A remark of several words has a second space and
      // leaves the section as it is.
      if (line.rfind("# ", 0) == 0 && line.find(' ', 2) == std::string::npos) optional = line == "# optional";
      continue;
    }
    if (!optional) names.insert(line);
  }
  return names;
}

std::set<std::string> registeredNames(const SoundSystem* system) {
  std::set<std::string> names;
  for (const auto& entry : system->getSoundMap()) names.insert(entry.first);
  return names;
}

// Every playing player still belongs to a pool that exists.
void expectNoPlayerOfAFreedPool(const qzutil::SoundEngine* engine) {
  const std::set<std::string> pools = engine->getAllocatedSoundPools();
  for (const qzutil::AudioPlayer* player : engine->getPlayingPlayers()) {
    EXPECT_EQ(pools.count(player->getSoundPool()), 1u) << player->getSoundFile() << " of " << player->getSoundPool();
  }
}

// The three stages over the shipped sounds and the real backends (OpenAL's null driver).
TEST(SoundSystemShippedTest, StagesLoadTheShippedSoundsSilentlyAndSwitchCleanly) {
  const char* resources = std::getenv("DF_RES_DIR");
  const char* source = std::getenv("DF_SOURCE_DIR");
  ASSERT_NE(resources, nullptr);
  ASSERT_NE(source, nullptr);
  const std::filesystem::path shared = std::filesystem::path(resources) / "shared";
  ASSERT_TRUE(std::filesystem::exists(shared / "sounds")) << "build the resources target";
  const std::set<std::string> listed = listedSounds(std::filesystem::path(source) / "content/names/sounds.txt");
  // The pools of the three stages hold the same number of names: 4 + 6 + 5 + 3 + 3 + 105 + 5 + 1 =
  // 132.
  EXPECT_EQ(listed.size(), 132u);

  cocos2d::HeadlessDriver driver;
  cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
  qzutil::SoundBackendRegistry::resetToDefaults();
  cocos2d::FileUtils::getInstance()->addSearchPath(shared.string());

  SoundSystem* system = SoundSystem::sharedInstance();
  qzutil::SoundEngine* engine = qzutil::SoundEngine::sharedInstance();
  system->allocateGlobalSounds();
  system->allocateMenuSounds();
  system->playMusicBeforeMusicLoop("music_main_theme", "music_menu", 0.0f);
  system->playSound("sfx_level_unlocked");
  system->playSound("sfx_shot_mg");
  driver.step(3);
  EXPECT_TRUE(system->isMenuBackgroundLoopPlaying());

  // Into a match.
  system->stopBackgroundLoop();
  // Effects started in the menu were not stopped one by one, so freeing the pools has to remove
  // their players from the playing list.
  system->deallocateMenuSounds();
  system->allocateGameSounds();
  expectNoPlayerOfAFreedPool(engine);
  system->playBackgroundLoop("atmo_land", true, 0.0f, 1);
  system->playSound("sfx_shot_tank_1");
  driver.step(3);
  EXPECT_TRUE(system->isBackgroundLoopPlaying("atmo_land"));
  EXPECT_EQ(system->getInGameTracks().size(), 5u);

  // Back to the menu.
  system->stopBackgroundLoop();
  system->deallocateGameSounds();
  system->allocateMenuSounds();
  expectNoPlayerOfAFreedPool(engine);
  system->playBackgroundLoop("music_menu", false, 0.0f, -1);
  driver.step(3);
  expectNoPlayerOfAFreedPool(engine);

  // Names stay registered after their pool is freed, so this one look covers the menu and the
  // match. Comparing in both directions finds a listed sound that no stage allocates as well as an
  // allocated one that is not listed.
  const std::set<std::string> registered = registeredNames(system);
  for (const std::string& name : listed) EXPECT_EQ(registered.count(name), 1u) << "not registered: " << name;
  for (const std::string& name : registered) EXPECT_EQ(listed.count(name), 1u) << "not listed: " << name;

  SoundSystem::purgeInstance();
  EXPECT_FALSE(qzutil::SoundEngine::hasInstance());
  driver.step(2);
  EXPECT_EQ(driver.logLines(), std::vector<std::string>{});
  cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
  // Both hooks are set outside this test's own objects and would otherwise stay in place for the
  // next test.
  qzutil::Framework::setSoundUpdateFunction(nullptr);
}

}  // namespace
