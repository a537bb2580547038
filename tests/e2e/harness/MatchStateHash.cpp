#include "MatchStateHash.h"

#include <string>

#include "MatchStateDiff.h"
#include "core/DataOutputStream.h"
#include "headless/TraceHash.h"
#include "record/SerializableUnit.h"

namespace e2e {

namespace {

// The savegame format a new match writes.
constexpr int kRecordVersion = 7;

}  // namespace

void addUnitRecord(cocos2d::StateHasher& hasher, SerializableUnit record) {
  const SerializableUnit defaults;
  record.switchState = defaults.switchState;
  record.chargeUsesThisTurn = defaults.chargeUsesThisTurn;
  DataOutputStream* out = DataOutputStream::createInMemory();
  // A value too wide for its field is hashed as written; the replay writes it the same way.
  record.write(*out, kRecordVersion);
  const std::string& bytes = out->getBytes();
  hasher.add(static_cast<uint64_t>(bytes.size()));
  hasher.addBytes(bytes.data(), bytes.size());
}

uint64_t matchStateHash(const HexMap* map) { return matchStateHash(captureMatchState(map)); }

uint64_t matchStateHash(const MatchState& state) {
  cocos2d::StateHasher hasher;
  for (const auto& [id, record] : state.units) addUnitRecord(hasher, record);
  for (int smoke : state.smokeTurns) hasher.add(smoke);
  hasher.add(state.randomState);
  return hasher.value();
}

}  // namespace e2e
