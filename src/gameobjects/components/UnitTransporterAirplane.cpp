/*
 * Adds the parachute drop to the transporter and limits pick-ups to a plane on the ground. A plane
 * in the air goes through startUnloading, which takes the cargo off both units' books and then
 * starts the parachute animation; the animation's event shows the cargo and its completion ends
 * the unloading. Where the drop is unseen or no animation can run, the unloading ends within the
 * same call. One retained parachute node is reused for all drops, while parachutePlaying and
 * cargoFadedIn keep late or repeated callbacks from acting twice.
 */
#include "gameobjects/components/UnitTransporterAirplane.h"

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/TargetedUnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitHiddenState.h"
#include "pathfinder/TileSet.h"
#include "spine/CCSpineSkeletonData.h"
#include "spine/CCSpineSkeletonNode.h"
#include "util/ResourceManager.h"

namespace {

const char* const kParachuteSkeleton = "ParachuteTrooper.json";
const char* const kParachuteAnimation = "ParachuteTrooper";
const char* const kTargetsKey = "unit.transportable.targets";
const char* const kInteractionModeKey = "unit.interactionmode";
constexpr int kAttackMode = 16;
// Multiplied by animationSpeed() when the cargo is shown: a value of 2 gives 0.6 seconds, a value
// of 0 shows it at once.
constexpr float kFadeSeconds = 0.3f;
constexpr float kParachuteScale = 0.5f;

}  // namespace

UnitTransporterAirplane::~UnitTransporterAirplane() { deleteParachuteAnimation(); }

bool UnitTransporterAirplane::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  if (!UnitTransporter::initForObject(owner, priority, name, unitDataIndex)) return false;
  createParachuteAnimation();
  // Registers for the landing task, which handleTask needs in order to offer neighbouring units
  // after touchdown.
  unit->addTaskHandler(TASK_AIRPLANE_LAND, this);
  return true;
}

// A missing skeleton does not make the component's setup fail. parachuteNode stays null and
// startUnloading then takes the path without an animation.
void UnitTransporterAirplane::createParachuteAnimation() {
  spine::CCSpineSkeletonData* data =
      velmora::ResourceManager::sharedInstance()->findSpineSkeleton(kParachuteSkeleton, "");
  parachuteNode = data ? spine::CCSpineSkeletonNode::createWithData(data) : nullptr;
  if (!parachuteNode) {
    cocos2d::log("transporter: no parachute skeleton %s; air drops land at once", kParachuteSkeleton);
    return;
  }
  // The node is taken off the map after every drop. Without this reference it would be destroyed
  // then and could not be used again.
  parachuteNode->retain();
  parachuteNode->setAnchorPoint(cocos2d::Vec2(0.5f, 0.0f));
  parachuteNode->setScale(kParachuteScale);
}

void UnitTransporterAirplane::removeThisComponent() {
  UnitTransporter::removeThisComponent();
  deleteParachuteAnimation();
}

// Runs from both removeThisComponent and the destructor; the second call finds a null node and
// returns.
void UnitTransporterAirplane::deleteParachuteAnimation() {
  if (!parachuteNode) return;
  // The listeners point back here; the node may outlive this component in an autorelease pool.
  parachuteNode->setEventListener(nullptr);
  parachuteNode->setCompleteListener(nullptr);
  parachuteNode->removeFromParentAndCleanup(true);
  parachutePlaying = false;
  parachuteNode->release();
  parachuteNode = nullptr;
}

// Only takes the parachute off the map. The node stays retained for the next drop, unlike in
// deleteParachuteAnimation.
void UnitTransporterAirplane::removeParachuteAnimation() {
  if (parachuteNode) parachuteNode->removeFromParentAndCleanup(true);
  parachutePlaying = false;
}

// A unit without an airplane component counts as not flying, and so unloads in the ordinary way.
bool UnitTransporterAirplane::isFlying() const {
  const AirplaneComponent* plane = unit ? unit->getAirplaneComp() : nullptr;
  return plane && !plane->isLanded();
}

void UnitTransporterAirplane::handleTask(const TaskData& task) {
  if (!unit) {
    UnitTransporter::handleTask(task);
    return;
  }
  switch (task.getTaskIdentifier()) {
    case OBJECT_TASK_MOVEMENT_FINISHED:
      clearTargets();
      // Only unload tiles are offered after a flight. The parent's case for this task, which would
      // clear and search again, is bypassed by the direct call and the return below.
      if (task.getParam1() != -1 && getInUnloadingMode()) calculateTargetsForUnloading(false, -1);
      // A load in which the plane walks first waits for this very task: only the cycle sees it.
      UnitTransport::handleTask(task);
      return;
    case OBJECT_TASK_SKIP:
      if (parachutePlaying) {
        // Skipping shows the cargo immediately. Removing the parachute also clears
        // parachutePlaying, so a completion callback that still arrives is ignored.
        fadeInTransportedUnit();
        removeParachuteAnimation();
      }
      break;
    case TASK_AIRPLANE_LAND:
      // The airplane state hears this task after the transporter; the search below must already
      // see the plane on the ground, or landing would never offer the units next to it.
      if (AirplaneComponent* plane = unit->getAirplaneComp()) plane->land();
      clearTargets();
      if (getInUnloadingMode()) {
        calculateTargetsForUnloading(false, -1);
      } else if (unit->getContext()->getInt(kInteractionModeKey) != kAttackMode) {
        // The probe settles the flag in the context; the second call fills the list and marks the
        // units.
        unit->getContext()->setInt(kTargetsKey, calculateTransportableTargets(false, true) ? 1 : 0);
        calculateTransportableTargets(false, false);
      }
      break;
    default:
      break;
  }
  UnitTransporter::handleTask(task);
}

// An overload with two arguments beside the inherited one with three. It looks at the tiles within
// radius 1 of the plane instead of a movement range and leaves the tests on each unit to the
// parent's search.
bool UnitTransporterAirplane::calculateTransportableTargets(bool occupiableOnly, bool probeOnly) {
  if (isFlying()) return false;
  HexTile* own = unit->getCurrentTile();
  if (!own || !map) return false;
  TileSet tiles;
  for (HexTile* tile : map->getTilesInRadius(own, 1, false)) tiles.insert(tile);
  return calculateTransportableTargetsForRange(tiles, occupiableOnly, probeOnly);
}

void UnitTransporterAirplane::startUnloading() {
  if (!isFlying()) {
    UnitTransport::startUnloading();
    return;
  }
  // Local copies, so that the retains here and the releases at the end reach the same two units
  // even if the members change in between.
  Unit* carrier = transporter;
  Unit* carried = cargo;
  if (!carrier || !carried || !targetTile) return;
  // Either unit may be let go by a handler of the tasks below.
  carrier->retain();
  carried->retain();
  carrier->scheduleTask(TaskData(TASK_CARGO_UNLOADING_STARTED));
  carried->scheduleTask(TaskData(TASK_UNLOADING_STARTED));
  sendEvent(TargetedUnitInteractionMessage(EVENT_UNLOADING_STARTED, carrier, carried, targetTile->getMapPositionX(),
                                           targetTile->getMapPositionY(), 1));
  bool visible = true;
  // The drop counts as visible unless both units are hidden; only then does the fog over the
  // target tile, as the watching player sees it, decide.
  if (carrier->getIsHidden() && carried->getIsHidden()) {
    visible = !targetTile->getHasFogOfWar(contextPlayer(Context::CONTEXT_KEY_WATCHING_PLAYER.c_str()), nullptr);
  }
  // Each side does its own half and is handed the other unit: the carrier's side gets the cargo,
  // the cargo's side gets the carrier.
  if (UnitTransport* side = transporterSideOf(carrier)) side->unloadUnit(visible, carried, targetTile);
  if (UnitTransport* side = cargoSideOf(carried)) side->unloadUnit(visible, carrier, targetTile);
  unloadAnimationStarted = true;
  // Reset for each drop. Left true from the previous one, it would keep fadeInTransportedUnit from
  // showing this cargo.
  cargoFadedIn = false;
  if (!visible) {
    finishedUnloading();
  } else if (!parachuteNode) {
    // Without a parachute nothing would ever show the cargo or end the unloading.
    dropCargoAtOnce();
  } else {
    // Hidden while the parachute comes down; fadeInTransportedUnit makes it visible again.
    carried->setVisible(false);
    playParachuteAnimation();
  }
  carried->release();
  carrier->release();
}

// The cargo is shown first, because fadeInTransportedUnit does nothing once cargo is null.
void UnitTransporterAirplane::dropCargoAtOnce() {
  fadeInTransportedUnit();
  finishedUnloading();
}

void UnitTransporterAirplane::playParachuteAnimation() {
  if (!parachuteNode || !targetTile || !map) return;
  // A node can have only one parent, so it is detached before it is added to the map again.
  parachuteNode->removeFromParentAndCleanup(true);
  map->addChild(parachuteNode);
  const float speed = dunefront::PlayerProfile::sharedInstance()->getSpineAnimationSpeed();
  // With the constant at 0.5, a profile speed of 2 plays the animation at its normal rate and a
  // speed of 1 at half of it.
  parachuteNode->setTimeScale(kParachuteTimeScale * speed);
  parachuteNode->setEventListener([this](spTrackEntry* entry, spEvent*) {
    // Any event on the parachute's track counts as the landing, whatever its name; events from
    // other tracks are ignored.
    if (entry && entry->trackIndex == kParachuteTrack) fadeInTransportedUnit();
  });
  parachuteNode->setCompleteListener([this](spTrackEntry*) { onAnimtionFinished(); });
  spTrackEntry* entry = parachuteNode->setAnimation(kParachuteTrack, kParachuteAnimation, false);
  parachuteNode->setPosition(targetTile->getPosition());
  if (!entry) {
    // A skeleton without the animation would never complete.
    parachuteNode->removeFromParentAndCleanup(true);
    dropCargoAtOnce();
    return;
  }
  // Set only once the animation has really started, since onAnimtionFinished and the skip case act
  // only while it is true.
  parachutePlaying = true;
}

// Does its work once per drop: the event, the completion, a skip and a drop without animation all
// lead here.
void UnitTransporterAirplane::fadeInTransportedUnit() {
  if (!cargo || cargoFadedIn) return;
  cargoFadedIn = true;
  const float fade = animationSpeed() * kFadeSeconds;
  cargo->setVisible(true);
  cargo->setIsHiddenBy(HIDDEN_BY_TRANSPORT, false, fade);
  HexTile* tile = cargo->getCurrentTile();
  Player* watching = contextPlayer(Context::CONTEXT_KEY_WATCHING_PLAYER.c_str());
  // Being carried and standing in fog are separate reasons to be hidden. The first is lifted
  // above, the second is set from the landing tile, so cargo dropped into fog stays hidden.
  // Without a tile it counts as clear of fog.
  cargo->setIsHiddenBy(HIDDEN_BY_FOG, tile && tile->getHasFogOfWar(watching, nullptr), fade);
  sendEvent(UnitMessage(EVENT_UNIT_UNLOADED_ONTO_TILE, -1, -1, cargo));
}

void UnitTransporterAirplane::onAnimtionFinished() {
  if (!parachutePlaying) return;
  // Keeps this object alive to the end of the method, even if finishedUnloading lets go of it.
  retain();
  removeParachuteAnimation();
  // An animation that fired no event would leave the cargo hidden as carried.
  fadeInTransportedUnit();
  if (cargo) cargo->setVisible(true);
  finishedUnloading();
  release();
}
