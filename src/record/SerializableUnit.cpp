#include "record/SerializableUnit.h"

#include <tuple>

namespace {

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

}  // namespace

bool SerializableUnit::operator==(const SerializableUnit& other) const { return fieldsOf(*this) == fieldsOf(other); }
