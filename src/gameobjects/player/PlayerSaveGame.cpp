#include <algorithm>
#include <cmath>
#include <limits>

#include "BackgroundMap/HexMap.h"
#include "base/Log.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "gameobjects/player/Player.h"

namespace {

// The enabled bytes and the watching byte joined the record with this version.
constexpr int kWatchingVersion = 7;
// The smallest store: ability id, cool-down, use count, cost and blocked.
constexpr size_t kStoreBytes = 4 + 1 + 1 + 4 + 1;
// A sized string holds at least its length.
constexpr size_t kStringBytes = 4;

// A cool-down counted down past the field's bottom must stay "ready", not wrap to a lock.
int clampTo8(int value) { return std::clamp(value, -128, 127); }
int clampTo16(int value) { return std::clamp(value, -32768, 32767); }

struct StoreRecord {
  int id;
  AbilityDataStore store;
};

}  // namespace

void Player::write(DataOutputStream& out, int version) const {
  out.writeInt8(playerIndex_);
  out.writeSizedString(name_);
  out.writeInt32(gold_);
  out.writeInt32(localGold_);
  out.writeInt32(xp_);
  out.writeInt16(clampTo16(kills_));
  out.writeInt32(factionId_);
  out.writeFloat32(cameraX_);
  out.writeFloat32(cameraY_);
  out.writeFloat32(cameraZoom_);
  out.writeInt8(aiCalculationEnabled_ ? 1 : 0);
  out.writeInt16(clampTo16(diedUnitsCount_));
  if (version >= kWatchingVersion) out.writeInt8(watching_ ? 1 : 0);
  out.writeInt32(static_cast<int>(delayedScriptFuncs_.size()));
  for (const std::string& name : delayedScriptFuncs_) out.writeSizedString(name);
  out.writeInt32(spentGold_);
  out.writeInt16(clampTo16(boughtUnits_));
  out.writeInt16(clampTo16(capturedBuildings_));
  out.writeSizedString(participantId_);
  // The count has one byte: stores past 127 cannot be announced, so they are not written.
  const size_t count = std::min<size_t>(abilityStores_.size(), std::numeric_limits<int8_t>::max());
  out.writeInt8(static_cast<int>(count));
  size_t written = 0;
  for (const auto& entry : abilityStores_) {
    if (written++ == count) break;
    const AbilityDataStore& store = entry.second;
    out.writeInt32(entry.first);
    out.writeInt8(clampTo8(store.getCurrentCooldown()));
    out.writeInt8(clampTo8(store.getuseCnt()));
    out.writeInt32(store.getCost());
    out.writeInt8(store.getBlocked() ? 1 : 0);
    if (version >= kWatchingVersion) out.writeInt8(store.getEnabled() ? 1 : 0);
  }
}

namespace {

// The camera's whole part becomes a start tile, so a saved value must be finite and well
// inside int; no map comes near this bound.
constexpr float kCameraLimit = 1.0e7f;

bool isCameraValue(float value) { return std::isfinite(value) && std::fabs(value) <= kCameraLimit; }

}  // namespace

bool Player::read(DataInputStream& in, int version) {
  // Read into locals first: a record that turns out damaged leaves the player as it was.
  const int index = in.readInt8();
  const std::string name = in.readSizedString();
  const int gold = in.readInt32();
  const int localGold = in.readInt32();
  const int xp = in.readInt32();
  const int kills = in.readInt16();
  const int faction = in.readInt32();
  const float cameraX = in.readFloat32();
  const float cameraY = in.readFloat32();
  const float cameraZoom = in.readFloat32();
  const bool aiEnabled = in.readInt8() == 1;
  const int died = in.readInt16();
  const bool watching = version >= kWatchingVersion && in.readInt8() != 0;
  const int functionCount = in.readInt32();
  if (in.hasFailed() || functionCount < 0 || static_cast<size_t>(functionCount) > in.getRemaining() / kStringBytes) {
    cocos2d::log("Player record %d refused: %s", index,
                 in.hasFailed() ? "it ends early" : "its script function count does not fit the record");
    return false;
  }
  if (!isCameraValue(cameraX) || !isCameraValue(cameraY) || !HexMap::isCameraScale(cameraZoom)) {
    cocos2d::log("Player record %d refused: its camera position is not a position on a map", index);
    return false;
  }
  std::vector<std::string> functions;
  functions.reserve(static_cast<size_t>(functionCount));
  for (int i = 0; i < functionCount && !in.hasFailed(); ++i) functions.push_back(in.readSizedString());
  const int spent = in.readInt32();
  const int bought = in.readInt16();
  const int captured = in.readInt16();
  const std::string participant = in.readSizedString();
  const int storeCount = in.readInt8();
  const size_t storeBytes = kStoreBytes + (version >= kWatchingVersion ? 1 : 0);
  if (in.hasFailed() || storeCount < 0 || static_cast<size_t>(storeCount) > in.getRemaining() / storeBytes) {
    cocos2d::log("Player record %d refused: %s", index,
                 in.hasFailed() ? "it ends early" : "its ability store count does not fit the record");
    return false;
  }
  std::vector<StoreRecord> stores;
  for (int i = 0; i < storeCount; ++i) {
    StoreRecord record{in.readInt32(), AbilityDataStore()};
    record.store.setCurrentCooldown(in.readInt8());
    record.store.setUseCnt(in.readInt8());
    record.store.setCost(in.readInt32());
    record.store.setBlocked(in.readInt8());
    record.store.setEnabled(version >= kWatchingVersion ? in.readInt8() : 1);
    stores.push_back(record);
  }
  if (in.hasFailed()) {
    cocos2d::log("Player record %d refused: it ends early", index);
    return false;
  }

  playerIndex_ = index;
  name_ = name;
  gold_ = gold;
  localGold_ = localGold;
  xp_ = xp;
  kills_ = kills;
  factionId_ = faction;
  cameraX_ = cameraX;
  cameraY_ = cameraY;
  cameraZoom_ = cameraZoom;
  aiCalculationEnabled_ = aiEnabled;
  diedUnitsCount_ = died;
  watching_ = watching;
  delayedScriptFuncs_ = std::move(functions);
  spentGold_ = spent;
  boughtUnits_ = bought;
  capturedBuildings_ = captured;
  participantId_ = participant;
  // An id read twice, or one the player already has, reuses its store.
  for (const StoreRecord& record : stores) abilityStores_[record.id] = record.store;
  return true;
}
