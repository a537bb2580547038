/*
 * Takes a snapshot of a running match and puts into words how two snapshots differ. Capture copies
 * the records of the units in the global unit list, the smoke count of each map tile and the
 * random state into a plain value, so an earlier state can be held against a later one. Unit
 * records are compared through a table that pairs a field's name with a function that renders it
 * as text, and two fields count as different when their texts do.
 */
#include "MatchStateDiff.h"

#include <functional>
#include <sstream>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "gamedata/Utility.h"
#include "gameobjects/units/Unit.h"

namespace e2e {

namespace {

std::string show(int32_t value) { return std::to_string(value); }
std::string show(bool value) { return value ? "true" : "false"; }
// Goes through a stream because std::to_string would pad the value: 1.5 shows as "1.5" here, not
// "1.500000".
std::string show(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}
// Values are parted by single spaces, so {3, 7} gives "[3 7]" and an empty list gives "[]".
std::string show(const std::vector<int32_t>& values) {
  std::string text = "[";
  for (size_t i = 0; i < values.size(); ++i) text += (i > 0 ? " " : "") + std::to_string(values[i]);
  return text + "]";
}

// One row of the comparison table. The name pointer is kept as it is, so it has to outlive the
// table, as the string literals in recordFields() do.
struct Field {
  const char* name;
  std::function<std::string(const SerializableUnit&)> text;
};

// T is deduced from the member pointer, which picks the fitting show() overload at compile time. A
// field of a type that none of them takes needs an overload of its own.
template <typename T>
Field field(const char* name, T SerializableUnit::*member) {
  // The member pointer is captured by value, since the lambda lives on in the table after this
  // call returns.
  return {name, [member](const SerializableUnit& record) { return show(record.*member); }};
}

// Every field of the record in stream order, so the first difference listed is the first the
// stream would show.
const std::vector<Field>& recordFields() {
  using S = SerializableUnit;
  // Built once, on the first call, and shared from then on. A record field that has no row here is
  // never named as a difference, so a new one needs a row at its place in the stream order.
  static const std::vector<Field> fields = {
      field("unitId", &S::unitId),
      field("templateId", &S::templateId),
      field("playerIndex", &S::playerIndex),
      field("currentHealth", &S::currentHealth),
      field("currentFuel", &S::currentFuel),
      field("ammunition", &S::ammunition),
      field("supplyLoad", &S::supplyLoad),
      field("transporterId", &S::transporterId),
      field("fortified", &S::fortified),
      field("camouflaged", &S::camouflaged),
      field("killedUnits", &S::killedUnits),
      field("mapX", &S::mapX),
      field("mapY", &S::mapY),
      field("faceDirection", &S::faceDirection),
      field("actionPoints", &S::actionPoints),
      field("attacksLeft", &S::attacksLeft),
      field("airplaneTurnsLeft", &S::airplaneTurnsLeft),
      field("numTransports", &S::numTransports),
      field("reserved19", &S::reserved19),
      field("squadId", &S::squadId),
      field("reserved21", &S::reserved21),
      field("reserved22", &S::reserved22),
      field("reservedList23", &S::reservedList23),
      field("removedReinforcements", &S::removedReinforcements),
      field("reserved25", &S::reserved25),
      field("reserved26", &S::reserved26),
      field("reserved27", &S::reserved27),
      field("reserved28", &S::reserved28),
      field("reservedList29", &S::reservedList29),
      field("mineDetected", &S::mineDetected),
      field("lastPlayer", &S::lastPlayer),
      field("airplaneLanded", &S::airplaneLanded),
      field("dealerTileAX", &S::dealerTileAX),
      field("dealerTileAY", &S::dealerTileAY),
      field("dealerTileBX", &S::dealerTileBX),
      field("dealerTileBY", &S::dealerTileBY),
      field("spriteRotation", &S::spriteRotation),
      field("spriteOffsetX", &S::spriteOffsetX),
      field("spriteOffsetY", &S::spriteOffsetY),
      field("reserved40", &S::reserved40),
      field("reserved41", &S::reserved41),
      field("attackable", &S::attackable),
      field("canBeCaptured", &S::canBeCaptured),
      field("canBeTransported", &S::canBeTransported),
      field("camouflageBlocked", &S::camouflageBlocked),
      field("reserved46", &S::reserved46),
      field("reserved47", &S::reserved47),
      field("suppressedUnitId", &S::suppressedUnitId),
      field("trenchified", &S::trenchified),
      field("discoveredBy", &S::discoveredBy),
  };
  return fields;
}

}  // namespace

// Reads the global unit list and random state besides the map. With a null map the smoke list
// stays empty while units and random state are still taken.
MatchState captureMatchState(const HexMap* map) {
  MatchState state;
  const SerializableUnit defaults;
  for (const auto& [id, unit] : Unit::getUnitList()) {
    // A null entry stands for a destroyed unit; it still gets a record, so a unit alive in one
    // state and destroyed in the other shows up as field differences, not as missing.
    SerializableUnit record = unit != nullptr ? unit->toSerializable() : SerializableUnit::destroyedId(id);
    record.switchState = defaults.switchState;
    record.chargeUsesThisTurn = defaults.chargeUsesThisTurn;
    state.units.emplace(id, record);
  }
  if (map != nullptr) {
    for (int y = 0; y < map->getMapHeight(); ++y) {
      for (int x = 0; x < map->getMapWidth(); ++x) {
        const HexTile* tile = map->getTile(x, y);
        // Pushed y by y, then x by x, so tile (x, y) sits at index y * width + x. A missing tile
        // takes a slot too, or the later indexes would shift.
        state.smokeTurns.push_back(tile != nullptr ? tile->getSmokeTurnCount() : -1);
      }
    }
  }
  state.randomState = dunefront::Utility::getRandomSeed();
  return state;
}

std::vector<std::string> describeRecordDifferences(const SerializableUnit& expected, const SerializableUnit& actual) {
  std::vector<std::string> differences;
  for (const Field& f : recordFields()) {
    const std::string before = f.text(expected);
    const std::string after = f.text(actual);
    // The text reads expected first, then actual, such as "mapX: 4 -> 5".
    if (before != after) differences.push_back(std::string(f.name) + ": " + before + " -> " + after);
  }
  return differences;
}

std::vector<std::string> describeDifferences(const MatchState& expected, const MatchState& actual, int mapWidth) {
  std::vector<std::string> differences;
  for (const auto& [id, record] : expected.units) {
    const std::string unit = "unit " + std::to_string(id) + " ";
    auto found = actual.units.find(id);
    if (found == actual.units.end()) {
      differences.push_back(unit + "missing");
      // Without a counterpart there is no record to compare field by field.
      continue;
    }
    for (const std::string& d : describeRecordDifferences(record, found->second)) differences.push_back(unit + d);
  }
  // The first loop walks only the expected ids, so units found only in the actual state are
  // gathered here, after it.
  for (const auto& [id, record] : actual.units) {
    if (expected.units.count(id) == 0) differences.push_back("unit " + std::to_string(id) + " extra");
  }
  // Stops at the shorter list, so neither is read past its end.
  const size_t tiles = std::min(expected.smokeTurns.size(), actual.smokeTurns.size());
  for (size_t i = 0; i < tiles; ++i) {
    if (expected.smokeTurns[i] == actual.smokeTurns[i]) continue;
    // Undoes the row-by-row order: with a width of 10, index 23 is x 3, y 2. A width of 0 or less
    // reports the bare index as x, which avoids dividing by zero.
    const int x = mapWidth > 0 ? static_cast<int>(i) % mapWidth : static_cast<int>(i);
    const int y = mapWidth > 0 ? static_cast<int>(i) / mapWidth : 0;
    differences.push_back("smoke at " + std::to_string(x) + "," + std::to_string(y) + ": " +
                          std::to_string(expected.smokeTurns[i]) + " -> " + std::to_string(actual.smokeTurns[i]));
  }
  if (expected.randomState != actual.randomState) {
    differences.push_back("random state: " + std::to_string(expected.randomState) + " -> " +
                          std::to_string(actual.randomState));
  }
  return differences;
}

}  // namespace e2e
