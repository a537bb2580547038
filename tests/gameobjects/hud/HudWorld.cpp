/*
 * Extends the unit fixture with units that carry a HUD and with switches for cutscene and replay
 * mode, both turned off before each test. makeHudUnit builds the unit first, reveals its tile to
 * players 0 and 1, then creates the HUD and adds it as a component. hudOf reads that component
 * back from the unit.
 */
#include "HudWorld.h"

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gameobjects/components/HUDComponent.h"
#include "gameobjects/units/Unit.h"
#include "record/ActionRecorder.h"

namespace hudtest {

void HudWorld::SetUp() {
  UnitWorld::SetUp();
  // A fatal assertion in the base SetUp only returns from that function, so without this check the
  // lines below would run on a half-built world.
  if (HasFatalFailure()) return;
  setCutscene(false);
  setReplaying(false);
}

Unit* HudWorld::makeHudUnit(int templateId, int playerIndex, int x, int y) {
  Unit* unit = makeUnit(templateId, playerIndex, x, y);
  if (!unit) {
    ADD_FAILURE() << "no unit of template " << templateId;
    return nullptr;
  }
  // Both sides see the unit's tile, so its markers show and it can be attacked.
  if (HexTile* tile = map()->getTile(x, y)) {
    for (int index = 0; index < 2; ++index) {
      tile->setDiscoveredBy(player(index), true);
      tile->setHasFogOfWar(player(index), false, false);
    }
  }
  HUDComponent* hud = HUDComponent::createHUDComponentForUnit(unit, 0, "hud");
  if (!hud) {
    ADD_FAILURE() << "no HUD for template " << templateId;
    return unit;
  }
  unit->addObjectComponent(hud);
  return unit;
}

HUDComponent* HudWorld::hudOf(Unit* unit) const { return unit ? unit->getHudComp() : nullptr; }

dunefront::UnitData* HudWorld::editTemplate(int templateId) {
  return const_cast<dunefront::UnitData*>(dunefront::UnitData::get(templateId));
}

void HudWorld::setCutscene(bool on) { context()->setInt("cutscene.mode", on ? 1 : 0); }

void HudWorld::setReplaying(bool on) { ActionRecorder::sharedInstance()->setReplaying(on); }

}  // namespace hudtest
