/*
 * Turns one unit's record into stream bytes and back, and compares records. A single template
 * function lists the fields in stream order, and three visitors with the same method names go
 * through it: one writes, one reads and one adds up the smallest size. A layout change made there
 * reaches all three together. The comparison has its own list of members, which must be extended
 * separately.
 */
#include "record/SerializableUnit.h"

#include <cmath>
#include <tuple>

#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "record/RecordStreamWriter.h"

namespace {

// Ties references, not copies, so the result is good only while the record lives. A member missing
// from this list would let two different records compare equal.
auto fieldsOf(const SerializableUnit& u) {
  return std::tie(u.unitId, u.templateId, u.playerIndex, u.currentHealth, u.currentFuel, u.ammunition, u.supplyLoad,
                  u.transporterId, u.fortified, u.camouflaged, u.killedUnits, u.mapX, u.mapY, u.faceDirection,
                  u.actionPoints, u.attacksLeft, u.airplaneTurnsLeft, u.numTransports, u.reserved19, u.squadId,
                  u.reserved21, u.reserved22, u.reservedListCount23, u.reservedList23, u.removedReinforcementsCount,
                  u.removedReinforcements, u.reserved25, u.reserved26, u.reserved27, u.reserved28,
                  u.reservedListCount29, u.reservedList29, u.mineDetected, u.lastPlayer, u.airplaneLanded,
                  u.dealerTileAX, u.dealerTileAY, u.dealerTileBX, u.dealerTileBY, u.spriteRotation, u.spriteOffsetX,
                  u.spriteOffsetY, u.reserved40, u.reserved41, u.attackable, u.canBeCaptured, u.canBeTransported,
                  u.camouflageBlocked, u.reserved46, u.reserved47, u.suppressedUnitId, u.switchState, u.trenchified,
                  u.discoveredBy, u.chargeUsesThisTurn);
}

// The one description of the stream layout: order, widths and the versions that hold a field.
// Writer, reader and the size bound all walk it. R is SerializableUnit or const SerializableUnit.
template <class F, class R>
void visitFields(F& f, R& u) {
  // The stream holds no keys: the reader and the size counter ignore the names, and position alone
  // identifies a field. Moving, inserting or resizing an entry without a version test makes
  // existing data unreadable.
  f.i32("unit id", u.unitId);
  f.i8("template id", u.templateId);
  f.i8("player index", u.playerIndex);
  f.i32("current health", u.currentHealth);
  f.i8("current fuel", u.currentFuel);
  f.i8("ammunition", u.ammunition);
  f.i8("supply load", u.supplyLoad);
  f.i32("transporter id", u.transporterId);
  f.i8("fortified", u.fortified);
  f.i8("camouflaged", u.camouflaged);
  f.i16("killed units", u.killedUnits);
  f.i8("map x", u.mapX);
  f.i8("map y", u.mapY);
  f.i8("face direction", u.faceDirection);
  f.i8("action points", u.actionPoints);
  f.i8("attacks left", u.attacksLeft);
  f.i8("airplane turns left", u.airplaneTurnsLeft);
  f.i8("transports this turn", u.numTransports);
  f.i32("reserved 19", u.reserved19);
  f.i16("squad id", u.squadId);
  f.i8("reserved 21", u.reserved21);
  f.i8("reserved 22", u.reserved22);
  f.countedI8List("reserved list 23", u.reservedListCount23, u.reservedList23);
  f.countedI8List("removed reinforcements", u.removedReinforcementsCount, u.removedReinforcements);
  f.i8("reserved 25", u.reserved25);
  f.i8("reserved 26", u.reserved26);
  f.i8("reserved 27", u.reserved27);
  f.i8("reserved 28", u.reserved28);
  f.countedI16List("reserved list 29", u.reservedListCount29, u.reservedList29);
  f.i8("mine detected", u.mineDetected);
  f.i32("last player", u.lastPlayer);
  f.i8("airplane landed", u.airplaneLanded);
  f.i8("dealer tile A x", u.dealerTileAX);
  f.i8("dealer tile A y", u.dealerTileAY);
  f.i8("dealer tile B x", u.dealerTileBX);
  f.i8("dealer tile B y", u.dealerTileBY);
  f.f32("sprite rotation", u.spriteRotation);
  f.i32("sprite offset x", u.spriteOffsetX);
  f.i32("sprite offset y", u.spriteOffsetY);
  f.flag("reserved 40", u.reserved40);
  f.i32("reserved 41", u.reserved41);
  f.flag("attackable", u.attackable);
  f.flag("can be captured", u.canBeCaptured);
  f.flag("can be transported", u.canBeTransported);
  // Absent from version 1, where reading leaves the default of false.
  if (f.version() > 1) f.flag("camouflage blocked", u.camouflageBlocked);
  f.flag("reserved 46", u.reserved46);
  f.i32("reserved 47", u.reserved47);
  f.i32("suppressed unit id", u.suppressedUnitId);
  f.i16("switch state", u.switchState);
  f.flagNonZero("trenchified", u.trenchified);
  f.i8List("discovered by", u.discoveredBy);
  // Held from version 6 on; versions 2 to 5 have the camouflage flag above but not this byte.
  if (f.version() > 5) f.i8("charge uses this turn", u.chargeUsesThisTurn);
}

// The visitor that writes. Each method hands its value to the stream writer, whose ok() at the end
// becomes the result of SerializableUnit::write.
class Writer {
 public:
  // A file received in an older version is written back in it: a field that version's reader
  // does not take would shift every later field.
  Writer(DataOutputStream& out, int version) : w_(out, "unit record"), version_(version) {}

  int version() const { return version_; }
  void i8(const char* key, int v) { w_.i8(key, v); }
  void i16(const char* key, int v) { w_.i16(key, v); }
  void i32(const char* key, int v) { w_.i32(key, v); }
  void f32(const char* key, float v) { w_.f32(key, v); }
  void flag(const char* key, bool v) { w_.flag(key, v); }
  void flagNonZero(const char* key, bool v) { w_.flag(key, v); }
  // The list is the truth: a count field that disagrees would make the reader take other bytes
  // for entries, so the list's own length is written.
  void countedI8List(const char* key, int, const std::vector<int32_t>& list) { i8List(key, list); }
  // Length and entries are both 16 bits wide here. If the count field says 5 and the list has 3
  // entries, a 3 is written.
  void countedI16List(const char* key, int, const std::vector<int32_t>& list) {
    w_.i16(key, static_cast<int>(list.size()));
    for (int v : list) w_.i16(key, v);
  }
  void i8List(const char* key, const std::vector<int32_t>& list) {
    w_.i8(key, static_cast<int>(list.size()));
    for (int v : list) w_.i8(key, v);
  }
  bool ok() const { return w_.ok(); }

 private:
  RecordStreamWriter w_;
  int version_;
};

// The visitor that reads, storing into the record's members by reference. No method reports an
// error; SerializableUnit::read asks the stream once after the last field.
class Reader {
 public:
  Reader(DataInputStream& in, int version) : in_(in), version_(version) {}

  int version() const { return version_; }
  void i8(const char*, int32_t& v) { v = in_.readInt8(); }
  void i16(const char*, int32_t& v) { v = in_.readInt16(); }
  void i32(const char*, int32_t& v) { v = in_.readInt32(); }
  void f32(const char*, float& v) { v = in_.readFloat32(); }
  // Just the byte 1 counts as true here, whereas flagNonZero takes any byte but 0. A 2 is false
  // for the first and true for the second.
  void flag(const char*, bool& v) { v = in_.readInt8() == 1; }
  void flagNonZero(const char*, bool& v) { v = in_.readInt8() != 0; }
  // The count member gets the number of entries really stored, so it agrees with the list even
  // after a negative count, which yields 0 and an empty list.
  void countedI8List(const char*, int32_t& count, std::vector<int32_t>& list) {
    count = readList(in_.readInt8(), 1, list);
  }
  void countedI16List(const char*, int32_t& count, std::vector<int32_t>& list) {
    count = readList(in_.readInt16(), 2, list);
  }
  void i8List(const char*, std::vector<int32_t>& list) { readList(in_.readInt8(), 1, list); }

 private:
  // A count is at most 32767 (i16), so even a hostile one allocates little; a stream that runs
  // short stops the list and reports itself failed.
  int readList(int count, size_t width, std::vector<int32_t>& list) {
    list.clear();
    // The stream is asked before each entry, so a large count ends soon after the bytes run out.
    for (int i = 0; i < count && !in_.hasFailed(); ++i) list.push_back(width == 1 ? in_.readInt8() : in_.readInt16());
    return static_cast<int>(list.size());
  }

  DataInputStream& in_;
  int version_;
};

// The visitor that measures. A list adds just the bytes of its length, as if it were empty, which
// makes the sum a lower bound for a record of that version.
class SizeCounter {
 public:
  explicit SizeCounter(int version) : version_(version) {}

  int version() const { return version_; }
  void i8(const char*, int) { bytes += 1; }
  void i16(const char*, int) { bytes += 2; }
  void i32(const char*, int) { bytes += 4; }
  void f32(const char*, float) { bytes += 4; }
  void flag(const char*, bool) { bytes += 1; }
  void flagNonZero(const char*, bool) { bytes += 1; }
  void countedI8List(const char*, int, const std::vector<int32_t>&) { bytes += 1; }
  void countedI16List(const char*, int, const std::vector<int32_t>&) { bytes += 2; }
  void i8List(const char*, const std::vector<int32_t>&) { bytes += 1; }

  size_t bytes = 0;

 private:
  int version_;
};

}  // namespace

// A health of -1 is what isDestroyedId looks for. The other fields keep their defaults, so a
// player index of 0 in such a record names nobody.
SerializableUnit SerializableUnit::destroyedId(int unitId) {
  SerializableUnit record;
  record.unitId = unitId;
  record.currentHealth = -1;
  return record;
}

// The record is const here, so visitFields is instantiated for a const record and the writer
// receives plain values.
bool SerializableUnit::write(DataOutputStream& out, int version) const {
  Writer writer(out, version);
  visitFields(writer, *this);
  return writer.ok();
}

// The reset also clears what an earlier read left behind. After a false result the record is
// partly filled and should be discarded.
bool SerializableUnit::read(DataInputStream& in, int version) {
  *this = SerializableUnit();
  Reader reader(in, version);
  visitFields(reader, *this);
  return !in.hasFailed();
}

// Gives 87 bytes for version 1, 88 for versions 2 to 5 and 89 from version 6 on. With 880 bytes
// left at version 6, the section reader therefore accepts at most 9 records.
size_t SerializableUnit::smallestBytes(int version) {
  SizeCounter counter(version);
  const SerializableUnit empty;
  visitFields(counter, empty);
  return counter.bytes;
}

std::string SerializableUnit::numberFault() const {
  // A sprite turned by no number draws nowhere, and the record no longer equals itself.
  if (!std::isfinite(spriteRotation)) return "its sprite rotation is no number";
  return "";
}

bool SerializableUnit::operator==(const SerializableUnit& other) const { return fieldsOf(*this) == fieldsOf(other); }
