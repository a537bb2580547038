/*
 * Writes the switch links to a savegame and reads them back, treating the bytes as unreliable.
 * Reading goes through a Reader that fills one record at a time and keeps the text of the first
 * fault, which ends up in the log line. Counts are checked against the bytes left before memory is
 * reserved for them. The field order in the writer and the Reader must stay identical, because
 * nothing in the data marks where a field begins.
 */
#include "gameobjects/system/SwitchLinkSection.h"

#include <string>

#include "BackgroundMap/HexMap.h"
#include "base/Log.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "gamedata/UnitData.h"

namespace {

// Five empty strings, ten int32 fields, an empty list and four empty maps.
constexpr size_t kSmallestRecordBytes = 5 * 4 + 10 * 4 + 4 + 4 * 4;
constexpr size_t kPairBytes = 8;

// Keys and values are counted separately: three entries are written as 6, followed by six int32
// values.
void writeMap(const std::map<int, int>& values, DataOutputStream& out) {
  out.writeInt32(static_cast<int>(values.size() * 2));
  for (const auto& [templateId, value] : values) {
    out.writeInt32(templateId);
    out.writeInt32(value);
  }
}

bool knownTemplate(int templateId) { return dunefront::UnitData::get(templateId) != nullptr; }

// Only the exact pair (-1, -1) means unset; (-1, 3) is refused. On a map 20 tiles wide, x = 19
// passes and x = 20 does not. Without a current map there is no upper limit to test.
bool onMapOrUnset(int x, int y) {
  if (x == -1 && y == -1) return true;
  const HexMap* map = HexMap::currentMap;
  if (!map) return x >= 0 && y >= 0;
  return x >= 0 && y >= 0 && x < map->getMapWidth() && y < map->getMapHeight();
}

// Reads into the reader's own state; the first fault names itself and stops the section.
class Reader {
 public:
  explicit Reader(DataInputStream& in) : in_(in) {}

  // Fills the record in the order write uses, with unitName between carryMode and buttonId. On
  // false the record may be half filled, so the caller has to discard it.
  bool record(SwitchUnit& r) {
    r.buttonIconKey = in_.readSizedString();
    r.backIconKey = in_.readSizedString();
    r.switchName = in_.readSizedString();
    r.backName = in_.readSizedString();
    r.carryMode = in_.readInt32();
    r.unitName = in_.readSizedString();
    r.buttonId = in_.readInt32();
    r.switchIndex = in_.readInt32();
    r.playerIndex = in_.readInt32();
    r.x = in_.readInt32();
    r.y = in_.readInt32();
    r.targetTemplateId = in_.readInt32();
    r.squadId = in_.readInt32();
    r.templateId = in_.readInt32();
    r.unitId = in_.readInt32();
    if (!list(r.reservedList)) return false;
    if (!map(r.ammunitionByTemplate) || !map(r.fuelByTemplate) || !map(r.healthByTemplate) ||
        !map(r.supplyByTemplate)) {
      return false;
    }
    r.reserved = in_.readInt32();
    // Checked before the values are judged, so a short record is reported as such and not as a bad
    // id or template.
    if (in_.hasFailed()) return fail("the record is cut short");
    // A player index of -1, the struct's default, is accepted, while the default unit id of -1 is
    // not.
    if (r.unitId < 0 || r.playerIndex < -1) return fail("unit " + std::to_string(r.unitId) + " has a bad id or player");
    if (!knownTemplate(r.templateId) || !knownTemplate(r.targetTemplateId)) {
      return fail("templates " + std::to_string(r.templateId) + " -> " + std::to_string(r.targetTemplateId) +
                  " are not in the table");
    }
    if (!onMapOrUnset(r.x, r.y))
      return fail("tile (" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") is off the map");
    return true;
  }

  const std::string& fault() const { return fault_; }

 private:
  bool list(std::vector<int>& values) {
    const int n = in_.readInt32();
    // Compared with the bytes left before the resize, so a corrupt count cannot demand a huge
    // allocation: with 40 bytes left, at most 10 entries pass. The cast keeps its meaning only
    // because negative counts are ruled out first.
    if (in_.hasFailed() || n < 0 || static_cast<size_t>(n) > in_.getRemaining() / 4) {
      return fail("a list of " + std::to_string(n) + " entries cannot fit");
    }
    values.resize(static_cast<size_t>(n));
    for (int& v : values) v = in_.readInt32();
    return true;
  }

  bool map(std::map<int, int>& values) {
    const int doubled = in_.readInt32();
    // The stored number is twice the entry count, so 6 means three pairs and needs 24 bytes. An
    // odd number cannot describe whole pairs.
    if (in_.hasFailed() || doubled < 0 || doubled % 2 != 0 ||
        static_cast<size_t>(doubled / 2) > in_.getRemaining() / kPairBytes) {
      return fail("a map size of " + std::to_string(doubled) + " is not twice an entry count that fits");
    }
    for (int i = 0; i < doubled / 2; ++i) {
      const int templateId = in_.readInt32();
      const int value = in_.readInt32();
      if (!knownTemplate(templateId)) return fail("map key " + std::to_string(templateId) + " is not a template");
      // If a key occurs twice, the later value wins.
      values[templateId] = value;
    }
    return true;
  }

  bool fail(const std::string& why) {
    fault_ = why;
    return false;
  }

  DataInputStream& in_;
  std::string fault_;
};

}  // namespace

void SwitchLinkSection::write(const std::vector<SwitchUnit>& records, DataOutputStream& out) {
  out.writeInt32(static_cast<int>(records.size()));
  for (const SwitchUnit& r : records) {
    out.writeSizedString(r.buttonIconKey);
    out.writeSizedString(r.backIconKey);
    out.writeSizedString(r.switchName);
    out.writeSizedString(r.backName);
    out.writeInt32(r.carryMode);
    out.writeSizedString(r.unitName);
    out.writeInt32(r.buttonId);
    out.writeInt32(r.switchIndex);
    out.writeInt32(r.playerIndex);
    out.writeInt32(r.x);
    out.writeInt32(r.y);
    out.writeInt32(r.targetTemplateId);
    out.writeInt32(r.squadId);
    out.writeInt32(r.templateId);
    out.writeInt32(r.unitId);
    out.writeInt32(static_cast<int>(r.reservedList.size()));
    for (int v : r.reservedList) out.writeInt32(v);
    writeMap(r.ammunitionByTemplate, out);
    writeMap(r.fuelByTemplate, out);
    writeMap(r.healthByTemplate, out);
    writeMap(r.supplyByTemplate, out);
    out.writeInt32(r.reserved);
  }
}

bool SwitchLinkSection::read(DataInputStream& in, std::vector<SwitchUnit>& records) {
  // Cleared before the first check, so every refusal below leaves the caller with an empty list.
  records.clear();
  const int count = in.readInt32();
  // Dividing the bytes left avoids a multiplication that could overflow. With 200 bytes left and
  // 80 per record, a count of 3 is refused at once; a count that passes can still fail inside a
  // record.
  if (in.hasFailed() || count < 0 || static_cast<size_t>(count) > in.getRemaining() / kSmallestRecordBytes) {
    cocos2d::log("Switch link section refused: %d records cannot fit the %zu bytes left", count, in.getRemaining());
    return false;
  }
  // Records are collected in a local vector and moved out only after the last one passes, so a
  // fault in a late record does not hand over the earlier ones.
  std::vector<SwitchUnit> read(static_cast<size_t>(count));
  Reader reader(in);
  for (size_t i = 0; i < read.size(); ++i) {
    if (!reader.record(read[i])) {
      cocos2d::log("Switch link section refused: record %zu of %d: %s", i, count, reader.fault().c_str());
      return false;
    }
  }
  records = std::move(read);
  return true;
}
