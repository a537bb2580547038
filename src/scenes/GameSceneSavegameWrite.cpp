/*
 * Writes a running match into a stream as 19 sections in a fixed order, which is the order the
 * loading code reads them in. Small helpers gather the scene's own records, while players, units,
 * scripts and handlers write themselves. The first writer that reports a failure ends the run with
 * one log line, and what the stream holds by then is not a usable savegame. Adding, moving or
 * dropping a section here needs the same change in the reader.
 */
#include <string>
#include <vector>

#include "BackgroundMap/DecoySection.h"
#include "BackgroundMap/DiscoverySection.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Log.h"
#include "core/DataOutputStream.h"
#include "gamedata/GameMode.h"
#include "gamedata/Utility.h"
#include "gameobjects/components/ObjectComponent.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/system/SandstormHandler.h"
#include "gameobjects/system/SwitchManager.h"
#include "gameobjects/system/TurnHandler.h"
#include "gameobjects/units/Unit.h"
#include "qzutil/Language.h"
#include "record/ActionRecorder.h"
#include "record/SerializableUnit.h"
#include "scenes/GameScene.h"
#include "scenes/SavegameFieldWriter.h"
#include "scenes/SavegameRecords.h"
#include "scripts/ScriptManager.h"
#include "util/BlockButtonManager.h"
#include "util/InteractionButtonHandler.h"

namespace {

// An online file carries no player name: each side's name is swapped for the placeholder while
// its record is written, and comes back however the write ends.
class AnonymousName {
 public:
  AnonymousName(Player* player, bool anonymous) : player_(player), name_(player->getUnitName()), active_(anonymous) {
    if (active_) player_->setName(qzutil::Language::getString("T_MULTIPLAYER_PLAYER_UNKNOWN"));
  }
  // Runs at the end of each turn of the player loop, so a name is back before the next player is
  // written.
  ~AnonymousName() {
    if (active_) player_->setName(name_);
  }
  // A copy would put the name back a second time, at the end of its own life.
  AnonymousName(const AnonymousName&) = delete;
  AnonymousName& operator=(const AnonymousName&) = delete;

 private:
  Player* player_;
  std::string name_;
  bool active_;
};

// Takes the record by value, so temporaries can be passed and the caller's record stays untouched.
// The error is set only on failure and is then picked up by the refusal's log line.
template <class T>
bool writeRecord(DataOutputStream& out, T record, std::string& error) {
  SavegameFieldWriter writer(out);
  record.fields(writer);
  if (writer.failed()) error = writer.error();
  return !writer.failed();
}

// Lists the switched-off components of each living unit. A unit with none still gets an entry with
// an empty list. Components of type -1 are left out, and the reader finds the others again by type
// and unit data index.
savegame::InactiveComponents inactiveComponents() {
  savegame::InactiveComponents section;
  for (const auto& entry : Unit::getUnitList()) {
    if (entry.second == nullptr) continue;
    savegame::UnitInactiveComponents unit;
    unit.unitId = entry.first;
    for (ObjectComponent* component : entry.second->getObjectComponents()) {
      if (component == nullptr || component->IsActivated() || component->getType() == -1) continue;
      unit.components.push_back({component->getType(), component->getUnitDataIndex()});
    }
    section.units.push_back(unit);
  }
  return section;
}

// Collects only tiles with smoke, column by column: on a map of 2 by 3, (0, 2) comes before (1,
// 0).
savegame::Smoke smoke(const HexMap& map) {
  savegame::Smoke section;
  for (int x = 0; x < map.getMapWidth(); ++x) {
    for (int y = 0; y < map.getMapHeight(); ++y) {
      HexTile* tile = map.getTile(x, y);
      if (tile != nullptr && tile->hasSmoke()) section.tiles.push_back({x, y, tile->getSmokeTurnCount()});
    }
  }
  return section;
}

}  // namespace

// Returns false without writing a byte when there is no running match. If sectionEnds is given, it
// gets the stream position after each finished section: entry 0 is the end of section 1, and a
// full run adds 19 entries. After a refusal the list is shorter.
bool GameScene::writeSaveGameData(DataOutputStream* out, int version, std::vector<int>* sectionEnds) {
  if (out == nullptr || map_ == nullptr || playerList_ == nullptr || turnHandler_ == nullptr) {
    cocos2d::log("Error: savegame not written: level %d has no running match", levelId_);
    return false;
  }
  const bool online = gameMode_ == dunefront::GAME_MODE_ONLINE_TURN_BASED;
  const std::vector<Player*>& players = playerList_->getPlayers();
  std::string error;
  auto ended = [out, sectionEnds] {
    if (sectionEnds != nullptr) sectionEnds->push_back(out->getPosition());
  };
  auto refuse = [this, &error](int section, const char* name) {
    // Some writers return only false and leave no text, so a general reason stands in for the
    // empty error.
    cocos2d::log("Error: savegame of level %d not written: section %d (%s): %s", levelId_, section, name,
                 error.empty() ? "a value does not fit its field" : error.c_str());
    return false;
  };

  savegame::Header header;
  // The reader hands this number to the later section readers, so it must be the version passed to
  // the writers below.
  header.version = version;
  header.levelId = levelId_;
  if (!writeRecord(*out, header, error)) return refuse(1, "header");
  ended();
  if (!startSettings_.write(out, version)) return refuse(2, "start settings");
  ended();

  savegame::MatchSummary summary;
  summary.online = online;
  summary.winningParticipantId = winningParticipantId_;
  for (Player* player : players) summary.participants.push_back({player->getTBMPParticipantId(), player->getFractionId()});
  summary.prizePool = prizePool_;
  summary.prizePoolClaimed = prizePoolClaimed_ ? 1 : 0;
  if (!writeRecord(*out, summary, error)) return refuse(3, "match summary");
  ended();

  out->writeInt32(static_cast<int>(players.size()));
  AiPlayer* lastComputer = nullptr;
  for (Player* player : players) {
    AnonymousName anonymous(player, online);
    player->write(*out, version);
    // Ends up as the last computer player in the list, the one through which the reader takes the
    // orders back.
    if (player->getIsAI()) lastComputer = dynamic_cast<AiPlayer*>(player);
  }
  ended();
  turnHandler_->write(*out);
  ended();

  // A copy: a component's save task may change the registry.
  const Unit::UnitList units = Unit::getUnitList();
  // The count includes ids whose unit is gone; they are written as destroyed records, so the count
  // matches the records that follow.
  out->writeInt32(static_cast<int>(units.size()));
  out->writeInt32(Unit::getCountUnitIDs());
  for (const auto& entry : units) {
    const SerializableUnit record =
        entry.second != nullptr ? entry.second->toSerializable() : SerializableUnit::destroyedId(entry.first);
    if (!record.write(*out, version)) return refuse(6, "units");
  }
  ended();

  if (lastComputer != nullptr) {
    lastComputer->writOrderData(*out, version);
    lastComputer->writeSquadData(*out, version);
  }
  // Without a computer player section 7 is empty and its end equals that of section 6.
  ended();
  if (!ScriptManager::saveScriptSection(out, version)) return refuse(8, "missions, triggers and script");
  ended();
  if (!ActionRecorder::sharedInstance()->write(*out, version)) return refuse(9, "recorder");
  ended();
  if (!writeRecord(*out, inactiveComponents(), error)) return refuse(10, "inactive components");
  ended();
  DecoySection::write(*map_, *out);
  ended();
  if (!writeRecord(*out, smoke(*map_), error)) return refuse(12, "smoke");
  ended();
  SandstormHandler::sharedInstance()->writeSection(*out);
  ended();
  if (!writeRecord(*out, savegame::BattleXp{battleXp_}, error)) return refuse(14, "battle XP");
  ended();
  if (!writeRecord(*out, savegame::ButtonTags{BlockButtonManager::sharedInstance()->getBlockedButtonTags()}, error)) {
    return refuse(15, "blocked buttons");
  }
  ended();
  InteractionButtonHandler* buttons = InteractionButtonHandler::sharedInstance();
  savegame::ButtonTags disabled;
  // Without a handler an empty list is written, because the reader expects this record in every
  // file.
  if (buttons != nullptr) disabled.tags = buttons->getDisabledInteractionButtonTags();
  if (!writeRecord(*out, disabled, error)) return refuse(16, "disabled buttons");
  ended();
  DiscoverySection::write(*map_, *out);
  ended();
  if (!writeRecord(*out, savegame::RandomSeed{dunefront::Utility::getRandomSeed()}, error)) {
    return refuse(18, "random seed");
  }
  ended();
  SwitchManager::sharedInstance()->saveList(out);
  // Several writers above, such as the turn handler's, give no result to test, so the stream
  // itself is asked here before the last section counts as finished.
  if (out->hasFailed()) {
    error = "the stream failed";
    return refuse(19, "switches");
  }
  ended();
  return true;
}
