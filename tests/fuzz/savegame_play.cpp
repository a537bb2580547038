// Past reading: a whole savegame of the smallest shipped level, read into a match of two
// computer sides, and the next turn played on what the reader accepted. A refused file must
// leave nothing behind; an accepted one must hold one unit per place of a tile, every living
// unit on a tile that holds it or in a carrier that lists it, squad members owned by their
// squad's computer side, a current player of the match and camera values the camera can take,
// before the turn and after it.
//
// The bytes are the file; seeds are the savegames of a match two turns in (modes 0 and 2) and
// the damaged forms the reader once accepted or half applied.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "gamedata/GameMode.h"
#include "gamedata/UnitData.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/player/SquadData.h"
#include "gameobjects/system/TurnHandler.h"
#include "gameobjects/units/Unit.h"
#include "platform/AtomicFile.h"
#include "platform/FileUtils.h"
#include "record/SerializableUnit.h"
#include "record/TileSlots.h"
#include "scenes/GameScene.h"
#include "scripts/ScriptManager.h"
#include "support/LiveMatch.h"
#include "ui/GlobalHud.h"

namespace {

constexpr int kLevel = 90001;
constexpr int kVersion = 7;

e2e::MatchOptions resumedMatch() {
  e2e::MatchOptions options = fuzzsupport::smallMatch();
  options.resume = true;
  return options;
}

// Savegames go to a folder of their own, never the user's; the runs keep it.
void scratchFolder() {
  static const bool made = [] {
    fuzzsupport::findResourceTree();
    char folder[] = "/tmp/df-fuzz-savegame-play-XXXXXX";
    if (mkdtemp(folder) == nullptr) std::abort();
    cocos2d::FileUtils::getInstance()->setWritablePath(std::string(folder) + "/");
    return true;
  }();
  (void)made;
}

bool nothingLeft() {
  return Unit::getUnitList().empty() && GameScene::getGlobalHud() == nullptr && ScriptManager::sharedInstance() == nullptr;
}

// Whether the units stand as a match can hold them.
bool unitsStandSoundly(HexMap* map) {
  TileSlots slots;
  for (const auto& [id, unit] : Unit::getUnitList()) {
    if (unit == nullptr || unit->getCurrentHealth() < 1) continue;
    if (Unit* carrier = unit->getTransportingUnit()) {
      TransportComponent* hold = carrier->getTransportComp();
      if (Unit::getUnitByID(carrier->getID()) != carrier || hold == nullptr) return false;
      bool listed = false;
      for (Unit* loaded : hold->getLoadedUnits()) listed = listed || loaded == unit;
      if (!listed) return false;
      continue;
    }
    HexTile* tile = map->getTile(unit->getMapPositionX(), unit->getMapPositionY());
    if (tile == nullptr) return false;
    const int slot = TileSlots::ofUnit(unit);
    if (slot == TileSlots::kMineSlot ? tile->getMine() != unit : slot != TileSlots::kNoSlot && !tile->hasUnit(unit)) {
      return false;
    }
    if (!slots.claim(unit->getMapPositionX(), unit->getMapPositionY(), slot, std::to_string(id)).empty()) return false;
  }
  return true;
}

// Whether every listed squad member belongs to the computer side whose squad lists it.
bool squadsSound(GameScene* match) {
  std::set<const Unit*> listed;
  for (const auto& [id, unit] : Unit::getUnitList()) {
    if (unit != nullptr) listed.insert(unit);
  }
  for (Player* player : match->getPlayerList()->getPlayers()) {
    AiData* data = dynamic_cast<AiPlayer*>(player) ? AiData::getFromPlayer(player) : nullptr;
    if (data == nullptr) continue;
    for (const auto& [squadId, squad] : data->getSquads()) {
      for (const Unit* member : squad.getSquadMembers()) {
        // A member that left the unit list is dropped at its squad's next calculation.
        if (listed.count(member) == 0 || member->isDead()) continue;
        if (member->getPlayer() != player || member->getSquadId() != squadId) return false;
      }
    }
  }
  return true;
}

// Whether the turn names a side of the match and every side's camera is one the camera takes.
bool turnAndCamerasSound(GameScene* match) {
  const TurnHandler* turns = match->getTurnHandler();
  if (turns == nullptr || turns->getRound() < 0 || turns->getTurnCount() < 0) return false;
  const std::vector<Player*>& players = match->getPlayerList()->getPlayers();
  Player* current = turns->getCurrentPlayer();
  bool known = false;
  for (Player* player : players) known = known || player == current;
  if (!known) return false;
  for (Player* player : players) {
    if (!std::isfinite(player->getCameraX()) || !std::isfinite(player->getCameraY())) return false;
    if (!HexMap::isCameraScale(player->getCameraZoom())) return false;
  }
  const float pool = match->getPrizePool();
  return std::isfinite(pool) && pool >= 0;
}

bool matchSound(GameScene* match) {
  return unitsStandSoundly(match->getMap()) && squadsSound(match) && turnAndCamerasSound(match);
}

// ---- seeds ----

void putInt(std::string& bytes, size_t at, size_t width, uint32_t value) {
  for (size_t i = 0; i < width; ++i) bytes[at + i] = static_cast<char>((value >> (8 * (width - 1 - i))) & 0xFF);
}

void putFloat(std::string& bytes, size_t at, float value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  putInt(bytes, at, 4, bits);
}

uint32_t intAt(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

struct Field {
  size_t offset = 0;
  size_t width = 0;
};

// Where a unit record keeps a field: the bytes that differ when the field is -1.
Field fieldOf(const std::function<void(SerializableUnit&)>& setMinusOne) {
  SerializableUnit plain;
  plain.transporterId = 0;
  SerializableUnit marked = plain;
  setMinusOne(marked);
  DataOutputStream* a = DataOutputStream::createInMemory();
  DataOutputStream* b = DataOutputStream::createInMemory();
  plain.write(*a, kVersion);
  marked.write(*b, kVersion);
  const std::string& p = a->getBytes();
  const std::string& m = b->getBytes();
  Field field;
  while (field.offset < p.size() && p[field.offset] == m[field.offset]) ++field.offset;
  while (field.offset + field.width < p.size() && p[field.offset + field.width] != m[field.offset + field.width]) {
    ++field.width;
  }
  return field;
}

struct Placed {
  size_t start;
  SerializableUnit unit;
};

// The living, uncarried units of the units section, each with where its record starts.
std::vector<Placed> placedUnits(const std::string& bytes, size_t sectionStart, size_t sectionEnd) {
  std::vector<Placed> placed;
  const size_t first = sectionStart + 8;
  DataInputStream* in = DataInputStream::createWithData(bytes.data() + first, sectionEnd - first);
  while (in->getRemaining() > 0) {
    Placed p{first + (sectionEnd - first - in->getRemaining()), SerializableUnit()};
    if (!p.unit.read(*in, kVersion)) break;
    const dunefront::UnitData* data = dunefront::UnitData::get(p.unit.templateId);
    if (!p.unit.isDestroyedId() && p.unit.transporterId == -1 && data != nullptr && data->transportData.empty()) {
      placed.push_back(p);
    }
  }
  return placed;
}

int mineTemplate() {
  for (int id = 0; id < 128; ++id) {
    const dunefront::UnitData* data = dunefront::UnitData::get(id);
    if (data != nullptr && !data->mineData.empty()) return id;
  }
  return -1;
}

// The damaged forms of one real savegame that the reader once took in or half applied.
void writeDamagedForms(const std::string& good, const std::vector<int>& ends) {
  auto start = [&ends](int section) { return section == 1 ? size_t{0} : static_cast<size_t>(ends[section - 2]); };
  const std::vector<Placed> placed = placedUnits(good, start(6), static_cast<size_t>(ends[5]));
  const Field x = fieldOf([](SerializableUnit& u) { u.mapX = -1; });
  const Field y = fieldOf([](SerializableUnit& u) { u.mapY = -1; });
  const Field templ = fieldOf([](SerializableUnit& u) { u.templateId = -1; });
  // A float's first byte differs at -1: where its four bytes start.
  const Field rotation = fieldOf([](SerializableUnit& u) { u.spriteRotation = -1; });
  auto set = [](std::string& bytes, const Placed& p, const Field& f, int value) {
    putInt(bytes, p.start + f.offset, f.width, static_cast<uint32_t>(value));
  };
  auto write = [](const std::string& name, const std::string& bytes) { fuzzsupport::writeSeedIfAsked(name, bytes); };
  const Placed* mate = nullptr;
  for (const Placed& p : placed) {
    if (&p != &placed[0] && TileSlots::ofRecord(p.unit) == TileSlots::ofRecord(placed[0].unit)) mate = &p;
  }
  if (!placed.empty()) {
    std::string turned = good;
    putFloat(turned, placed[0].start + rotation.offset, std::nanf(""));
    write("sprite_rotation_nan", turned);
  }
  if (mate != nullptr) {
    const Placed& a = placed[0];
    const Placed& b = *mate;
    std::string stacked = good;
    set(stacked, b, x, a.unit.mapX);
    set(stacked, b, y, a.unit.mapY);
    write("stacked_units", stacked);
    std::string mines = stacked;
    set(mines, a, templ, mineTemplate());
    set(mines, b, templ, mineTemplate());
    write("two_mines_one_tile", mines);
  }
  std::string pool = good;
  putFloat(pool, start(3) + 4 + intAt(good, start(3)), 1.5e23f);
  write("prize_pool_1e23", pool);
  const size_t player = start(4) + 4;
  std::string zoom = good;
  putFloat(zoom, player + 31 + intAt(good, player + 1), 1.6e37f);
  write("camera_zoom_1e37", zoom);
  std::string xp = good;
  putInt(xp, start(14), 4, 0x7FFFFFFF);
  write("battle_xp_int_max", xp);
  write("refused_at_the_last_section", good + std::string(1, '\0'));
}

void writeSeedsIfAsked() {
  if (!std::getenv("DF_FUZZ_WRITE_SEEDS")) return;
  scratchFolder();
  for (const int mode : {dunefront::GAME_MODE_SINGLE_PLAYER, dunefront::GAME_MODE_PASS_AND_PLAY}) {
    e2e::MatchOptions options = fuzzsupport::smallMatch();
    options.gameMode = mode;
    options.faction = 1;
    e2e::MatchRun run(options);
    if (!run.start()) std::abort();
    run.playTurn();
    run.playTurn();
    DataOutputStream* out = DataOutputStream::createInMemory();
    std::vector<int> ends;
    if (!run.match()->writeSaveGameData(out, kVersion, &ends) || ends.size() != 19) std::abort();
    fuzzsupport::writeSeedIfAsked("mode" + std::to_string(mode), out->getBytes());
    if (mode == dunefront::GAME_MODE_PASS_AND_PLAY) writeDamagedForms(out->getBytes(), ends);
  }
}

void prepare() {
  static const bool prepared = [] {
    scratchFolder();
    writeSeedsIfAsked();
    fuzzsupport::silenceLogOnce();
    return true;
  }();
  (void)prepared;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  prepare();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The corpus replayer calls no initializer.
  prepare();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (!cocos2d::AtomicFile::write(GameScene::getSavegamePath(kLevel, 0), bytes.empty() ? std::string(1, '\0') : bytes)) {
    std::abort();
  }
  {
    e2e::MatchRun run(resumedMatch());
    if (run.start()) {
      if (!matchSound(run.match())) __builtin_trap();
      // The next turn, played by the rules on what was read.
      if (!run.gameOver() && run.playTurn() && !matchSound(run.match())) __builtin_trap();
    }
  }
  fuzzsupport::drainPool();
  if (!nothingLeft()) __builtin_trap();
  return 0;
}
