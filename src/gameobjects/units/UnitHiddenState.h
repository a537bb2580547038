#pragma once

#include <cstdint>

// Reasons why a unit is not drawn for the watching player; each bit belongs to one mechanic.
// 0x20 and 0x80 are free.
enum UnitHiddenState : uint8_t {
  HIDDEN_BY_CAMOUFLAGE = 0x01,
  HIDDEN_BY_FOG = 0x02,
  HIDDEN_BY_SCRIPT = 0x04,
  HIDDEN_BY_TRANSPORT = 0x08,
  HIDDEN_BY_MINE = 0x10,
  HIDDEN_BY_NOT_DISCOVERED = 0x40,
};

// A unit with none of these bits is never faded out.
constexpr uint8_t kUnitHidingMask = 0x5F;
// Bits that hide every unit, signal units and static pieces included.
constexpr uint8_t kUnitHardHidingMask = HIDDEN_BY_CAMOUFLAGE | HIDDEN_BY_MINE | HIDDEN_BY_NOT_DISCOVERED;
