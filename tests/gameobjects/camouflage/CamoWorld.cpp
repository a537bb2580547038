/*
 * Helpers for the camouflage tests: they place units by Spot, find a free neighbouring tile, wait
 * for a journal entry and fetch a unit's components.
 */
#include "CamoWorld.h"

#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "ScriptedSoundBackend.h"
#include "TestPlayer.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/Utility.h"
#include "gameobjects/components/NotDiscoveredComponent.h"
#include "gameobjects/components/SuppressionComponent.h"
#include "gameobjects/components/UnitCamouflage.h"
#include "gameobjects/components/UnitFortify.h"
#include "gameobjects/components/UnitSilentRun.h"
#include "gameobjects/components/UnitTrenchify.h"
#include "gameobjects/units/Unit.h"
#include "qzutil/Framework.h"
#include "record/ActionRecorder.h"
#include "sound/SoundSystem.h"
#include "util/ResourceManager.h"

namespace camotest {

Unit* CamoWorld::spawn(int templateId, int playerIndex, Spot at) {
  // Qualified because the overload declared in CamoWorld hides the inherited one with separate
  // coordinates.
  return FactoryWorld::spawn(templateId, playerIndex, at.x, at.y);
}

Spot CamoWorld::besideOf(Spot at) const {
  for (HexTile* tile : map()->getTilesInRadius(map()->getTile(at.x, at.y), 1, false)) {
    // Occupied tiles are skipped, so a second call after placing a unit on the first result gives
    // another tile.
    if (!tile->getTileData()->humanImpassable && !tile->getTileData()->isTrench && !tile->hasUnits()) {
      return Spot{tile->getMapPositionX(), tile->getMapPositionY()};
    }
  }
  return at;
}

bool CamoWorld::runUntilEntry(const std::string& entry) {
  for (int i = 0; i < 200; ++i) {
    // Queued events are delivered before looking, so an entry that is already on its way costs no
    // frame. 200 frames make up the ten seconds, at 0.05 s each.
    drainEvents();
    if (journal.count(entry) > 0) return true;
    frame();
  }
  return journal.count(entry) > 0;
}

UnitCamouflage* CamoWorld::camoOf(const Unit* unit) { return unit->getCamoComp(); }

UnitSilentRun* CamoWorld::silentRunOf(const Unit* unit) { return unit->getRunSilentComp(); }

UnitFortify* CamoWorld::fortifyOf(const Unit* unit) {
  // Found by name; the cast gives null for a component of another type.
  return dynamic_cast<UnitFortify*>(unit->getObjectComponent("fortify"));
}

UnitTrenchify* CamoWorld::trenchOf(const Unit* unit) { return unit->getTrenchifyComp(); }

SuppressionComponent* CamoWorld::suppressionOf(const Unit* unit) { return unit->getSuppressComp(); }

}  // namespace camotest
