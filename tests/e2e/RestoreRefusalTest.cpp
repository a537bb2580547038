#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "MatchRun.h"
#include "MatchStateHash.h"
#include "BackgroundMap/HexTile.h"
#include "base/AutoreleasePool.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "gamedata/UnitData.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/SquadData.h"
#include "gameobjects/units/Unit.h"
#include "record/ActionRecorder.h"
#include "record/RecorderSection.h"

// A recorder section arrives from a savegame or another player's turn data. What it claims about
// the live match is checked before anything of it is taken: a section that would destroy every
// unit, stack two on a tile, leave one on no tile or name what the match does not hold is refused
// with one log line, the match as it was, and the next computer turn plays on it.
namespace {

constexpr int kFirstContact = 90001;
constexpr int kOpenDesert = 90002;
constexpr int kVersion = 7;

RecorderSection sectionOf(const ActionRecorder& recorder) {
  RecorderSection section;
  Player* recorded = recorder.getRecordedPlayer();
  section.recordedPlayerIndex = recorded ? recorded->getPlayerIndex() : -1;
  section.actions = recorder.getActions();
  section.randomState = recorder.getTurnStartRandomState();
  section.createdUnitsCount = recorder.getCreatedUnitsCount();
  section.transforms = recorder.getTransforms();
  section.snapshot = recorder.getSnapshot();
  for (const HexTile* tile : recorder.getNewSmokeTiles()) {
    section.smokeTiles.emplace_back(tile->getMapPositionX(), tile->getMapPositionY());
  }
  return section;
}

std::string bytesOf(const RecorderSection& section) {
  DataOutputStream* out = DataOutputStream::createInMemory();
  EXPECT_TRUE(section.write(*out, kVersion));
  return out->getBytes();
}

bool readInto(ActionRecorder& recorder, const std::string& bytes) {
  DataInputStream* in = DataInputStream::createWithData(bytes.data(), bytes.size());
  return recorder.read(*in, kVersion);
}

const dunefront::UnitData* templateOf(const SerializableUnit& record) {
  return dunefront::UnitData::get(record.templateId);
}

bool isGroundUnitOnATile(const SerializableUnit& record) {
  const dunefront::UnitData* data = templateOf(record);
  return record.currentHealth >= 1 && record.transporterId == -1 && record.mapX >= 0 && data &&
         data->mineData.empty() && data->airplaneData.empty() && !data->notSelectable;
}

// Indices of the first two living ground units standing on tiles, and of the first one that
// cannot carry others; -1 where there is none.
struct Picks {
  int first = -1;
  int second = -1;
  int nonCarrier = -1;
};

Picks pick(const std::vector<SerializableUnit>& snapshot) {
  Picks picks;
  for (size_t i = 0; i < snapshot.size(); ++i) {
    if (!isGroundUnitOnATile(snapshot[i])) continue;
    const int index = static_cast<int>(i);
    if (picks.first == -1) {
      picks.first = index;
    } else if (picks.second == -1) {
      picks.second = index;
    }
    if (picks.nonCarrier == -1 && index != picks.first && templateOf(snapshot[i])->transportData.empty()) {
      picks.nonCarrier = index;
    }
  }
  return picks;
}

struct Refusal {
  const char* name;
  // Changes the section taken from the live recorder, with the picked records.
  std::function<void(RecorderSection&, const Picks&)> corrupt;
  const char* logged;
};

const Refusal kRefusals[] = {
    {"negative created-units count", [](RecorderSection& s, const Picks&) { s.createdUnitsCount = -1; },
     "created-units count -1"},
    {"created-units count beyond the records",
     [](RecorderSection& s, const Picks&) { s.createdUnitsCount = s.snapshot.back().unitId + 100000; },
     "claims ids the snapshot holds"},
    {"two units on one tile in one layer",
     [](RecorderSection& s, const Picks& p) {
       s.snapshot[p.second].mapX = s.snapshot[p.first].mapX;
       s.snapshot[p.second].mapY = s.snapshot[p.first].mapY;
     },
     "in one layer"},
    {"carried without a transporter",
     [](RecorderSection& s, const Picks& p) {
       s.snapshot[p.first].mapX = -1;
       s.snapshot[p.first].mapY = -1;
       s.snapshot[p.first].transporterId = -1;
     },
     "names no transporter"},
    {"carried by a unit that does not exist",
     [](RecorderSection& s, const Picks& p) {
       s.snapshot[p.first].mapX = -1;
       s.snapshot[p.first].mapY = -1;
       s.snapshot[p.first].transporterId = s.snapshot.back().unitId + 50;
     },
     "no other living unit"},
    {"carried by a unit that carries nothing",
     [](RecorderSection& s, const Picks& p) {
       s.snapshot[p.first].mapX = -1;
       s.snapshot[p.first].mapY = -1;
       s.snapshot[p.first].transporterId = s.snapshot[p.nonCarrier].unitId;
     },
     "cannot carry units"},
    {"a player not in the match", [](RecorderSection& s, const Picks& p) { s.snapshot[p.first].playerIndex = 7; },
     "player 7"},
    {"a template id with no template",
     [](RecorderSection& s, const Picks& p) {
       // The first id past the table, which still fits the record's field.
       s.snapshot[p.first].templateId = static_cast<int>(dunefront::sUnitData.size());
     },
     "names template"},
    {"a sprite rotation that is no number",
     [](RecorderSection& s, const Picks& p) {
       s.snapshot[p.first].spriteRotation = std::numeric_limits<float>::quiet_NaN();
     },
     "sprite rotation"},
};

std::vector<std::string> linesWith(const std::vector<std::string>& lines, const std::string& part) {
  std::vector<std::string> found;
  for (const std::string& line : lines) {
    if (line.find(part) != std::string::npos) found.push_back(line);
  }
  return found;
}

// The fault lines of the run other than the refusals the test provoked.
std::vector<std::string> otherErrors(const e2e::MatchRun& run) {
  std::vector<std::string> errors;
  for (const std::string& line : run.errorLines()) {
    if (line.rfind("Recorder section refused", 0) != 0) errors.push_back(line);
  }
  return errors;
}

class RestoreRefusalTest : public ::testing::TestWithParam<int> {
 protected:
  e2e::MatchOptions options() const {
    e2e::MatchOptions options;
    options.levelId = GetParam();
    return options;
  }
};

TEST_P(RestoreRefusalTest, EveryBadClaimIsRefusedAndTheMatchPlaysOn) {
  e2e::MatchRun run(options());
  ASSERT_TRUE(run.start());
  // Past the first turns, so the section holds moves and the match has units in play.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(run.playTurn()) << "turn " << i;
  ActionRecorder* recorder = ActionRecorder::sharedInstance();
  const RecorderSection own = sectionOf(*recorder);
  ASSERT_FALSE(own.snapshot.empty());
  const Picks picks = pick(own.snapshot);
  ASSERT_NE(picks.second, -1) << "the level has two ground units on tiles";
  ASSERT_NE(picks.nonCarrier, -1);
  ASSERT_TRUE(readInto(*recorder, bytesOf(own))) << "the recorder's own section is taken back";

  for (const Refusal& refusal : kRefusals) {
    SCOPED_TRACE(refusal.name);
    RecorderSection changed = own;
    refusal.corrupt(changed, picks);
    const uint64_t before = e2e::matchStateHash(run.match()->getMap());
    const size_t logged = run.logLines().size();

    EXPECT_FALSE(readInto(*recorder, bytesOf(changed)));

    const std::vector<std::string> added(run.logLines().begin() + static_cast<long>(logged), run.logLines().end());
    EXPECT_EQ(linesWith(added, refusal.logged).size(), 1u) << (added.empty() ? "nothing logged" : added.front());
    EXPECT_EQ(added.size(), 1u);
    EXPECT_EQ(e2e::matchStateHash(run.match()->getMap()), before);
    EXPECT_EQ(recorder->getSnapshot(), own.snapshot) << "the recorder keeps its own section";
    EXPECT_EQ(recorder->getCreatedUnitsCount(), own.createdUnitsCount);
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  }

  // The turn's replay and the next computer turn play on the section the recorder kept.
  ASSERT_TRUE(run.playTurn());
  ASSERT_TRUE(run.playTurn());
  EXPECT_FALSE(run.stalled());
  const std::vector<e2e::TurnLine>& lines = run.lines();
  ASSERT_GE(lines.size(), 5u);
  for (size_t i = 3; i < lines.size(); ++i) {
    if (lines[i].replayed) {
      EXPECT_EQ(lines[i].replayedHash, lines[i].liveHash) << lines[i].text();
    }
  }
  const std::vector<std::string> errors = otherErrors(run);
  EXPECT_TRUE(errors.empty()) << errors.size() << " lines, the first: " << errors.front();
}

// Every member of a computer squad belongs to that computer and names that squad.
std::vector<std::string> squadsNotOwned(const std::vector<Player*>& sides) {
  std::vector<std::string> faults;
  for (Player* side : sides) {
    auto* computer = dynamic_cast<AiPlayer*>(side);
    if (!computer || !computer->getAiData()) continue;
    for (const auto& [squadId, squad] : computer->getAiData()->getSquads()) {
      for (Unit* member : squad.getSquadMembers()) {
        const bool owned = member->getPlayer() == computer && member->getSquadId() == squadId;
        if (!owned) {
          faults.push_back("squad " + std::to_string(squadId) + " of player " +
                           std::to_string(computer->getPlayerIndex()) + " holds unit " +
                           std::to_string(member->getID()));
        }
      }
    }
  }
  return faults;
}

TEST_P(RestoreRefusalTest, ARestoredOwnerOrSquadMovesTheUnitBetweenTheSquads) {
  e2e::MatchRun run(options());
  ASSERT_TRUE(run.start());
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(run.playTurn()) << "turn " << i;
  ActionRecorder* recorder = ActionRecorder::sharedInstance();
  RecorderSection changed = sectionOf(*recorder);
  const std::vector<Player*> sides = {run.match()->getPlayerList()->getPlayer(0),
                                      run.match()->getPlayerList()->getPlayer(1)};
  // One living unit of each side goes over to the other at the restore, into a squad of its own;
  // a second of side 0 changes squads within its side.
  int moved = 0;
  int regrouped = 0;
  for (SerializableUnit& record : changed.snapshot) {
    if (!isGroundUnitOnATile(record) || record.playerIndex < 0 || record.playerIndex > 1) continue;
    if (moved < 2 && (moved == 0 ? record.playerIndex == 0 : record.playerIndex == 1)) {
      record.playerIndex = 1 - record.playerIndex;
      record.squadId = 40 + moved;
      ++moved;
    } else if (regrouped == 0 && record.playerIndex == 0) {
      record.squadId = 50;
      ++regrouped;
    }
  }
  ASSERT_EQ(moved, 2);
  ASSERT_EQ(regrouped, 1);
  ASSERT_TRUE(readInto(*recorder, bytesOf(changed)));

  // The switch replays the turn from the changed start.
  ASSERT_TRUE(run.playTurn());
  const std::vector<std::string> faults = squadsNotOwned(sides);
  EXPECT_TRUE(faults.empty()) << faults.size() << " members, the first: " << faults.front();
  // The computers' next turns walk their squads.
  ASSERT_TRUE(run.playTurn());
  EXPECT_FALSE(run.stalled());
  const std::vector<std::string> after = squadsNotOwned(sides);
  EXPECT_TRUE(after.empty()) << after.size() << " members, the first: " << after.front();
}

INSTANTIATE_TEST_SUITE_P(Levels, RestoreRefusalTest, ::testing::Values(kFirstContact, kOpenDesert),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == kFirstContact ? std::string("FirstContact") : std::string("OpenDesert");
                         });

}  // namespace
