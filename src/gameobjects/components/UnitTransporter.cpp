/*
 * Reacts to tasks by searching for units to pick up or tiles to unload on, and by keeping the
 * carrier's cargo and picture in step. handleTask is the entry point: selection, movement and mode
 * tasks fill transportableTargets or unloadTiles, and a later selection is passed on together with
 * the matching list. Each entry in those two lists holds one reference, given back by clearTargets
 * or the destructor. loadUnit and unloadUnit change the transport component's cargo list first,
 * because the picture, the owner and the name are then settled from what is left in it.
 */
#include "gameobjects/components/UnitTransporter.h"

#include <algorithm>

#include "2d/Sprite.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "actions/ActionInstant.h"
#include "actions/ColorActions.h"
#include "actions/Sequence.h"
#include "base/Director.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/ObjectTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/BaseVisualComponent.h"
#include "gameobjects/components/HUDComponent.h"
#include "gameobjects/components/TemplateRecord.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/Path.h"
#include "pathfinder/PathFinder.h"
#include "sound/SoundSystem.h"
#include "util/CCVectorHexContainer.h"

namespace {

const char* const kTargetsKey = "unit.transportable.targets";
const char* const kMovementPlusKey = "movement.range.plus";
constexpr int kLoadMode = 13;
constexpr int kAttackMode = 16;
// The unload modes are consecutive and stand for cargo slots: mode minus kFirstUnloadMode is the
// index into the loaded units, so mode 24 is slot 0 and mode 26 is slot 2.
constexpr int kFirstUnloadMode = 24;
constexpr int kLastUnloadMode = 28;
constexpr int kUnloadTileMarker = 23;
constexpr int kChosenTileMarker = 25;
// Tags on the cargo picture's fades, so that a new fade can stop whichever one is still running.
constexpr int kFadeOutTag = 1;
constexpr int kFadeInTag = 2;
// Both name parts of a cargo picture need at least this many characters, otherwise no frame is
// looked up.
constexpr int kShortestName = 2;

bool isUnloadMode(int mode) { return mode >= kFirstUnloadMode && mode <= kLastUnloadMode; }

bool contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Gives back the references without unmarking anything. clearTargets leaves both lists empty, so
// an entry is not released twice.
UnitTransporter::~UnitTransporter() {
  for (Unit* target : transportableTargets) target->release();
  for (HexTile* tile : unloadTiles) tile->release();
}

// Refuses a unit without a transport component. The other methods use getTransportComp() with no
// null test and rely on this.
bool UnitTransporter::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  if (!UnitTransport::initForObject(owner, priority, name, unitDataIndex)) return false;
  return unit->getTransportComp() != nullptr;
}

// The cargo picture is a child of the unit's drawable, so it would stay on screen if it were not
// detached here.
void UnitTransporter::removeThisComponent() {
  removeTransportingSprite();
  UnitTransport::removeThisComponent();
}

// Looks up the transport record for this component's own data index. Callers test the result for
// null.
const dunefront::TransportUnitData* UnitTransporter::record() const {
  return templateRecord(unit, &dunefront::UnitData::transportData, getUnitDataIndex());
}

void UnitTransporter::setTransportableTargetsKey(bool any) { unit->getContext()->setInt(kTargetsKey, any ? 1 : 0); }

// Any object stored under this key counts, whatever it holds; the two selection cases then leave
// the selection alone.
bool UnitTransporter::selectionHandledAlready() const {
  return unit->getContext()->get("selection.handled") != nullptr;
}

void UnitTransporter::handleTask(const TaskData& task) {
  UnitTransport::handleTask(task);
  // The cases below dereference unit, so a component without one gets only the base class's
  // handling.
  if (!unit) return;
  const int p1 = task.getParam1();
  cocos2d::Scheduler* scheduler = cocos2d::Director::getInstance()->getScheduler();
  switch (task.getTaskIdentifier()) {
    case TASK_DEATH_STARTED:
      removeTransportingSprite();
      break;
    case OBJECT_TASK_OBJECT_SELECTED:
      setTransportableTargetsKey(calculateTransportableTargets(false, false, true));
      break;
    case OBJECT_TASK_OBJECT_UNSELECTED:
      inUnloadingMode = false;
      break;
    case OBJECT_TASK_HANDLE_NEW_OBJECT_SELECTION:
      if (!selectionHandledAlready()) {
        const auto* data = dynamic_cast<const ObjectTaskData*>(&task);
        if (data) handleLoadTargetSelection(dynamic_cast<Unit*>(data->getObject()), transportableTargets);
      }
      break;
    case TASK_HANDLE_NEW_MAP_SELECTION: {
      const std::vector<Unit*>& loaded = unit->getTransportComp()->getLoadedUnits();
      // The mode can name a slot the cargo list does not have: mode 28 gives index 4 even with two
      // units aboard. The index is therefore tested against the list before it is used.
      if (inUnloadingMode && !selectionHandledAlready() && unloadIndex < static_cast<int>(loaded.size()) && map) {
        handleUnloadTargetSelection(loaded[static_cast<size_t>(unloadIndex)], map->getTile(p1, task.getParam2()),
                                    unloadTiles);
      }
      break;
    }
    case OBJECT_TASK_MOVEMENT_FINISHED:
      clearTargets();
      // A parameter of -1 still clears the old marks but starts no new search.
      if (p1 == -1) break;
      if (inUnloadingMode) {
        calculateTargetsForUnloading(false, -1);
      } else if (unit->getContext()->getInt("unit.interactionmode") != kAttackMode) {
        // Two passes: the probe stops at the first match and only settles the flag in the context,
        // the second pass fills the list and marks the units.
        setTransportableTargetsKey(calculateTransportableTargets(false, true, true));
        calculateTransportableTargets(false, false, true);
      }
      break;
    case TASK_CARGO_UNLOADING_FINISHED:
      // Searches afresh through the path finder instead of reading the range stored in the
      // context.
      setTransportableTargetsKey(calculateTransportableTargets(false, false, false));
      inUnloadingMode = false;
      break;
    case OBJECT_TASK_ENABLE_INTERACTION_MODE:
      if (p1 == kLoadMode) {
        // The search runs from the scheduler on a later update, not inside this task. The callback
        // unschedules itself, so it runs once.
        scheduler->schedule(CC_SCHEDULE_SELECTOR(UnitTransporter::scheduleCalculateTransportableTargets), this, 0.0f,
                            false);
      } else if (isUnloadMode(p1)) {
        clearTargets();
        inUnloadingMode = true;
        unloadIndex = p1 - kFirstUnloadMode;
        // With no cargo the mode is still entered, but there is nothing to search tiles for.
        if (!unit->getTransportComp()->getLoadedUnits().empty()) {
          scheduler->schedule(CC_SCHEDULE_SELECTOR(UnitTransporter::scheduleCalculateTargetsForUnloading), this, 0.0f,
                              false);
        }
      }
      break;
    case OBJECT_TASK_DISABLE_INTERACTION_MODE:
      if (p1 == kLoadMode || isUnloadMode(p1)) {
        // Only the end of the current slot's mode clears anything. If mode 26 was enabled before
        // mode 24 is disabled, unloadIndex is already 2, 24 does not equal 26, and the new slot's
        // tiles stay offered.
        if (p1 == unloadIndex + kFirstUnloadMode) {
          inUnloadingMode = false;
          clearTargets();
          calculateTransportableTargets(false, false, false);
        }
      } else {
        // Leaving any other mode adds only occupiable units to the list.
        calculateTransportableTargets(true, false, false);
      }
      break;
    case TASK_FADED_IN:
      // The integer parameter carries the fade's length as a float.
      fadeTransportingSprite(true, TaskData::paramToFloat(p1));
      break;
    case TASK_FADED_OUT:
      fadeTransportingSprite(false, TaskData::paramToFloat(p1));
      break;
    default:
      break;
  }
}

// An interval of 0 would fire on every frame, so the callback removes itself before it searches.
void UnitTransporter::scheduleCalculateTransportableTargets(float) {
  cocos2d::Director::getInstance()->getScheduler()->unschedule(
      CC_SCHEDULE_SELECTOR(UnitTransporter::scheduleCalculateTransportableTargets), this);
  calculateTransportableTargets(false, false, false);
}

void UnitTransporter::scheduleCalculateTargetsForUnloading(float) {
  cocos2d::Director::getInstance()->getScheduler()->unschedule(
      CC_SCHEDULE_SELECTOR(UnitTransporter::scheduleCalculateTargetsForUnloading), this);
  calculateTargetsForUnloading(false, -1);
}

// Returns whether a unit was found, and false without searching outside the owner's turn. With
// useStoredRange the tiles come from the context; a missing or differently typed entry there means
// false, with no fallback to the path finder.
bool UnitTransporter::calculateTransportableTargets(bool occupiableOnly, bool probeOnly, bool useStoredRange) {
  if (!unit->getIsMyTurn()) return false;
  if (useStoredRange) {
    const auto* range = dynamic_cast<CCVectorHexContainer*>(unit->getContext()->get(kMovementPlusKey));
    return range && searchRange(range->getVector(), occupiableOnly, probeOnly);
  }
  return calculateTransportableTargetsForRange(
      PathFinder::findTilesForMovementRangePlusOne(unit, 1, {}, unit->getChargeComp() != nullptr), occupiableOnly,
      probeOnly);
}

bool UnitTransporter::calculateTransportableTargetsForRange(const TileSet& tiles, bool occupiableOnly, bool probeOnly) {
  return searchRange(tiles, occupiableOnly, probeOnly);
}

// A template because the stored range and the path finder's result are different containers of
// tiles; both go through the same tests.
template <class Tiles>
bool UnitTransporter::searchRange(const Tiles& tiles, bool occupiableOnly, bool probeOnly) {
  const TransportComponent* transport = unit->getTransportComp();
  bool found = false;
  for (HexTile* tile : tiles) {
    if (!tile || !tile->getFirstUnit()) continue;
    Unit* candidate = nullptr;
    // Takes the first unit on the tile that belongs to the same player and has a template this
    // carrier accepts. If that unit fails the tests below, the tile is passed over and its other
    // units are not looked at.
    for (Unit* u : tile->getUnits()) {
      if (u && u->getPlayer() == unit->getPlayer() && transport->canTransportUnit(u->getTemplateID())) {
        candidate = u;
        break;
      }
    }
    // The carrier can stand within its own range, hence the test against unit. A full carrier
    // fails hasSpace() for every candidate and so finds nothing.
    if (!candidate || candidate == unit || candidate->getIsHidden() || !candidate->canTransport() ||
        !transport->hasSpace()) {
      continue;
    }
    // Set before the occupiable filter: with occupiableOnly the result can be true although
    // nothing was added to the list.
    found = true;
    // A probe ends before the list, the reference counts and the marks are touched.
    if (probeOnly) break;
    if (occupiableOnly && !candidate->getIsOccupiable()) continue;
    // Keeps the unit alive while it is listed; clearTargets releases it and takes the mark off
    // again.
    candidate->retain();
    transportableTargets.push_back(candidate);
    candidate->scheduleTask(TaskData(TASK_HUD_MARK_BOARD_TARGET, 0));
  }
  return found;
}

// Offers the neighbouring tiles on which the unit in slot index can be put down, and returns
// whether there is one. A slot outside the cargo list, a missing record, a carrier without a tile
// or a missing map all give false.
bool UnitTransporter::calculateTargetsForUnloading(bool probeOnly, int index) {
  if (index == -1) index = unloadIndex;
  const std::vector<Unit*>& loaded = unit->getTransportComp()->getLoadedUnits();
  if (index < 0 || index >= static_cast<int>(loaded.size())) return false;
  const dunefront::TransportUnitData* data = record();
  HexTile* own = unit->getCurrentTile();
  if (!data || !own || !map) return false;
  // An empty category list means no restriction. Otherwise the carrier itself has to stand on one
  // of the listed tile categories before any neighbour is considered.
  if (!data->transporterTileCategories.empty() && !contains(data->transporterTileCategories, own->getTileIndex())) {
    return false;
  }
  Unit* carried = loaded[static_cast<size_t>(index)];
  const std::vector<int>& allowed = data->unloadTileCategories;
  const int actionPoints = unit->getCurrentActionPoints();
  const std::vector<int> around = PathFinder::getTilesInRange(own->getMapPositionX(), own->getMapPositionY(), 1, 0);
  bool found = false;
  // The result is read as a flat list: element 0 is skipped and coordinate pairs follow. With 13
  // elements i runs from 1 to 11 and yields six pairs; the i + 1 test keeps a leftover single
  // element from being read as a pair.
  for (size_t i = 1; i + 1 < around.size(); i += 2) {
    HexTile* tile = map->getTile(around[i], around[i + 1]);
    if (!tile || tile == own) continue;
    // Only an aircraft is dropped over its own side's mines.
    const Unit* mine = tile->getMine();
    if (mine && mine->getPlayer() == unit->getPlayer() && !carried->getAirplaneComp()) continue;
    if (!tile->isAccessibleByUnit(carried, false, false, tile, false, false)) continue;
    if (!allowed.empty() && !contains(allowed, tile->getTileIndex())) continue;
    const Path* path = pathTo(tile->getMapPositionX(), tile->getMapPositionY());
    // The path is paid for from the carrier's action points, and an exact match is enough: with 3
    // points a cost of 3 passes and a cost of 4 does not.
    if (!path || !path->getHasPath() || path->getPathCost() > actionPoints) continue;
    // A probe returns at the first usable tile, before anything is retained, stored or marked.
    if (probeOnly) return true;
    tile->retain();
    const dunefront::UnitData* cargoData = carried->getUnitData();
    map->getContext()->setString("unload.sprite", cargoData ? cargoData->unloadSprite.c_str() : "");
    unloadTiles.push_back(tile);
    tile->select(kUnloadTileMarker, false);
    found = true;
  }
  return found;
}

float UnitTransporter::loadUnit(bool visible, Unit* carried) {
  TransportComponent* transport = unit->getTransportComp();
  // The garrison's player comes first: the garrison's picture is drawn for its faction.
  if (unit->getIsOccupiable()) {
    Player* owner = carried->getPlayer();
    unit->setPlayer(owner);
    unit->setLastPlayer(owner ? owner->getPlayerIndex() : -1);
    unit->setPreviousPlayer(nullptr);
    AttackHandlerComponent* mine = unit->getAttackHandlerComp();
    const AttackHandlerComponent* theirs = carried->getAttackHandlerComp();
    // The building takes over the garrison's count, so a unit that enters with a count of 1 leaves
    // the building at 1, whatever it had before.
    if (mine && theirs) mine->setCurrentNumAttacks(theirs->getCurrentNumAttacks());
  }
  transport->loadUnit(carried);
  addTransportingSprite(carried, 1.0f);
  unit->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES));
  // The sound needs a visible load into an occupiable unit and an animation speed above 0.
  if (visible && unit->getIsOccupiable() && animationSpeed() > 0.0f) {
    velmora::SoundSystem::sharedInstance()->playSound("sfx_occupy_bunker");
  }
  return 0.0f;
}

void UnitTransporter::loadingFinished() {
  if (!unit->getIsMyTurn()) return;
  unit->scheduleTask(TaskData(TASK_SHOW_RANGES, 1));
  sendEvent(UnitMessage(EVENT_SELECTION_CHANGED, 0, 0, unit));
  // The load may have used up the space, so the old marks go before the search is repeated.
  // Without the clearing, units still in reach would be listed and retained a second time.
  clearTargets();
  calculateTransportableTargets(false, false, false);
}

// The cargo list is changed first, because the ownership test and reduceTransportingSprite both
// ask whether it is empty now.
float UnitTransporter::unloadUnit(bool visible, Unit* carried, HexTile*) {
  TransportComponent* transport = unit->getTransportComp();
  transport->unloadUnit(carried);
  // Removing a unit changes which slots exist, so the index goes back to the first one.
  unloadIndex = 0;
  // A garrison keeps its building until the last of it has left.
  if (unit->getIsOccupiable() && transport->getLoadedUnits().empty()) unit->setPlayer(nullptr);
  const dunefront::TransportUnitData* data = record();
  if (data && data->passesActionPoints && carried) {
    // The cargo gets the carrier's remaining points, capped at its own maximum: 5 left and a
    // maximum of 3 gives 3, 1 left gives 1.
    carried->setCurrentActionPoints(std::min(unit->getCurrentActionPoints(), carried->getMaxActionPoints()));
  }
  unit->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES));
  if (visible && unit->getIsOccupiable() && animationSpeed() > 0.0f) {
    velmora::SoundSystem::sharedInstance()->playSound("sfx_occupy_bunker");
  }
  reduceTransportingSprite(1.0f);
  return 0.0f;
}

void UnitTransporter::unloadingFinished() {
  Context* root = dunefront::Utility::getApplicationContext();
  // Does nothing outside the owner's turn or in a cutscene. Without an application context only
  // the turn counts.
  if (!unit->getIsMyTurn() || (root && root->getInt("cutscene.mode") != 0)) return;
  if (!unit->getIsSelected()) unit->scheduleTask(TaskData(TASK_TAP, -1, -1));
  unit->scheduleTask(TaskData(TASK_SHOW_RANGES, -1));
  sendEvent(UnitMessage(EVENT_SELECTION_CHANGED, 0, 0, unit));
}

// Unloads without sound and without a target tile, then refreshes the HUD's load display, if there
// is a HUD.
void UnitTransporter::unloadOnBunkerClear(Unit* carried) {
  unloadUnit(false, carried, nullptr);
  if (HUDComponent* hud = unit->getHudComp()) hud->updateFraction();
}

void UnitTransporter::addTransportingSprite(Unit* carried, float) {
  const dunefront::UnitData* data = unit ? unit->getUnitData() : nullptr;
  const dunefront::TransportUnitData* own = record();
  // A picture that is already there stays, so a second unit coming aboard does not replace the
  // first one's. The emptiness test is needed because front() is called on the same list below.
  if (!own || !own->showsCarriedUnit || !carried || transportingSprite || !data || data->transportData.empty()) {
    return;
  }
  Player* owner = unit->getPlayer();
  if (!owner) return;
  const std::string& base = data->transportData.front().transporterSprite;
  const dunefront::UnitData* cargoData = carried->getUnitData();
  const std::string suffix = cargoData ? cargoData->transportingSprite : std::string();
  if (base.size() >= kShortestName && suffix.size() >= kShortestName) {
    // The three parts are joined without a separator: "A_", "Truck" and "Squad" would ask for the
    // frame "A_TruckSquad".
    const std::string frame = owner->getFactionSuffix() + base + suffix;
    BaseVisualComponent* drawable = unit->getPrimaryDrawable();
    cocos2d::Node* picture = drawable ? drawable->getDrawable() : nullptr;
    if (!picture) {
      cocos2d::log("Unit %d: no picture to show its cargo on", unit->getID());
    } else if (cocos2d::Sprite* sprite = cocos2d::Sprite::createWithSpriteFrameName(frame)) {
      // Anchor and position are both the lower left corner, so the frame lies over the carrier's
      // picture with no offset.
      sprite->setAnchorPoint(cocos2d::Vec2(0.0f, 0.0f));
      sprite->setPosition(cocos2d::Vec2(0.0f, 0.0f));
      picture->addChild(sprite);
      // Not retained: the parent picture owns the sprite. This pointer therefore has to be cleared
      // whenever the sprite is taken off.
      transportingSprite = sprite;
    } else {
      cocos2d::log("Unit %d: no transporting sprite \"%s\" for its cargo", unit->getID(), frame.c_str());
    }
  }
  // A carrier with room for one goes by its cargo's name, even if no frame was found for the
  // picture.
  if (unit->getTransportComp()->getMaxLoad() == 1) unit->setAlternativeName(carried->getUnitName());
}

// Acts only once the last unit is out; until then the picture and the name stay.
void UnitTransporter::reduceTransportingSprite(float) {
  if (!unit->getTransportComp()->getLoadedUnits().empty()) return;
  removeTransportingSprite();
  // The name was the cargo's; an empty transporter goes by its own again.
  if (unit->getTransportComp()->getMaxLoad() == 1) unit->setAlternativeName("");
}

void UnitTransporter::removeTransportingSprite() {
  if (!transportingSprite) return;
  transportingSprite->removeFromParentAndCleanup(true);
  transportingSprite = nullptr;
}

// Both earlier fades are stopped first, or they would go on changing the opacity against the new
// one.
void UnitTransporter::fadeTransportingSprite(bool in, float seconds) {
  if (!transportingSprite) return;
  transportingSprite->stopAllActionsByTag(kFadeOutTag);
  transportingSprite->stopAllActionsByTag(kFadeInTag);
  if (in) {
    if (seconds == 0.0f) transportingSprite->setOpacity(255);
    // A finished fade-out ends by hiding the sprite, so opacity alone would not bring it back.
    transportingSprite->setVisible(true);
    cocos2d::Action* fade = cocos2d::FadeTo::create(seconds, 255);
    fade->setTag(kFadeInTag);
    transportingSprite->runAction(fade);
    return;
  }
  // For a length of 0 the opacity is set here at once, without waiting for the action's first
  // step.
  if (seconds == 0.0f) transportingSprite->setOpacity(0);
  cocos2d::Action* fade =
      cocos2d::Sequence::createWithTwoActions(cocos2d::FadeTo::create(seconds, 0), cocos2d::Hide::create());
  // The tag is on the whole sequence, so stopping it also cancels the pending Hide; otherwise an
  // interrupted fade-out could hide a sprite that is fading in.
  fade->setTag(kFadeOutTag);
  transportingSprite->runAction(fade);
}

// Each list is swapped into a local one before its entries are touched. A handler reached through
// the unmark task then sees an empty list and cannot change the one being walked.
void UnitTransporter::clearTargets() {
  if (lastTileTarget) lastTileTarget->deselect(kUnloadTileMarker);
  std::vector<Unit*> targets;
  targets.swap(transportableTargets);
  for (Unit* target : targets) {
    // The unit chosen last keeps its mark. Likewise the tile chosen last loses only the unload
    // marker, at the top, while the other tiles lose both markers.
    if (target != lastUnitTarget) target->scheduleTask(TaskData(TASK_HUD_UNMARK_BOARD_TARGET, 0));
  }
  for (Unit* target : targets) target->release();
  std::vector<HexTile*> tiles;
  tiles.swap(unloadTiles);
  for (HexTile* tile : tiles) {
    if (tile != lastTileTarget) {
      tile->deselect(kChosenTileMarker);
      tile->deselect(kUnloadTileMarker);
    }
    tile->release();
  }
  UnitTransport::clearTargets();
}

// An empty list can mean a missing record or a record without restrictions.
// calculateTargetsForUnloading tells them apart: it refuses the first and accepts any category for
// the second. The same holds for getUnloadTiles.
std::vector<int> UnitTransporter::getUnloadTransporterTiles() const {
  const dunefront::TransportUnitData* data = record();
  return data ? data->transporterTileCategories : std::vector<int>();
}

std::vector<int> UnitTransporter::getUnloadTiles() const {
  const dunefront::TransportUnitData* data = record();
  return data ? data->unloadTileCategories : std::vector<int>();
}
