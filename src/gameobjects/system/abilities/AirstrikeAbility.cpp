/*
 * Runs a bombing strike that moves through strikeState_: 1 while the aircraft fly, 2 while the
 * bombs fall, -1 once it is over. A first tap on a tile previews the damage, and a second tap on
 * the same tile calls abilityStart. The lead aircraft's event leads to abilityExecute, which shows
 * the impacts and puts a delayed action on the map; that action deals the damage and calls
 * abilityFinish. The target tile and the retained units in hitUnits_ are shared by the preview,
 * the damage and the finish, so both must last until abilityFinish has sent its message. The UI
 * block taken at the start is given back at the finish, and a skip task runs the remaining steps
 * at once.
 */
#include "gameobjects/system/abilities/AirstrikeAbility.h"

#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/MatchPlayers.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/Sequence.h"
#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/AbilityData.h"
#include "gamedata/Analytics.h"
#include "gamedata/GameMode.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/achievements/Achievements.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/GlobalAbilityMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/SwitchComponent.h"
#include "gameobjects/components/visual/GoldAnimation.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/system/GlobalAbilityManager.h"
#include "gameobjects/system/abilities/AbilityAnimation.h"
#include "gameobjects/units/Unit.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"
#include "sound/SoundSystem.h"
#include "spine/CCSpineSkeletonNode.h"

namespace {

// Marking and unmarking must pass the same value, or the marks stay on the tiles.
constexpr int kSelectStrikeArea = 12;
constexpr int kFlyOverTrack = 11;
constexpr float kFlyOverTimeScale = 0.4f;
constexpr float kImpactTimeScale = 0.5f;
// A fortified unit takes four fifths of the damage: 50 becomes 40.
constexpr float kFortifiedFactor = 0.8f;
constexpr int kLead = 0;
constexpr int kLeft = 1;
constexpr int kRight = 2;

float skeletonSpeed() { return dunefront::PlayerProfile::sharedInstance()->getSpineAnimationSpeed(); }

// A unit without a map of its own is looked up on the current map. The result is null when there
// is no map at all, so callers must check it.
HexTile* tileOf(const Unit* unit) {
  HexMap* map = unit->getMap() != nullptr ? unit->getMap() : HexMap::currentMap;
  return map != nullptr ? map->getTile(unit->getMapPositionX(), unit->getMapPositionY()) : nullptr;
}

void send(const Message& message) { GameEventDispatcher::sharedInstance()->sendMessage(message); }

}  // namespace

AirstrikeAbility* AirstrikeAbility::create(int abilityId, GlobalAbilityManager* manager) {
  auto* ability = new AirstrikeAbility();
  // The object has not joined the autorelease pool yet, so a failed init can delete it directly.
  if (!ability->initAbility(abilityId, manager)) {
    delete ability;
    return nullptr;
  }
  ability->autorelease();
  return ability;
}

AirstrikeAbility::~AirstrikeAbility() {
  // The falling bombs call back into this object from the map, which may outlive it.
  if (strikeState_ == 2 && map_ != nullptr) map_->stopActionByTag(kStrikeActionTag);
  impacts_.releaseAll();
  for (spine::CCSpineSkeletonNode*& node : aircraft_) AbilityAnimation::releaseNode(node);
  releaseHits();
  sound_.forget();
}

const dunefront::AirstrikeAbilityData* AirstrikeAbility::strikeData() const {
  return getAbilityRecord() != nullptr ? getAbilityRecord()->getAirstrikeData() : nullptr;
}

bool AirstrikeAbility::isAreaStrike() const { return strikeData() != nullptr && strikeData()->areaDamage; }

// A missing airstrike record is not a failure. The aircraft then stay null, so abilityStart goes
// straight on to abilityExecute, and calculateDamage returns 0 for every unit.
bool AirstrikeAbility::initAbility(int abilityId, GlobalAbilityManager* manager) {
  if (!AbstractGlobalAbility::initAbility(abilityId, manager)) return false;
  const dunefront::AirstrikeAbilityData* data = strikeData();
  if (data == nullptr) {
    cocos2d::log("Airstrike %d has no airstrike record; it strikes without a show", abilityId);
    return true;
  }
  if (data->areaDamage && map_ != nullptr) impacts_.load(data->text2, data->text3, *map_);
  for (spine::CCSpineSkeletonNode*& node : aircraft_) node = AbilityAnimation::createNode(data->text1);
  return true;
}

int AirstrikeAbility::calculateDamage(Unit* unit, bool) const {
  const dunefront::AirstrikeAbilityData* data = strikeData();
  if (unit == nullptr || data == nullptr || !unit->getIsAttackable()) return 0;
  const AirplaneComponent* plane = unit->getAirplaneComp();
  // A plane on the ground is hit by its landed category, a plane in the air by its unit category.
  const int category = plane != nullptr && plane->isLanded() ? plane->getLandedCat() : unit->getCategory();
  const float strength = data->getStrongAgainst(category);
  HexTile* tile = tileOf(unit);
  float defence = 1.0f;
  // Terrain changes the damage only for units without an airplane component; a landed plane keeps
  // the factor 1 too.
  if (plane == nullptr && tile != nullptr && tile->getTileData() != nullptr) defence = tile->getTileData()->defenceMod;
  const int base = static_cast<int>(strength * static_cast<float>(data->damage) * defence);
  // This compares with the current target tile, so the result is right only while that tile is
  // set. Without area damage the distance from the centre makes no difference.
  const float offCentre = data->areaDamage && tile != getTargetTile() ? data->areaDamageFactor : 1.0f;
  const float fortified = unit->getIsFortified() ? kFortifiedFactor : 1.0f;
  return static_cast<int>(fortified * static_cast<float>(base) * offCentre);
}

// The same unit can appear more than once, through several tiles or several lists of one tile.
// Both callers therefore check hitUnits_ before they act on a unit.
std::vector<Unit*> AirstrikeAbility::unitsInArea(HexTile* centre) const {
  std::vector<Unit*> units;
  if (map_ == nullptr || centre == nullptr) return units;
  for (HexTile* tile : map_->getTilesInRadius(centre, 1, true)) {
    for (Unit* unit : tile->getUnits()) units.push_back(unit);
    for (Unit* unit : tile->getObjectUnits()) units.push_back(unit);
    for (Unit* unit : tile->getUnitsOccupyingTile()) units.push_back(unit);
  }
  return units;
}

// The reference taken here keeps a unit alive after the strike has killed it, because
// abilityFinish still schedules a task on it. Each entry is balanced by one release in
// releaseHits.
void AirstrikeAbility::holdHit(Unit* unit) {
  unit->retain();
  hitUnits_.push_back(unit);
}

void AirstrikeAbility::releaseHits() {
  for (Unit* unit : hitUnits_) unit->release();
  hitUnits_.clear();
}

bool AirstrikeAbility::handleTargetSelection(HexTile* tile) {
  Player* player = getCurrentPlayer();
  bool accepted = tile != nullptr && player != nullptr && player->canSeeTile(tile);
  // An area strike may be aimed at any tile the player can see, even an empty one. Otherwise the
  // tile needs a living or object unit against whose category the strength is not zero.
  if (accepted && !isAreaStrike()) {
    const dunefront::AirstrikeAbilityData* data = strikeData();
    Unit* living = firstLivingUnit(tile);
    Unit* object = tile->getFirstObjectUnit();
    accepted = data != nullptr && ((living != nullptr && data->getStrongAgainst(living->getCategory()) != 0.0f) ||
                                   (object != nullptr && data->getStrongAgainst(object->getCategory()) != 0.0f));
  }
  if (!accepted) {
    clearTarget();
    return false;
  }
  if (tile == getTargetTile()) {
    // The index must be set before the message and the start: the message carries it, and
    // runImpactCalculation spares the units of that player.
    strikerIndex_ = player->getIndex();
    send(GlobalAbilityMessage(EVENT_GLOBAL_ABILITY_TARGETED, getIdentifier(), -1, -1, strikerIndex_, -1,
                              tile->getMapPositionX(), tile->getMapPositionY(), nullptr));
    setStartedByHuman(true);
    abilityStart();
    return true;
  }
  // The old target has to be cleared first. Done after the marking, it would release the units
  // just collected.
  clearTarget();
  markTargetTiles(tile);
  setTargetTile(tile);
  return true;
}

void AirstrikeAbility::markTargetTiles(HexTile* tile) {
  releaseHits();
  if (map_ == nullptr || tile == nullptr) return;
  // The target decides which units sit off-centre, so the preview's damage needs it.
  HexTile* previous = getTargetTile();
  setTargetTile(tile);
  Player* onTurn = MatchPlayers::activePlayer();
  for (HexTile* t : map_->getTilesInRadius(tile, 1, true)) t->select(kSelectStrikeArea, false);
  for (Unit* unit : unitsInArea(tile)) {
    // A unit met twice still gets one marker, one preview and one reference.
    if (std::find(hitUnits_.begin(), hitUnits_.end(), unit) != hitUnits_.end()) continue;
    const int damage = calculateDamage(unit, false);
    // The preview leaves out the units of the player on turn, and it leaves out hidden units so
    // that it does not give them away. The strike itself does not ask whether a unit is hidden.
    if (damage == 0 || (onTurn != nullptr && unit->getPlayer() == onTurn) || unit->getIsHidden()) continue;
    unit->scheduleTask(TaskData(TASK_HUD_MARK_ATTACK_TARGET, 1));
    unit->scheduleTask(CombatTaskData(TASK_HUD_COMBAT_PREVIEW, nullptr, unit, false, damage, 0));
    send(UnitMessage(EVENT_UNIT_MARKED_AS_TARGET, 0, 0, unit));
    holdHit(unit);
  }
  // The tile was set only for the damage formula; handleTargetSelection stores it for good
  // afterwards.
  setTargetTile(previous);
}

// Takes the marks off but keeps hitUnits_ filled, so releasing the units is left to the caller.
void AirstrikeAbility::unmarkTargetTiles(HexTile* tile) {
  if (map_ != nullptr && tile != nullptr) {
    for (HexTile* t : map_->getTilesInRadius(tile, 1, true)) t->deselect(kSelectStrikeArea);
  }
  for (Unit* unit : hitUnits_) {
    unit->scheduleTask(TaskData(TASK_HUD_UNMARK_ATTACK_TARGET, 1));
    unit->scheduleTask(TaskData(TASK_HUD_COMBAT_PREVIEW_END));
    send(UnitMessage(EVENT_UNIT_UNMARKED_AS_TARGET, 0, 0, unit));
  }
}

void AirstrikeAbility::clearTarget() {
  if (HexTile* target = getTargetTile()) unmarkTargetTiles(target);
  // During a running strike, in state 1 or 2, only the marks go. The target tile and the units are
  // still needed for the damage and the finish message.
  if (strikeState_ < 1) {
    releaseHits();
    setTargetTile(nullptr);
  }
}

void AirstrikeAbility::playSound(const std::string& name) {
  if (!velmora::SoundSystem::hasInstance()) return;
  sound_.play(name, 1.0f);
}

void AirstrikeAbility::launchAircraft(spine::CCSpineSkeletonNode* node, const cocos2d::Vec2& at, bool lead) {
  if (node == nullptr || map_ == nullptr) return;
  // The nodes are reused from strike to strike, and a cocos2d node must leave its old parent
  // before it is added to another.
  node->removeFromParent();
  map_->addOnTile(getTargetTile(), node, HexMap::LAYER_FLYING_AIRCRAFT);
  // The position is set after addOnTile so that the side aircraft end up at their offset and not
  // at the target tile.
  node->setPosition(at);
  node->setTimeScale(skeletonSpeed() * kFlyOverTimeScale);
  if (lead) {
    // A fly-over that never raises its event still has to drop the bombs, or the UI stays
    // blocked for good: its end stands in for the event.
    node->setEventListener([this](spTrackEntry*, spEvent*) {
      // The event and the end of the animation can both arrive. The first one moves the state to
      // 2, and the check drops the second.
      if (strikeState_ == 1) abilityExecute();
    });
    node->setCompleteListener([this](spTrackEntry*) {
      if (strikeState_ == 1) abilityExecute();
    });
  }
  if (node->setAnimation(kFlyOverTrack, "FlyOver", false) == nullptr && lead) {
    cocos2d::log("Airstrike %d: the fly-over has no FlyOver animation; the bombs fall at once", getIdentifier());
  }
}

// Only detaches the nodes. They stay in aircraft_ for the next strike until the destructor
// releases them.
void AirstrikeAbility::removeAircraft() {
  for (spine::CCSpineSkeletonNode* node : aircraft_) {
    if (node == nullptr) continue;
    node->stopAllActions();
    node->removeFromParent();
  }
}

void AirstrikeAbility::abilityStart() {
  HexTile* target = getTargetTile();
  if (target == nullptr || map_ == nullptr) {
    cocos2d::log("Airstrike %d started without a target tile; nothing happens", getIdentifier());
    setStartedByHuman(false);
    return;
  }
  strikeState_ = 1;
  // Paired with the decrement in abilityFinish, which does nothing below state 1. The state and
  // the count therefore have to be raised together.
  dunefront::Utility::incrementBlockCount();
  if (animationSpeed() > 0) playSound("sfx_airstrike");
  const cocos2d::Vec2 at = map_->getPixelCoordinates(static_cast<float>(target->getMapPositionX()),
                                                     static_cast<float>(target->getMapPositionY()));
  const float radius = map_->getTileRadius();
  // With the target at (100, 200) and a radius of 30, the lead flies at (100, 200), the left one
  // at (40, 200) and the right one at (160, 260).
  launchAircraft(aircraft_[kLead], at, true);
  launchAircraft(aircraft_[kLeft], cocos2d::Vec2(at.x - 2 * radius, at.y), false);
  launchAircraft(aircraft_[kRight], cocos2d::Vec2(at.x + 2 * radius, at.y + 2 * radius), false);
  Player* player = getCurrentPlayer();
  if (player != nullptr && !player->getIsAI()) {
    const int cost = getAbilityRecord() != nullptr ? getAbilityRecord()->cost : 0;
    dunefront::Analytics::logAbilityUse(static_cast<dunefront::GameMode>(gameMode()), true, "Airstrike", cost);
  }
  // A null lead node or a failed setAnimation leaves the track empty. No listener would ever fire
  // then, so the bombs have to be dropped from here, after the base class has started.
  const bool flies = aircraft_[kLead] != nullptr && aircraft_[kLead]->getCurrent(kFlyOverTrack) != nullptr;
  AbstractGlobalAbility::abilityStart();
  if (!flies) abilityExecute();
}

void AirstrikeAbility::abilityExecute() {
  if (strikeState_ != 1) return;
  unmarkTargetTiles(getTargetTile());
  runImpactAnimation();
  strikeState_ = 2;
  if (map_ == nullptr) return;
  // The damage waits 1.4 seconds, the time given to the impacts. The action holds a bare pointer
  // to this object, and its tag lets the destructor and a skip cancel it.
  cocos2d::Action* fall = cocos2d::Sequence::create(cocos2d::DelayTime::create(calculateImpactDuration()),
                                                    cocos2d::CallFunc::create([this] {
                                                      runImpactCalculation();
                                                      abilityFinish();
                                                    }),
                                                    nullptr);
  fall->setTag(kStrikeActionTag);
  map_->runAction(fall);
}

// The completion callback is empty because the delayed action from abilityExecute ends the strike,
// not the animation.
void AirstrikeAbility::runImpactAnimation() {
  impacts_.remove();
  HexTile* target = getTargetTile();
  if (target == nullptr || map_ == nullptr) return;
  impacts_.run(
      *map_, *target, kImpactLayer, skeletonSpeed() * kImpactTimeScale,
      [this](bool water) { water ? playAoeWaterImpactSound() : playAoeImpactSound(); }, [] {});
}

void AirstrikeAbility::playAoeImpactSound() {
  const dunefront::AirstrikeAbilityData* data = strikeData();
  const std::string name = impacts_.nextSound(data != nullptr ? data->aoeImpactSound : std::string());
  if (!name.empty() && animationSpeed() > 0) playSound(name);
}

void AirstrikeAbility::playAoeWaterImpactSound() {
  const dunefront::AirstrikeAbilityData* data = strikeData();
  const std::string name = impacts_.nextSound(data != nullptr ? data->aoeWaterImpactSound : std::string());
  if (!name.empty() && animationSpeed() > 0) playSound(name);
}

// Builds the list of hit units anew instead of using the preview's, which follows other rules and
// may be out of date. Units without a player are hit as well.
void AirstrikeAbility::runImpactCalculation() {
  releaseHits();
  for (Unit* unit : unitsInArea(getTargetTile())) {
    // Without this check a unit listed twice would lose health twice.
    if (std::find(hitUnits_.begin(), hitUnits_.end(), unit) != hitUnits_.end()) continue;
    if (calculateDamage(unit, false) == 0) continue;
    if (unit->getPlayer() != nullptr && unit->getPlayer()->getIndex() == strikerIndex_) continue;
    // The unit is retained before it loses health, so a kill cannot free it while it is still in
    // use.
    holdHit(unit);
    runImpactCalculationForUnit(unit);
  }
}

void AirstrikeAbility::runImpactCalculationForUnit(Unit* unit) {
  unit->reduceHealth(calculateDamage(unit, false));
  unit->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES));
  // Health below 1 counts as dead and is set to exactly 0. From then on the unit is not
  // attackable, so calculateDamage returns 0 for it.
  if (unit->getCurrentHealth() < 1) {
    unit->setCurrentHealth(0, false);
    unit->setIsAttackable(false);
    unit->scheduleTask(TaskData(TASK_UNIT_KILLED));
    unit->scheduleTask(CombatTaskData(TASK_DEATH_STARTED, nullptr, unit, false));
    awardKill(unit);
  }
  Context* app = dunefront::Utility::getApplicationContext();
  const int mode = gameMode();
  const bool tutorial = app != nullptr && app->getInt("game.tutorial") != 0;
  if (MatchPlayers::activePlayer() != nullptr &&
      (mode == dunefront::GAME_MODE_ONLINE_TURN_BASED || (mode == dunefront::GAME_MODE_SINGLE_PLAYER && !tutorial))) {
    dunefront::Achievements::onUnitAttacked(nullptr, unit, true);
  }
}

// The destroyed unit is logged in any case, but gold goes only to a human attacker outside a
// replay.
void AirstrikeAbility::awardKill(Unit* unit) {
  const auto mode = static_cast<dunefront::GameMode>(gameMode());
  CCPlayerList* players = MatchPlayers::playerList();
  Player* attacker = players != nullptr ? players->getPlayerOfIndex(strikerIndex_) : nullptr;
  dunefront::Analytics::logUnitEvent(mode, dunefront::UNIT_EVENT_DESTROYED, unit->getTemplateID(), 1,
                                     attacker != nullptr && attacker->getIsAI());
  if (attacker == nullptr || attacker->getIsAI() || replaying()) return;
  int gold = 0;
  // A unit with exactly one switch component pays the gold of the template it switches to. If that
  // gives 0, the unit's own calculated drop is used.
  if (unit->getSwitchCompCount() == 1 && unit->getSwitchComp(0) != nullptr) {
    const dunefront::UnitData* switched = dunefront::UnitData::get(unit->getSwitchComp(0)->getTargetTemplateId());
    if (switched != nullptr) gold = switched->goldDrop;
  }
  if (gold == 0) gold = unit->getCalculatedGoldDrop();
  if (gold == 0) return;
  attacker->addLocalGold(gold);
  send(UnitMessage(EVENT_KILL_GOLD_AWARDED, gold, 0, unit));
  GoldAnimation::sharedInstance()->showAnimation(unit->getMapPositionX(), unit->getMapPositionY(), gold);
}

void AirstrikeAbility::abilityFinish() {
  // A second call ends here, so the UI block is given back only once.
  if (strikeState_ < 1) return;
  dunefront::Achievements::onGlobalAbilityUsed(getAbilityType(), -1, -1);
  for (Unit* unit : hitUnits_)
    unit->scheduleTask(CombatTaskData(OBJECT_TASK_ATTACK_HAS_FINISHED, nullptr, unit, false));
  HexTile* target = getTargetTile();
  // The message reads the number of hits and the target tile, so it has to go out before both are
  // cleared below.
  send(GlobalAbilityMessage(EVENT_GLOBAL_ABILITY_FINISHED, getIdentifier(), 0, 0, strikerIndex_,
                            static_cast<int>(hitUnits_.size()), target != nullptr ? target->getMapPositionX() : -1,
                            target != nullptr ? target->getMapPositionY() : -1, nullptr));
  strikeState_ = -1;
  removeAircraft();
  AbstractGlobalAbility::abilityFinish();
  releaseHits();
  setTargetTile(nullptr);
  dunefront::Utility::decrementBlockCount();
}

void AirstrikeAbility::handleTask(const TaskData& task) {
  if (task.getTaskIdentifier() != OBJECT_TASK_SKIP) return;
  for (spine::CCSpineSkeletonNode* node : impacts_.getNodes()) node->stopAllActions();
  removeAircraft();
  // The pending action must go, or it would deal the damage a second time after the call below.
  if (map_ != nullptr) map_->stopActionByTag(kStrikeActionTag);
  sound_.stopHeld();
  if (strikeState_ < 1) return;
  // Before the bombs fell the preview still marks the units.
  if (strikeState_ == 1) unmarkTargetTiles(getTargetTile());
  runImpactCalculation();
  // Killed units are told to skip as well, while hitUnits_ still holds them; abilityFinish empties
  // the list.
  for (Unit* unit : hitUnits_) {
    if (unit->getCurrentHealth() < 1) unit->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  }
  abilityFinish();
}
