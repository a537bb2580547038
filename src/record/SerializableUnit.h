#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class DataInputStream;
class DataOutputStream;

// A flat copy of one unit's mutable state, as turn snapshots and savegames keep it. Fields are in
// stream order; the defaults are those of a record before anything fills it. The unit fills its
// own fields, its components add theirs on the save and load tasks.
class SerializableUnit {
 public:
  int32_t unitId = 0;
  int32_t templateId = 0;
  // Index in "player.list"; -1 for no player.
  int32_t playerIndex = 0;
  // -1 marks the record of an id whose unit is gone.
  int32_t currentHealth = 0;
  int32_t currentFuel = 0;
  int32_t ammunition = 0;
  int32_t supplyLoad = 0;
  // -1 when not carried.
  int32_t transporterId = 0;
  int32_t fortified = 0;
  int32_t camouflaged = 0;
  int32_t killedUnits = 0;
  int32_t mapX = 0;
  int32_t mapY = 0;
  int32_t faceDirection = 0;
  int32_t actionPoints = 0;
  int32_t attacksLeft = 0;
  int32_t airplaneTurnsLeft = 0;
  int32_t numTransports = 0;
  int32_t reserved19 = 0;
  int32_t squadId = 0;
  int32_t reserved21 = -1;
  int32_t reserved22 = -1;
  int32_t reservedListCount23 = 0;
  std::vector<int32_t> reservedList23;
  int32_t removedReinforcementsCount = 0;
  std::vector<int32_t> removedReinforcements;
  int32_t reserved25 = 0;
  int32_t reserved26 = 0;
  int32_t reserved27 = 0;
  int32_t reserved28 = 0;
  int32_t reservedListCount29 = 0;
  std::vector<int32_t> reservedList29;
  int32_t mineDetected = 0;
  int32_t lastPlayer = 0;
  int32_t airplaneLanded = 0;
  int32_t dealerTileAX = -1;
  int32_t dealerTileAY = -1;
  int32_t dealerTileBX = -1;
  int32_t dealerTileBY = -1;
  float spriteRotation = 0;
  int32_t spriteOffsetX = 0;
  int32_t spriteOffsetY = 0;
  bool reserved40 = false;
  int32_t reserved41 = -1;
  bool attackable = true;
  bool canBeCaptured = true;
  bool canBeTransported = true;
  bool camouflageBlocked = false;
  bool reserved46 = false;
  int32_t reserved47 = -1;
  int32_t suppressedUnitId = -1;
  int32_t switchState = 0;
  bool trenchified = false;
  std::vector<int32_t> discoveredBy;
  int32_t chargeUsesThisTurn = 0;

  // The record of an id that was handed out and whose unit is gone.
  static SerializableUnit destroyedId(int unitId);
  bool isDestroyedId() const { return currentHealth == -1; }

  // The layout of the version: fields its reader does not take are left out. False (with a log line naming the field)
  // when a value does not fit its stream width; the bytes are written all the same, so the
  // caller must not keep them.
  bool write(DataOutputStream& out, int version) const;
  // Into a default record; fields the version does not hold keep their defaults. False when the
  // stream ran short.
  bool read(DataInputStream& in, int version);
  // Bytes of the shortest record of that version (all lists empty): bounds record counts.
  static size_t smallestBytes(int version);
  // Why a read record holds a number no unit can take ("" when none): the stream width bounds
  // every integer, not a float.
  std::string numberFault() const;

  bool operator==(const SerializableUnit& other) const;
  bool operator!=(const SerializableUnit& other) const { return !(*this == other); }
};
