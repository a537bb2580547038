/*
 * Gives the switch tests short ways to place units, list their switch components and extend a
 * template's switch entries.
 */
#include "SwitchWorld.h"

#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "ScriptedSoundBackend.h"
#include "TestPlayer.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gameobjects/components/SwitchComponent.h"
#include "gameobjects/units/Unit.h"
#include "qzutil/Framework.h"
#include "record/ActionRecorder.h"
#include "sound/SoundSystem.h"
#include "util/ResourceManager.h"

namespace switchtest {

// The base has to be named: this overload hides the one that takes x and y.
Unit* SwitchWorld::spawn(int templateId, int playerIndex, Spot at) {
  return FactoryWorld::spawn(templateId, playerIndex, at.x, at.y);
}

std::vector<SwitchComponent*> SwitchWorld::switchesOf(const Unit* unit) {
  std::vector<SwitchComponent*> found;
  for (int i = 0; i < unit->getSwitchCompCount(); ++i) found.push_back(unit->getSwitchComp(i));
  return found;
}

// Forward labels carry the target's number and back labels the source's: 10 to 4 gives "to4",
// "icon4", "back10" and "backIcon10".
void SwitchWorld::addSwitchEntry(int templateId, int targetTemplateId, int carryMode) {
  dunefront::SwitchComponentData entry;
  entry.slaveTemplateId = targetTemplateId;
  entry.switchName = "to" + std::to_string(targetTemplateId);
  entry.buttonIconKey = "icon" + std::to_string(targetTemplateId);
  entry.backName = "back" + std::to_string(templateId);
  entry.backIconKey = "backIcon" + std::to_string(templateId);
  entry.carryMode = carryMode;
  // This changes the shared unit table, not a copy, and `templateId` has to be an index within it.
  dunefront::sUnitData[static_cast<size_t>(templateId)].switchData.push_back(entry);
}

}  // namespace switchtest
