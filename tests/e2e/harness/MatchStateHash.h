#pragma once

#include <cstdint>

namespace cocos2d {
class StateHasher;
}

class HexMap;
class SerializableUnit;

namespace e2e {

struct MatchState;

// What a replay must reproduce of a turn: every registry entry's unit record (the records of
// destroyed ids included), every tile's smoke turns and the game's random state. The switch
// state and the charge uses of a record are left out: a replay does not roll them back and the
// new turn resets them.
uint64_t matchStateHash(const HexMap* map);
// The same of a state taken before.
uint64_t matchStateHash(const MatchState& state);

// One record as the hash takes it: the stream form of the current savegame version with the two
// fields left out as their defaults.
void addUnitRecord(cocos2d::StateHasher& hasher, SerializableUnit record);

}  // namespace e2e
