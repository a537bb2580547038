/*
 * Moves the recorder's part of a savegame to and from a byte stream. Writer and reader walk one
 * fixed order: recorded player, actions, random state, created-units count, transforms, snapshot,
 * smoke tiles. The reader bounds each count by the bytes left, checks the records against the
 * match limits, and gathers them in a local section that replaces the caller's only at the very
 * end. A refusal at any step therefore leaves the caller's section as it was.
 */
#include "record/RecorderSection.h"

#include "base/Log.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "record/RecordStreamWriter.h"

namespace {

// Column and row take one byte each, just as write emits them; the smoke count is bounded with
// this size.
constexpr size_t kSmokePairBytes = 2;

// Keeps a reference to the limits, so it must not outlive them. Its text methods return just the
// offending reference, which read sets between "names" and "outside the match" in the log line.
class Checker {
 public:
  explicit Checker(const RecorderSection::Limits& limits) : limits_(limits) {}

  // -1 stands for no template and passes. With a templateCount of 120, ids 0 to 119 pass and 120
  // fails.
  bool templateOrNone(int id) const { return id == -1 || (id >= 0 && id < limits_.templateCount); }
  bool playerOrNone(int index) const { return index == -1 || (index >= 0 && index < limits_.playerCount); }
  bool onMap(int x, int y) const { return x >= 0 && y >= 0 && x < limits_.mapWidth && y < limits_.mapHeight; }

  // Why the record cannot be taken, or "" when it can.
  std::string action(const RecordActionData& r) const {
    const int code = r.getActionType();
    // The sandstorm, smoke and ability records hold ids and ability parameters in these fields.
    const bool plainFields = code != RECORDED_SMOKE && code != RECORDED_GLOBAL_ABILITY && code != RECORDED_SANDSTORM &&
                             code != RECORDED_SURRENDER;
    if (plainFields && !templateOrNone(r.getTemplateID())) return "template " + std::to_string(r.getTemplateID());
    if (plainFields && !templateOrNone(r.getTargetTemplateID())) {
      return "target template " + std::to_string(r.getTargetTemplateID());
    }
    // A surrender is checked here although its template fields are exempt: one naming a player
    // outside the match refuses the section, while one naming another valid player is merely
    // dropped later.
    if (code != RECORDED_GLOBAL_ABILITY && !playerOrNone(r.getTargetPlayerID())) {
      return "player " + std::to_string(r.getTargetPlayerID());
    }
    if (!playerOrNone(r.getLastPlayerID())) return "last player " + std::to_string(r.getLastPlayerID());
    // An x of -1 means the record has no tile, so y is not looked at; (5, -1) is refused.
    if (r.getTargetTileX() != -1 && !onMap(r.getTargetTileX(), r.getTargetTileY())) {
      return "tile (" + std::to_string(r.getTargetTileX()) + ", " + std::to_string(r.getTargetTileY()) + ")";
    }
    // The arguments come in pairs with a template id second. Four arguments have ids at indexes 1
    // and 3, and an odd length would leave a pair without its template.
    if (code == RECORDED_UNITS_CREATED_IN_TRANSPORTER && r.getArgList().size() % 2 != 0) {
      return "an odd argument count " + std::to_string(r.getArgList().size());
    }
    if (code == RECORDED_UNITS_CREATED_IN_TRANSPORTER) {
      for (size_t i = 1; i < r.getArgList().size(); i += 2) {
        if (!templateOrNone(r.getArgAt(i))) return "created template " + std::to_string(r.getArgAt(i));
      }
    }
    return "";
  }

  std::string unit(const SerializableUnit& u) const {
    // The record of a gone unit has nothing but its id to say, so its other fields are not judged.
    // Its id still has to pass the order test in read.
    if (u.isDestroyedId()) return "";
    // templateOrNone lets -1 through, but a unit on record must have a template, hence the second
    // test.
    if (!templateOrNone(u.templateId) || u.templateId < 0) return "template " + std::to_string(u.templateId);
    if (!playerOrNone(u.playerIndex)) return "player " + std::to_string(u.playerIndex);
    // Both coordinates must be -1 to count as carried; (-1, 3) goes on to the map test and fails
    // it.
    const bool carried = u.mapX == -1 && u.mapY == -1;
    if (!carried && !onMap(u.mapX, u.mapY)) {
      return "tile (" + std::to_string(u.mapX) + ", " + std::to_string(u.mapY) + ")";
    }
    return "";
  }

  std::string transform(const RecordTransformData& t) const {
    if (!templateOrNone(t.oldTemplateId) || !templateOrNone(t.newTemplateId)) {
      return "templates " + std::to_string(t.oldTemplateId) + " -> " + std::to_string(t.newTemplateId);
    }
    return "";
  }

 private:
  const RecorderSection::Limits& limits_;
};

// A count read from outside: not negative and within what the remaining bytes can hold.
bool countFits(DataInputStream& in, int count, size_t smallestElement) {
  // Dividing the bytes left, instead of multiplying the count, cannot overflow. With 100 bytes
  // left and a smallest element of 12, a count of 8 passes and 9 is refused. The sign is tested
  // before the cast, which would turn a negative count into a huge one.
  return !in.hasFailed() && count >= 0 && static_cast<size_t>(count) <= in.getRemaining() / smallestElement;
}

// Returns false so that a caller can log and give up in one statement.
bool refuse(const std::string& why) {
  cocos2d::log("Recorder section refused: %s", why.c_str());
  return false;
}

// Codes the replay has no action for, and surrenders that would make someone else lose.
bool dropped(const RecordActionData& r, int recordedPlayer, size_t index) {
  const int code = r.getActionType();
  if (code < 0 || code == RECORDED_RESERVED_37 || code > RECORDED_SCRIPT_CARGO_REFILL) {
    cocos2d::log("Recorder section: action %zu with code %d has no replay and is dropped", index, code);
    return true;
  }
  if (code == RECORDED_SURRENDER && r.getTargetPlayerID() != recordedPlayer) {
    cocos2d::log("Recorder section: action %zu surrenders player %d, not the recorded player %d; dropped", index,
                 r.getTargetPlayerID(), recordedPlayer);
    return true;
  }
  return false;
}

}  // namespace

bool RecorderSection::write(DataOutputStream& out, int version) const {
  RecordStreamWriter w(out, "recorder section");
  bool ok = true;
  w.i32("recorded player", recordedPlayerIndex);
  w.i32("action count", static_cast<int>(actions.size()));
  // The record's write stands left of the &&, so it runs even after an earlier failure and the
  // stream keeps its full layout.
  for (const RecordActionData& action : actions) ok = action.write(out) && ok;
  w.i64("random state", randomState);
  w.i32("created units", createdUnitsCount);
  w.i32("transform count", static_cast<int>(transforms.size()));
  for (const RecordTransformData& t : transforms) ok = t.write(out, version) && ok;
  w.i32("snapshot count", static_cast<int>(snapshot.size()));
  for (const SerializableUnit& u : snapshot) ok = u.write(out, version) && ok;
  w.i32("smoke tile count", static_cast<int>(smokeTiles.size()));
  for (const auto& [x, y] : smokeTiles) {
    w.i8("smoke column", x);
    w.i8("smoke row", y);
  }
  // ok gathers the results of the records, w.ok() those of the counts and single values written
  // here; either can fail the save.
  return ok && w.ok();
}

bool RecorderSection::read(DataInputStream& in, int version, const Limits& limits, RecorderSection& out) {
  const Checker check(limits);
  RecorderSection staged;

  staged.recordedPlayerIndex = in.readInt32();
  if (in.hasFailed()) return refuse("the section is empty");
  if (!check.playerOrNone(staged.recordedPlayerIndex)) {
    return refuse("recorded player " + std::to_string(staged.recordedPlayerIndex) + " is not in the match");
  }

  const int actionCount = in.readInt32();
  if (!countFits(in, actionCount, RecordActionData::kSmallestBytes)) {
    return refuse(std::to_string(actionCount) + " actions cannot fit the bytes left");
  }
  for (int i = 0; i < actionCount; ++i) {
    RecordActionData action(in, version);
    if (action.hasReadFailed()) return refuse("action " + std::to_string(i) + " is cut short or its list is too long");
    // The check comes before the drop test, so an action with a bad reference refuses the section
    // even if the replay would have ignored it.
    const std::string fault = check.action(action);
    if (!fault.empty()) return refuse("action " + std::to_string(i) + " names " + fault + " outside the match");
    // The constructor has already consumed the record's bytes, so skipping it leaves the stream at
    // the start of the next one.
    if (dropped(action, staged.recordedPlayerIndex, static_cast<size_t>(i))) continue;
    staged.actions.push_back(std::move(action));
  }

  staged.randomState = in.readInt64();
  staged.createdUnitsCount = in.readInt32();
  // RestoreCheck subtracts this count from the ids issued; a negative one would lift the
  // turn-start bound above them.
  if (in.hasFailed() || staged.createdUnitsCount < 0) {
    return refuse("created-units count " + std::to_string(staged.createdUnitsCount) + " is bad");
  }

  const int transformCount = in.readInt32();
  if (!countFits(in, transformCount, RecordTransformData::kBytes)) {
    return refuse(std::to_string(transformCount) + " transforms cannot fit the bytes left");
  }
  // Memory for the whole list is taken at once, which is why the count must have passed countFits
  // first.
  staged.transforms.resize(static_cast<size_t>(transformCount));
  for (size_t i = 0; i < staged.transforms.size(); ++i) {
    if (!staged.transforms[i].read(in, version)) return refuse("transform " + std::to_string(i) + " is cut short");
    const std::string fault = check.transform(staged.transforms[i]);
    if (!fault.empty()) return refuse("transform " + std::to_string(i) + " names " + fault + " outside the match");
  }

  const int snapshotCount = in.readInt32();
  if (!countFits(in, snapshotCount, SerializableUnit::smallestBytes(version))) {
    return refuse(std::to_string(snapshotCount) + " unit records cannot fit the bytes left");
  }
  staged.snapshot.resize(static_cast<size_t>(snapshotCount));
  for (size_t i = 0; i < staged.snapshot.size(); ++i) {
    SerializableUnit& unit = staged.snapshot[i];
    if (!unit.read(in, version)) return refuse("unit record " + std::to_string(i) + " is cut short");
    const std::string fault = check.unit(unit);
    if (!fault.empty()) return refuse("unit record " + std::to_string(i) + " names " + fault + " outside the match");
    // The snapshot is taken in ascending id order; anything else would let two records claim one unit.
    if (i > 0 && unit.unitId <= staged.snapshot[i - 1].unitId) {
      return refuse("unit record " + std::to_string(i) + " repeats or reorders id " + std::to_string(unit.unitId));
    }
    // Ids rise strictly from record to record, so once record 0 is known not to be negative, no
    // later one can be. In the sequence 3, 7, 7 the order test above stops at record 2.
    if (unit.unitId < 0) return refuse("unit record " + std::to_string(i) + " has a negative id");
  }

  const int smokeCount = in.readInt32();
  if (!countFits(in, smokeCount, kSmokePairBytes)) {
    return refuse(std::to_string(smokeCount) + " smoke tiles cannot fit the bytes left");
  }
  for (int i = 0; i < smokeCount; ++i) {
    // Two separate statements fix the order, column then row. As arguments of a single call the
    // two reads could happen in either order.
    const int x = in.readInt8();
    const int y = in.readInt8();
    if (check.onMap(x, y)) {
      staged.smokeTiles.emplace_back(x, y);
    } else {
      cocos2d::log("Recorder section: smoke tile (%d, %d) is off the map and is dropped", x, y);
    }
  }
  if (in.hasFailed()) return refuse("the smoke tiles are cut short");

  out = std::move(staged);
  return true;
}
