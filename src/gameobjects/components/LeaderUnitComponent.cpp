/*
 * Gives a leader unit its aura: an outline mesh on the map, a buffed attack icon for units of its
 * player nearby, and a damage multiplier for others to read. The mesh is built once at
 * initialisation, then attached to and detached from tiles as tasks report movement, fading,
 * destruction and new turns. handleTask drives both mesh and icons for the leader itself, while
 * handleEvent updates the icon of another unit named in a message. Radius and multiplier come from
 * the same template record, and the parent unit must be set before the mesh is built or handlers
 * are registered.
 */
#include "gameobjects/components/LeaderUnitComponent.h"

#include "2d/SpriteFrameCache.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/HexTileMesh.h"
#include "actions/ActionInterval.h"
#include "actions/ColorActions.h"
#include "actions/Repeat.h"
#include "actions/Sequence.h"
#include "actions/TransformActions.h"
#include "core/Context.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/HUDComponent.h"
#include "gameobjects/components/TemplateRecord.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"

namespace {

constexpr TaskIdentifier kHandledTasks[] = {OBJECT_TASK_SKIP,
                                            OBJECT_TASK_MOVEMENT_STARTED,
                                            OBJECT_TASK_MOVEMENT_FINISHED,
                                            TASK_UNIT_DESTROYED,
                                            TASK_FADED_IN,
                                            TASK_FADED_OUT,
                                            TASK_NEW_TURN,
                                            TASK_UNIT_ASSEMBLED};
constexpr int kAuraMarker = 8;
constexpr int kFirstLayer = 100;
constexpr int kAuraLayer = 1;
constexpr int kPulseTag = 31;
// Both colours share red, green and blue and differ in alpha alone, 200 against 0.
const cocos2d::Color4B kAuraColour{96, 197, 255, 200};
const cocos2d::Color4B kAuraFade{96, 197, 255, 0};
constexpr float kAuraWidth = 7.0f;

cocos2d::SpriteFrame* frame(const char* name) {
  return cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

}  // namespace

LeaderUnitComponent::~LeaderUnitComponent() { LeaderUnitComponent::removeThisComponent(); }

bool LeaderUnitComponent::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) return false;
  setType(COMPONENT_TYPE_LEADER);
  parent_ = dynamic_cast<Unit*>(owner);
  if (!parent_) return false;
  buildMesh();
  if (HUDComponent* hud = parent_->getHudComp()) {
    hud->setWingDisplayFrames(frame("Leaderwing"), frame("smallLeaderWings"));
    hud->setAttackDisplayFrame(frame("attackLeftBuffed"));
  }
  enableComponent();
  return true;
}

void LeaderUnitComponent::buildMesh() {
  HexMap* map = HexMap::currentMap;
  if (!map) return;
  // The outline is built once around the map's centre and moved to the leader afterwards.
  HexTile* centre = map->getTile(map->getMapWidth() / 2, map->getMapHeight() / 2);
  if (!centre) return;
  const std::vector<HexTile*> tiles = map->getTilesInRadius(centre, getRadius(), true);
  // The marker stays on the tiles just while the mesh is being created, and is taken off again
  // even when creation fails.
  for (HexTile* tile : tiles) tile->select(kAuraMarker, false);
  HexTileMesh* mesh = HexTileMesh::createWithRange(tiles, kAuraColour, kAuraFade, kAuraWidth, centre, true);
  for (HexTile* tile : tiles) tile->deselect(kAuraMarker);
  if (!mesh) return;
  pulse(mesh);
  if (HexTile* tile = parent_->getCurrentTile()) {
    map->addOnTile(tile, mesh, kFirstLayer);
  }
  // The component keeps its own reference, because detaching the mesh from its parent drops the
  // parent's one. Without this the mesh would be destroyed at the first removeMesh;
  // removeThisComponent gives the reference back.
  mesh->retain();
  auraMesh_ = mesh;
}

void LeaderUnitComponent::pulse(HexTileMesh* mesh) {
  // Both endless actions carry one tag, so this stops the pair. Without it a second call would
  // stack new actions on the running ones.
  mesh->stopAllActionsByTag(kPulseTag);
  // One cycle lasts two seconds: a second up to 1.01 times the size and a second back, in step
  // with the opacity going to 150 and back to 255.
  cocos2d::Action* scale = cocos2d::RepeatForever::create(
      cocos2d::Sequence::create(cocos2d::ScaleTo::create(1.0f, 1.01f), cocos2d::ScaleTo::create(1.0f, 1.0f), nullptr));
  cocos2d::Action* fade = cocos2d::RepeatForever::create(
      cocos2d::Sequence::create(cocos2d::FadeTo::create(1.0f, 150), cocos2d::FadeTo::create(1.0f, 255), nullptr));
  scale->setTag(kPulseTag);
  fade->setTag(kPulseTag);
  mesh->runAction(scale);
  mesh->runAction(fade);
}

void LeaderUnitComponent::enableComponent() {
  // The activation check keeps a second call from registering the handlers twice.
  if (IsActivated() || !parent_) return;
  for (TaskIdentifier task : kHandledTasks) parent_->addTaskHandler(task, this);
  ObjectComponent::enableComponent();
}

void LeaderUnitComponent::disableComponent() {
  if (!IsActivated() || !parent_) return;
  parent_->removeTaskHandler(this);
  // The save and load tasks are registered after the removal, so a disabled component still
  // receives them.
  parent_->addTaskHandler(TASK_SAVE_UNIT_STATE, this);
  parent_->addTaskHandler(TASK_LOAD_UNIT_STATE, this);
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  ObjectComponent::disableComponent();
}

void LeaderUnitComponent::removeThisComponent() {
  // The destructor calls this too, so a second call has to find a null pointer and do nothing;
  // otherwise the mesh would be released twice.
  if (!auraMesh_) return;
  auraMesh_->removeFromParentAndCleanup(true);
  auraMesh_->release();
  auraMesh_ = nullptr;
}

int LeaderUnitComponent::getRadius() const {
  const auto* record = templateRecord(getOwner(), &dunefront::UnitData::leaderData, getUnitDataIndex());
  return record ? record->radius : 0;
}

float LeaderUnitComponent::getDmgMultiplier() const {
  const auto* record = templateRecord(getOwner(), &dunefront::UnitData::leaderData, getUnitDataIndex());
  // The condition covers both parts: 1.0, which leaves damage unchanged as a factor, is returned
  // without a record as well as while inactive.
  return record && IsActivated() ? record->dmgMultiplier : 1.0f;
}

void LeaderUnitComponent::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  // Read just by the enable and disable tasks, where the first parameter says which component type
  // is meant.
  const bool mine = task.getParam1() == COMPONENT_TYPE_LEADER;
  switch (task.getTaskIdentifier()) {
    case TASK_UNIT_ASSEMBLED:
    case OBJECT_TASK_MOVEMENT_FINISHED:
      setAuraIcons(true);
      addMesh();
      break;
    case TASK_ENABLE_COMPONENT:
      if (mine) {
        setAuraIcons(true);
        addMesh();
      }
      break;
    case TASK_UNIT_DESTROYED:
    case OBJECT_TASK_MOVEMENT_STARTED:
      // The icons are reset around the tile the leader is on when this task arrives, using the
      // same radius that set them.
      setAuraIcons(false);
      removeMesh();
      break;
    case TASK_DISABLE_COMPONENT:
      if (mine) {
        setAuraIcons(false);
        removeMesh();
      }
      break;
    case TASK_FADED_IN:
      addMesh();
      break;
    case TASK_FADED_OUT:
      removeMesh();
      break;
    case TASK_NEW_TURN:
      refreshMesh();
      break;
    default:
      break;
  }
  // Runs after every task, so the mesh follows the leader's map position even while it is
  // detached.
  refreshMeshPos();
}

void LeaderUnitComponent::setAuraIcons(bool buffed) {
  HexTile* own = parent_->getCurrentTile();
  HexMap* map = parent_->getMap() ? parent_->getMap() : HexMap::currentMap;
  if (!parent_->getPlayer() || !own || !map) return;
  cocos2d::SpriteFrame* icon = frame(buffed ? "attackLeftBuffed" : "attackLeft");
  for (HexTile* tile : map->getTilesInRadius(own, getRadius(), false)) {
    for (Unit* unit : tile->getUnits()) {
      // Units of other players inside the radius keep the icon they have.
      if (unit->getPlayer() != parent_->getPlayer()) continue;
      if (HUDComponent* hud = unit->getHudComp()) hud->setAttackDisplayFrame(icon);
    }
  }
}

void LeaderUnitComponent::refreshMesh() {
  // addMesh returns early for a mesh that has a parent, so it must be detached first. The add then
  // checks again who is watching, and the aura stays off when that is not the leader's player.
  removeMesh();
  addMesh();
}

void LeaderUnitComponent::addMesh() {
  if (!auraMesh_ || auraMesh_->getParent() || parent_->getIsHidden()) return;
  auto* watching = dynamic_cast<Player*>(parent_->getContext()->get("watching.player"));
  if (!watching || watching != parent_->getPlayer()) return;
  HexMap* map = parent_->getMap() ? parent_->getMap() : HexMap::currentMap;
  HexTile* tile = parent_->getCurrentTile();
  if (!map || !tile) return;
  map->addOnTile(tile, auraMesh_, kAuraLayer);
  // Detaching with cleanup stopped the mesh's actions, so the pulse has to be started anew with
  // each attach.
  pulse(auraMesh_);
}

void LeaderUnitComponent::removeMesh() {
  if (auraMesh_ && auraMesh_->getParent()) auraMesh_->removeFromParentAndCleanup(true);
}

void LeaderUnitComponent::refreshMeshPos() {
  HexMap* map = parent_->getMap() ? parent_->getMap() : HexMap::currentMap;
  if (!auraMesh_ || !map) return;
  auraMesh_->setPosition(map->getPixelCoordinates(static_cast<float>(parent_->getMapPositionX()),
                                                  static_cast<float>(parent_->getMapPositionY())));
}

void LeaderUnitComponent::handleEvent(const Message& message) {
  const auto* unitMessage = dynamic_cast<const UnitMessage*>(&message);
  Unit* unit = unitMessage ? unitMessage->getUnit() : nullptr;
  // Other leaders are left out and keep their own icon, as does the parent itself.
  if (!unit || unit == parent_ || !unit->getCurrentTile() || !unit->getHudComp() || unit->getLeaderUnitComp()) return;
  // The distance runs from the leader to the position carried in the message, not to the unit's
  // current tile. The radius is inclusive: with radius 2, distance 2 gives the buffed icon and
  // distance 3 the plain one.
  const int distance = PathFinder::getDistance(parent_->getMapPositionX(), parent_->getMapPositionY(),
                                               message.getArg1(), message.getArg2());
  unit->getHudComp()->setAttackDisplayFrame(frame(distance <= getRadius() ? "attackLeftBuffed" : "attackLeft"));
}
