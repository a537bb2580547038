// Feeds arbitrary bytes to the savegame list of switchable units, loaded into a live match whose
// units it names.
#include <cstddef>
#include <cstdint>

#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/system/SwitchLinkSection.h"
#include "gameobjects/system/SwitchManager.h"
#include "gameobjects/system/SwitchUnit.h"
#include "gameobjects/units/Unit.h"
#include "support/LiveMatch.h"

// The match starts before the first input, so its start counts against no input's time.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzzsupport::liveMatch();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::liveMatch();
  SwitchManager* switches = SwitchManager::sharedInstance();
  static const bool seeded = [switches] {
    DataOutputStream* out = DataOutputStream::createInMemory();
    switches->saveList(out);
    fuzzsupport::writeSeedIfAsked("switch_list", out->getBytes());
    // The match switches nothing by itself: one record of a live unit, switched from another
    // template, equips that unit with a switch when loaded.
    for (const auto& [id, unit] : Unit::getUnitList()) {
      if (!unit) continue;
      SwitchUnit record;
      record.playerIndex = unit->getPlayer() ? unit->getPlayer()->getPlayerIndex() : -1;
      record.unitId = id;
      record.templateId = unit->getTemplateID() == 0 ? 1 : 0;
      record.targetTemplateId = unit->getTemplateID();
      record.x = unit->getMapPositionX();
      record.y = unit->getMapPositionY();
      record.healthByTemplate[record.templateId] = 10;
      record.switchName = "switch";
      DataOutputStream* one = DataOutputStream::createInMemory();
      SwitchLinkSection::write({record}, *one);
      fuzzsupport::writeSeedIfAsked("one_record", one->getBytes());
      break;
    }
    return true;
  }();
  (void)seeded;
  DataInputStream* stream = DataInputStream::createWithData(data, size);
  switches->loadList(stream);
  // The list only grows with what is loaded; each input starts from an empty one.
  switches->clear();
  fuzzsupport::drainPool();
  return 0;
}
