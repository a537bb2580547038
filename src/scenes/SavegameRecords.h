#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The game scene's own savegame sections, each one field list that the writer
// (SavegameFieldWriter) and the reader (dunefront::BinaryFieldReader) walk alike. The file also
// arrives from the other device of an online match, so the reader checks what the fields alone
// can tell; what needs the built match is checked by the scene.
namespace savegame {

constexpr int kCurrentVersion = 7;
// The prize pool and the battle XP are shown and counted on as ints, rounded from floats: far
// below where that conversion could overflow, far above what a match ever gathers.
constexpr float kMostPrizePool = 1.0e9f;
constexpr int kMostBattleXp = 1000000000;

struct Header {
  int version = kCurrentVersion;
  int levelId = 0;

  template <class V>
  void fields(V& v) {
    v.i32("version", version);
    v.i32("levelId", levelId);
    if constexpr (V::kReading) v.check(version >= 1 && version <= kCurrentVersion, "version", "is not 1 to 7");
  }
};

struct Participant {
  std::string id;
  int factionId = 0;

  template <class V>
  void fields(V& v) {
    v.str("participantId", id);
    v.i32("factionId", factionId);
  }
};

struct MatchSummary {
  // Decides whether the participant table is part of the section; not stored in it.
  bool online = false;
  std::string winningParticipantId;
  std::vector<Participant> participants;
  float prizePool = 0;
  int prizePoolClaimed = 0;

  template <class V>
  void fields(V& v) {
    v.str("winningParticipantId", winningParticipantId);
    if (online) v.records("participants", participants);
    v.f32("prizePool", prizePool);
    v.i16("prizePoolClaimed", prizePoolClaimed);
    if constexpr (V::kReading) {
      // Also false for NaN.
      v.check(prizePool >= 0 && prizePool <= kMostPrizePool, "prizePool", "is not 0 to 1e9");
    }
  }
};

struct InactiveComponent {
  int type = 0;
  int unitDataIndex = 0;

  template <class V>
  void fields(V& v) {
    v.i16("type", type);
    v.i16("unitDataIndex", unitDataIndex);
  }
};

struct UnitInactiveComponents {
  int unitId = 0;
  std::vector<InactiveComponent> components;

  template <class V>
  void fields(V& v) {
    v.i32("unitId", unitId);
    v.records("components", components);
  }
};

struct InactiveComponents {
  std::vector<UnitInactiveComponents> units;

  template <class V>
  void fields(V& v) {
    v.records("units", units);
  }
};

struct SmokeTile {
  int x = 0;
  int y = 0;
  int turnsLeft = 0;

  template <class V>
  void fields(V& v) {
    v.i8("x", x);
    v.i8("y", y);
    v.i8("turnsLeft", turnsLeft);
  }
};

struct Smoke {
  std::vector<SmokeTile> tiles;

  template <class V>
  void fields(V& v) {
    v.records("tiles", tiles);
  }
};

struct BattleXp {
  int xp = 0;

  template <class V>
  void fields(V& v) {
    v.i32("battleXp", xp);
    if constexpr (V::kReading) v.check(xp >= -kMostBattleXp && xp <= kMostBattleXp, "battleXp", "is beyond 1e9 either way");
  }
};

struct ButtonTags {
  std::vector<int> tags;

  template <class V>
  void fields(V& v) {
    v.i32List("tags", tags);
  }
};

struct RandomSeed {
  uint64_t seed = 0;

  template <class V>
  void fields(V& v) {
    v.i64("seed", seed);
  }
};

}  // namespace savegame
