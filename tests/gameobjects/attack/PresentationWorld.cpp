/*
 * Builds the stage for the presentation tests and reads back what happened on it. Setup writes
 * small skeletons to a temporary folder, makes them loadable as game files and puts the sound
 * system over a scripted backend. A test turns its kits into template text, spawns units from them
 * and steps the clock. The readers then reduce a unit's socket and the sound journal to strings
 * and counts that can be compared directly. Between cases in one test, the old units must be
 * retired before new ones take their tiles.
 */
#include "PresentationWorld.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "ScriptedSoundBackend.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/components/attack/UnitAttack.h"
#include "gameobjects/components/attack/UnitAttackable.h"
#include "gameobjects/components/visual/SpineSocketComponent.h"
#include "gameobjects/units/Unit.h"
#include "platform/FileUtils.h"
#include "qzutil/Framework.h"
#include "sound/SoundSystem.h"
#include "spine/CCSpineSkeletonNode.h"
#include "util/ResourceManager.h"

namespace attack {

namespace {

// The translate keys move nothing; their last key at 0.5 gives each animation its length. In the
// events, int is the bone number and float the draw order. Numbering starts at 2 because the first
// effect comes with the start of the animation, not from an event.
const char* const kSocketRecipe =
    "bone root\n"
    "bone DF_1 parent=root x=30 y=0\n"
    "bone DF_2 parent=root x=20 y=-14\n"
    "bone GW_1 parent=root x=30 y=-4\n"
    "bone AA_1 parent=root x=28 y=14\n"
    "bone IP_1 parent=root x=0 y=0\n"
    "bone IP_3 parent=root x=12 y=-12\n"
    "event AttackBone\n"
    "event ImpactBone\n"
    "\n"
    "animation Fire\n"
    "  translate root 0:0,0 0.5:0,0\n"
    "  event 0.1 AttackBone int=2 float=1\n"
    "  event 0.2 AttackBone int=3 float=2\n"
    "\n"
    "animation Impact\n"
    "  translate root 0:0,0 0.5:0,0\n"
    "  event 0.1 ImpactBone int=2 float=1\n"
    "  event 0.2 ImpactBone int=3 float=2\n"
    "\n"
    "animation ImpactAlt\n"
    "  translate root 0:0,0 0.5:0,0\n"
    "\n"
    "animation ImpactWild\n"
    "  translate root 0:0,0 0.5:0,0\n"
    "  event 0.1 ImpactBone int=2 float=1e20\n"
    "  event 0.2 ImpactBone int=3 float=-1e20\n";

// The animation carries the effect's own name, so a test can tell from the playing track which
// file was loaded. The last scale key makes it 0.25 s long.
std::string effectRecipe(const std::string& name) {
  return "bone root\n"
         "slot flash bone=root show=flash\n"
         "attach flash flash\n"
         "\n"
         "animation " +
         name +
         "\n"
         "  scale root 0:1,1 0.25:1.2,1.2\n";
}

// Nothing is escaped, so the text must hold no quotes or backslashes.
std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The unit must have an attack handler; callers check that first.
std::vector<AttackComponent*> weaponsOf(const Unit* unit) { return unit->getAttackHandlerComp()->getAttackComps(); }

}  // namespace

// An empty socket leaves its key out, while an empty attackAnimation is still written as "".
// Unarmed kits get no combat entry, so their weapon fields have no effect.
std::string Kit::json() const {
  std::string text = "{\"maxHealth\":100,\"category\":" + std::to_string(category) + ",\"movement\":[{}]";
  if (!socket.empty()) text += ",\"spineSocket\":" + quoted(socket);
  if (armed) {
    text +=
        ",\"combat\":[{\"damage\":30,\"firingRange\":1,\"maxNumAttacks\":1,\"maxAmmunition\":-1,"
        "\"strongAgainst\":[1,1,1,1,1,1,1],\"attackAnimation\":" +
        quoted(attackAnimation) + ",\"attackSound\":" + quoted(attackSound) +
        ",\"defaultImpactSkeleton\":" + quoted(defaultImpact) +
        ",\"impactExplosionCount\":" + std::to_string(explosions) +
        ",\"postDefaultImpactSoundDelay\":" + std::to_string(defaultSoundDelay) +
        ",\"impacts\":[{\"key\":" + quoted(impactKey) + ",\"skeletonFile\":" + quoted(impactSkeleton) +
        ",\"sound\":" + quoted(impactSound) + ",\"postImpactSoundDelay\":" + std::to_string(soundDelay) + "}]}]";
  }
  return text + "}";
}

void PresentationWorld::SetUp() {
  AttackWorld::SetUp();
  // A failed assertion in the base only returns from the base, so it has to be checked here.
  if (HasFatalFailure()) return;
  ASSERT_TRUE(skeletons.write("TestSocket", kSocketRecipe, "r 4x4\n", {}, "TestSocketAtlas")) << skeletons.error();
  for (const char* effect : {"Fire", "Impact", "ImpactAlt", "ImpactWild", "Other"}) {
    ASSERT_TRUE(skeletons.write(effect, effectRecipe(effect), "flash 8x8\n")) << skeletons.error();
  }
  // The link lets the fixture's folder be found as "gfx" below the root, which goes to the front
  // of the search paths.
  std::filesystem::create_directory_symlink(skeletons.dir(), root_.file("gfx"));
  cocos2d::FileUtils::getInstance()->addSearchPath(root_.path() + "/", true);

  dunefront::Utility::getApplicationContext()->setFloat("animation.speed", 1.0f);
  dunefront::PlayerProfile::sharedInstance()->setAnimationSpeed(0.25f);

  cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
  // The backend must be in place before the sounds are allocated.
  dftest::ScriptedSoundBackend::install();
  dftest::ScriptedSoundBackend::journal().clear();
  velmora::SoundSystem::sharedInstance()->allocateGameSounds();
}

// The base world goes first, while the resource and sound singletons still exist, and the backend
// goes after the sound system that plays through it.
void PresentationWorld::TearDown() {
  AttackWorld::TearDown();
  velmora::ResourceManager::purgeInstance();
  velmora::SoundSystem::purgeInstance();
  dftest::ScriptedSoundBackend::uninstall();
  cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
  dunefront::PlayerProfile::sharedInstance()->setAnimationSpeed(0.0f);
}

spine::CCSpineSkeletonNode* PresentationWorld::skeletonOf(const Unit* unit) {
  return unit->getSpineSocketComp() ? unit->getSpineSocketComp()->getSkeletonNode() : nullptr;
}

std::string PresentationWorld::playing(const Unit* unit) {
  spTrackEntry* entry = skeletonOf(unit) ? skeletonOf(unit)->getCurrent(0) : nullptr;
  return entry && entry->animation ? entry->animation->name : "";
}

// Gives the first match, or null if the unit cannot be hit.
UnitAttackable* PresentationWorld::hitOf(const Unit* unit) {
  for (ObjectComponent* component : unit->getObjectComponents()) {
    if (auto* hit = dynamic_cast<UnitAttackable*>(component)) return hit;
  }
  return nullptr;
}

void PresentationWorld::retire(std::initializer_list<Unit*> units) {
  std::vector<qzutil::AudioPlayer*> players;
  for (Unit* unit : units) {
    for (AttackComponent* weapon : unit->getAttackHandlerComp() ? weaponsOf(unit) : std::vector<AttackComponent*>{}) {
      if (auto* gun = dynamic_cast<UnitAttack*>(weapon)) players.push_back(gun->getSoundPlayer());
    }
    if (UnitAttackable* hit = hitOf(unit)) players.push_back(hit->getSoundPlayer());
  }
  for (qzutil::AudioPlayer* player : players) {
    if (auto* scripted = dynamic_cast<dftest::ScriptedAudioPlayer*>(player)) scripted->finish();
  }
  // One frame passes between the end of the sounds and the removal, so that the ends can be
  // processed while the units are still in the scene.
  stepSeconds(kFrameSeconds);
  for (Unit* unit : units) {
    unit->disableEvents();
    unit->removeFromParent();
  }
}

// Needs a unit with a skeleton, as does attachedBones; 0 means the animation is held.
float PresentationWorld::timeScaleOf(const Unit* unit) { return skeletonOf(unit)->getTimeScale(); }

std::string PresentationWorld::attachedBones(const Unit* unit) {
  std::string bones;
  for (const auto& attached : skeletonOf(unit)->getAttachedNodes()) {
    if (!bones.empty()) bones += " ";
    bones += attached.name + "@" + std::to_string(attached.zOrder);
  }
  return bones;
}

// Whole entries are compared, so a longer name with the same beginning is not counted. The count
// runs from the last clearing of the journal.
int PresentationWorld::plays(const std::string& sound) {
  const std::vector<std::string>& journal = dftest::ScriptedSoundBackend::journal();
  return static_cast<int>(std::count(journal.begin(), journal.end(), "play " + sound));
}

}  // namespace attack
