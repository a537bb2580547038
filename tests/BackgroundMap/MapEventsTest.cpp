/*
 * Sends game events through the dispatcher and checks what the map does to tiles, units and decoys
 * in answer. A recorder hooked to a unit notes the tasks that reach it and can sample other state
 * at that moment, which makes the order of two effects visible. The decoy tests go on to the map's
 * decoy list, which they write to bytes and read back from whole and damaged input. The last test
 * stands apart and covers pausing and resuming a tree of nodes.
 */
#include <gtest/gtest.h>

#include <vector>

#include <functional>

#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "LogCapture.h"
#include "BackgroundMap/DecoySection.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "TestDrawable.h"
#include "UnitWorld.h"
#include "core/Context.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameevents/UnitMessage.h"
#include "gameevents/UnitsMessage.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/ITaskHandler.h"
#include "actions/TransformActions.h"
#include "gameobjects/units/Unit.h"
#include "gamedata/UnitData.h"
#include "qzutil/SpriteSheetParser.h"

namespace {

// Records the tasks of one id that a unit receives, and what the probe saw at each.
class TaskRecorder : public ITaskHandler {
 public:
  struct Seen {
    int param1;
    int param2;
    int probe;
  };

  // Registers this object's address with the unit, and the destructor takes it off again. The unit
  // is not owned and has to outlive the recorder.
  TaskRecorder(Unit* unit, TaskIdentifier task, std::function<int()> probe = {})
      : unit_(unit), probe_(std::move(probe)) {
    unit->addTaskHandler(task, this);
  }
  ~TaskRecorder() override { unit_->removeTaskHandler(this); }
  // The unit knows a recorder by its address, so a copy would receive no tasks and yet try to
  // unregister itself.
  TaskRecorder(const TaskRecorder&) = delete;
  TaskRecorder& operator=(const TaskRecorder&) = delete;
  void handleTask(const TaskData& task) override {
    // The probe runs while the task is being delivered, not when the test looks at the result.
    // Without a probe the field is 0.
    seen.push_back({task.getParam1(), task.getParam2(), probe_ ? probe_() : 0});
  }
  int getPriority() override { return 100; }

  std::vector<Seen> seen;

 private:
  Unit* unit_;
  std::function<int()> probe_;
};

class MapEventsTest : public battlefield::UnitWorld {
 protected:
  // A unit type that stands on a tile as a selectable unit.
  static int mobileTemplate() {
    // The lowest matching id wins. If no type matches, 0 is returned without a failure, so a test
    // would then run with type 0.
    for (size_t id = 0; id < dunefront::sUnitData.size(); ++id) {
      const dunefront::UnitData& data = dunefront::sUnitData[id];
      if (!data.movementData.empty() && !data.notSelectable && data.mineData.empty()) return static_cast<int>(id);
    }
    return 0;
  }

  void TearDown() override {
    // A test may have left a unit in the context as the selection. It is cleared before the world
    // is torn down, so the entry does not outlast the unit.
    context()->set("active.selection", nullptr);
    UnitWorld::TearDown();
  }

  void send(const Message& message) { GameEventDispatcher::sharedInstance()->sendMessage(message); }
};

TEST_F(MapEventsTest, ATurnStartCountsSmokeDownAndTellsEveryUnitOnce) {
  Unit* a = makeUnit(0, 0, 1, 1);
  Unit* b = makeUnit(0, 1, 2, 2);
  TaskRecorder seenA(a, TASK_FOG_OF_WAR_CHANGED);
  TaskRecorder seenB(b, TASK_FOG_OF_WAR_CHANGED);
  HexTile* tiles[] = {map()->getTile(4, 4), map()->getTile(5, 4), map()->getTile(6, 4)};
  // The counts 1, 2 and 3 make one tile lose its smoke at the first counted turn while the other
  // two keep theirs.
  for (int i = 0; i < 3; ++i) tiles[i]->setSmokeTurnCount(i + 1);

  // The first turn of a loaded game shortens nothing.
  send(Message(EVENT_TURN_STARTED, 1, 0));
  EXPECT_EQ(tiles[0]->getSmokeTurnCount(), 1);
  EXPECT_TRUE(seenA.seen.empty());

  // The counts go from 1, 2, 3 to 0, 1, 2. One tile has cleared, and that is what sends the task
  // to the units, one task to each of them.
  send(Message(EVENT_TURN_STARTED, 0, 0));
  EXPECT_FALSE(tiles[0]->hasSmoke());
  EXPECT_EQ(tiles[1]->getSmokeTurnCount(), 1);
  EXPECT_EQ(tiles[2]->getSmokeTurnCount(), 2);
  for (const TaskRecorder* recorder : {&seenA, &seenB}) {
    ASSERT_EQ(recorder->seen.size(), 1u);
    EXPECT_EQ(recorder->seen[0].param1, 1);
    EXPECT_EQ(recorder->seen[0].param2, 0);
  }

  // Smoke that only grows thinner changes no sight.
  tiles[1]->setSmokeTurnCount(3);
  // The counts go from 3 to 2 and from 2 to 1, so no tile clears and the number of tasks stays at
  // 1. Had tile 1 kept its count of 1, it would have cleared here and sent a second task.
  send(Message(EVENT_TURN_STARTED, 0, 0));
  EXPECT_EQ(seenA.seen.size(), 1u);
}

TEST_F(MapEventsTest, ATurnEndClearsTheMarkersThenTapsTheSelectedUnitQuietly) {
  Unit* unit = makeUnit(0, 0, 1, 1);
  // The unit taps itself at a turn end too; only the map's tap is looked at here.
  unit->disableEvents();
  HexTile* tile = map()->getTile(1, 1);
  tile->select(0, false);
  // Gives the marker's own animation time to end, so that an action found on it later comes from
  // the turn end.
  stepSeconds(0.35f);
  cocos2d::Sprite* path = tile->getMarker(kMarkerPath);
  // Counts the actions running on the path marker at the moment of the tap. At least one means
  // that clearing the markers had begun before the unit was tapped.
  TaskRecorder taps(unit, TASK_TAP, [path] { return static_cast<int>(path->getNumberOfRunningActions()); });

  // No unit is selected in the context yet, so there is nothing to tap. The markers are selected
  // again below, because a turn end clears them.
  send(Message(EVENT_TURN_ENDED, 0, 0));
  EXPECT_TRUE(taps.seen.empty());

  tile->select(0, false);
  stepSeconds(0.35f);
  // An action left over from selecting would satisfy the probe even if the tap came first.
  ASSERT_EQ(path->getNumberOfRunningActions(), 0u);
  context()->set("active.selection", unit);
  send(Message(EVENT_TURN_ENDED, 0, 0));
  ASSERT_EQ(taps.seen.size(), 1u);
  EXPECT_EQ(taps.seen[0].param1, -2);
  EXPECT_EQ(taps.seen[0].param2, -1);
  EXPECT_GE(taps.seen[0].probe, 1) << "the path was already fading out";
}

TEST_F(MapEventsTest, ACreatedUnitLandsOnItsTileAndIsToldToRefreshItsValues) {
  struct Case {
    int x;
    int y;
    bool placed;
  };
  // One position on the map, one with a negative column and one beyond the last row. The placed
  // case comes first, so the decoy list holds exactly its one entry when it is checked.
  for (const Case& c : {Case{3, 2, true}, Case{-1, 4, false}, Case{2, 40, false}}) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    // The unit is made without a tile, so a parent or a tile it has later comes from the event.
    Unit* unit = makeUnit(mobileTemplate(), 0, -1, -1);
    unit->setLayer(HexMap::LAYER_GROUND_UNITS);
    TaskRecorder refresh(unit, OBJECT_TASK_CHANGE_VALUES);
    send(UnitMessage(EVENT_UNIT_CREATED, c.x, c.y, unit));
    // The refresh also reaches a unit whose position is off the map; just the placing is skipped.
    ASSERT_EQ(refresh.seen.size(), 1u);
    EXPECT_EQ(refresh.seen[0].param1, 0);
    if (!c.placed) {
      EXPECT_EQ(unit->getParent(), nullptr);
      continue;
    }
    EXPECT_EQ(unit->getParent(), map());
    EXPECT_EQ(unit->getLocalZOrder(), map()->calculateZOrderForTile(c.x, c.y, HexMap::LAYER_GROUND_UNITS));
    EXPECT_TRUE(map()->getTile(c.x, c.y)->hasUnit(unit));
    ASSERT_EQ(map()->getDecoyData().size(), 1u);
    EXPECT_EQ(map()->getDecoyData()[0].unitId, unit->getID());
  }

  // Cargo made inside a transporter is placed without a decoy; other message kinds are ignored.
  Unit* cargo = makeUnit(mobileTemplate(), 0, -1, -1);
  TaskRecorder refresh(cargo, OBJECT_TASK_CHANGE_VALUES);
  // These carry the same event ids but no unit. The map has to tell by the kind of message and not
  // by the id alone, or it would look for a unit that is not there.
  send(Message(EVENT_UNITS_CREATED_IN_TRANSPORTER, 6, 6));
  send(Message(EVENT_UNIT_CREATED, 6, 6));
  EXPECT_TRUE(refresh.seen.empty());
  send(UnitsMessage(EVENT_UNITS_CREATED_IN_TRANSPORTER, cargo, {}, 6, 6));
  EXPECT_EQ(refresh.seen.size(), 1u);
  EXPECT_TRUE(map()->getTile(6, 6)->hasUnit(cargo));
  // Still the one entry from the placed unit above, so the cargo has added none.
  EXPECT_EQ(map()->getDecoyData().size(), 1u);
}

class DecoyTest : public MapEventsTest {
 protected:
  void SetUp() override {
    MapEventsTest::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, so it has to be asked
    // for here before going on.
    if (HasFatalFailure()) return;
    // Decoys find their picture by frame name, and a record whose frame is unknown is skipped.
    // Without this sheet the wreck records below would be dropped.
    ASSERT_TRUE(qzutil::SpriteSheetParser::loadSpriteSheet("gfx/Destroyed", 0));
  }

  static std::string sectionOf(const HexMap& map) {
    DataOutputStream* out = DataOutputStream::createInMemory();
    DecoySection::write(map, *out);
    return out->getBytes();
  }

  static bool readSection(HexMap& map, const std::string& bytes) {
    DataInputStream* in = DataInputStream::createWithData(bytes.data(), bytes.size());
    return DecoySection::read(map, *in);
  }
};

TEST_F(DecoyTest, AWreckSavedAndLoadedComesBackWhereItWas) {
  Unit* unit = makeUnit(0, 0, 4, 3);
  unit->setCurrentFaceDirection(2);
  map()->addDecoySpriteFromUnit(unit);
  ASSERT_EQ(map()->getDecoyData().size(), 1u);
  // A copy, because the entry in the map's list is removed a few lines further down while its
  // values are still needed.
  DecoyData saved = map()->getDecoyData()[0];
  EXPECT_EQ(saved.sprite->getParent(), map()->getDecoyLayer());
  EXPECT_FLOAT_EQ(saved.rotation, -HexMap::kMapRotation);
  EXPECT_EQ(saved.faceDirection, 2);
  EXPECT_EQ(saved.templateId, 0);
  saved.frameName = "L_Flamethrower_Wreck";
  map()->removeDecoyData(saved);
  saved.sprite->removeFromParent();
  ASSERT_TRUE(map()->getDecoyData().empty());

  // What the savegame holds: the wreck of a unit that has died.
  DataOutputStream* out = DataOutputStream::createInMemory();
  // The section is built by hand to pin its layout: a 32 bit count, then for the one record the
  // direction, frame name, x, y, rotation, unit id and template id. A round trip alone would miss
  // a change made to writer and reader alike.
  out->writeInt32(1);
  out->writeInt8(saved.faceDirection);
  out->writeSizedString(saved.frameName);
  out->writeFloat32(saved.x);
  out->writeFloat32(saved.y);
  out->writeFloat32(saved.rotation);
  out->writeInt32(saved.unitId);
  out->writeInt16(saved.templateId);
  const std::string section = out->getBytes();

  // While the unit lives, its decoy is not doubled.
  ASSERT_TRUE(readSection(*map(), section));
  EXPECT_TRUE(map()->getDecoyData().empty());

  // Clearing the unit's place in the unit list makes it count as dead, so the same bytes that
  // added nothing before now bring the wreck back.
  Unit::nullUnitInUnitList(saved.unitId);
  ASSERT_TRUE(readSection(*map(), section));
  ASSERT_EQ(map()->getDecoyData().size(), 1u);
  const DecoyData loaded = map()->getDecoyData()[0];
  EXPECT_FLOAT_EQ(loaded.sprite->getPositionX(), saved.x);
  EXPECT_FLOAT_EQ(loaded.sprite->getPositionY(), saved.y);
  EXPECT_FLOAT_EQ(loaded.sprite->getRotation(), saved.rotation);
  EXPECT_EQ(loaded.sprite->getParent(), map()->getDecoyLayer());
  // Writing the loaded list must give the handmade bytes again, which ties the writer to the same
  // layout as the reader.
  EXPECT_EQ(sectionOf(*map()), section);
}

TEST_F(DecoyTest, AnUnknownFrameIsSkippedAndRemovalTakesOnlyTheFirstRecordOfAUnit) {
  DecoyData record;
  record.unitId = 777;
  record.frameName = "NoSuchWreck";
  map()->addDecoySpriteFromData(record);
  EXPECT_TRUE(map()->getDecoyData().empty());

  record.frameName = "L_Flamethrower_Wreck";
  // Two records with the same unit id that differ in x, to show which one a removal takes.
  for (float x : {1.0f, 2.0f}) {
    record.x = x;
    map()->addDecoySpriteFromData(record);
  }
  DecoyData other = record;
  other.unitId = 778;
  map()->addDecoySpriteFromData(other);

  DecoyData unlisted;
  unlisted.unitId = 5;
  map()->removeDecoyData(unlisted);
  EXPECT_EQ(map()->getDecoyData().size(), 3u);
  // The record passed in has x = 2, yet the entry with x = 1 goes. Removal matches the unit id
  // alone and stops at the first hit.
  map()->removeDecoyData(record);
  const std::vector<DecoyData> left = map()->getDecoyData();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_FLOAT_EQ(left[0].x, 2.0f);
  EXPECT_EQ(left[1].unitId, 778);
}

TEST_F(DecoyTest, DamagedSectionsAreRefusedWholeWithOneLogLine) {
  DecoyData record;
  record.unitId = 900;
  record.frameName = "L_Flamethrower_Wreck";
  map()->addDecoySpriteFromData(record);
  map()->addDecoySpriteFromData(record);
  const std::string good = sectionOf(*map());

  // Swaps the four bytes of the count at the front and keeps the two good records behind it.
  auto withCount = [&good](int count) {
    DataOutputStream* out = DataOutputStream::createInMemory();
    out->writeInt32(count);
    return out->getBytes() + good.substr(4);
  };
  struct Case {
    const char* name;
    std::string bytes;
  };
  // The truncated string ends after the count, the direction, the string's length and three of its
  // characters. The record cut short lacks one byte at the very end, so a reader that added
  // records as it went would already have added the first.
  const Case cases[] = {
      {"negative count", withCount(-1)},
      {"count beyond the bytes", withCount(1000000)},
      {"truncated string", good.substr(0, 4 + 1 + 4 + 3)},
      {"second record cut short", good.substr(0, good.size() - 1)},
      {"no count", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HexMap* target = map();
    const size_t before = target->getDecoyData().size();
    // A fresh capture for each case, so that the count of refusals covers this one read.
    dftest::LogCapture log;
    EXPECT_FALSE(readSection(*target, c.bytes));
    int refusals = 0;
    for (const std::string& line : log.lines()) refusals += line.find("Decoy section refused") != std::string::npos;
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(target->getDecoyData().size(), before);
  }
}

TEST_F(MapEventsTest, PausingSkipsTaggedSubtreesAndResumingResumesAll) {
  cocos2d::Node* root = cocos2d::Node::create();
  cocos2d::Node* plain = cocos2d::Node::create();
  cocos2d::Node* kept = cocos2d::Node::create();
  cocos2d::Node* belowKept = cocos2d::Node::create();
  cocos2d::Node* belowPlain = cocos2d::Node::create();
  // The tag that exempts a node from pausing. The node below it has no such tag and must keep
  // moving all the same, because the whole subtree is skipped.
  kept->setTag(5522);
  kept->addChild(belowKept);
  plain->addChild(belowPlain);
  root->addChild(plain);
  root->addChild(kept);
  map()->addChild(root);
  for (cocos2d::Node* node : {root, plain, kept, belowKept, belowPlain}) {
    // At 36 degrees a second the turn is far from done after the two half seconds stepped here, so
    // a rotation of exactly 0 can just mean that the node was paused.
    node->runAction(cocos2d::RotateBy::create(10.0f, 360.0f));
  }

  HexMap::pauseAnimationsRecursively(root);
  stepSeconds(0.5f);
  EXPECT_EQ(root->getRotation(), 0.0f);
  EXPECT_EQ(belowPlain->getRotation(), 0.0f);
  EXPECT_GT(kept->getRotation(), 0.0f);
  EXPECT_GT(belowKept->getRotation(), 0.0f);

  // Resuming does not look at the tag; it walks the whole tree.
  HexMap::resumeAnimationsRecursively(root);
  stepSeconds(0.5f);
  EXPECT_GT(root->getRotation(), 0.0f);
  EXPECT_GT(belowPlain->getRotation(), 0.0f);
  root->removeFromParent();
}

}  // namespace
