// The scene's own sections byte for byte, built independently of the game's streams, read back
// the same, and the values their fields cannot hold refused on both sides.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Bytes.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "gamedata/BinaryFieldReader.h"
#include "scenes/SavegameFieldWriter.h"
#include "scenes/SavegameRecords.h"
#include "scenes/StartSettings.h"

namespace {

using dftest::Bytes;

// Runs the record's own fields() against a writer in memory and returns what came out. The record
// is taken by value, so a const or temporary one can be passed. Without the refused pointer a
// failure goes unreported, and the bytes are returned all the same.
template <class T>
std::string written(T record, bool* refused = nullptr) {
  DataOutputStream* out = DataOutputStream::createInMemory();
  SavegameFieldWriter writer(*out);
  record.fields(writer);
  if (refused != nullptr) *refused = writer.failed();
  return out->getBytes();
}

// Succeeds only if the reader accepts the record and uses up the input. Left-over bytes therefore
// give false even when the reader itself did not fail, which catches a section that reads too
// little.
template <class T>
bool readBack(const std::string& bytes, T& record, std::string* error = nullptr) {
  DataInputStream* in = DataInputStream::createWithData(bytes.data(), bytes.size());
  dunefront::BinaryFieldReader::Limits limits;
  dunefront::BinaryFieldReader reader(*in, limits);
  reader.record("section", record);
  if (error != nullptr) *error = reader.error();
  return !reader.failed() && in->getRemaining() == 0;
}

savegame::MatchSummary onlineSummary() {
  savegame::MatchSummary s;
  s.online = true;
  s.winningParticipantId = "p2";
  s.participants = {{"p1", 0}, {"p2", 1}};
  s.prizePool = 1.5f;
  s.prizePoolClaimed = 1;
  return s;
}

}  // namespace

TEST(SavegameSections, EachOfTheScenesOwnSectionsHasItsByteLayout) {
  // The -1 and the 300 show that both component values take two signed bytes, and unit 9 covers a
  // unit with an empty list.
  savegame::InactiveComponents inactive;
  inactive.units = {{7, {{5, 2}, {-1, 300}}}, {9, {}}};
  savegame::Smoke smoke;
  smoke.tiles = {{3, 4, 2}, {15, 0, 1}};
  StartSettings settings;
  settings.mode = 3;
  settings.settingsFlag = 1;
  settings.faction = 1;
  settings.startGold = 1200;
  // This text appears nowhere in the expected bytes, so a writer that started to save it would
  // break the comparison.
  settings.text = "not saved";

  // Strings are a four-byte length followed by their characters. After the winner "p2" come the
  // participant count 2 and then, for each one, the id and its int32. The prize pool is a
  // four-byte float and the claimed flag takes two bytes. The online flag itself is not written.
  const std::string summaryBytes = Bytes()
                                       .be32(2).str("p2")
                                       .be32(2).be32(2).str("p1").be32(0).be32(2).str("p2").be32(1)
                                       .bef32(1.5f)
                                       .be16(1);
  // Two units: number 7 with two components, (5, 2) and (-1, 300), where -1 becomes 0xFFFF, then
  // number 9 with a count of 0. Unit numbers and counts take four bytes, component values two.
  const std::string inactiveBytes =
      Bytes().be32(2).be32(7).be32(2).be16(5).be16(2).be16(0xFFFF).be16(300).be32(9).be32(0);
  struct Case {
    const char* name;
    std::string bytes;
    std::string expected;
  };
  // The offline summary holds a participant, yet its expected bytes have no list at all:
  // participants are written only for an online match. The battle XP of -12 is stored as two's
  // complement, 0xFFFFFFF4.
  const Case cases[] = {
      {"header", written(savegame::Header{7, 90001}), Bytes().be32(7).be32(90001)},
      {"start settings", written(settings), Bytes().u8(3).u8(1).be32(1).be32(1200)},
      {"online summary", written(onlineSummary()), summaryBytes},
      {"offline summary", written(savegame::MatchSummary{false, "", {{"x", 1}}, 0.0f, 0}),
       Bytes().be32(0).bef32(0.0f).be16(0)},
      {"inactive components", written(inactive), inactiveBytes},
      {"smoke", written(smoke), Bytes().be32(2).u8(3).u8(4).u8(2).u8(15).u8(0).u8(1)},
      {"battle XP", written(savegame::BattleXp{-12}), Bytes().be32(0xFFFFFFF4)},
      {"button tags", written(savegame::ButtonTags{{42, 7}}), Bytes().be32(2).be32(42).be32(7)},
      {"random seed", written(savegame::RandomSeed{0x0123456789ABCDEFull}), Bytes().be64(0x0123456789ABCDEFull)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.bytes, c.expected) << c.name;

  // Read back, each section gives the same bytes again.
  savegame::MatchSummary summary;
  // The bytes do not say whether the match was online, so the caller must set this before reading.
  // It decides whether the participant list is expected.
  summary.online = true;
  ASSERT_TRUE(readBack(summaryBytes, summary));
  EXPECT_EQ(written(summary), summaryBytes);
  savegame::InactiveComponents inactiveBack;
  ASSERT_TRUE(readBack(inactiveBytes, inactiveBack));
  EXPECT_EQ(written(inactiveBack), inactiveBytes);
  StartSettings settingsBack;
  settingsBack.text = "kept";
  const std::string settingsBytes = written(settings);
  // Goes through StartSettings::read with version 7 instead of the helper above, so the method
  // that takes a stream is covered too.
  DataInputStream* in = DataInputStream::createWithData(settingsBytes.data(), settingsBytes.size());
  ASSERT_TRUE(settingsBack.read(in, 7));
  EXPECT_EQ(settingsBack.mode, 3);
  EXPECT_EQ(settingsBack.startGold, 1200);
  EXPECT_EQ(settingsBack.text, "kept") << "the text is not part of the file";
}

TEST(SavegameSections, AValueItsFieldCannotHoldFailsTheWriterNamingTheField) {
  struct Case {
    const char* name;
    std::function<std::string(bool*)> write;
    const char* field;
  };
  // Each value lies outside its field. Smoke values are signed bytes, so 200 is above 127 and -129
  // is one below -128. A component type is a signed 16-bit value, so 40000 is above 32767. 300
  // does not fit the one byte of the mode, nor 70000 the two bytes of the claimed flag.
  const Case cases[] = {
      {"smoke x", [](bool* r) { return written(savegame::Smoke{{{200, 0, 1}}}, r); }, "x"},
      {"smoke turns", [](bool* r) { return written(savegame::Smoke{{{1, 1, -129}}}, r); }, "turnsLeft"},
      {"component type", [](bool* r) { return written(savegame::InactiveComponents{{{1, {{40000, 0}}}}}, r); },
       "type"},
      {"mode", [](bool* r) { return written(StartSettings{300, 0, 0, 0, "", 0}, r); }, "mode"},
      {"claimed flag", [](bool* r) { return written(savegame::MatchSummary{false, "", {}, 0, 70000}, r); },
       "prizePoolClaimed"},
  };
  for (const Case& c : cases) {
    bool refused = false;
    c.write(&refused);
    EXPECT_TRUE(refused) << c.name;
  }
  // The helper reports only whether the writer failed, so this part keeps its own writer to see
  // the message. The first tile fits; the second has x = 128, the first value past a signed byte,
  // and the error must give both field and value.
  DataOutputStream* out = DataOutputStream::createInMemory();
  SavegameFieldWriter writer(*out);
  savegame::Smoke{{{1, 2, 3}, {128, 0, 0}}}.fields(writer);
  EXPECT_NE(writer.error().find("x: 128"), std::string::npos) << writer.error();
}

TEST(SavegameSections, TheReaderRefusesWhatNoWriterMakes) {
  struct Case {
    const char* name;
    std::string bytes;
    std::function<bool(const std::string&, std::string*)> read;
    const char* field;
  };
  // These wrappers give the record types one signature, so a single table can hold cases for all
  // of them.
  auto header = [](const std::string& b, std::string* e) {
    savegame::Header h;
    return readBack(b, h, e);
  };
  auto settings = [](const std::string& b, std::string* e) {
    StartSettings s;
    return readBack(b, s, e);
  };
  auto tags = [](const std::string& b, std::string* e) {
    savegame::ButtonTags t;
    return readBack(b, t, e);
  };
  auto smoke = [](const std::string& b, std::string* e) {
    savegame::Smoke s;
    return readBack(b, s, e);
  };
  // Versions 0 and 8 are the neighbours of the accepted range 1 to 7. The short header has two
  // bytes left where the level id needs four. Three tags need 12 bytes but only 8 follow. A smoke
  // record takes three bytes and gets two. Counts and records that run past the end are reported
  // under the name of the list, such as "tiles", not of an inner field.
  const Case cases[] = {
      {"version 0", Bytes().be32(0).be32(90001), header, "version"},
      {"version 8", Bytes().be32(8).be32(90001), header, "version"},
      {"header cut short", Bytes().be32(7).be16(1), header, "levelId"},
      {"mode 1", Bytes().u8(1).u8(0).be32(0).be32(0), settings, "mode"},
      {"mode 7", Bytes().u8(7).u8(0).be32(0).be32(0), settings, "mode"},
      {"tag count past the end", Bytes().be32(3).be32(1).be32(2), tags, "tags"},
      {"smoke count past the end", Bytes().be32(0x7FFFFFFF).u8(1), smoke, "tiles"},
      {"smoke record cut short", Bytes().be32(1).u8(1).u8(1), smoke, "tiles"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(c.read(c.bytes, &error)) << c.name;
    // Only the field name has to occur in the message, so its wording can change without breaking
    // the test.
    EXPECT_NE(error.find(c.field), std::string::npos) << c.name << ": " << error;
  }
  // Every accepted version reads.
  for (int version = 1; version <= 7; ++version) {
    std::string error;
    EXPECT_TRUE(header(Bytes().be32(static_cast<uint32_t>(version)).be32(90001), &error)) << version;
  }
}
