/*
 * Tests SandstormHandler through the sandstorm flags it sets on map tiles, the events it sends,
 * the input block it holds and the bytes it saves. A storm is spawned with an animation, and its
 * tiles are flagged once that ends, is skipped or is cut short. The helpers hide this step and
 * turn flagged tiles and expected discs into sets that can be compared directly. The handler is a
 * shared instance, purged after each test so that storms and ids start afresh.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "LogCapture.h"
#include "SwitchWorld.h"
#include "base/Dictionary.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/IGameEventReceiver.h"
#include "gameevents/Message.h"
#include "gameobjects/system/SandstormHandler.h"

namespace switchtest {
namespace {

class SandstormTest : public SwitchWorld {
 protected:
  void SetUp() override {
    SwitchWorld::SetUp();
    if (HasFatalFailure()) return;
    journal.listen({EVENT_SANDSTORM_STARTED, EVENT_SANDSTORM_FINISHED});
  }
  void TearDown() override {
    SandstormHandler::purgeInstance();
    SwitchWorld::TearDown();
  }
  static SandstormHandler* storms() { return SandstormHandler::sharedInstance(); }
  // Spawns a storm and ends its animation at once, so its tiles are flagged on return. The two
  // calls order their arguments differently: spawnSandstorm takes the id after the radius,
  // skipAnimation takes it first.
  static void spawnNow(int id, Spot at, int radius) {
    ASSERT_TRUE(storms()->spawnSandstorm(at.x, at.y, radius, id, true, true));
    storms()->skipAnimation(id, at.x, at.y, radius);
  }
  // The flagged tiles as (x, y) pairs.
  std::set<std::pair<int, int>> flagged() const {
    std::set<std::pair<int, int>> out;
    for (int x = 0; x < map()->getMapWidth(); ++x) {
      for (int y = 0; y < map()->getMapHeight(); ++y) {
        if (map()->getTile(x, y)->getHasSandstorm()) out.insert({x, y});
      }
    }
    return out;
  }
  std::set<std::pair<int, int>> disc(Spot at, int radius) const {
    // The centre is put in by hand, so a radius of 0 still gives one tile. Should the map list it
    // too, the set keeps it once.
    std::set<std::pair<int, int>> out{{at.x, at.y}};
    for (HexTile* tile : map()->getTilesInRadius(map()->getTile(at.x, at.y), radius, true)) {
      out.insert({tile->getMapPositionX(), tile->getMapPositionY()});
    }
    return out;
  }
  std::string section() const {
    DataOutputStream* out = DataOutputStream::createInMemory();
    storms()->writeSection(*out);
    return out->getBytes();
  }
};

TEST_F(SandstormTest, AStormCoversTheDiscOfItsRadius) {
  struct Case {
    Spot at;
    int radius;
  };
  // The storm at (0, 0) checks that a disc is cut off at the map's corner.
  const Case cases[] = {{Spot{6, 6}, 0}, {Spot{6, 6}, 1}, {Spot{0, 0}, 1}, {Spot{8, 5}, 2}};
  int id = 0;
  for (const Case& c : cases) {
    spawnNow(id, c.at, c.radius);
    EXPECT_EQ(flagged(), disc(c.at, c.radius)) << c.at.x << "," << c.at.y << " r" << c.radius;
    storms()->deleteSandstorm(id++);
    EXPECT_TRUE(flagged().empty());
  }
  // Each spawn blocks the input, so a count of 0 shows that all the blocks were released.
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 0);
}

TEST_F(SandstormTest, OverlappingStormsKeepSharedTilesUntilBothAreGone) {
  spawnNow(0, Spot{5, 5}, 1);
  spawnNow(1, Spot{6, 5}, 1);
  std::set<std::pair<int, int>> both = disc(Spot{5, 5}, 1);
  const auto second = disc(Spot{6, 5}, 1);
  both.insert(second.begin(), second.end());
  EXPECT_EQ(flagged(), both);
  storms()->deleteSandstorm(0);
  // The centres are neighbours, so each lies inside the other's disc. Clearing the first storm's
  // tiles without regard to the second would leave holes in it.
  EXPECT_EQ(flagged(), second) << "the shared tiles stay";
  storms()->deleteSandstorm(1);
  EXPECT_TRUE(flagged().empty());
  EXPECT_TRUE(storms()->getSandstormTiles().empty());
}

TEST_F(SandstormTest, AMovedStormIsCentredOnTheTargetAndAResizedOneKeepsItsSize) {
  spawnNow(0, Spot{3, 5}, 1);
  storms()->changeSandstormSize(0, 0);
  EXPECT_EQ(flagged(), disc(Spot{3, 5}, 1)) << "size 0 changes nothing";
  storms()->changeSandstormSize(0, 2);
  storms()->moveSandstorm(0, 6, 5, true, false);
  EXPECT_EQ(flagged(), disc(Spot{6, 5}, 2));
  // Comparing sizes as well shows that the handler's own list has no tiles left from (3, 5) and no
  // duplicates.
  EXPECT_EQ(storms()->getSandstormTiles().size(), disc(Spot{6, 5}, 2).size());
  const std::string bytes = section();
  ASSERT_EQ(bytes.size(), 8u);
  // A section is a count of four bytes followed by four bytes a storm: x, y, radius and id. One
  // storm makes 8 bytes. The braces build the string from single characters, so the zero id is
  // kept.
  EXPECT_EQ(bytes.substr(4), std::string({6, 5, 2, 0}));
}

TEST_F(SandstormTest, LoadingShowsEachStormAtOnceAndMovesTheIdCounterOn) {
  spawnNow(0, Spot{3, 5}, 1);
  spawnNow(5, Spot{9, 5}, 0);
  const std::string bytes = section();
  SandstormHandler::purgeInstance();
  // The flags live on the tiles, so they are cleared here by hand; those found later must come
  // from the loaded section.
  for (int x = 0; x < map()->getMapWidth(); ++x) {
    for (int y = 0; y < map()->getMapHeight(); ++y) map()->getTile(x, y)->setHasSandstorm(false);
  }
  // Drops the events of the two spawns above, which would otherwise count against the load.
  journal.entries.clear();
  DataInputStream* in = DataInputStream::createWithData(bytes.data(), bytes.size());
  ASSERT_TRUE(storms()->readSection(*in));
  drainEvents();
  auto expected = disc(Spot{3, 5}, 1);
  expected.insert({9, 5});
  EXPECT_EQ(flagged(), expected);
  // A loaded storm is no start the turn's recorder would take for an action and replay.
  EXPECT_TRUE(journal.startingWith("event 175").empty());
  EXPECT_FALSE(journal.startingWith("event 176").empty());
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 0);
  // The loaded ids are 0 and 5, so the next free one follows the highest, even though 1 to 4 are
  // unused.
  EXPECT_EQ(storms()->getSandstormId(-1), 6) << "a new storm takes no loaded id";
}

TEST_F(SandstormTest, DamagedSectionsAndBadStormsAreRefused) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The count has its highest byte first. The first case announces 3 storms but brings the bytes
  // of one, four 0xff bytes read as -1, a radius byte of 0xff is -1 too, and 0x80 is 128, one past
  // the largest id.
  const Case cases[] = {{"a count past the bytes", std::string({0, 0, 0, 3, 1, 1, 0, 0})},
                        {"a negative count", std::string({'\xff', '\xff', '\xff', '\xff'})},
                        {"a centre off the map", std::string({0, 0, 0, 1, 100, 1, 0, 0})},
                        {"a negative radius", std::string({0, 0, 0, 1, 2, 2, '\xff', 0})},
                        {"an id above 127", std::string({0, 0, 0, 1, 2, 2, 1, '\x80'})},
                        {"cut short", std::string({0, 0, 0})}};
  for (const Case& c : cases) {
    // A new capture for each case, so a message from an earlier one cannot satisfy the check.
    dftest::LogCapture log;
    DataInputStream* in = DataInputStream::createWithData(c.bytes.data(), c.bytes.size());
    EXPECT_FALSE(storms()->readSection(*in)) << c.what;
    EXPECT_TRUE(log.contains("Sandstorm section refused")) << c.what;
    EXPECT_TRUE(flagged().empty()) << c.what;
  }
  dftest::LogCapture log;
  EXPECT_FALSE(storms()->spawnSandstorm(-1, 3, 1, 0, true, true));
  // Here the id is 128, and in the next call the radius is; both are one above 127.
  EXPECT_FALSE(storms()->spawnSandstorm(3, 3, 1, 128, true, true));
  EXPECT_FALSE(storms()->spawnSandstorm(3, 3, 128, 1, true, true));
  EXPECT_TRUE(log.contains("refused storm"));
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 0);
}

TEST_F(SandstormTest, AStormSpawnedWhileAnotherSpawnsShowsTheFirstOne) {
  ASSERT_TRUE(storms()->spawnSandstorm(3, 5, 0, 0, true, true));
  ASSERT_TRUE(storms()->spawnSandstorm(9, 5, 0, 1, true, true));
  drainEvents();
  // The second spawn finishes the first storm's animation early, while its own is still running,
  // so one tile is flagged so far.
  EXPECT_EQ(flagged(), (std::set<std::pair<int, int>>{{3, 5}}));
  EXPECT_EQ(journal.count("event 176 0 0"), 1) << "the first storm's end is heard";
  storms()->skipAnimation(1, 9, 5, 0);
  EXPECT_EQ(flagged(), (std::set<std::pair<int, int>>{{3, 5}, {9, 5}}));
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 0);
}

TEST_F(SandstormTest, AStormShowsAfterItsAnimationAndReleasesTheInput) {
  // An argument of -1 asks for an automatic id: 0 here, and 1 once this storm has taken it.
  ASSERT_TRUE(storms()->spawnSandstorm(4, 5, 1, storms()->getSandstormId(-1), true, true));
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 1);
  EXPECT_TRUE(flagged().empty());
  stepSeconds(2.0f);
  drainEvents();
  EXPECT_EQ(flagged(), disc(Spot{4, 5}, 1));
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 0);
  EXPECT_EQ(storms()->getSandstormId(-1), 1) << "the first automatic id was 0";
}

// However many frames the opening or a person's taps took, a turn starts with the storm standing:
// a rise still running then ends before any of the turn's own receivers hear of it.
TEST_F(SandstormTest, ARiseStillRunningWhenATurnStartsEndsBeforeTheTurnsReceivers) {
  struct TurnWatch : IGameEventReceiver {
    std::function<void()> heard;
    void handleEvent(const Message&) override { heard(); }
  } watch;
  std::set<std::pair<int, int>> seen;
  // The flags are copied at the moment the message arrives, since a look after sendMessage could
  // not tell when the storm appeared. The function has to be set before the message is sent, as
  // calling an empty std::function throws.
  watch.heard = [&] { seen = flagged(); };
  GameEventDispatcher::sharedInstance()->registerEventReceiver(&watch, EVENT_TURN_STARTED, -1000);
  const int id = storms()->getSandstormId(-1);
  ASSERT_TRUE(storms()->spawnSandstorm(4, 5, 1, id, true, true));
  stepSeconds(0.5f);
  EXPECT_TRUE(flagged().empty()) << "still rising";
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_TURN_STARTED, 0, 0));
  // The receiver is a local object, so the dispatcher must let go of it before the test returns.
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(&watch);
  EXPECT_EQ(seen, disc(Spot{4, 5}, 1)) << "the turn's first receiver met no storm";
  EXPECT_FALSE(storms()->isSpawning());
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 0);
  // Runs past the point where the rise would have ended by itself, to show that a rise cut short
  // does not finish a second time.
  stepSeconds(2.0f);
  drainEvents();
  EXPECT_EQ(journal.startingWith("event 176").size(), 1u) << "the storm's end is heard once";
  EXPECT_EQ(flagged(), disc(Spot{4, 5}, 1));
}

}  // namespace
}  // namespace switchtest
