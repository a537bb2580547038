/*
 * Plays selection sounds against a scripted backend that journals what it is asked to play. A tap
 * on an own unit runs through the selection component to the sound system, and the tests read the
 * journal or hold on to the component's current sound.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ScriptedSoundBackend.h"
#include "SelectionWorld.h"
#include "ShippedTemplates.h"
#include "base/Director.h"
#include "gameobjects/components/logic/selection/UnitSelection.h"
#include "gameobjects/units/Unit.h"
#include "qzutil/AudioPlayer.h"
#include "qzutil/Framework.h"
#include "sound/SoundSystem.h"

namespace {

class SelectionSoundTest : public SelectionWorld {
 protected:
  void SetUp() override {
    SelectionWorld::SetUp();
    if (HasFatalFailure()) return;
    // The hook and the backend must be in place before the game sounds are allocated, so that
    // allocation already meets the scripted backend.
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
    dftest::ScriptedSoundBackend::install();
    dftest::ScriptedSoundBackend::journal().clear();
    velmora::SoundSystem::sharedInstance()->allocateGameSounds();
  }
  void TearDown() override {
    // The world is torn down first, while the sound system still exists; the backend goes only
    // after the sound system that uses it.
    SelectionWorld::TearDown();
    velmora::SoundSystem::purgeInstance();
    dftest::ScriptedSoundBackend::uninstall();
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
  }
  // Searches the unit's components by type and returns null when it has no selection component.
  static UnitSelection* selectionOf(Unit* unit) {
    for (ObjectComponent* component : unit->getObjectComponents()) {
      if (auto* found = dynamic_cast<UnitSelection*>(component)) return found;
    }
    return nullptr;
  }
};

TEST_F(SelectionSoundTest, TheOwnersTapPlaysTheDefaultSound) {
  Unit* unit = ownUnit(shipped::kInfantry, 3, 3);
  ASSERT_NE(unit, nullptr);
  UnitSelection* selection = selectionOf(unit);
  const std::string name = selection->getDefaultSelectionSound();
  ASSERT_FALSE(name.empty());
  tapTile(3, 3);
  const std::vector<std::string>& journal = dftest::ScriptedSoundBackend::journal();
  // Counts exact journal entries, so entries for other sounds do not disturb the result, and a
  // sound played twice fails.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "play " + name), 1);
}

TEST_F(SelectionSoundTest, ASoundOutlivingItsComponentNeverCallsIt) {
  Unit* unit = ownUnit(shipped::kInfantry, 3, 3);
  ASSERT_NE(unit, nullptr);
  UnitSelection* selection = selectionOf(unit);
  tapTile(3, 3);
  qzutil::AudioPlayer* sound = selection->getCurrentSound();
  ASSERT_NE(sound, nullptr);
  // Our own reference keeps the sound alive after the component has gone; it is given back at the
  // end.
  sound->retain();
  unit->removeObjectComponent(selection);  // the last reference: the component is freed
  sound->onFinished();                     // would call into the freed component without the mend
  EXPECT_EQ(sound->getCurrentState(), 0);
  sound->release();
}

}  // namespace
