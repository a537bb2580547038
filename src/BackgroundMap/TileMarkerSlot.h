#pragma once

// The marker sprites a tile owns, one slot each. Slots from kMarkerBuildIcon on are created on
// demand and may be empty.
enum TileMarkerSlot {
  kMarkerArea = 0,
  kMarkerPath,
  kMarkerGoal,
  kMarkerOrangeArea,
  kMarkerRedArea,
  kMarkerUnitSelector,
  kMarkerPosition,
  kMarkerTarget,
  kMarkerSupply,
  kMarkerGoalGlow,
  kMarkerTargetGlow,
  kMarkerSupplyGlow,
  kMarkerLandingGlow,
  kMarkerLandingIcon,
  kMarkerCyanArea,
  kMarkerRadarDetected,
  kMarkerSonarTile,
  kMarkerRadarArea,
  kMarkerPositionArea,
  kMarkerSpawnGlow,
  kMarkerRedPosition,
  kMarkerTrenchIcon,
  kMarkerChargeArea,
  kMarkerChargeGoal,
  kMarkerChargeGoalGlow,
  kMarkerChargePath,
  kMarkerBuildIcon,
  kMarkerLayMine,
  kMarkerUnload,
  kMarkerTransform,
  kMarkerSlotCount,
};
static_assert(kMarkerSlotCount <= 32, "a tile keeps one bit per marker slot");
