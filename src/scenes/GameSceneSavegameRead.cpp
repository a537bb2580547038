/*
 * Rebuilds a running match from a savegame stream, opened either by level and slot or through an
 * online match's identifier. Both ways end in one shared init, which runs the section readers
 * strictly in file order, since later sections are parsed against what earlier ones made: units
 * need the players and the map, and orders, scripts and the recorder follow the units. A
 * SavegameLoad passes through these steps and keeps the first refusal, which ends the chain and
 * yields no scene. Only after the last section are components told to finish, the scene built and
 * the start announced.
 */
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "BackgroundMap/DecoySection.h"
#include "BackgroundMap/DiscoverySection.h"
#include "BackgroundMap/FogOfWarLayer.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Log.h"
#include "core/Context.h"
#include "core/DataInputStream.h"
#include "gamedata/BinaryFieldReader.h"
#include "gamedata/FactionData.h"
#include "gamedata/GameMode.h"
#include "gamedata/LevelData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/TaskIdentifier.h"
#include "gamedata/tasks/UnitSorageTaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameobjects/components/ObjectComponent.h"
#include "gameobjects/components/SuppressionComponent.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/ai/Orders/AttackOrder.h"
#include "gameobjects/components/ai/Orders/Order.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/HumanPlayer.h"
#include "gameobjects/system/SandstormHandler.h"
#include "gameobjects/system/SwitchManager.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "qzutil/MultiplayerManager.h"
#include "qzutil/MultiplayerParticipant.h"
#include "qzutil/TurnbasedMatch.h"
#include "record/ActionRecorder.h"
#include "record/SerializableUnit.h"
#include "record/TileSlots.h"
#include "scenes/GameScene.h"
#include "scenes/SavegameRecords.h"
#include "scripts/ScriptManager.h"
#include "ui/GlobalHud.h"
#include "util/BlockButtonManager.h"
#include "util/InteractionButtonHandler.h"
#include "util/LibraryDelegate.h"

namespace {

// A player may not play a faction with this suffix: knownFaction rejects it even though its
// faction data exists.
const char* const kNeutralSuffix = "N";
// The slot after the loaded one; there is one slot.
constexpr int kSaveSlots = 1;

// Reads one record through a reader made just for it, with default limits. The reason is written
// only on failure, so one string can serve several records in a row and still hold the message of
// the one that failed.
template <class T>
bool readRecord(DataInputStream& in, const char* key, T& record, std::string& reason) {
  dunefront::BinaryFieldReader::Limits limits;
  dunefront::BinaryFieldReader reader(in, limits);
  reader.record(key, record);
  if (reader.failed()) reason = reader.error();
  return !reader.failed();
}

// Gives the rule for a side's faction: it must have data and must not be the neutral one. The
// start settings and each player record are held to the same test.
bool knownFaction(int factionId) {
  return dunefront::FactionData::get(factionId) != nullptr &&
         dunefront::Utility::getFactionSuffix(factionId) != kNeutralSuffix;
}

}  // namespace

// What one reading carries from section to section; the section and the reason of a refusal
// make its one log line.
struct GameScene::SavegameLoad {
  SavegameLoad(DataInputStream& stream, std::string name, bool show, const BuildOptions& buildOptions)
      : in(stream), file(std::move(name)), aiShow(show), options(buildOptions) {}

  // The stream and the options are held by reference, so both must outlive the load. It lives on
  // the stack of the shared init and ends with it.
  DataInputStream& in;
  std::string file;
  bool aiShow = false;
  const BuildOptions& options;
  // The level a level file is named after; -1 for turn data.
  int expectedLevelId = -1;
  // Null until readMatchStart has resolved the header's level; the later sections use it without a
  // check, so they may run only after that step succeeded.
  const dunefront::LevelData* level = nullptr;
  // The last computer player in list order, or null. The order and squad data are stored once,
  // through this player, so the choice must match the one the writer makes.
  AiPlayer* lastComputer = nullptr;
  // Kept after readUnits because the links between units are made from these records in a second
  // step, and the final restore task of each unit gets its record too.
  std::vector<SerializableUnit> records;
  int section = 0;
  std::string reason;

  // Returns false in every case, so a reader can store the section number and the reason and leave
  // in one statement.
  bool refuse(int failedSection, const std::string& why) {
    section = failedSection;
    reason = why;
    return false;
  }
};

// Makes a scene from a level's file, or returns null when the file is missing or refused.
// initDefault runs only on a fully read match. The returned scene is autoreleased, so a caller
// that wants to keep it must retain it or hand it to something that does.
GameScene* GameScene::createWithSavegame(int levelId, int slot, bool aiShow, const BuildOptions& options) {
  auto* scene = new GameScene();
  if (!scene->initWithSavegame(levelId, slot, aiShow, options)) {
    // The destructor takes down whatever the refused reading had made.
    delete scene;
    return nullptr;
  }
  scene->initDefault();
  scene->autorelease();
  return scene;
}

// Follows the same steps as createWithSavegame, but the file is found through the match. A null
// match is refused in the init and also gives null here.
GameScene* GameScene::createWithTBMPSavegame(qzutil::TurnbasedMatch* match, const BuildOptions& options) {
  auto* scene = new GameScene();
  if (!scene->initWithTBMPSavegame(match, options)) {
    delete scene;
    return nullptr;
  }
  scene->initDefault();
  scene->autorelease();
  return scene;
}

namespace {

// The whole file, or null (logged) when it cannot be read.
DataInputStream* openSavegame(const std::string& path) {
  DataInputStream* in = DataInputStream::createWithFileName(path);
  if (in == nullptr) cocos2d::log("GameScene: there is no readable savegame %s", path.c_str());
  return in;
}

}  // namespace

// Opens the level's file and notes two things for the shared init: the path, which names the file
// in the log, and the level id, which the header must repeat. A file copied under another level's
// name is therefore refused.
bool GameScene::initWithSavegame(int levelId, int slot, bool aiShow, const BuildOptions& options) {
  if (!cocos2d::Scene::init()) return false;
  saveSlot_ = (slot + 1) % kSaveSlots;
  const std::string path = getSavegamePath(levelId, slot);
  DataInputStream* in = openSavegame(path);
  if (in == nullptr) return false;
  loadingFrom_ = path;
  expectedLevelId_ = levelId;
  return initWithSavegame(in, aiShow, options);
}

bool GameScene::initWithTBMPSavegame(qzutil::TurnbasedMatch* match, const BuildOptions& options) {
  if (match == nullptr || !cocos2d::Scene::init()) return false;
  // The match must be set before reading starts: readMatchStart refuses an online file while
  // tbmpMatch_ is null, and matchOnlinePlayers takes the participant ids from it.
  setTBMPMatchData(match);
  const std::string path = dunefront::Utility::getTBMPSavegameFilepath(match->getMatchIdentifier());
  DataInputStream* in = openSavegame(path);
  if (in == nullptr) return false;
  loadingFrom_ = path;
  return initWithSavegame(in, false, options);
}

// Runs the whole load for both kinds of file. A false result leaves a half-made scene that the
// create functions delete; it must not be used further.
bool GameScene::initWithSavegame(DataInputStream* in, bool aiShow, const BuildOptions& options) {
  if (in == nullptr) return false;
  // From here on the scene has touched the match's state and takes it down when it goes.
  ownsMatch_ = true;
  setupContext();
  SavegameLoad load(*in, loadingFrom_.empty() ? std::string("savegame stream") : loadingFrom_, aiShow, options);
  load.expectedLevelId = expectedLevelId_;
  // Making units and orders may draw from the generator; a refused file leaves it as it was.
  const uint64_t generator = dunefront::Utility::getRandomSeed();
  // The && chain fixes the order and stops at the first refusal. The order cannot be changed: each
  // reader starts at the byte where the one before it stopped, and uses the members that one has
  // set.
  const bool read = readMatchStart(load) && readPlayers(load) && readUnits(load) && linkUnits(load) &&
                    readSectionsAfterUnits(load) && readOwnSections(load);
  if (!read) {
    cocos2d::log("Savegame %s refused at section %d: %s", load.file.c_str(), load.section, load.reason.c_str());
    dunefront::Utility::setRandomSeed(static_cast<unsigned long>(generator));
    return false;
  }
  // Components finish restoring only once the whole match exists.
  for (SerializableUnit& record : load.records) {
    // Ids of destroyed units have a record but no unit, so they are passed over here.
    if (Unit* unit = record.isDestroyedId() ? nullptr : Unit::getUnitByID(record.unitId)) {
      unit->scheduleTask(UnitSorageTaskData(TASK_SAVEGAME_LOADED, &record));
    }
  }
  buildScene();
  dunefront::Utility::getApplicationContext()->setInt("game.state", 1);
  // Argument 1 marks a resumed match.
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_GAME_STARTED, 1, 0));
  if (dunefront::PlayerProfile::sharedInstance()->hasAds()) {
    LibraryDelegate::sharedInstance()->requestDefaultInterstitial();
  }
  return true;
}

// Reads sections 1 to 3: header, start settings and match summary. The members and the root
// context change only after all three are accepted; until then the values stay in locals.
bool GameScene::readMatchStart(SavegameLoad& load) {
  std::string reason;
  savegame::Header header;
  if (!readRecord(load.in, "header", header, reason)) return load.refuse(1, reason);
  load.level = dunefront::LevelData::getLevelDataById(header.levelId);
  if (load.level == nullptr) return load.refuse(1, "level " + std::to_string(header.levelId) + " is unknown");
  if (load.expectedLevelId != -1 && header.levelId != load.expectedLevelId) {
    return load.refuse(1, "it holds level " + std::to_string(header.levelId) + ", not the level of its name");
  }
  // Works on a copy, so settings that are refused do not overwrite the scene's own. The header's
  // version decides how they are read.
  StartSettings settings = startSettings_;
  if (!settings.read(&load.in, header.version)) return load.refuse(2, "its reader refused it");
  if (!knownFaction(settings.faction)) return load.refuse(2, "faction " + std::to_string(settings.faction) + " is unknown");
  savegame::MatchSummary summary;
  // Set before the record is read, because the mode comes from the settings section and not from
  // the summary. The writer sets the flag from the game mode in the same way.
  summary.online = settings.mode == dunefront::GAME_MODE_ONLINE_TURN_BASED;
  if (!readRecord(load.in, "matchSummary", summary, reason)) return load.refuse(3, reason);
  if (summary.online && tbmpMatch_ == nullptr) return load.refuse(3, "an online match read without its match");

  savegameVersion_ = header.version;
  levelId_ = header.levelId;
  startSettings_ = settings;
  gameMode_ = settings.mode;
  winningParticipantId_ = summary.winningParticipantId;
  prizePool_ = summary.prizePool;
  // Only the value 1 counts as claimed; the writer stores 1 or 0.
  prizePoolClaimed_ = summary.prizePoolClaimed == 1;
  // Tutorials are never saved.
  tutorial_ = false;

  Context* root = dunefront::Utility::getApplicationContext();
  root->setInt("game.mode", gameMode_);
  if (summary.online) root->setString("game.tbmp.match.id", tbmpMatch_->getMatchIdentifier().c_str());
  root->setInt("ai.vs", gameMode_ == dunefront::GAME_MODE_SINGLE_PLAYER ? 1 : 0);
  root->setInt("ai.show", load.aiShow ? 1 : 0);
  root->setInt("game.tutorial", 0);
  // Stays 0 while the match is being put together; the shared init sets it to 1 once the scene is
  // built.
  root->setInt("game.state", 0);
  return true;
}

// Reads the players (section 4), then builds what later sections lean on: the map, the turn
// handler with its own section 5, and the HUD. The count may be smaller than the level's number of
// sides, but not zero and not larger.
bool GameScene::readPlayers(SavegameLoad& load) {
  const int count = load.in.readInt32();
  const auto entries = static_cast<int>(load.level->getPlayerData().size());
  if (load.in.hasFailed() || count < 1 || count > entries) {
    return load.refuse(4, std::to_string(count) + " players for a level of " + std::to_string(entries) + " sides");
  }
  playerList_ = CCPlayerList::create();
  playerList_->retain();
  const bool multiplayer = isMultiplayerMode();
  std::set<int> indexes;
  for (int i = 0; i < count; ++i) {
    const auto entry = static_cast<size_t>(i);
    const Side side = entry < load.options.sides.size() ? load.options.sides[entry] : Side::Default;
    // An explicit side in the options wins; otherwise the first entry is human and the others are
    // human only in a multiplayer mode. With the sides {Default, Human} in a single-player match
    // of three, entries 0 and 1 are human, and entry 2, which has no option, is a computer player.
    const bool human = side == Side::Default ? (i == 0 || multiplayer) : side == Side::Human;
    Player* player = nullptr;
    if (human) {
      player = Player::createFromSavegame<HumanPlayer>(load.in, savegameVersion_);
    } else if (load.options.readComputer) {
      player = load.options.readComputer(load.in, savegameVersion_);
    } else {
      player = Player::createFromSavegame<AiPlayer>(load.in, savegameVersion_);
    }
    if (player == nullptr) return load.refuse(4, "the record of player " + std::to_string(i) + " was refused");
    // The player joins the list before its faction and index are checked, so after a refusal below
    // the list already holds it.
    playerList_->addPlayer(player);
    if (!knownFaction(player->getFractionId())) {
      return load.refuse(4, "player " + std::to_string(i) + " plays the unknown faction " +
                                std::to_string(player->getFractionId()));
    }
    // Each player needs an index of its own within the level's sides. With four sides, the indexes
    // 0 and 2 pass together, while a second 2, a 4 or a -1 is refused.
    if (player->getPlayerIndex() < 0 || player->getPlayerIndex() >= entries ||
        !indexes.insert(player->getPlayerIndex()).second) {
      return load.refuse(4, "player index " + std::to_string(player->getPlayerIndex()) + " is not a free side");
    }
    if (auto* computer = dynamic_cast<AiPlayer*>(player)) load.lastComputer = computer;
  }
  if (gameMode_ == dunefront::GAME_MODE_SINGLE_PLAYER) {
    // The profile's current values replace the saved ones.
    Player* first = playerList_->getPlayer(0);
    first->setGold(loadGold());
    first->setXp(loadXp());
  }
  // Has to come before the list is published in the context, so that what is found there already
  // carries the names and participants of the online match.
  if (gameMode_ == dunefront::GAME_MODE_ONLINE_TURN_BASED && !matchOnlinePlayers(load)) return false;
  dunefront::Utility::getApplicationContext()->set("player.list", playerList_);

  // The map is built without the stream, so no bytes are used between the players and the turn
  // handler's section. It must exist before readUnits, which checks positions against it.
  if (!makeMap()) return load.refuse(5, "the map of the level cannot be built");
  if (!makeHandlers(&load.in)) return load.refuse(5, "the turn handler refused its section");
  setupGlobalHud();
  if (globalHud_ == nullptr) return load.refuse(5, "the HUD cannot be made");
  // The players were made before the HUD existed, so their contexts can be attached to the HUD's
  // only now.
  for (Player* player : playerList_->getPlayers()) player->getContext()->setParentContext(globalHud_->getContext());
  return true;
}

// Ties the saved sides to the participants of the online match. Names have to come from the
// manager because the writer stores a placeholder in place of each one. The side that belongs to
// the local profile also gets the profile's gold and XP.
bool GameScene::matchOnlinePlayers(SavegameLoad& load) {
  qzutil::MultiplayerManager* manager = qzutil::MultiplayerManager::sharedInstance();
  const std::string& matchId = tbmpMatch_->getMatchIdentifier();
  const std::string& activeId = tbmpMatch_->getActiveParticipantID();
  const std::string& profileId = dunefront::PlayerProfile::sharedInstance()->getOnlineParticipantId();
  for (Player* player : playerList_->getPlayers()) {
    if (player->getIsAI()) continue;
    qzutil::MultiplayerParticipant* active = manager->getPlayerFromParticipantId(matchId, activeId);
    // A human side without a participant is taken over by the active participant, but only if that
    // is the local profile. The lookup below then finds the side by its new id.
    if (player->getTBMPParticipantId().empty() && active != nullptr && active->getPlayerIdentifier() == profileId) {
      player->setTBMPParticipantId(activeId);
      player->setName(active->getPlayerName());
    }
    qzutil::MultiplayerParticipant* own = manager->getPlayerFromParticipantId(matchId, player->getTBMPParticipantId());
    if (own == nullptr) continue;
    player->setName(own->getPlayerName());
    if (own->getPlayerIdentifier() == profileId) {
      player->setGold(loadGold());
      player->setXp(loadXp());
    }
  }
  const std::vector<Player*>& players = playerList_->getPlayers();
  for (size_t i = 0; i < players.size(); ++i) {
    const std::string& id = players[i]->getTBMPParticipantId();
    // This covers computer players too, which the loop above skips: they pass only if their record
    // brought an id.
    if (id.empty()) return load.refuse(4, "player " + std::to_string(i) + " has no participant");
    if (i > 0 && id == players[0]->getTBMPParticipantId()) {
      return load.refuse(4, "player " + std::to_string(i) + " repeats the first player's participant");
    }
  }
  return true;
}

// Restores section 6 in two passes: the first checks each record and makes its unit, the second
// applies the records. The unit list is emptied first, so no id from an earlier match can be
// found.
bool GameScene::readUnits(SavegameLoad& load) {
  Unit::resetUnitList();
  const int count = load.in.readInt32();
  const int counter = load.in.readInt32();
  // The count is held against the bytes left before the vector is sized, so a damaged number
  // cannot ask for a huge allocation. If a record took at least 20 bytes and 100 were left, a
  // count of 5 would pass and 6 would be refused.
  if (load.in.hasFailed() || count < 0 || counter < 0 ||
      static_cast<size_t>(count) > load.in.getRemaining() / SerializableUnit::smallestBytes(savegameVersion_)) {
    return load.refuse(6, std::to_string(count) + " unit records cannot fit the bytes left");
  }
  Unit::setCountUnitIDs(counter);
  std::set<int> ids;
  // The same claim as a restore's: no two units in one place of a tile, whatever their health.
  TileSlots slots;
  load.records.resize(static_cast<size_t>(count));
  UnitFactory* factory = UnitFactory::sharedInstance();
  for (SerializableUnit& record : load.records) {
    if (!record.read(load.in, savegameVersion_)) return load.refuse(6, "a unit record ends early");
    const std::string unit = "unit " + std::to_string(record.unitId);
    // Ids start at 1 and the counter is the highest one given out: with a counter of 12, ids 1 to
    // 12 pass and 13 is refused.
    if (record.unitId < 1 || record.unitId > counter) return load.refuse(6, unit + " lies outside the id counter");
    if (!ids.insert(record.unitId).second) return load.refuse(6, unit + " is listed twice");
    if (record.isDestroyedId()) {
      // The id stays in the list without a unit, so the next save writes it as destroyed again.
      // Such a record skips the checks below, which concern living units.
      Unit::nullUnitInUnitList(record.unitId);
      continue;
    }
    if (dunefront::UnitData::get(record.templateId) == nullptr) return load.refuse(6, unit + " has an unknown template");
    const std::string numbers = record.numberFault();
    if (!numbers.empty()) return load.refuse(6, unit + ": " + numbers);
    // An index of -1 means that the unit belongs to no player; any other must name a player read
    // in section 4.
    if (record.playerIndex != -1 && playerList_->getPlayerOfIndex(record.playerIndex) == nullptr) {
      return load.refuse(6, unit + " names player " + std::to_string(record.playerIndex));
    }
    const bool carried = record.transporterId != -1;
    const bool onMap = map_->getTile(record.mapX, record.mapY) != nullptr;
    // A carried unit must have -1 for both coordinates, and any other unit must stand on an
    // existing tile. So a unit with a carrier at (3, 4) is refused, as is one without a carrier at
    // (-1, -1). Carried units claim no place on a tile.
    if (carried ? (record.mapX != -1 || record.mapY != -1) : !onMap) {
      return load.refuse(6, unit + " stands off the map");
    }
    if (!carried) {
      const std::string stacked = slots.claim(record.mapX, record.mapY, TileSlots::ofRecord(record), unit);
      if (!stacked.empty()) return load.refuse(6, stacked);
    }
    Unit* made = factory->createPlayerUnitWithUnitTemplate(record.unitId, record.templateId, record.playerIndex,
                                                           record.mapX, record.mapY, record.squadId, nullptr);
    if (made == nullptr) return load.refuse(6, unit + " cannot be made");
  }
  // Making units may move the counter on; the file's counter is what later units continue from.
  Unit::setCountUnitIDs(counter);
  // A record may name a carrier with a higher id: every unit exists before any record is applied.
  for (const SerializableUnit& record : load.records) {
    Unit* unit = record.isDestroyedId() ? nullptr : Unit::getUnitByID(record.unitId);
    if (unit != nullptr && !unit->fromSerializable(record)) {
      return load.refuse(6, "the record of unit " + std::to_string(record.unitId) + " was refused");
    }
  }
  return true;
}

// Restores the links between units, which need both ends to exist: first who carries whom, then
// who suppresses whom. Loops among carriers are ruled out before anything is loaded.
bool GameScene::linkUnits(SavegameLoad& load) {
  std::map<int, int> carrierOf;
  for (const SerializableUnit& record : load.records) {
    if (!record.isDestroyedId() && record.transporterId != -1) carrierOf[record.unitId] = record.transporterId;
  }
  for (const auto& [unitId, carrierId] : carrierOf) {
    // A unit that carries its own carrier, directly or further up, would never land.
    int current = carrierId;
    // Climbs from carrier to carrier until one is not carried itself. If 5 is in 7 and 7 in 5, the
    // climb for 5 starts at 7, moves to 5 and is refused. The step limit ends a climb that enters
    // a loop its own unit is not part of; that loop is refused when one of its members is the
    // start.
    for (size_t steps = 0; steps <= carrierOf.size(); ++steps) {
      if (current == unitId) return load.refuse(6, "unit " + std::to_string(unitId) + " carries its own carrier");
      const auto next = carrierOf.find(current);
      if (next == carrierOf.end()) break;
      current = next->second;
    }
  }
  for (const SerializableUnit& record : load.records) {
    if (record.isDestroyedId() || record.transporterId == -1) continue;
    Unit* unit = Unit::getUnitByID(record.unitId);
    Unit* carrier = Unit::getUnitByID(record.transporterId);
    if (unit == nullptr || carrier == nullptr) continue;
    TransportComponent* transport = carrier->getTransportComp();
    // Room is asked for before each single unit, so earlier passengers count: a carrier with two
    // places takes two units and the third refuses the file.
    if (transport == nullptr || !transport->hasSpace()) {
      return load.refuse(6, "unit " + std::to_string(record.transporterId) + " has no room for unit " +
                                std::to_string(record.unitId));
    }
    transport->loadUnit(unit);
    unit->setTransportingUnit(carrier, false);
    unit->scheduleTask(TaskData(TASK_HUD_FADE_OUT, 0, 0));
  }
  for (const SerializableUnit& record : load.records) {
    if (record.isDestroyedId() || record.suppressedUnitId == -1) continue;
    Unit* unit = Unit::getUnitByID(record.unitId);
    Unit* target = Unit::getUnitByID(record.suppressedUnitId);
    if (unit != nullptr && target != nullptr && unit->getSuppressComp() != nullptr) {
      unit->getSuppressComp()->setSuppressed(target);
    }
  }
  return true;
}

bool GameScene::readSectionsAfterUnits(SavegameLoad& load) {
  // Section 7 has bytes only if the match has a computer player, and nothing in the stream marks
  // its absence. Reader and writer must therefore agree on when it is there.
  if (load.lastComputer != nullptr) {
    if (!load.lastComputer->readOrderData(load.in, savegameVersion_) ||
        !load.lastComputer->readSquadData(load.in, savegameVersion_)) {
      return load.refuse(7, "the computer player's orders were refused");
    }
  } else {
    // No computer order or priority survives from an earlier match.
    Order::resetOrders();
    AttackOrder::clearPriorities();
    AttackOrder::clearPrioritiesOrder();
  }
  // The reader is told whether the level names a script, since that comes from the level data and
  // not from the savegame.
  const bool scripted = !load.level->getScriptFilename().empty();
  if (!ScriptManager::loadScriptSection(&load.in, savegameVersion_, this, scripted)) {
    return load.refuse(8, "the missions, triggers or script were refused");
  }
  // The recorder checks its snapshot against the placed units, so it comes after them.
  if (!ActionRecorder::sharedInstance()->read(load.in, savegameVersion_)) {
    return load.refuse(9, "the recorder refused its section");
  }
  return true;
}

bool GameScene::readOwnSections(SavegameLoad& load) {
  DataInputStream& in = load.in;
  std::string reason;
  savegame::InactiveComponents inactive;
  if (!readRecord(in, "inactiveComponents", inactive, reason)) return load.refuse(10, reason);
  for (const savegame::UnitInactiveComponents& entry : inactive.units) {
    Unit* unit = Unit::getUnitByID(entry.unitId);
    if (unit == nullptr) continue;
    for (ObjectComponent* component : unit->getObjectComponents()) {
      for (const savegame::InactiveComponent& pair : entry.components) {
        // The type and the unit data index together pick out the component, as one unit may have
        // several of a type. After a match the inner loop stops and the next component is
        // compared.
        if (component != nullptr && component->getType() == pair.type &&
            component->getUnitDataIndex() == pair.unitDataIndex) {
          component->disableComponent();
          break;
        }
      }
    }
  }
  if (!DecoySection::read(*map_, in)) return load.refuse(11, "the decoys were refused");

  savegame::Smoke smoke;
  if (!readRecord(in, "smoke", smoke, reason)) return load.refuse(12, reason);
  // All tiles are checked before the first is changed, so a bad position leaves no smoke behind
  // and the second loop needs no null check.
  for (const savegame::SmokeTile& tile : smoke.tiles) {
    if (map_->getTile(tile.x, tile.y) == nullptr) return load.refuse(12, "smoke lies off the map");
  }
  for (const savegame::SmokeTile& tile : smoke.tiles) map_->getTile(tile.x, tile.y)->setSmokeTurnCount(tile.turnsLeft);
  if (FogOfWarLayer* fog = map_->getFogOfWarLayer()) fog->skipFading();

  if (!SandstormHandler::sharedInstance()->readSection(in)) return load.refuse(13, "the sandstorms were refused");

  savegame::BattleXp xp;
  if (!readRecord(in, "battleXp", xp, reason)) return load.refuse(14, reason);
  battleXp_ = xp.xp;
  savegame::ButtonTags blocked;
  if (!readRecord(in, "blockedButtons", blocked, reason)) return load.refuse(15, reason);
  BlockButtonManager::sharedInstance()->setBlockedButtonTags(blocked.tags);
  savegame::ButtonTags disabled;
  if (!readRecord(in, "disabledButtons", disabled, reason)) return load.refuse(16, reason);
  // The handler needs the HUD made in readPlayers. The tags are read before this in any case, so
  // the stream stands at the next section even when there is no handler.
  InteractionButtonHandler* buttons = InteractionButtonHandler::create(globalHud_);
  if (buttons != nullptr) buttons->setDisabledInteractionButtonTags(disabled.tags);

  const size_t tiles = static_cast<size_t>(map_->getMapWidth()) * static_cast<size_t>(map_->getMapHeight());
  // This section is one byte per tile with no length before it, so the map's size gives its
  // length: a map of 40 by 30 needs 1200 bytes. The check comes before the string is allocated.
  if (in.getRemaining() < tiles) return load.refuse(17, "the discovery states end early");
  std::string discovery(tiles, '\0');
  in.read(&discovery[0], static_cast<int>(tiles));
  if (!DiscoverySection::read(*map_, discovery)) return load.refuse(17, "the discovery states were refused");

  savegame::RandomSeed seed;
  // The seed is only read here and applied at the very end, because the switches and the closing
  // checks can still refuse the file.
  if (!readRecord(in, "randomSeed", seed, reason)) return load.refuse(18, reason);

  if (!SwitchManager::sharedInstance()->loadList(&in)) return load.refuse(19, "the switches were refused");
  if (in.hasFailed()) return load.refuse(19, "the file ends early");
  // Leftover bytes mean that the sections were not read as they were written, even if each of them
  // was accepted.
  if (in.getRemaining() != 0) return load.refuse(19, std::to_string(in.getRemaining()) + " bytes follow the last section");
  // The generator is the game's, not the match's: only a file that passed every check sets it.
  dunefront::Utility::setRandomSeed(static_cast<unsigned long>(seed.seed));
  return true;
}
