/*
 * Saves the map's decoys as a counted list and restores them from it. Writing and reading must
 * keep the same field order and widths, since nothing in the data labels a field. Reading has two
 * stages: readRecords parses and checks everything into plain records, and only then does read add
 * sprites to the map.
 */
#include "BackgroundMap/DecoySection.h"

#include <cmath>

#include "BackgroundMap/HexMap.h"
#include "base/Log.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"

namespace {

// A record with an empty frame name: int8, int32 length, three float32, int32, int16.
constexpr size_t kSmallestRecordBytes = 1 + 4 + 3 * 4 + 4 + 2;

}  // namespace

void DecoySection::write(const HexMap& map, DataOutputStream& out) {
  const std::vector<DecoyData> records = map.getDecoyData();
  out.writeInt32(static_cast<int>(records.size()));
  for (const DecoyData& record : records) {
    // Stored in one byte, as the template id below is in two; the default of -1 survives both.
    out.writeInt8(record.faceDirection);
    out.writeSizedString(record.frameName);
    out.writeFloat32(record.x);
    out.writeFloat32(record.y);
    out.writeFloat32(record.rotation);
    out.writeInt32(record.unitId);
    out.writeInt16(record.templateId);
  }
}

bool DecoySection::readRecords(DataInputStream& in, std::vector<DecoyData>& records) {
  records.clear();
  const int count = in.readInt32();
  if (in.hasFailed()) {
    cocos2d::log("Decoy section refused: the count is cut short");
    return false;
  }
  // Tested before allocating, so a damaged count cannot demand huge memory. A record takes at
  // least 23 bytes, so 50 remaining bytes admit a count of 2 at most.
  if (count < 0 || static_cast<size_t>(count) > in.getRemaining() / kSmallestRecordBytes) {
    cocos2d::log("Decoy section refused: %d records cannot fit the %zu bytes left", count, in.getRemaining());
    return false;
  }
  std::vector<DecoyData> read(static_cast<size_t>(count));
  for (DecoyData& record : read) {
    record.faceDirection = in.readInt8();
    record.frameName = in.readSizedString();
    record.x = in.readFloat32();
    record.y = in.readFloat32();
    record.rotation = in.readFloat32();
    record.unitId = in.readInt32();
    record.templateId = in.readInt16();
    if (in.hasFailed()) {
      cocos2d::log("Decoy section refused: record %zu of %d is cut short", static_cast<size_t>(&record - read.data()),
                   count);
      return false;
    }
    // NaN and infinity are valid float32 patterns, so the stream reads them without failing.
    if (!std::isfinite(record.x) || !std::isfinite(record.y) || !std::isfinite(record.rotation)) {
      cocos2d::log("Decoy section refused: record %zu of %d is placed at no point", static_cast<size_t>(&record - read.data()),
                   count);
      return false;
    }
  }
  // Handed over only when complete; after a refusal the caller's vector stays empty.
  records = std::move(read);
  return true;
}

bool DecoySection::read(HexMap& map, DataInputStream& in) {
  std::vector<DecoyData> records;
  if (!readRecords(in, records)) return false;
  for (const DecoyData& record : records) map.addDecoySpriteFromData(record);
  return true;
}
