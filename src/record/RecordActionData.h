#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gamedata/tasks/TaskIdentifier.h"
#include "math/Vec2.h"

class DataInputStream;
class DataOutputStream;

// The codes of recorded actions; the numbers are stored in savegames and turn data.
enum RecordedAction : int {
  RECORDED_MOVE_STEP = 0,
  RECORDED_RESERVED_1 = 1,
  RECORDED_ATTACK = 2,
  RECORDED_AREA_ATTACK = 3,
  RECORDED_SUPPLY = 4,
  RECORDED_CAPTURE = 5,
  RECORDED_LOAD = 6,
  RECORDED_UNLOAD = 7,
  RECORDED_FORTIFY = 8,
  RECORDED_UNFORTIFY = 9,
  RECORDED_CAMOUFLAGE = 10,
  RECORDED_UNCAMOUFLAGE = 11,
  RECORDED_SILENT_RUN_ON = 12,
  RECORDED_SILENT_RUN_OFF = 13,
  RECORDED_DEATH = 14,
  RECORDED_FULL_RESUPPLY = 15,
  RECORDED_INSTANT_SUPPLY_SINGLE = 16,
  RECORDED_INSTANT_SUPPLY_FILL = 17,
  RECORDED_UNIT_CREATED = 18,
  RECORDED_UNIT_CREATED_IN_TRANSPORTER = 19,
  RECORDED_UNITS_CREATED_IN_TRANSPORTER = 20,
  RECORDED_RESERVED_21 = 21,
  RECORDED_MINE_LAID = 22,
  RECORDED_BUILD = 23,
  RECORDED_UNIT_REMOVED = 24,
  RECORDED_SURRENDER = 25,
  RECORDED_AUX_ACTION = 26,
  RECORDED_MINE_DETECTED = 27,
  RECORDED_BRIDGE_REPAIR = 28,
  RECORDED_BRIDGE_DETONATION = 29,
  RECORDED_SWITCH = 30,
  RECORDED_SMOKE = 31,
  RECORDED_GLOBAL_ABILITY = 32,
  RECORDED_MINE_DISARMED = 33,
  RECORDED_SUPPRESSION_MARK = 34,
  RECORDED_SUPPRESSION_ATTACK = 35,
  RECORDED_SANDSTORM = 36,
  RECORDED_RESERVED_37 = 37,
  // A script's unit action ended and gave the unit its turn back (a scripted move or attack
  // refills it as for a new turn; a scripted unload refills its cargo): the replay repeats it.
  RECORDED_SCRIPT_REFILL = 38,
  RECORDED_SCRIPT_CARGO_REFILL = 39,
};

// One recorded action of a turn. A fresh record has every integer field -1, AI state 0, visible
// true and no arguments.
class RecordActionData {
 public:
  // Twelve i32, two flags, the i16 price, the argument count and the task identifier.
  static constexpr size_t kSmallestBytes = 12 * 4 + 2 + 2 + 4 + 4;

  RecordActionData() = default;
  explicit RecordActionData(int actionType) : actionType_(actionType) {}
  // Reads one record; hasReadFailed() tells whether the stream held all of it.
  RecordActionData(DataInputStream& in, int version);

  // False (logged) when a value does not fit its stream width.
  bool write(DataOutputStream& out) const;
  bool hasReadFailed() const { return readFailed_; }

  int getActionType() const { return actionType_; }
  void setActionType(int type) { actionType_ = type; }
  int getUnitID() const { return unitId_; }
  void setUnitID(int id) { unitId_ = id; }
  int getTemplateID() const { return templateId_; }
  void setTemplateID(int id) { templateId_ = id; }
  int getTargetTemplateID() const { return targetTemplateId_; }
  void setTargetTemplateID(int id) { targetTemplateId_ = id; }
  int getTargetUnitID() const { return targetUnitId_; }
  void setTargetUnitID(int id) { targetUnitId_ = id; }
  int getTargetPlayerID() const { return targetPlayerId_; }
  void setTargetPlayerID(int id) { targetPlayerId_ = id; }
  int getLastPlayerID() const { return lastPlayerId_; }
  void setLastPlayerID(int id) { lastPlayerId_ = id; }
  void setTargetTileXY(int x, int y) {
    targetTileX_ = x;
    targetTileY_ = y;
  }
  cocos2d::Vec2 getTargetTile() const {
    return cocos2d::Vec2(static_cast<float>(targetTileX_), static_cast<float>(targetTileY_));
  }
  int getTargetTileX() const { return targetTileX_; }
  int getTargetTileY() const { return targetTileY_; }
  int getSquadID() const { return squadId_; }
  void setSquadID(int id) { squadId_ = id; }
  int getAiState() const { return aiState_; }
  void setAiState(int state) { aiState_ = state; }
  int getPrice() const { return price_; }
  void setPrice(int price) { price_ = price; }
  bool getIsVisible() const { return visible_; }
  void setIsVisible(bool visible) { visible_ = visible; }
  bool getBuildWithAmmo() const { return buildWithAmmo_; }
  void setBuildWithAmmo(bool on) { buildWithAmmo_ = on; }
  void addArg(int value) { args_.push_back(value); }
  // An index outside the list throws std::out_of_range, as any vector access would.
  int getArgAt(size_t index) const { return args_.at(index); }
  const std::vector<int>& getArgList() const { return args_; }
  TaskIdentifier getTaskIdentifier() const { return taskIdentifier_; }
  void setTaskIdentifier(TaskIdentifier task) { taskIdentifier_ = task; }

  bool operator==(const RecordActionData& o) const;

 private:
  int actionType_ = 0;
  int unitId_ = -1;
  int templateId_ = -1;
  int targetTemplateId_ = -1;
  int targetUnitId_ = -1;
  int targetPlayerId_ = -1;
  int lastPlayerId_ = -1;
  int targetTileX_ = -1;
  int targetTileY_ = -1;
  int reserved_ = -1;
  int squadId_ = -1;
  int aiState_ = 0;
  int price_ = -1;
  bool visible_ = true;
  bool buildWithAmmo_ = false;
  std::vector<int> args_;
  TaskIdentifier taskIdentifier_ = static_cast<TaskIdentifier>(0);
  bool readFailed_ = false;
};
