/*
 * Builds the battlefield on which the drawable tests run and takes it down again. SetUp loads
 * sprite sheets and frame animations, writes small skeletons to a temporary folder reached through
 * the search paths, and puts a recording backend under the sound system. A test then usually
 * appends a changed template to the global unit table and has a unit assembled from its id.
 * Speeds, block count, sound journal and update hook are shared by the whole process, so they are
 * set on the way in, and TearDown resets what would disturb later tests.
 */
#include "VisualWorld.h"

#include <algorithm>
#include <filesystem>

#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "LevelTestSupport.h"
#include "ScriptedSoundBackend.h"
#include "TestDrawable.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/LevelData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/sound/DeathSound.h"
#include "gameobjects/components/visual/DeathAnimation.h"
#include "gameobjects/components/visual/FractionFlag.h"
#include "gameobjects/components/visual/SingleSpriteComponent.h"
#include "gameobjects/components/visual/SpineSocketComponent.h"
#include "gameobjects/units/Unit.h"
#include "platform/FileUtils.h"
#include "qzutil/Framework.h"
#include "qzutil/SpriteSheetParser.h"
#include "sound/SoundSystem.h"
#include "util/ResourceManager.h"

namespace visualtest {

namespace {

const char* const kSheets[] = {"gfx/L_Units",  "gfx/X_Units",    "gfx/Destroyed",
                               "gfx/barriers", "gfx/mapobjects", "gfx/explosions"};

// The zero translations move nothing; their last key only gives an animation its length, 1 s for
// Death and 0.5 s for the others. The events carry a bone number and a z: 3 with 2.7 means DP_3 at
// z 2, the fraction being dropped. Number 2 has no bone here, which exercises the fallback to
// root.
const char* const kSocketRecipe =
    "bone root\n"
    "bone DP_1 parent=root x=0 y=0\n"
    "bone DP_3 parent=root x=14 y=-8\n"
    "bone SP_1 parent=root x=0 y=0\n"
    "event DeathBone\n"
    "event DeathExplosionBone\n"
    "event DeathFinished\n"
    "\n"
    "animation Death\n"
    "  translate root 0:0,0 1.0:0,0\n"
    "  event 0.2 DeathExplosionBone int=3 float=2.7\n"
    "  event 0.3 DeathBone int=2 float=1\n"
    "  event 0.6 DeathFinished\n"
    "\n"
    "animation DeathReverse\n"
    "  translate root 0:0,0 0.5:0,0\n"
    "\n"
    "animation Quiet\n"
    "  translate root 0:0,0 0.5:0,0\n";

const char* const kDeathRecipe =
    "bone root\n"
    "slot fire bone=root show=fire\n"
    "attach fire fire\n"
    "\n"
    "animation %s\n"
    "  scale root 0:1,1 0.5:1.2,1.2\n"
    "\n"
    "animation %sReverse\n"
    "  scale root 0:1.2,1.2 0.5:1,1\n";

// Puts the name in for both markers, so "Death" yields the animations Death and DeathReverse. The
// search starts from the front after each replacement, so a name that itself contains the marker
// would never let the loop end.
std::string deathRecipe(const std::string& name) {
  std::string text = kDeathRecipe;
  for (size_t at = text.find("%s"); at != std::string::npos; at = text.find("%s")) text.replace(at, 2, name);
  return text;
}

}  // namespace

void VisualWorld::SetUp() {
  UnitWorld::SetUp();
  // A fatal assertion in the base's SetUp leaves only that function, so without this check the
  // setup would go on with half a world.
  if (HasFatalFailure()) return;
  for (const char* sheet : kSheets) ASSERT_TRUE(qzutil::SpriteSheetParser::loadSpriteSheet(sheet, 0)) << sheet;
  // The frame animations skip frames the cache lacked when they were read.
  ASSERT_TRUE(
      dunefront::LevelData::loadDataBytes("level_animations", battlefield::shippedFiles().at("level_animations")));

  ASSERT_TRUE(skeletons.write("TestSocket", kSocketRecipe, "r 4x4\n", {}, "TestSocketAtlas")) << skeletons.error();
  // Both names are also animations of the socket recipe, so a death skeleton and the socket can
  // play under the same name.
  for (const char* death : {"Death", "Quiet"}) {
    ASSERT_TRUE(skeletons.write(death, deathRecipe(death), "fire 8x8\n")) << skeletons.error();
  }
  // The link makes the skeleton folder appear as "gfx" below the root, so a name such as
  // "gfx/Death.json" resolves through the search path added next. That path goes to the front and
  // is tried before the others.
  std::filesystem::create_directory_symlink(skeletons.dir(), root_.file("gfx"));
  cocos2d::FileUtils::getInstance()->addSearchPath(root_.path() + "/", true);

  context()->setFloat("animation.speed", 1.0f);
  dunefront::PlayerProfile::sharedInstance()->setAnimationSpeed(0.25f);
  dunefront::Utility::resetBlockCount();

  cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
  // The backend must be in place before the game sounds are allocated, so that they are created on
  // it. The journal is static and may still hold an earlier test's entries.
  dftest::ScriptedSoundBackend::install();
  dftest::ScriptedSoundBackend::journal().clear();
  velmora::SoundSystem::sharedInstance()->allocateGameSounds();
}

void VisualWorld::TearDown() {
  // The units go first, while the sound system still exists. That system is purged before the
  // backend it runs on is removed.
  UnitWorld::TearDown();
  velmora::ResourceManager::purgeInstance();
  velmora::SoundSystem::purgeInstance();
  dftest::ScriptedSoundBackend::uninstall();
  cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
  dunefront::PlayerProfile::sharedInstance()->setAnimationSpeed(0.0f);
  dunefront::Utility::resetBlockCount();
}

// Works on a copy, so the shipped record stays as it was. The id is the index of the new last
// entry: with 70 records in the table, the copy becomes 70. An id outside the table throws from
// at().
int VisualWorld::addTemplate(int fromTemplateId, const std::function<void(dunefront::UnitData&)>& change) {
  dunefront::UnitData copy = dunefront::sUnitData.at(static_cast<size_t>(fromTemplateId));
  change(copy);
  dunefront::sUnitData.push_back(copy);
  return static_cast<int>(dunefront::sUnitData.size()) - 1;
}

int VisualWorld::deathTemplate(int fromTemplateId, const std::string& deathFile, const std::string& socket) {
  return addTemplate(fromTemplateId, [&](dunefront::UnitData& data) {
    data.spineSocket = socket;
    // The shipped animations are dropped so that the given file is the only entry. An empty file
    // name still leaves one entry, with no name.
    data.animationData.clear();
    data.animationData.push_back({deathFile, 0, 0, {}});
  });
}

// Returns null if the unit cannot be placed, and the bare unit if its template gives no drawable;
// in that case no other component is added and no task is scheduled.
Unit* VisualWorld::assemble(int templateId, int playerIndex, int x, int y, Placement placement) {
  Unit* unit = makeUnit(templateId, playerIndex, x, y);
  if (!unit) return nullptr;
  // The shared fixture's stand-in gives way to the drawables under test.
  battlefield::TestDrawable* standIn = drawableOf(unit);
  standIn->sprite()->removeFromParent();
  unit->removeObjectComponent(standIn);
  unit->setPrimaryDrawable(nullptr);
  unit->setRotation(-10.0f);

  const dunefront::UnitData& data = *unit->getUnitData();
  unit->getContext()->setString(Context::CONTEXT_KEY_DEATH_SOUND, data.deathSound.c_str());
  SingleSpriteComponent* drawable =
      SingleSpriteComponent::createForTemplate(unit, data, placement.rotation, placement.offsetX, placement.offsetY);
  if (!drawable) return unit;
  unit->addObjectComponent(drawable);
  unit->setPrimaryDrawable(drawable);
  if (!data.spineSocket.empty()) {
    // A socket that fails to load is not an error. One that loads is registered twice, as a
    // component found by name and as the unit's own socket pointer.
    if (SpineSocketComponent* socket = SpineSocketComponent::create(unit, 3, "spineSocket", data.spineSocket)) {
      unit->addObjectComponent(socket);
      unit->setSpineSocketComp(socket);
    }
  }
  if (DeathAnimation* death = DeathAnimation::createComponentForUnit(unit, 2, "DeathAnimation")) {
    unit->addObjectComponent(death);
  }
  if (data.isBase) {
    unit->addObjectComponent(ObjectComponent::createComponentForObject<FractionFlag>(unit, 0, "fraction_flag", 0));
  }
  unit->addObjectComponent(ObjectComponent::createComponentForObject<DeathSound>(unit, 0, "", 0));
  // Scheduled last, so every component is attached before the task can reach the unit.
  unit->scheduleTask(TaskData(TASK_UNIT_ASSEMBLED, 0, 0));
  return unit;
}

// The picture does not matter, so the frame borrows a loaded texture. If that is missing, the
// assertion ends only this helper, not the calling test.
void VisualWorld::addFrame(const std::string& name) {
  cocos2d::SpriteFrame* any = frame("L_InfantryMG");
  ASSERT_NE(any, nullptr);
  cocos2d::SpriteFrameCache::getInstance()->addSpriteFrame(
      cocos2d::SpriteFrame::createWithTexture(any->getTexture(), cocos2d::Rect(0, 0, 20, 16)), name);
}

cocos2d::SpriteFrame* VisualWorld::frame(const std::string& name) {
  return cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

cocos2d::Sprite* VisualWorld::spriteOf(Unit* unit) {
  // The cast gives null both for a unit without a primary drawable and for a drawable of another
  // type.
  auto* drawable = dynamic_cast<SingleSpriteComponent*>(unit->getPrimaryDrawable());
  return drawable ? drawable->getSprite() : nullptr;
}

int VisualWorld::plays(const std::string& sound) {
  const std::vector<std::string>& journal = dftest::ScriptedSoundBackend::journal();
  // Only whole entries count, so a sound whose name merely begins with the given one is not
  // included.
  return static_cast<int>(std::count(journal.begin(), journal.end(), "play " + sound));
}

}  // namespace visualtest
