// A savegame also arrives from the other device of an online match, and a file may be damaged
// on disk. Each violation refuses the whole file with one log line naming it, and nothing of the
// refused match stays behind: no unit, no interface, no script host.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "Bytes.h"
#include "MatchRun.h"
#include "SavegameSupport.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/IGameEventReceiver.h"
#include "gameobjects/player/NeutralHandler.h"
#include "gameobjects/system/AbstractRuleHandler.h"
#include "gameobjects/system/CounterAttackHandler.h"
#include "gameobjects/system/GameEndHandler.h"
#include "gameobjects/system/TurnHandler.h"
#include "gameobjects/units/Unit.h"
#include "record/SerializableUnit.h"
#include "record/TileSlots.h"
#include "scenes/GameScene.h"
#include "scripts/ScriptManager.h"

namespace {

// Takes the savegame of a real match after two turns, damages one thing in its bytes at a time and
// expects the loader to refuse the result. The helpers find where a value lies in the file and
// overwrite it there, so the rest of the file stays valid and the refusal can be tied to that one
// change. The fixture's loads() stores the bytes as the level's savegame, resumes from it and
// checks both the log and the global state left behind. The undamaged bytes must still load.
constexpr int kFirstContact = 90001;
// The layout used to write the probe records and to read the unit records. It must match the
// version of the file from SetUp, or the offsets found by fieldOf would not fit its records.
constexpr int kVersion = 7;
// What MatchRun seeds the generator with before it reads the file.
constexpr uint64_t kRunSeed = 1;
// Template ids that the violation test keeps out of its plain units, so that naming one of the
// remaining units as a carrier is a violation.
const std::set<int> kTransporters = {18, 19, 48, 49, 68, 69, 70};

// A byte range counted from the start of a unit record, not from the start of the file.
struct Field {
  size_t offset = 0;
  size_t width = 0;
};

// Where a unit record keeps a field, found by writing a record with the field at -1.
Field fieldOf(const std::function<void(SerializableUnit&)>& setMinusOne) {
  SerializableUnit plain;
  // Marking works only if the plain value is not already -1; otherwise both records are equal and
  // the search runs to the end with width 0.
  plain.transporterId = 0;
  plain.reserved21 = plain.reserved22 = 0;
  SerializableUnit marked = plain;
  setMinusOne(marked);
  DataOutputStream* a = DataOutputStream::createInMemory();
  DataOutputStream* b = DataOutputStream::createInMemory();
  plain.write(*a, kVersion);
  marked.write(*b, kVersion);
  const std::string& x = a->getBytes();
  const std::string& y = b->getBytes();
  Field field;
  while (field.offset < x.size() && x[field.offset] == y[field.offset]) ++field.offset;
  // Counts the differing bytes in a row. An integer 0 against -1 differs in its full width, but a
  // float 0 against -1.0 (BF 80 00 00) differs in two bytes, so for a float just the offset is
  // usable.
  while (field.offset + field.width < x.size() && x[field.offset + field.width] != y[field.offset + field.width]) {
    ++field.width;
  }
  return field;
}

// Writes the low bytes of the value with the highest first, as the file stores its integers: 90002
// in four bytes becomes 00 01 5F 92, and -1 fills any width with FF. The width may be at most 4,
// and the range must lie inside the string, as nothing here checks it.
void put(std::string& bytes, size_t at, size_t width, int value) {
  const auto v = static_cast<uint32_t>(value);
  for (size_t i = 0; i < width; ++i) bytes[at + i] = static_cast<char>((v >> (8 * (width - 1 - i))) & 0xFF);
}

// Copies the bit pattern instead of converting the value, so NaN and infinity reach the file
// unchanged.
void putFloat(std::string& bytes, size_t at, float value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  put(bytes, at, 4, static_cast<int>(bits));
}

// The reverse of put with width 4. The cast to unsigned char keeps a byte such as 0x80 from being
// sign-extended and spoiling the higher bytes.
int int32At(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return static_cast<int>(v);
}

// The first template whose units are mines.
int mineTemplate() {
  for (int id = 0; id < 128; ++id) {
    // Ids without a template give null and are passed over; -1 means that no template has mine
    // data, which the caller asserts against.
    const dunefront::UnitData* data = dunefront::UnitData::get(id);
    if (data != nullptr && !data->mineData.empty()) return id;
  }
  return -1;
}

// The match's own handlers that the game's event bus still calls for any event.
std::vector<IGameEventReceiver*> listeningHandlers() {
  std::vector<IGameEventReceiver*> found;
  for (int event = 0; event < 256; ++event) {
    // A handler registered for several events is found several times. The callers just ask whether
    // the list is empty, so the repeats do no harm.
    for (IGameEventReceiver* r : GameEventDispatcher::sharedInstance()->receiversOf(static_cast<GameEvent>(event))) {
      if (dynamic_cast<AbstractRuleHandler*>(r) || dynamic_cast<GameEndHandler*>(r) || dynamic_cast<TurnHandler*>(r) ||
          dynamic_cast<NeutralHandler*>(r) || dynamic_cast<CounterAttackHandler*>(r)) {
        found.push_back(r);
      }
    }
  }
  return found;
}

// A unit as read from the file, with the absolute position of its first byte in the whole file, so
// that an edit can add a field's offset to it.
struct Record {
  size_t start = 0;
  SerializableUnit unit;
};

std::vector<Record> recordsOf(const savetest::Written& w) {
  std::vector<Record> records;
  const std::string units = w.section(6);
  // The section opens with two four-byte numbers, the unit count and the id counter, so the
  // records begin at byte 8. The loop reads until the section is used up and does not look at the
  // count.
  DataInputStream* in = DataInputStream::createWithData(units.data() + 8, units.size() - 8);
  while (in->getRemaining() > 0) {
    Record r;
    // Taken before the read, while the stream still stands at the record. With 100 bytes of
    // records and 60 left, 40 are consumed and the record starts 48 bytes into the section.
    r.start = w.start(6) + 8 + (units.size() - 8 - in->getRemaining());
    EXPECT_TRUE(r.unit.read(*in, kVersion));
    records.push_back(r);
  }
  return records;
}

// The file with an extra record right after the count that opens the section.
std::string withExtraRecord(const savetest::Written& w, int section, const std::string& record) {
  std::string bytes = w.bytes;
  const size_t at = w.start(section);
  const DataInputStream* in = DataInputStream::createWithData(bytes.data() + at, 4);
  (void)in;
  const int count = (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
                    (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
  // The count has to grow with the inserted record. Otherwise the reader would stop one record
  // early and the bytes after it would be out of step, which is a different violation from the one
  // under test.
  put(bytes, at, 4, count + 1);
  bytes.insert(at + 4, record);
  return bytes;
}

// Gives each test the bytes of a freshly played match and the means to load a changed copy. The
// match that wrote them ends with SetUp, so a load meets no running match.
class HostileSavegame : public ::testing::Test {
 protected:
  void SetUp() override {
    e2e::MatchRun run(savetest::computerMatch(kFirstContact, 2));
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.playTurn());
    ASSERT_TRUE(run.playTurn());
    written_ = savetest::write(run.match());
  }

  // Loads the bytes as the level's savegame: true when a match was built.
  bool loads(const std::string& bytes, int* refusalLines = nullptr, std::string* line = nullptr) {
    savetest::putSavegame(kFirstContact, bytes);
    // The same match options as in SetUp, now resumed, so that the bytes are the one thing that
    // can make the start fail.
    e2e::MatchRun run(savetest::resumed(savetest::computerMatch(kFirstContact, 2)));
    const bool built = run.start();
    if (!built) {
      // Still in the frame of the refusal: the refused match's handlers must be gone, or a match
      // built now would reach the deleted scene through them.
      EXPECT_TRUE(listeningHandlers().empty()) << "a handler of the refused match still listens";
      // The seed must still be the one set before the file was read: a refused file may not have
      // its own random state applied.
      EXPECT_EQ(dunefront::Utility::getRandomSeed(), kRunSeed) << "the generator stays as the run set it";
    }
    if (refusalLines != nullptr) *refusalLines = savetest::refusals(run.logLines());
    if (line != nullptr) {
      // If several lines match, the last one is kept; the number of refusals is checked separately
      // through refusalLines.
      for (const std::string& l : run.logLines()) {
        if (l.find("refused at section") != std::string::npos) *line = l;
      }
    }
    if (!built) {
      // These are globals that outlive a scene, so remains of a refused match would show up in the
      // next match built in the same process.
      EXPECT_TRUE(Unit::getUnitList().empty()) << "no unit of the refused match stays";
      EXPECT_EQ(GameScene::getGlobalHud(), nullptr);
      EXPECT_EQ(ScriptManager::sharedInstance(), nullptr);
    }
    return built;
  }

  dftest::WritableDir dir_;
  savetest::Written written_;
};

// Builds a table of single violations from one good file. Positions are worked out first, from
// probe records and from the lengths stored in the file; then each case makes its own damaged
// copy, loads it and compares the single log line with the section and, where given, the name of
// the value.
TEST_F(HostileSavegame, EachViolationRefusesTheWholeFileWithOneLineNamingItsSection) {
  const std::vector<Record> records = recordsOf(written_);
  std::vector<const Record*> plain;
  for (const Record& r : records) {
    // Plain means a living unit that stands on the map and is no transporter. A carried or
    // destroyed unit would bring rules of its own into the cases below.
    if (!r.unit.isDestroyedId() && r.unit.transporterId == -1 && kTransporters.count(r.unit.templateId) == 0) {
      plain.push_back(&r);
    }
  }
  ASSERT_GE(plain.size(), 2u);
  const Record& a = *plain[0];
  const Record& b = *plain[1];
  const Field id = fieldOf([](SerializableUnit& u) { u.unitId = -1; });
  const Field templ = fieldOf([](SerializableUnit& u) { u.templateId = -1; });
  const Field owner = fieldOf([](SerializableUnit& u) { u.playerIndex = -1; });
  const Field carrier = fieldOf([](SerializableUnit& u) { u.transporterId = -1; });
  const Field x = fieldOf([](SerializableUnit& u) { u.mapX = -1; });
  const Field y = fieldOf([](SerializableUnit& u) { u.mapY = -1; });
  // A float's first byte differs at -1: where its four bytes start.
  const Field rotation = fieldOf([](SerializableUnit& u) { u.spriteRotation = -1; });
  // The template case writes id 127 and counts on no template having it.
  ASSERT_TRUE(dunefront::UnitData::get(127) == nullptr);
  const size_t units = written_.start(6);
  auto set = [](std::string& bytes, const Record& r, const Field& f, int value) {
    put(bytes, r.start + f.offset, f.width, value);
  };

  struct Case {
    const char* name;
    int section;
    std::function<std::string()> bytes;
    // What the refusal line must name, when more than the section.
    const char* names = "";
  };
  // Two plain units that take the same place on a tile.
  const Record* mate = nullptr;
  // The partner must share the first unit's slot, because units in different slots may stand on
  // one tile. Moving it there then breaks exactly the rule of one unit per layer.
  for (const Record* r : plain) {
    if (r != &a && TileSlots::ofRecord(r->unit) == TileSlots::ofRecord(a.unit)) mate = r;
  }
  ASSERT_NE(mate, nullptr);
  const int mine = mineTemplate();
  ASSERT_NE(mine, -1);
  const std::string stackedTile =
      "would stand on tile (" + std::to_string(a.unit.mapX) + ", " + std::to_string(a.unit.mapY) + ")";
  // The summary's prize pool follows the winner's participant id; the camera of the first
  // player follows its index, name, gold, local gold, XP, kills, faction and camera x and y.
  const size_t pool = written_.start(3) + 4 + static_cast<size_t>(int32At(written_.bytes, written_.start(3)));
  const size_t firstPlayer = written_.start(4) + 4;
  // Of the 31 bytes, 1 is the player's index, 4 are the name's length and 26 are the fixed-size
  // values between the name and the zoom. The name's own length comes on top, so a name of 3 bytes
  // puts the zoom at 34.
  const size_t zoom = firstPlayer + 31 + static_cast<size_t>(int32At(written_.bytes, firstPlayer + 1));
  const size_t battleXp = written_.start(14);
  const std::string& good = written_.bytes;
  // Returns a function that damages a fresh copy, so no case sees the changes of another. The
  // change is captured by value because it must outlive this call; the good bytes are held by
  // reference and stay untouched in the fixture.
  auto edit = [&good](const std::function<void(std::string&)>& change) {
    return [&good, change] {
      std::string bytes = good;
      change(bytes);
      return bytes;
    };
  };
  const Case cases[] = {
      {"version outside 1 to 7", 1, edit([](std::string& s) { put(s, 0, 4, 9); })},
      {"an unknown level", 1, edit([](std::string& s) { put(s, 4, 4, 424242); })},
      {"a level unlike the file's name", 1, edit([](std::string& s) { put(s, 4, 4, 90002); })},
      {"mode 5", 2, edit([](std::string& s) { put(s, 8, 1, 5); })},
      {"an unknown faction", 2, edit([](std::string& s) { put(s, 10, 4, 77); })},
      {"more players than the level has sides", 4, edit([this](std::string& s) { put(s, written_.start(4), 4, 9); })},
      {"a unit count above the bytes left", 6, edit([units](std::string& s) { put(s, units, 4, 0x01000000); })},
      {"a template outside the table", 6, edit([&](std::string& s) { set(s, a, templ, 127); })},
      {"an owner that is no player", 6, edit([&](std::string& s) { set(s, a, owner, 5); })},
      {"a tile off the map", 6, edit([&](std::string& s) { set(s, a, x, 99); })},
      {"no tile while not carried", 6, edit([&](std::string& s) {
         set(s, a, x, -1);
         set(s, a, y, -1);
       })},
      {"a repeated unit id", 6, edit([&](std::string& s) { set(s, b, id, a.unit.unitId); })},
      {"an id above the counter", 6, edit([units](std::string& s) { put(s, units + 4, 4, 1); })},
      {"a carrier without transport", 6, edit([&](std::string& s) {
         set(s, a, carrier, b.unit.unitId);
         set(s, a, x, -1);
         set(s, a, y, -1);
       })},
      {"a carrying cycle", 6, edit([&](std::string& s) {
         set(s, a, carrier, b.unit.unitId);
         set(s, b, carrier, a.unit.unitId);
         // Both units lose their tile, as carried units have none. Each names the other as its
         // carrier, so following the carriers from either one never ends at a unit on the map.
         for (const Record* r : {&a, &b}) {
           set(s, *r, x, -1);
           set(s, *r, y, -1);
         }
       })},
      {"a decoy count above the bytes left", 11,
       edit([this](std::string& s) { put(s, written_.start(11), 4, 0x00FFFFFF); })},
      {"smoke off the map", 12,
       [this] { return withExtraRecord(written_, 12, dftest::Bytes().u8(100).u8(100).u8(1)); }},
      {"a sandstorm off the map", 13,
       [this] { return withExtraRecord(written_, 13, dftest::Bytes().u8(100).u8(100).u8(1).u8(5)); }},
      {"one byte more", 19, [&good] { return good + std::string(1, '\0'); }},
      {"two units in one layer of a tile", 6, edit([&](std::string& s) {
         set(s, *mate, x, a.unit.mapX);
         set(s, *mate, y, a.unit.mapY);
       }),
       stackedTile.c_str()},
      {"two mines on one tile", 6, edit([&](std::string& s) {
         set(s, a, templ, mine);
         set(s, b, templ, mine);
         set(s, b, x, a.unit.mapX);
         set(s, b, y, a.unit.mapY);
       }),
       stackedTile.c_str()},
      {"a prize pool of 1.5e23", 3, edit([pool](std::string& s) { putFloat(s, pool, 1.5e23f); }), "prizePool"},
      {"a prize pool that is no number", 3, edit([pool](std::string& s) { putFloat(s, pool, std::nanf("")); }),
       "prizePool"},
      {"a negative prize pool", 3, edit([pool](std::string& s) { putFloat(s, pool, -4.0f); }), "prizePool"},
      {"a camera zoom of 1.6e37", 4, edit([zoom](std::string& s) { putFloat(s, zoom, 1.6e37f); })},
      {"a camera zoom of 0", 4, edit([zoom](std::string& s) { putFloat(s, zoom, 0.0f); })},
      {"a sprite rotation that is no number", 6,
       edit([&](std::string& s) { putFloat(s, a.start + rotation.offset, std::nanf("")); }), "sprite rotation"},
      {"an infinite sprite rotation", 6,
       edit([&](std::string& s) { putFloat(s, a.start + rotation.offset, std::numeric_limits<float>::infinity()); }),
       "sprite rotation"},
      {"a battle XP the counting float cannot hold", 14,
       edit([battleXp](std::string& s) { put(s, battleXp, 4, 2147483647); }), "battleXp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int lines = 0;
    std::string line;
    EXPECT_FALSE(loads(c.bytes(), &lines, &line));
    EXPECT_EQ(lines, 1);
    EXPECT_NE(line.find("level90001-0.sav"), std::string::npos) << line;
    // The colon closes the number, so that a refusal at section 14 is not taken for one at section
    // 1.
    EXPECT_NE(line.find("section " + std::to_string(c.section) + ":"), std::string::npos) << line;
    EXPECT_NE(line.find(c.names), std::string::npos) << line;
  }
  // The control for the whole table: if the good file were refused too, the cases above would
  // prove nothing. Running it last also shows that the refusals before it do not hinder a later
  // load.
  EXPECT_TRUE(loads(good)) << "the file as written loads";
}

TEST_F(HostileSavegame, AFileCutAtAnySectionBoundaryIsRefused) {
  // Length 0 stands for a file without even its first section. The loop ends at 18 because a cut
  // after section 19 would leave the complete, valid file.
  for (int section = 0; section < 19; ++section) {
    SCOPED_TRACE(section);
    const size_t length = section == 0 ? 0 : written_.end(section);
    int lines = 0;
    EXPECT_FALSE(loads(written_.bytes.substr(0, length), &lines));
    EXPECT_EQ(lines, 1);
  }
  // Inside the last section too.
  int lines = 0;
  // Losing a single byte must be enough, although sections 1 to 18 are complete.
  EXPECT_FALSE(loads(written_.bytes.substr(0, written_.bytes.size() - 1), &lines));
  EXPECT_EQ(lines, 1);
}

}  // namespace
