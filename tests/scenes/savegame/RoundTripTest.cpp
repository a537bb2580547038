// A match saved while it runs comes back as it was left: its units, their cargo and their links,
// what the mission script switched off, the map's smoke, storms, wrecks and discovery, the
// interface's blocked and hidden buttons, the battle experience and the random state; and it
// comes back in the resumed order.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "EventSpy.h"
#include "MatchRun.h"
#include "MatchStateHash.h"
#include "SavegameSupport.h"
#include "SceneLevels.h"
#include "BackgroundMap/DecoySection.h"
#include "BackgroundMap/DiscoverySection.h"
#include "core/DataOutputStream.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "gamedata/GameMode.h"
#include "gamedata/LevelData.h"
#include "gamedata/Utility.h"
#include "gameobjects/components/ObjectComponent.h"
#include "gameobjects/components/SuppressionComponent.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/system/SandstormHandler.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/ITaskCatcher.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/TaskIdentifier.h"
#include "gameevents/UnitMessage.h"
#include "headless/HeadlessDriver.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"
#include "scripts/ScriptManager.h"
#include "ui/GlobalHud.h"
#include "util/BlockButtonManager.h"
#include "util/InteractionButtonHandler.h"

namespace {

// Saves a running match, resumes it in a new run and compares what both showed at two fixed
// moments: right after the write, and when the start of the resumed match is announced. look()
// collects the match's state from the scene and from the global managers into a Seen, so that two
// matches that never exist together can be compared. A task catcher attached to units as they are
// created shows how much of the match exists when they are told of the load. Changes made before
// saving use values a fresh match would not show by chance.
constexpr int kConvoy = 99841;
// The same units as the other level, but with a mission script, so a difference between the two
// comes from the script.
constexpr int kScriptedConvoy = 99842;
constexpr int kInfantry = 4;
constexpr int kTruck = 18;
constexpr int kEnemyInfantry = 34;

// What a match showed when it was saved, or when its resumed start was announced.
struct Seen {
  uint64_t hash = 0;
  uint64_t seed = 0;
  int idCounter = 0;
  std::map<int, bool> registry;  // id -> alive
  std::string discovery;
  // Just the size of the recorder's snapshot is kept and compared, not its content.
  size_t snapshot = 0;
  bool host = false;
  std::string storms;
  std::string decoys;
  // Set by resume() alone. It stays at -1 if the start was never announced, so the expected 1 also
  // proves that the event came.
  int gameStartedArg = -1;
};

// Reads the global managers as well as the scene, so it has to run while the match in question is
// the living one.
Seen look(GameScene* scene) {
  Seen seen;
  seen.hash = e2e::matchStateHash(scene->getMap());
  seen.seed = dunefront::Utility::getRandomSeed();
  seen.idCounter = Unit::getCountUnitIDs();
  // An id can be listed without a unit, when the unit is gone and its id must not be given out
  // again. Such an entry is noted as false.
  for (const auto& entry : Unit::getUnitList()) seen.registry[entry.first] = entry.second != nullptr;
  seen.discovery = DiscoverySection::toBytes(*scene->getMap());
  seen.snapshot = ActionRecorder::sharedInstance()->getSnapshot().size();
  seen.host = ScriptManager::sharedInstance() != nullptr;
  // Storms and decoys are compared as the bytes their own section writers make, so a field added
  // to a section is compared without a change here.
  DataOutputStream* storms = DataOutputStream::createInMemory();
  SandstormHandler::sharedInstance()->writeSection(*storms);
  seen.storms = storms->getBytes();
  DataOutputStream* decoys = DataOutputStream::createInMemory();
  DecoySection::write(*scene->getMap(), *decoys);
  seen.decoys = decoys->getBytes();
  return seen;
}

// The first active component of the unit that has a type, switched off as a mission script would.
std::pair<int, int> disableOne(Unit* unit) {
  for (ObjectComponent* component : unit->getObjectComponents()) {
    // Type and data index together name the component again in the resumed match, where the object
    // itself is a different one. If nothing fits, the result is -1 twice, which the caller asserts
    // against.
    if (component != nullptr && component->IsActivated() && component->getType() != -1) {
      component->disableComponent();
      return {component->getType(), component->getUnitDataIndex()};
    }
  }
  return {-1, -1};
}

// The first component with this type and index decides. If there is none the answer is false, so a
// component lost on loading fails the test instead of passing as switched off.
bool isDisabled(Unit* unit, std::pair<int, int> pair) {
  for (ObjectComponent* component : unit->getObjectComponents()) {
    if (component != nullptr && component->getType() == pair.first && component->getUnitDataIndex() == pair.second) {
      return !component->IsActivated();
    }
  }
  return false;
}

// Hears a unit's TASK_SAVEGAME_LOADED before its components and notes what of the match exists then.
class LoadedTaskWatch : public ITaskCatcher {
 public:
  // A copy of the state at the moment one unit was told. It has to be taken then, since by the end
  // of the start the match would look complete in any case.
  struct Heard {
    int unitId = 0;
    std::map<int, bool> registry;
    bool cargoAboard = false;
    int smokeTurns = 0;
    uint64_t seed = 0;
    std::vector<int> blocked;
    bool started = false;
  };

  // Returns false for the awaited task as well as for others, so the watch listens without
  // claiming a task for itself. It may be attached to units only, because the object is cast
  // without a check.
  bool catchTask(const TaskData& task, GameObject* object) override {
    if (task.getTaskIdentifier() != TASK_SAVEGAME_LOADED) return false;
    Heard heard;
    heard.unitId = static_cast<Unit*>(object)->getID();
    for (const auto& entry : Unit::getUnitList()) heard.registry[entry.first] = entry.second != nullptr;
    // Ids 3 and 4 are the truck and its cargo from the fixture's level.
    Unit* cargo = Unit::getUnitByID(4);
    heard.cargoAboard = cargo != nullptr && cargo->getTransportingUnit() == Unit::getUnitByID(3);
    heard.smokeTurns = GameScene::getGlobalHud()->getGameScene()->getMap()->getTile(9, 6)->getSmokeTurnCount();
    heard.seed = dunefront::Utility::getRandomSeed();
    heard.blocked = BlockButtonManager::sharedInstance()->getBlockedButtonTags();
    heard.started = started;
    heards.push_back(heard);
    return false;
  }

  std::vector<Heard> heards;
  bool started = false;
};

// Provides two small levels with the same units and the two ways to take a Seen, one when saving
// and one when resuming.
class SavegameRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    // Infantry 1 holds infantry 2 down; truck 3 carries infantry 4.
    const std::vector<scenetest::UnitEntry> units = {
        {2, 3, kInfantry, 0, 1}, {3, 3, kEnemyInfantry, 1, 2}, {6, 5, kTruck, 0, 3, kInfantry}};
    scenetest::addLevel(kConvoy, {0, 1}, units);
    scenetest::addLevel(kScriptedConvoy, {0, 1}, units);
    dunefront::LevelData::getLevelDataById(kScriptedConvoy)->scriptFilename = "empty_mission.lua";
  }
  // The observer is static and would outlive a test that ended early.
  void TearDown() override { GameScene::setSaveObserver(nullptr); }

  // Saves through the scene's own entry point and looks at the match right after the write.
  Seen save(GameScene* scene) {
    Seen seen;
    // The observer writes into a local variable through a reference, so it is removed again before
    // the function returns.
    GameScene::setSaveObserver([&seen](GameScene* saved, const std::string&) { seen = look(saved); });
    EXPECT_TRUE(scene->saveMatch());
    GameScene::setSaveObserver(nullptr);
    return seen;
  }

  // Resumes the level's savegame and looks at the match before any other receiver of its start.
  Seen resume(e2e::MatchRun& run) {
    Seen seen;
    // The very low priority puts this spy ahead of the receivers that already change the match
    // when it starts. The scene is reached through the interface because run.start() has not
    // returned yet.
    scenetest::EventSpy spy({EVENT_GAME_STARTED}, -100000, [&seen, &run](const Message& message) {
      (void)run;
      seen = look(GameScene::getGlobalHud()->getGameScene());
      seen.gameStartedArg = message.getArg1();
    });
    EXPECT_TRUE(run.start());
    return seen;
  }

  // Two people at one device: nothing moves unless the test moves it.
  static e2e::MatchOptions humanMatch(bool resume) {
    e2e::MatchOptions options = scenetest::optionsFor(kConvoy, dunefront::GAME_MODE_PASS_AND_PLAY,
                                                      {GameScene::Side::Human, GameScene::Side::Human});
    options.resume = resume;
    return options;
  }

  dftest::WritableDir dir_;
};

}  // namespace

// Changes one thing in every part of the savegame the fixture can reach, saves, lets the first
// match end with its block and checks the resumed one. The Seen values cover the state at the
// announcement; the checks on the scene itself cover links and settings.
TEST_F(SavegameRoundTrip, AMatchSavedWhileItRunsComesBackAsItWasLeft) {
  Seen saved;
  std::pair<int, int> disabled;
  int reservedId = 0;
  {
    e2e::MatchRun run(humanMatch(false));
    ASSERT_TRUE(run.start());
    GameScene* scene = run.match();
    HexMap* map = scene->getMap();
    ASSERT_TRUE(SandstormHandler::sharedInstance()->spawnSandstorm(8, 2, 1, 5, false, false));
    SandstormHandler::sharedInstance()->skipAnimation(5, 8, 2, 1);
    // Links infantry 1 to infantry 2. The file can hold ids only, so the link has to be rebuilt to
    // the new unit objects.
    Unit::getUnitByID(1)->getSuppressComp()->setSuppressed(Unit::getUnitByID(2));
    disabled = disableOne(Unit::getUnitByID(2));
    ASSERT_NE(disabled.first, -1);
    // An id handed out to a unit that is gone.
    reservedId = Unit::getNextUnitID();
    Unit::nullUnitInUnitList(reservedId);
    // The wreck the gone unit left.
    DecoyData wreck;
    wreck.frameName = "L_InfantryMG_Wreck";
    wreck.unitId = reservedId;
    wreck.templateId = kInfantry;
    wreck.faceDirection = 2;
    wreck.x = 40.0f;
    wreck.y = 60.0f;
    const size_t decoys = map->getDecoyData().size();
    map->addDecoySpriteFromData(wreck);
    // Shows that the wreck was accepted; otherwise two equal lists without it would pass the
    // comparison later.
    ASSERT_EQ(map->getDecoyData().size(), decoys + 1);
    map->getTile(9, 6)->setSmokeTurnCount(2);
    map->getTile(0, 0)->setDiscoveryState(3);
    scene->setXp(55);
    // 31 before 12 on purpose: the list is expected back in the order of blocking, and a sorted
    // one would fail. The tags 8 and 3 below serve the same end.
    BlockButtonManager::sharedInstance()->addBlockedButton(31);
    BlockButtonManager::sharedInstance()->addBlockedButton(12);
    InteractionButtonHandler::create(GameScene::getGlobalHud())->setDisabledInteractionButtonTags({8, 3});
    saved = save(scene);
  }
  e2e::MatchRun run(humanMatch(true));
  const Seen resumed = resume(run);
  ASSERT_NE(run.match(), nullptr);
  GameScene* scene = run.match();

  EXPECT_EQ(resumed.gameStartedArg, 1) << "a resumed match is announced as one";
  EXPECT_EQ(resumed.hash, saved.hash) << "units, smoke and random state as saved";
  EXPECT_EQ(resumed.seed, saved.seed);
  // Compares living and gone ids alike, so a gone id that is dropped on loading shows up here.
  EXPECT_EQ(resumed.registry, saved.registry);
  EXPECT_EQ(resumed.idCounter, saved.idCounter);
  EXPECT_EQ(resumed.discovery, saved.discovery);
  EXPECT_EQ(resumed.snapshot, saved.snapshot) << "the recorder keeps the file's snapshot";
  // Asking for the next id uses it up, which is why the counter was compared through the Seen
  // taken earlier.
  EXPECT_GT(Unit::getNextUnitID(), reservedId) << "the gone unit's id stays taken";

  Unit* truck = Unit::getUnitByID(3);
  Unit* cargo = Unit::getUnitByID(4);
  ASSERT_NE(truck, nullptr);
  ASSERT_NE(cargo, nullptr);
  EXPECT_EQ(cargo->getTransportingUnit(), truck);
  // The link is checked from both ends, and the cargo must not stand on a tile while it is aboard.
  EXPECT_EQ(truck->getTransportComp()->getLoadedUnits(), std::vector<Unit*>{cargo});
  EXPECT_EQ(cargo->getCurrentTile(), nullptr);
  EXPECT_EQ(Unit::getUnitByID(1)->getSuppressComp()->getSuppressedUnit(), Unit::getUnitByID(2));
  EXPECT_TRUE(isDisabled(Unit::getUnitByID(2), disabled)) << "what the script switched off stays off";
  EXPECT_TRUE(scene->getMap()->getTile(9, 6)->hasSmoke());
  EXPECT_EQ(scene->getMap()->getTile(9, 6)->getSmokeTurnCount(), 2);
  EXPECT_EQ(resumed.storms, saved.storms);
  // An empty section is just its four-byte count. Without this check, two matches without a storm
  // would also be equal.
  EXPECT_GT(saved.storms.size(), 4u) << "a storm was saved";
  EXPECT_EQ(resumed.decoys, saved.decoys);
  EXPECT_EQ(scene->getXp(), 55);
  EXPECT_EQ(BlockButtonManager::sharedInstance()->getBlockedButtonTags(), (std::vector<int>{31, 12}));
  ASSERT_NE(InteractionButtonHandler::sharedInstance(), nullptr);
  EXPECT_EQ(InteractionButtonHandler::sharedInstance()->getDisabledInteractionButtonTags(), (std::vector<int>{8, 3}));
  EXPECT_EQ(scene->getSavegameVersion(), 7);
}

TEST_F(SavegameRoundTrip, TheScriptHostIsMadeWhileReadingAndOnlyForAScriptedLevel) {
  // The plain level is the counterpart: a host made for any level would pass with the scripted one
  // alone.
  for (const int levelId : {kConvoy, kScriptedConvoy}) {
    SCOPED_TRACE(levelId);
    // The scripted convoy runs its script.
    e2e::MatchOptions options = scenetest::optionsFor(levelId, dunefront::GAME_MODE_PASS_AND_PLAY, {});
    options.mission = true;
    {
      e2e::MatchRun run(options);
      ASSERT_TRUE(run.start());
      ASSERT_TRUE(run.match()->saveMatch());
    }
    e2e::MatchRun run(savetest::resumed(options));
    const Seen resumed = resume(run);
    // The value was noted during the announcement, so a host created later in the start would be
    // reported as missing.
    EXPECT_EQ(resumed.host, levelId == kScriptedConvoy) << "the host exists when the start is announced";
    EXPECT_EQ(resumed.gameStartedArg, 1);
  }
}

TEST_F(SavegameRoundTrip, EachRestoredUnitHearsItIsLoadedOnceTheWholeMatchExists) {
  Seen saved;
  {
    e2e::MatchRun run(humanMatch(false));
    ASSERT_TRUE(run.start());
    // Three turns of smoke here and tag 17 below are the marks by which the watch recognises that
    // the map's and the interface's sections have been read.
    run.match()->getMap()->getTile(9, 6)->setSmokeTurnCount(3);
    BlockButtonManager::sharedInstance()->addBlockedButton(17);
    saved = save(run.match());
  }
  // Declared before the spies and the run, so it is destroyed after them; the units and both spies
  // keep pointing to it.
  LoadedTaskWatch watch;
  // Every unit the reading makes is watched from its making on.
  scenetest::EventSpy made({EVENT_UNIT_CREATED}, 0, [&watch](const Message& message) {
    // Other messages or a message without a unit are ignored, as the watch can be attached to a
    // real unit only.
    const auto* created = dynamic_cast<const UnitMessage*>(&message);
    if (created != nullptr && created->getUnit() != nullptr) {
      created->getUnit()->addTaskCatcher(TASK_SAVEGAME_LOADED, &watch);
    }
  });
  // Runs ahead of the other receivers of the start, so a unit told of the load even during the
  // announcement would be noted as too late.
  scenetest::EventSpy started({EVENT_GAME_STARTED}, -100000, [&watch](const Message&) { watch.started = true; });
  e2e::MatchRun run(humanMatch(true));
  ASSERT_TRUE(run.start());

  std::vector<int> living;
  // The registry is sorted by id, so the living ids come out in ascending order, and gone ids,
  // which have no unit to be told, are left out.
  for (const auto& entry : saved.registry) {
    if (entry.second) living.push_back(entry.first);
  }
  std::vector<int> heardBy;
  for (const LoadedTaskWatch::Heard& heard : watch.heards) {
    SCOPED_TRACE("unit " + std::to_string(heard.unitId));
    heardBy.push_back(heard.unitId);
    EXPECT_EQ(heard.registry, saved.registry) << "every unit and gone id of the file";
    EXPECT_TRUE(heard.cargoAboard) << "cargo already aboard";
    EXPECT_EQ(heard.smokeTurns, 3) << "the map's sections read";
    EXPECT_EQ(heard.seed, saved.seed) << "the random seed read";
    EXPECT_EQ(heard.blocked, std::vector<int>{17}) << "the interface's sections read";
    EXPECT_FALSE(heard.started) << "before the match is announced";
  }
  // Comparing the two lists as a whole catches a unit that was left out, one that was told twice
  // and a wrong order.
  EXPECT_EQ(heardBy, living) << "each living unit once, in the file's order";
}
