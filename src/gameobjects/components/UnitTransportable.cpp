/*
 * Finds the transporters a unit can board and moves the unit off and back onto the map when it is
 * loaded or unloaded. Tasks on the unit trigger a search over the tiles in its movement range;
 * hits are retained in transporterTargets, with their tiles in boardingTiles, until clearTargets
 * lets them go. A tap is checked against that list. During a cycle the base class calls loadUnit
 * or unloadUnit, waits for the seconds it returns, then calls the matching finish method.
 * savedPosition is where the running move ends, so a skip can jump there.
 */
#include "gameobjects/components/UnitTransportable.h"

#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "actions/ActionEase.h"
#include "actions/ActionInterval.h"
#include "actions/MoveActions.h"
#include "actions/Sequence.h"
#include "base/Director.h"
#include "base/Scheduler.h"
#include "core/Context.h"
#include "gamedata/tasks/ObjectTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/BaseVisualComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/UnitCamouflage.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/Path.h"
#include "pathfinder/PathFinder.h"
#include "qzutil/AudioPlayer.h"
#include "sound/SoundSystem.h"
#include "util/CCVectorHexContainer.h"

namespace {

// Set to 1 or 0 in the context after a search, telling whether the unit found a transporter to
// board.
const char* const kTargetsKey = "unit.mobile.transporter.targets";
const char* const kMovementPlusKey = "movement.range.plus";
const char* const kInfantryCategory = "UNIT_CAT_INFANTRY";
constexpr int kLoadMode = 13;
constexpr int kAttackMode = 16;
constexpr int kPlaying = 1;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

UnitTransportable::~UnitTransportable() {
  // Each entry in the list owns one reference, given back here if clearTargets has not run.
  for (Unit* target : transporterTargets) target->release();
  transporterTargets.clear();
  releaseSound();
}

// Lets go of the player without stopping it. The callback is cleared first because it captures
// this component, and the player may live on after the release.
void UnitTransportable::releaseSound() {
  if (!soundPlayer) return;
  soundPlayer->setFinishCallback(qzutil::AudioPlayer::FinishCallback());
  soundPlayer->release();
  soundPlayer = nullptr;
}

void UnitTransportable::removeThisComponent() {
  releaseSound();
  UnitTransport::removeThisComponent();
}

// A refresh is worthwhile only for the unit that is the active selection on its own turn; in a
// replay nobody picks targets.
bool UnitTransportable::refreshesTargetsNow() const {
  return !isReplaying() && unit->getIsMyTurn() &&
         unit->getContext()->get(Context::CONTEXT_KEY_ACTIVE_SELECTION) == static_cast<cocos2d::Ref*>(unit);
}

void UnitTransportable::handleTask(const TaskData& task) {
  UnitTransport::handleTask(task);
  // The base class runs first and may leave the component without a unit.
  if (!unit) return;
  const int p1 = task.getParam1();
  // Handled before the transporter check below, so a unit that also carries others still stops its
  // own move and sound.
  if (task.getTaskIdentifier() == OBJECT_TASK_SKIP) {
    // Only a parameter of 1 snaps the unit to the end of its move; other values leave its actions
    // and position alone.
    if (p1 == 1) {
      unit->stopAllActions();
      unit->setPosition(savedPosition);
    }
    stopSound(soundPlayer);
    loading = false;
    return;
  }
  if (unit->getTransportComp()) return;
  switch (task.getTaskIdentifier()) {
    case TASK_REFRESH_MOVEMENT_RANGE:
    case TASK_CAPTURE_FINISHED:
      // These two tasks search a newly computed range, while the attack case below uses the one
      // stored in the context.
      if (refreshesTargetsNow()) calculateTransporterTargets(false, false, false);
      break;
    case OBJECT_TASK_ATTACK_HAS_FINISHED:
      if (refreshesTargetsNow()) calculateTransporterTargets(false, false, true);
      break;
    case OBJECT_TASK_OBJECT_SELECTED: {
      const bool any = calculateTransporterTargets(false, false, true);
      unit->getContext()->setInt(kTargetsKey, any ? 1 : 0);
      calculateTransporterTargets(false, false, true);
      break;
    }
    case OBJECT_TASK_HANDLE_NEW_OBJECT_SELECTION:
      if (!unit->getContext()->get("selection.handled")) {
        const auto* data = dynamic_cast<const ObjectTaskData*>(&task);
        if (data) handleLoadTargetSelection(dynamic_cast<Unit*>(data->getObject()), transporterTargets);
      }
      break;
    case OBJECT_TASK_MOVEMENT_FINISHED:
      // No search runs in attack mode or for a result of -1.
      if (p1 != -1 && unit->getContext()->getInt("unit.interactionmode") != kAttackMode) {
        // The first pass only probes: it stops at the first transporter found and marks nothing.
        // The second pass collects and marks them.
        const bool any = calculateTransporterTargets(false, true, true);
        unit->getContext()->setInt(kTargetsKey, any ? 1 : 0);
        calculateTransporterTargets(false, false, true);
      }
      break;
    case TASK_SUPPLY_FINISHED:
    case OBJECT_TASK_DISABLE_INTERACTION_MODE:
      calculateTransporterTargets(false, false, false);
      break;
    case OBJECT_TASK_ENABLE_INTERACTION_MODE:
      if (p1 == kLoadMode) {
        // Puts the search off to the scheduler's next update instead of running it inside this
        // task.
        cocos2d::Director::getInstance()->getScheduler()->schedule(
            CC_SCHEDULE_SELECTOR(UnitTransportable::scheduleCalculateTransporterTargets), this, 0.0f, false);
      }
      break;
    default:
      break;
  }
}

// Unschedules itself first, since an interval of 0 would otherwise repeat the search every frame.
void UnitTransportable::scheduleCalculateTransporterTargets(float) {
  cocos2d::Director::getInstance()->getScheduler()->unschedule(
      CC_SCHEDULE_SELECTOR(UnitTransportable::scheduleCalculateTransporterTargets), this);
  calculateTransporterTargets(false, false, false);
}

// Returns whether anything can be boarded. With probeOnly it answers without marking or storing;
// with useStoredRange it reads the range kept in the context and returns false if there is none.
// Off turn, or with camouflage blocked, it returns false without searching.
bool UnitTransportable::calculateTransporterTargets(bool, bool probeOnly, bool useStoredRange) {
  if (!unit->getIsMyTurn()) return false;
  if (UnitCamouflage* camouflage = unit->getCamoComp(); camouflage && camouflage->getIsCamoBlocked()) return false;
  if (useStoredRange) {
    const auto* range = dynamic_cast<CCVectorHexContainer*>(unit->getContext()->get(kMovementPlusKey));
    return range && searchTiles(range->getVector(), probeOnly);
  }
  return searchTiles(PathFinder::findTilesForMovementRangePlusOne(unit, 1, {}, unit->getChargeComp() != nullptr),
                     probeOnly);
}

// A template because the stored range and a new one may come in different containers. A
// transporter reached on two tiles gets two list entries with a retain each, and both tiles under
// its one key in boardingTiles; clearTargets releases once per entry, so the count balances.
template <class Tiles>
bool UnitTransportable::searchTiles(const Tiles& tiles, bool probeOnly) {
  bool found = false;
  for (HexTile* tile : tiles) {
    if (!tile || (tile->getUnits().empty() && tile->getUnitsOccupyingTile().empty())) continue;
    Unit* carrier = boardableTransporterOn(tile);
    if (!carrier) continue;
    // A supplier that could restock the carrier offers that instead of boarding it.
    if (SupplyComponent* supply = unit->getSupplyComp(); supply && supply->canSupplyUnit(carrier->getTemplateID())) {
      const bool restocks = supply->checkForSupplyAvailability(carrier);
      if (restocks) continue;
    }
    if (probeOnly) return true;
    boardingTiles[carrier].push_back(tile);
    carrier->retain();
    transporterTargets.push_back(carrier);
    // The mark is shown only while this unit is selected, but the target is listed either way.
    if (unit->getIsSelected()) carrier->scheduleTask(TaskData(TASK_HUD_MARK_BOARD_TARGET, 0));
    found = true;
  }
  return found;
}

// Takes the first transporter among the tile's units, or failing that among those occupying it,
// and checks that one alone. If it fails a check, the tile yields null even if another transporter
// stands there.
Unit* UnitTransportable::boardableTransporterOn(HexTile* tile) const {
  Unit* carrier = nullptr;
  for (Unit* candidate : tile->getUnits()) {
    if (candidate && candidate->getTransportComp()) {
      carrier = candidate;
      break;
    }
  }
  if (!carrier) {
    for (Unit* candidate : tile->getUnitsOccupyingTile()) {
      if (candidate && candidate->getTransportComp()) {
        carrier = candidate;
        break;
      }
    }
  }
  if (!carrier || carrier == unit) return nullptr;
  Player* owner = carrier->getPlayer();
  // Another player's transporter is turned down here, so past this line the owner is either this
  // unit's player or nobody.
  if (owner && owner != unit->getPlayer()) return nullptr;
  if (carrier->getIsHidden() || !unit->canTransport()) return nullptr;
  const TransportComponent* transport = carrier->getTransportComp();
  if (!transport->canTransportUnit(unit->getTemplateID()) || !transport->hasSpace()) return nullptr;
  // A transporter with no owner can be entered only as an occupiable one, by a unit that can
  // occupy.
  if (owner != unit->getPlayer() && !(unit->getCanOccupy() && carrier->getIsOccupiable() && !owner)) return nullptr;
  if (const AirplaneComponent* plane = carrier->getAirplaneComp(); plane && !plane->isLanded()) return nullptr;
  // The path search is the dear part: last.
  const Path* path = pathTo(tile->getMapPositionX(), tile->getMapPositionY());
  if (!path || !path->getHasPath() || path->getPathCost() > unit->getCurrentActionPoints()) return nullptr;
  // The path must fit both budgets: a cost of 4 with 5 action points but 3 fuel is refused for a
  // unit that consumes fuel.
  if (unit->consumesFuel() && path->getPathCost() > unit->getCurrentFuel()) return nullptr;
  return carrier;
}

void UnitTransportable::clearTargets() {
  for (Unit* target : transporterTargets) {
    // The transporter chosen last keeps its mark while the others lose theirs.
    if (target != lastUnitTarget) target->scheduleTask(TaskData(TASK_HUD_UNMARK_BOARD_TARGET, 0));
  }
  // Released after the loop: a release may end a target whose task is still being sent.
  std::vector<Unit*> released;
  // The swap empties the member before any release, so code that runs during a release sees no
  // stale targets.
  released.swap(transporterTargets);
  for (Unit* target : released) target->release();
  boardingTiles.clear();
  UnitTransport::clearTargets();
}

bool UnitTransportable::getIsTransportableByThisUnit(Unit* carrier) const {
  return std::find(transporterTargets.begin(), transporterTargets.end(), carrier) != transporterTargets.end();
}

// Takes the cargo off the map and into the carrier, and returns how long the move is shown. The
// state changes happen even when nothing is visible, so a hidden or skipped load ends with the
// same result and returns 0.
float UnitTransportable::loadUnit(bool visible, Unit* carrier) {
  // Fetched before the map position is cleared, because the tile is needed again at the end to
  // remove the shadow.
  HexTile* left = unit->getCurrentTile();
  if (left) left->removeUnit(unit);
  unit->setMapPosition(-1, -1);
  unit->setTransportingUnit(carrier, true);
  if (unit->getIsFortified()) unit->scheduleTask(TaskData(TASK_UNFORTIFY, 1));
  if (unit->isCamouflaged()) unit->scheduleTask(TaskData(TASK_UNCAMOUFLAGE, 1));
  unit->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES));
  const float fade = animationSpeed() * kFadeSeconds;
  if (visible) {
    // At speed 0 nothing is shown, so nothing is heard either.
    if (!carrier->getIsOccupiable() && animationSpeed() > 0.0f) {
      playSound(unit->getCategoryString() == kInfantryCategory ? "sfx_load_inf" : "sfx_load_artillery");
    }
    unit->setIsHiddenBy(HIDDEN_BY_TRANSPORT, true, fade);
    // The move ends at the carrier, so a skip during it puts the unit there.
    savedPosition = carrier->getPosition();
    unit->runAction(cocos2d::EaseSineInOut::create(cocos2d::MoveTo::create(fade, savedPosition)));
    sendEvent(UnitMessage(EVENT_UNIT_LOADED, -1, -1, unit));
    unit->scheduleTask(TaskData(TASK_LOADING_FINISHED));
  }
  if (left) left->removeObjectShadow();
  return visible ? fade : 0.0f;
}

void UnitTransportable::loadingFinished() {
  // Without cleanup the node keeps its actions and can be added again; unloadUnit does that when
  // it finds no parent. The caller holds the cargo, so losing the map's reference does not end it
  // here.
  unit->removeFromParentAndCleanup(false);
  if (AirplaneComponent* plane = unit->getAirplaneComp()) plane->land();
}

// Puts the cargo on the tile and settles its state first, then animates if it can be seen. The
// early returns of 0 further down therefore skip only the display, not the unload.
float UnitTransportable::unloadUnit(bool visible, Unit* carrier, HexTile* tile) {
  if (!tile || !carrier) return 0.0f;
  if (!unit->getParent() && map) map->addChild(unit);
  // Read before the unit is placed, because the event at the end reports the old position. After
  // loadUnit that is (-1, -1).
  const int ox = unit->getMapPositionX();
  const int oy = unit->getMapPositionY();
  const int x = tile->getMapPositionX();
  const int y = tile->getMapPositionY();
  tile->addUnit(unit);
  unit->setMapPosition(x, y);
  unit->setPosition(tile->getPosition());
  const int layer = unit->getLayer();
  // While it moves, the unit is ordered with layer + 1; unloadingFinished orders it again with its
  // own layer.
  if (map) unit->scheduleTask(TaskData(TASK_REORDER, 1, layer + map->calculateZOrderForTile(x, y, layer + 1)));
  if (unit->getAirplaneComp()) unit->scheduleTask(TaskData(TASK_AIRPLANE_TAKE_OFF));
  unit->setTransportingUnit(nullptr, true);
  // Starts fully transparent, so the unit does not flash up on the tile before the fade.
  if (BaseVisualComponent* drawable = unit->getPrimaryDrawable(); drawable && drawable->getDrawable()) {
    drawable->getDrawable()->setOpacity(0);
  }
  TransportComponent* transport = carrier->getTransportComp();
  // Ends the unit's turn by taking its action points and attacks. A carrier without a transport
  // component counts as blocking too.
  if (!transport || transport->getBlockAfterUnload()) {
    // A garrison keeps its building until the last of it has left.
    if (carrier->getIsOccupiable() && (!transport || transport->getLoadedUnits().empty())) carrier->setPlayer(nullptr);
    unit->setCurrentActionPoints(0);
    if (AttackHandlerComponent* handler = unit->getAttackHandlerComp()) handler->setCurrentNumAttacks(0);
    unit->increaseNumTransports();
  }
  unit->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES));
  // Under a carrier still in the air the method stops here, leaving the hidden flags, the sound
  // and the move untouched.
  if (const AirplaneComponent* plane = carrier->getAirplaneComp(); plane && !plane->isLanded()) return 0.0f;

  const float fade = animationSpeed() * kFadeSeconds;
  unit->setIsHiddenBy(HIDDEN_BY_TRANSPORT, false, fade);
  unit->setIsHiddenBy(HIDDEN_BY_FOG,
                      tile->getHasFogOfWar(contextPlayer(Context::CONTEXT_KEY_WATCHING_PLAYER.c_str()), nullptr), fade);
  if (!visible) return 0.0f;
  if (!carrier->getIsOccupiable() && animationSpeed() > 0.0f && unit->getCategoryString() == kInfantryCategory) {
    playSound("sfx_unload_inf");
  }
  // The position is the tile's, set above. A ground unit is then put back at the carrier so that
  // it moves from there to the tile, while an aircraft stays over the tile.
  savedPosition = unit->getPosition();
  if (!unit->getAirplaneComp()) unit->setPosition(carrier->getPosition());
  unit->runAction(cocos2d::Sequence::createWithTwoActions(
      cocos2d::DelayTime::create(0.0f), cocos2d::EaseSineInOut::create(cocos2d::MoveTo::create(fade, savedPosition))));
  sendEvent(UnitMessage(EVENT_UNIT_UNLOADED_ONTO_TILE, ox, oy, unit));
  return fade;
}

void UnitTransportable::unloadingFinished() {
  HexTile* tile = unit->getCurrentTile();
  if (!tile || !map) return;
  // Keeps the end point current, so a skip sent after the unload leaves the unit on its tile.
  savedPosition = tile->getPosition();
  const int layer = unit->getLayer();
  unit->scheduleTask(TaskData(
      TASK_REORDER, 1, layer + map->calculateZOrderForTile(tile->getMapPositionX(), tile->getMapPositionY(), layer)));
}

// Drops the previous sound without stopping it, so that one may play out. If no player can be
// created, nothing is held.
void UnitTransportable::playSound(const char* name) {
  releaseSound();
  qzutil::AudioPlayer* player = velmora::SoundSystem::sharedInstance()->createPlayer(name);
  if (!player) return;
  player->setVolume(1.0f);
  player->play();
  // Only a sound that is playing is held: a finished one has nothing left to stop.
  if (player->getCurrentState() != kPlaying) return;
  player->retain();
  soundPlayer = player;
  // The callback uses this component, which is why releaseSound has to clear it before the
  // component goes away.
  player->setFinishCallback([this](qzutil::AudioPlayer* finished) { stopSound(finished); });
}

// Stops whatever player it is given but releases only the held one, which is the only one retained
// here. Stopping comes first, since the release may free the player.
void UnitTransportable::stopSound(qzutil::AudioPlayer* player) {
  if (!player) return;
  player->stop();
  if (player == soundPlayer) releaseSound();
}
