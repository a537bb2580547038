/*
 * Builds a small world with its own compiled tables, so the damage tests rest on round numbers
 * instead of shipped data. SetUp compiles and loads terrain, units and level, builds the map from
 * them, and then adds two players and a scene with a hud, through which the tutorial flag is
 * reached. Tests place units with makeUnit, which assembles them by hand from the loaded template.
 * The fixture retains what it creates and gives it back in TearDown, so tests never release a unit
 * themselves.
 */
#include "DamageWorld.h"

#include <nlohmann/json.hpp>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "JsonFieldReader.h"
#include "LevelTestSupport.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/LevelData.h"
#include "gamedata/UnitData.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/LeaderUnitComponent.h"
#include "gameobjects/components/SuppressionComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/components/attack/UnitAttack.h"
#include "gameobjects/components/attack/UnitAttackAoe.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/units/Unit.h"
#include "scenes/GameScene.h"
#include "ui/GlobalHud.h"

using nlohmann::json;

namespace {

constexpr int kLevelId = 99902;

// The strongAgainst factors line up with the categories infantry, air and bunker. Against infantry
// on this map's sand a hit is 50 x 1.0 x 0.75 = 37.5.
json weapon(int minRange, int range) {
  return {{"damage", 50},       {"firingRange", range}, {"minFiringRange", minRange},
          {"maxNumAttacks", 1}, {"maxAmmunition", -1},  {"strongAgainst", {1.0, 0.5, 0.25}}};
}

json unit(int category, int rangeType, json extra = json::object()) {
  json t = {{"maxHealth", 10},
            {"healthDamageRatio", 0.5},
            {"category", category},
            {"rangeDmgType", rangeType},
            {"combat", json::array({weapon(0, 4)})}};
  // Keys in extra replace the defaults whole, so an extra "combat" takes the place of the standard
  // weapon instead of adding a second one.
  for (auto it = extra.begin(); it != extra.end(); ++it) t[it.key()] = it.value();
  return t;
}

json unitSource() {
  json area = weapon(0, 4);
  area["isAoeAttack"] = true;
  area["aoeDmgMultiplier"] = 0.5;
  // The entries carry no id, so their position is what identifies them. New templates belong at
  // the end, or the existing ones shift.
  json templates = json::array({
      unit(0, 1),
      unit(0, 1),
      unit(0, 1, {{"leader", json::array({{{"dmgMultiplier", 1.5}, {"radius", 2}}})}}),
      unit(1, 1, {{"airplane", json::array({{{"landedCategory", 2}}})}}),
      unit(0, 1, {{"combat", json::array({area})}}),
      unit(0, 1, {{"suppression", json::array({{{"multipliedDmg", 80}, {"reducedDmg", 20}, {"ammoConsumption", 1}}})}}),
      unit(0, 2),
      unit(0, 0),
      unit(0, 1, {{"leader", json::array({{{"dmgMultiplier", 0.9}, {"radius", 5}}})}}),
      unit(0, 0, {{"combat", json::array({weapon(0, 1)})}}),
  });
  return {{"units",
           {{"categories", {"UNIT_CAT_INFANTRY", "UNIT_CAT_AIR", "UNIT_CAT_BUNKER"}},
            {"minRandomDmg", -10},
            {"maxRandomDmg", 10},
            {"maxRangeDmg", 20},
            {"templates", templates}}}};
}

// A map of 7 by 3 tiles, all of terrain 0, the single sand entry, so terrain is the same wherever
// a test puts its units.
json levelSource() {
  const json level = {{"id", kLevelId},
                      {"name", "Damage"},
                      {"mapWidth", 7},
                      {"mapHeight", 3},
                      {"players", json::array({{{"factionId", 0}}, {{"factionId", 1}}})},
                      {"tiles", std::vector<std::vector<int>>(3, std::vector<int>(7, 0))}};
  return {{"campaigns", json::array({{{"id", 999}, {"nameKey", "T_TEST"}, {"levels", json::array({level})}}})}};
}

}  // namespace

void DamageWorld::SetUp() {
  MapFixture::SetUp();
  // Returns early when the base fixture failed, which is why TearDown has to cope with members
  // that were never set.
  if (HasFatalFailure()) return;
  levelc::SourceLimits limits;
  const std::string tiles =
      battlefield::compile(R"({"tiles":[{"terrain":"sand","moveCost":1,"attackMod":1.0,"defenceMod":0.75}]})", limits);
  const std::string units = battlefield::compile(unitSource().dump(), limits);
  const std::string level = battlefield::compile(levelSource().dump(), limits);
  ASSERT_TRUE(dunefront::LevelData::loadDataBytes("level_tiles", tiles));
  ASSERT_TRUE(dunefront::LevelData::loadDataBytes("level_units", units));
  ASSERT_TRUE(dunefront::LevelData::loadDataBytes("level", level));
  // The level is looked up by its id, so all tables must be loaded before this call.
  ASSERT_NE(buildLoadedMap(kLevelId), nullptr);

  CCPlayerList* list = CCPlayerList::create();
  for (int index = 0; index < 2; ++index) {
    battlefield::TestPlayer* p = battlefield::TestPlayer::create(index, index);
    // The fixture's own reference keeps the players alive independently of the list, until
    // TearDown releases them.
    p->retain();
    players_.push_back(p);
    list->addPlayer(p);
  }
  setPlayers(list, players_[0], players_[0]);

  scene_ = GameScene::create();
  scene_->retain();
  hud_ = GlobalHud::createWithScene(context(), scene_);
  hud_->retain();
  // The rule finds the scene through this global, so setTutorial has an effect on damage only
  // while it is set.
  GameScene::globalHud_ = hud_;
}

void DamageWorld::TearDown() {
  // The global goes first, so nothing can reach the hud once it is released. The null checks cover
  // a SetUp that stopped early, since TearDown runs then too.
  GameScene::globalHud_ = nullptr;
  if (hud_) hud_->release();
  if (scene_) scene_->release();
  hud_ = nullptr;
  scene_ = nullptr;
  for (Unit* u : units_) u->release();
  units_.clear();
  setPlayers(nullptr, nullptr, nullptr);
  for (battlefield::TestPlayer* p : players_) p->release();
  players_.clear();
  MapFixture::TearDown();
}

void DamageWorld::setTutorial(bool tutorial) { scene_->setIsTutorial(tutorial); }

// Returns null for an unknown template. Otherwise the template is set before the components are
// made, and the unit joins its tile and player last, when it is complete.
Unit* DamageWorld::makeUnit(int templateId, int playerIndex, int x, int y) {
  const dunefront::UnitData* data = dunefront::UnitData::get(templateId);
  if (!data) return nullptr;
  Unit* unit = Unit::create();
  unit->retain();
  units_.push_back(unit);
  unit->setTemplateID(templateId);
  // The handler is created ahead of the weapons because each weapon is registered twice, as a
  // component of the unit and with the handler that chooses among them.
  auto* handler = ObjectComponent::createComponentForObject<AttackHandlerComponent>(unit, 0, nullptr, 0);
  unit->addObjectComponent(handler);
  for (int i = 0; i < static_cast<int>(data->combatData.size()); ++i) {
    // The index i ties each weapon to its row of combat data, and the row's area flag decides the
    // class.
    AttackComponent* weapon = data->combatData[static_cast<size_t>(i)].isAoeAttack
                                  ? static_cast<AttackComponent*>(
                                        ObjectComponent::createComponentForObject<UnitAttackAoe>(unit, 0, nullptr, i))
                                  : ObjectComponent::createComponentForObject<UnitAttack>(unit, 0, nullptr, i);
    unit->addObjectComponent(weapon);
    handler->addAttackComp(weapon);
  }
  handler->enableComponent();
  // Optional parts are added only when the template has data for them, so a plain gunner has no
  // airplane, suppression or leader component.
  if (!data->airplaneData.empty()) {
    AirplaneComponent* plane = AirplaneComponent::createAirplaneComponentForUnit(unit, 0, "airplane");
    unit->addObjectComponent(plane);
    unit->setAirplaneComp(plane);
  }
  if (!data->suppressionData.empty()) {
    unit->addObjectComponent(SuppressionComponent::createSuppressionComponent(unit, 0, "suppression"));
  }
  if (!data->leaderData.empty()) {
    auto* leader = ObjectComponent::createComponentForObject<LeaderUnitComponent>(unit, 1, "leaderUnit", 0);
    unit->addObjectComponent(leader);
    unit->setLeaderUnitComp(leader);
    leader->enableComponent();
  }
  unit->fillHealth();
  unit->setMapPosition(x, y);
  // Coordinates off the map are allowed: the unit then keeps its map position but joins no tile.
  if (HexTile* tile = map()->getTile(x, y)) {
    unit->setPosition(tile->getPosition());
    tile->addUnit(unit);
  }
  // A negative index leaves the unit without a player.
  if (playerIndex >= 0) {
    unit->setPlayer(player(playerIndex));
    player(playerIndex)->addUnit(unit);
  }
  return unit;
}
