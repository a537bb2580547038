// The death sound on a stepped clock, through the game's sound system: timed to the impact, at
// once for airplanes and self-destructions, silent in instant turns and for hidden units.
#include <gtest/gtest.h>

#include "LoopbackAudio.h"
#include "ScriptedSoundBackend.h"
#include "VisualWorld.h"
#include "core/Context.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/GameObject.h"
#include "gameobjects/components/logic/UnitDeath.h"
#include "gameobjects/components/sound/DeathSound.h"
#include "gameobjects/units/Unit.h"
#include "qzutil/SoundEngine.h"
#include "qzutil/SoundPool.h"
#include "sound/SoundSystem.h"

namespace visualtest {
namespace {

// Sends death and self-destruction tasks to units, steps the clock and counts which sounds reached
// the backend. In most tests a scripted backend keeps a journal of the plays; one test swaps it
// for the engine's own backend and watches the streams of the sound pool instead. The moment of
// the sound depends on the impact duration in the unit's context, on the animation speed, on
// whether the unit is hidden and on whether it is an airplane.
class DeathSoundTest : public VisualWorld {
 protected:
  // Builds the unit for player 1 in row 5 and sets the impact at 0.4 s, so 0.3 s is before it and
  // 0.3 + 0.15 = 0.45 s just after it.
  Unit* target(int templateId, int column) {
    Unit* unit = assemble(templateId, 1, column, 5);
    unit->getContext()->setFloat(Context::CONTEXT_KEY_IMPACT_DURATION, 0.4f);
    return unit;
  }
  static void send(Unit* unit, TaskIdentifier task) { unit->scheduleTask(TaskData(task, 0, 0)); }
};

TEST_F(DeathSoundTest, TheSoundComesWithTheImpactAndAtOnceForAFallingPlane) {
  Unit* tank = target(kTankCruiser, 1);
  send(tank, TASK_DEATH_STARTED);
  stepSeconds(0.3f);
  EXPECT_EQ(plays("sfx_death_tank"), 0);
  stepSeconds(0.15f);
  EXPECT_EQ(plays("sfx_death_tank"), 1);
  stepSeconds(1.0f);
  EXPECT_EQ(plays("sfx_death_tank"), 1);

  Unit* plane = target(kFighter, 2);
  // The immediate sound hangs on the airplane component, so the test first makes sure that this
  // template has one. The count is then read without a step.
  ASSERT_NE(plane->getAirplaneComp(), nullptr);
  send(plane, TASK_DEATH_STARTED);
  EXPECT_EQ(plays("sfx_death_plane"), 1);
}

TEST_F(DeathSoundTest, NoSoundInInstantTurnsForHiddenUnitsOrWithoutAName) {
  struct Case {
    const char* what;
    float speed;
    bool hidden;
    const char* sound;
  };
  const Case cases[] = {
      {"instant turn", 0.0f, false, "sfx_death_tank"},
      {"hidden", 1.0f, true, "sfx_death_tank"},
      {"no sound name", 1.0f, false, ""},
  };
  int column = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The journal is shared by all backends of the test, so it is emptied before each unit is
    // built.
    dftest::ScriptedSoundBackend::journal().clear();
    Unit* tank = target(kTankCruiser, column++);
    tank->getContext()->setFloat("animation.speed", c.speed);
    // The name in the context is replaced for each case. The first two rows keep a real name, so
    // their silence comes from the speed or the hidden state and not from a missing sound.
    tank->getContext()->setString(Context::CONTEXT_KEY_DEATH_SOUND, c.sound);
    if (c.hidden) tank->setHiddenState(HIDDEN_BY_FOG);
    send(tank, TASK_DEATH_STARTED);
    // Both triggers are sent, as a self-destruction takes another way to the sound than a death.
    send(tank, TASK_SELF_DESTROY);
    stepSeconds(1.0f);
    EXPECT_TRUE(dftest::ScriptedSoundBackend::journal().empty());
  }
}

TEST_F(DeathSoundTest, ASelfDestructionSoundsOnceWhenItStarts) {
  Unit* tank = target(kTankCruiser, 1);
  // After the death sound, as the factory attaches them.
  tank->addObjectComponent(ObjectComponent::createComponentForObject<UnitDeath>(tank, 0, "UnitDeath", 0));
  send(tank, TASK_SELF_DESTROY);
  auto* death = dynamic_cast<UnitDeath*>(tank->getObjectComponent("UnitDeath"));
  // Without this check a count of one would say nothing: the point is that the self-destruction
  // also starts a death, and the two together make one sound.
  ASSERT_TRUE(death->isCurrentlySelfDestroying()) << "the self-destruction started its death";
  EXPECT_EQ(plays("sfx_death_tank"), 1);
  stepSeconds(0.3f);
  EXPECT_EQ(plays("sfx_death_tank"), 1) << "its death start adds none";
}

// The same death on the engine's own OpenAL backend, on the null device of the test environment:
// the game sounds' pool starts a stream when the shot lands.
TEST_F(DeathSoundTest, OnTheOpenAlBackendTheDeathStartsAStreamWhenTheShotLands) {
  // The order matters. The sound system and the engine go before the scripted backend is
  // uninstalled, and the tone is written before allocateGameSounds(), so the new instances are
  // created on the engine's own backend with a sound to load.
  velmora::SoundSystem::purgeInstance();
  qzutil::SoundEngine::purgeInstance();
  dftest::ScriptedSoundBackend::uninstall();
  dftest::SoundFolder folder;
  folder.writeTone("sfx_death_tank", 2, 22050, 11025);
  velmora::SoundSystem::sharedInstance()->allocateGameSounds();
  qzutil::SoundPool* pool = qzutil::SoundEngine::sharedInstance()->getSoundPool("gameSounds");
  ASSERT_NE(pool, nullptr);

  Unit* tank = target(kTankCruiser, 1);
  send(tank, TASK_DEATH_STARTED);
  stepSeconds(0.3f);
  EXPECT_EQ(pool->getActiveCount(), 0);
  stepSeconds(0.15f);
  EXPECT_EQ(pool->getActiveCount(), 1);
  // Both singletons are purged while the sound folder still exists, and the next test starts with
  // new ones.
  velmora::SoundSystem::purgeInstance();
  qzutil::SoundEngine::purgeInstance();
}

TEST_F(DeathSoundTest, ARemovedComponentPlaysNothingLater) {
  Unit* tank = target(kTankCruiser, 1);
  send(tank, TASK_DEATH_STARTED);
  // As the unit does while it is disposed of.
  for (ObjectComponent* component : tank->getObjectComponents()) {
    if (dynamic_cast<DeathSound*>(component)) component->removeThisComponent();
  }
  // The second runs past the 0.4 s impact, so a sound still scheduled by the death would be heard.
  // The self-destruction after it shows that the removed component no longer receives tasks.
  stepSeconds(1.0f);
  send(tank, TASK_SELF_DESTROY);
  EXPECT_EQ(plays("sfx_death_tank"), 0);
}

TEST_F(DeathSoundTest, OnlyUnitsCarryADeathSound) {
  // A plain game object is no unit, so the creation fails and gives null.
  GameObject* object = GameObject::createWithContext(context());
  EXPECT_EQ(ObjectComponent::createComponentForObject<DeathSound>(object, 0, "", 0), nullptr);
}

}  // namespace
}  // namespace visualtest
