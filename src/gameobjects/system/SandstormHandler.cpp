/*
 * Raises, moves, resizes, saves and loads the sandstorms on the hex map. Each storm is a
 * dictionary in sandstorms_ under its id: key 0 holds the centre and radius, keys from 1 the other
 * covered tiles. sandstormTiles_ lists a tile once per storm painted on it, which lets storms
 * overlap. A spawn waits in the single pending_ slot with the block count raised, until the
 * delayed stand, a turn start, another spawn or skipAnimation completes it through showPending,
 * which paints the tiles and lowers the count. Moving or resizing clears the old area first, then
 * paints the new one.
 */
#include "gameobjects/system/SandstormHandler.h"

#include <algorithm>

#include "BackgroundMap/FogOfWarTile.h"
#include "BackgroundMap/FogVertex.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/ColorActions.h"
#include "actions/Sequence.h"
#include "base/Array.h"
#include "base/Dictionary.h"
#include "base/Integer.h"
#include "base/Log.h"
#include "core/Context.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/SandstormMessage.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"
#include "spine/CCSpineSkeletonData.h"
#include "spine/CCSpineSkeletonNode.h"
#include "util/ResourceManager.h"

namespace {

constexpr int kShowTag = 666;
constexpr int kFadeTag = 667;
constexpr int kTrack = 1433;
constexpr int kLayer = 17;
constexpr int kCellVertices = 13;
constexpr int kNeighbours = 6;
constexpr float kShowDelay = 1.8f;
constexpr size_t kRecordBytes = 4;
// Ahead of every other receiver of a turn's start: the players' sight, the mission's turn-start
// triggers and the computer's first steps all meet a storm that already stands.
constexpr int kTurnStartPriority = -2000;

// A null entry, a missing key or a value of another type reads as -1.
int intOf(cocos2d::__Dictionary* entry, const char* key) {
  auto* value = entry ? dynamic_cast<cocos2d::__Integer*>(entry->objectForKey(key)) : nullptr;
  return value ? value->getValue() : -1;
}

void setInt(cocos2d::__Dictionary* entry, const char* key, int value) {
  entry->setObject(cocos2d::__Integer::create(value), key);
}

cocos2d::__Dictionary* entryOf(cocos2d::__Dictionary* storm, intptr_t key) {
  return storm ? dynamic_cast<cocos2d::__Dictionary*>(storm->objectForKey(key)) : nullptr;
}

void markCell(FogOfWarTile* cell, bool on, bool dirty) {
  if (!cell) return;
  for (int v = 0; v < kCellVertices; ++v) {
    FogVertex* vertex = cell->getFogVertex(v);
    if (!vertex) continue;
    if (dirty) vertex->setDirty(true);
    vertex->setSandstorm(on);
  }
}

void send(GameEvent event, int id, int x, int y) {
  GameEventDispatcher::sharedInstance()->sendMessage(SandstormMessage(event, id, x, y));
}

}  // namespace

SandstormHandler* SandstormHandler::instance_ = nullptr;

SandstormHandler* SandstormHandler::sharedInstance() {
  if (!instance_) {
    instance_ = new SandstormHandler();
    instance_->initWithContext(nullptr);
    instance_->initHandler();
  }
  return instance_;
}

void SandstormHandler::purgeInstance() {
  if (!instance_) return;
  SandstormHandler* gone = instance_;
  // Cleared before the release, so that a sharedInstance call made while the destructor runs does
  // not return the dying handler.
  instance_ = nullptr;
  gone->release();
}

void SandstormHandler::initHandler() {
  sandstorms_ = cocos2d::__Dictionary::create();
  sandstorms_->retain();
  if (spine::CCSpineSkeletonData* data =
          velmora::ResourceManager::sharedInstance()->findSpineSkeleton("SandStorm.json", "")) {
    sandstormNode_ = spine::CCSpineSkeletonNode::createWithData(data);
  }
  if (sandstormNode_) {
    sandstormNode_->retain();
    sandstormNode_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.0f));
    sandstormNode_->setScale(0.25f);
  } else {
    cocos2d::log("Sandstorms: no skeleton SandStorm.json; storms show without animation");
  }
  GameEventDispatcher::sharedInstance()->registerEventReceiver(this, EVENT_TURN_STARTED, kTurnStartPriority);
}

void SandstormHandler::handleEvent(const Message& message) {
  // A rise ends by frames, and the opening before the first turn, or a person's taps, take as
  // many frames as they take: a rise still running when a turn starts ends now, so the storm
  // stands when every turn starts, however the frames fell before it.
  if (message.getEventID() == EVENT_TURN_STARTED && pending_.active) stand();
}

// Completes the spawn, then plays the sound and the fade: 1.05 s in, 2.9 s held, 1.5 s out, 5.45 s
// in all. Without a node the storm is shown silently.
void SandstormHandler::stand() {
  showPending();
  if (!sandstormNode_) return;
  sound_.play("sfx_sandstorm", 1.0f);
  cocos2d::Action* fade = cocos2d::Sequence::create(cocos2d::FadeIn::create(1.05f), cocos2d::DelayTime::create(2.9f),
                                                    cocos2d::FadeOut::create(1.5f), nullptr);
  fade->setTag(kFadeTag);
  sandstormNode_->runAction(fade);
}

SandstormHandler::~SandstormHandler() {
  if (sandstormNode_) {
    // The delayed show captures this, so it has to be stopped before the handler goes.
    sandstormNode_->stopAllActions();
    sandstormNode_->removeFromParentAndCleanup(true);
    sandstormNode_->release();
  }
  sound_.forget();
  sandstormTiles_.clear();
  if (sandstorms_) sandstorms_->release();
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
}

// Passing -1 asks for a new id: with the counter at 3 it returns 4. Another id comes back
// unchanged and does not move the counter.
int SandstormHandler::getSandstormId(int id) {
  if (id != -1) return id;
  return ++sandstormIdCounter_;
}

HexTile* SandstormHandler::tile(int x, int y) const {
  HexMap* map = HexMap::currentMap;
  return map ? map->getTile(x, y) : nullptr;
}

cocos2d::__Dictionary* SandstormHandler::record(int id) const {
  return dynamic_cast<cocos2d::__Dictionary*>(sandstorms_->objectForKey(static_cast<intptr_t>(id)));
}

bool SandstormHandler::activePlayerIsComputerOrNone() {
  Context* root = dunefront::Utility::getApplicationContext();
  auto* active = root ? dynamic_cast<Player*>(root->get("active.player")) : nullptr;
  return !active || active->getIsAI();
}

bool SandstormHandler::spawnSandstorm(int x, int y, int radius, int id, bool announce, bool mustGetHidden) {
  // Checked before the block count goes up: a refused storm has no show that would lower it again.
  if (!tile(x, y) || id < 0 || id > kLargestId || radius < 0 || radius > kLargestRadius) {
    cocos2d::log("Sandstorms: refused storm %d of radius %d at (%d, %d)", id, radius, x, y);
    return false;
  }
  // The node is shared: a storm still waiting for its show is shown now, or it never would be.
  showPending();
  mustGetHidden = mustGetHidden && activePlayerIsComputerOrNone();
  // An unannounced storm sends the finished event already here; showSandstorm sends it again once
  // the tiles are painted.
  send(announce ? EVENT_SANDSTORM_STARTED : EVENT_SANDSTORM_FINISHED, id, x, y);
  dunefront::Utility::incrementBlockCount();
  pending_ = Spawn{true, x, y, radius, id, announce, mustGetHidden};
  HexMap* map = HexMap::currentMap;
  // Without a node no delayed action could complete the spawn, so the storm is shown within this
  // call, with no sound or fade.
  if (!sandstormNode_ || !map) {
    showPending();
    return true;
  }
  // The shared node may still hang on the previous storm's tile, and a node has one parent at
  // most. The cleanup also stops that storm's fade, so it has to come before the new action is
  // run.
  sandstormNode_->removeFromParentAndCleanup(true);
  sandstormNode_->setRotationSkewX(-10.0f);
  // A radius of 2 gives 3 * 0.2 * 1.5 = 0.9 across and 0.675 upward.
  const float scale = static_cast<float>(radius + 1) * 0.2f * 1.5f;
  sandstormNode_->setScaleX(scale);
  sandstormNode_->setScaleY(scale * 0.75f);
  sandstormNode_->setAnimation(kTrack, "SandStorm", false);
  sandstormNode_->setTimeScale(dunefront::PlayerProfile::sharedInstance()->getSpineAnimationSpeed() * 0.5f);
  cocos2d::Action* show = cocos2d::Sequence::create(cocos2d::DelayTime::create(kShowDelay),
                                                    cocos2d::CallFunc::create([this] { stand(); }), nullptr);
  show->setTag(kShowTag);
  sandstormNode_->runAction(show);
  map->addOnTile(tile(x, y), sandstormNode_, kLayer);
  return true;
}

void SandstormHandler::showPending() {
  if (!pending_.active) return;
  // Copied and marked inactive before the show, because showSandstorm sends an event: a receiver
  // that spawns another storm overwrites pending_, and must not show this one twice.
  const Spawn spawn = pending_;
  pending_.active = false;
  // Otherwise the delayed stand would still fire, with sound and fade for a storm already shown.
  if (sandstormNode_) sandstormNode_->stopActionByTag(kShowTag);
  showSandstorm(spawn);
}

void SandstormHandler::showSandstorm(const Spawn& spawn) {
  HexTile* centreTile = tile(spawn.x, spawn.y);
  // The event and the decrement below run even if the tile is gone, or the block count would stay
  // raised.
  if (centreTile) {
    cocos2d::__Dictionary* centre = cocos2d::__Dictionary::create();
    setInt(centre, "x", spawn.x);
    setInt(centre, "y", spawn.y);
    setInt(centre, "radius", spawn.radius);
    setInt(centre, "id", spawn.id);
    setInt(centre, "mustGetHidden", spawn.mustGetHidden ? 1 : 0);
    paintArea(spawn.id, centre, centreTile, spawn.radius);
  }
  send(EVENT_SANDSTORM_FINISHED, spawn.id, spawn.x, spawn.y);
  dunefront::Utility::decrementBlockCount();
}

// Works only while the storm with this id is pending; the caller's position and radius then
// replace the spawned ones. It goes through showPending and not stand, so no sound plays, and the
// node leaves the map.
void SandstormHandler::skipAnimation(int id, int x, int y, int radius) {
  if (!pending_.active || pending_.id != id) return;
  if (sandstormNode_) {
    sandstormNode_->stopActionByTag(kShowTag);
    sandstormNode_->stopActionByTag(kFadeTag);
  }
  pending_ = Spawn{true, x, y, radius, id, false, activePlayerIsComputerOrNone()};
  showPending();
  if (sandstormNode_) sandstormNode_->removeFromParentAndCleanup(true);
}

// Spreads ring by ring from the centre: radius 2 on open ground covers 1 + 6 + 12 = 19 tiles,
// under keys 0 to 18. Null neighbours are left out of a ring. A storm's old area must already be
// cleared, since the record that lists it is replaced here.
void SandstormHandler::paintArea(int id, cocos2d::__Dictionary* centre, HexTile* centreTile, int radius) {
  cocos2d::__Dictionary* storm = cocos2d::__Dictionary::create();
  storm->setObject(centre, static_cast<intptr_t>(0));
  paintTile(centreTile);
  std::vector<HexTile*> frontier{centreTile};
  std::vector<HexTile*> visited{centreTile};
  intptr_t counter = 0;
  for (int step = 0; step < radius; ++step) {
    std::vector<HexTile*> next;
    for (HexTile* tile : frontier) {
      for (int direction = 0; direction < kNeighbours; ++direction) {
        HexTile* neighbour = tile->getNeighbour(direction);
        // Keeps a tile from being reached again through another neighbour. It would then stand
        // twice in sandstormTiles_ and look covered by two storms.
        if (!neighbour || std::find(visited.begin(), visited.end(), neighbour) != visited.end()) continue;
        next.push_back(neighbour);
        visited.push_back(neighbour);
      }
    }
    for (HexTile* tile : next) {
      paintTile(tile);
      cocos2d::__Dictionary* entry = cocos2d::__Dictionary::create();
      setInt(entry, "x", tile->getMapPositionX());
      setInt(entry, "y", tile->getMapPositionY());
      storm->setObject(entry, ++counter);
    }
    frontier = next;
  }
  sandstorms_->removeObjectForKey(static_cast<intptr_t>(id));
  sandstorms_->setObject(storm, static_cast<intptr_t>(id));
  updateSight(visited);
}

void SandstormHandler::paintTile(HexTile* tile) {
  markCell(tile->getSandstormTile(), true, true);
  markCell(tile->getFogTile(), true, false);
  if (FogOfWarTile* cell = tile->getSandstormTile()) cell->refreshColor();
  tile->setHasSandstorm(true);
  sandstormTiles_.push_back(tile);
}

void SandstormHandler::unpaintTile(HexTile* tile) {
  // The storm being removed still has its own entry here, so a count of two or more means another
  // storm covers the tile, and it stays painted.
  if (std::count(sandstormTiles_.begin(), sandstormTiles_.end(), tile) >= 2) return;
  markCell(tile->getSandstormTile(), false, true);
  markCell(tile->getFogTile(), false, false);
  if (FogOfWarTile* cell = tile->getSandstormTile()) cell->refreshColor();
  tile->setHasSandstorm(false);
}

void SandstormHandler::unpaintRecord(cocos2d::__Dictionary* storm, bool forget) {
  std::vector<HexTile*> tiles;
  // paintArea numbers the entries from 0 without gaps, so count() bounds the keys.
  for (intptr_t key = 0; key < static_cast<intptr_t>(storm->count()); ++key) {
    cocos2d::__Dictionary* entry = entryOf(storm, key);
    if (HexTile* t = tile(intOf(entry, "x"), intOf(entry, "y"))) tiles.push_back(t);
  }
  // All tiles are unpainted before an entry is erased. Where two storms overlap the count is 2 and
  // the tile keeps its storm; erasing first would leave 1 and wipe the other storm's tile.
  for (HexTile* t : tiles) unpaintTile(t);
  if (!forget) return;
  for (HexTile* t : tiles) {
    const auto found = std::find(sandstormTiles_.begin(), sandstormTiles_.end(), t);
    if (found != sandstormTiles_.end()) sandstormTiles_.erase(found);
  }
}

// Units are gathered first and once each, so a unit that sees five of the tiles gets a single
// task.
void SandstormHandler::updateSight(const std::vector<HexTile*>& tiles) {
  std::vector<Unit*> seeing;
  for (HexTile* t : tiles) {
    for (Unit* unit : t->getUnitsSeeingTile()) {
      if (std::find(seeing.begin(), seeing.end(), unit) == seeing.end()) seeing.push_back(unit);
    }
  }
  for (Unit* unit : seeing) unit->scheduleTask(TaskData(TASK_FOG_OF_WAR_CHANGED, 1));
}

void SandstormHandler::deleteSandstorm(int id) {
  cocos2d::__Dictionary* storm = record(id);
  if (!storm) return;
  unpaintRecord(storm, true);
  sandstorms_->removeObjectForKey(static_cast<intptr_t>(id));
}

// Drops the tiles but keeps the record, so record(id) and writeSection still find the storm.
void SandstormHandler::clearSandstorm(int id) {
  if (cocos2d::__Dictionary* storm = record(id)) unpaintRecord(storm, true);
}

// Wipes the marks only: the tiles stay listed in sandstormTiles_.
void SandstormHandler::hideSandstorm(int id) {
  if (cocos2d::__Dictionary* storm = record(id)) unpaintRecord(storm, false);
}

// Walks the storm one tile at a time toward the target and repaints it at each step, so units
// seeing the tiles along the way are told too. The two flags are ignored.
void SandstormHandler::moveSandstorm(int id, int x, int y, bool, bool) {
  cocos2d::__Dictionary* storm = record(id);
  HexTile* target = tile(x, y);
  if (!storm || !target) {
    cocos2d::log("Sandstorms: no storm %d to move, or (%d, %d) is off the map", id, x, y);
    return;
  }
  // The centre entry outlives the repaint, which replaces the storm's record.
  cocos2d::__Dictionary* centre = entryOf(storm, 0);
  centre->retain();
  HexTile* current = tile(intOf(centre, "x"), intOf(centre, "y"));
  while (current && current != target) {
    HexTile* step = nullptr;
    // A neighbour 100 or more away from the target is not chosen, unless it is the target; without
    // a choice the walk ends.
    int best = 100;
    for (int direction = 0; direction < kNeighbours; ++direction) {
      HexTile* neighbour = current->getNeighbour(direction);
      if (!neighbour) continue;
      if (neighbour == target) {
        step = neighbour;
        break;
      }
      const int distance = PathFinder::getDistance(neighbour->getMapPositionX(), neighbour->getMapPositionY(), x, y);
      if (distance < best) {
        best = distance;
        step = neighbour;
      }
    }
    if (!step) break;
    // Has to come before the centre is changed: the old record holds this same centre object, and
    // with the new x and y in it the old centre tile would stay painted.
    clearSandstorm(id);
    setInt(centre, "x", step->getMapPositionX());
    setInt(centre, "y", step->getMapPositionY());
    paintArea(id, centre, step, intOf(centre, "radius"));
    current = step;
  }
  centre->release();
}

void SandstormHandler::changeSandstormSize(int id, int radius) {
  cocos2d::__Dictionary* storm = record(id);
  if (!storm || radius == 0) return;
  if (radius < 0 || radius > kLargestRadius) {
    cocos2d::log("Sandstorms: refused radius %d for storm %d", radius, id);
    return;
  }
  cocos2d::__Dictionary* centre = entryOf(storm, 0);
  centre->retain();
  clearSandstorm(id);
  setInt(centre, "radius", radius);
  paintArea(id, centre, tile(intOf(centre, "x"), intOf(centre, "y")), radius);
  centre->release();
}

void SandstormHandler::spawnSandstormReplay(int id, int x, int y) {
  cocos2d::__Dictionary* storm = record(id);
  if (!storm) {
    cocos2d::log("Sandstorms: no storm %d to replay", id);
    return;
  }
  // Read before the delete, which takes the record with it.
  const int radius = intOf(entryOf(storm, 0), "radius");
  deleteSandstorm(id);
  spawnSandstorm(x, y, radius, id, false, false);
}

// Saves only the centre entry of each storm; loading rebuilds the rings from the radius. The order
// of the four bytes must match readSection.
void SandstormHandler::writeSection(DataOutputStream& out) const {
  cocos2d::__Array* keys = sandstorms_->allKeys();
  const int count = keys ? static_cast<int>(keys->count()) : 0;
  out.writeInt32(count);
  for (int i = 0; i < count; ++i) {
    auto* key = dynamic_cast<cocos2d::__Integer*>(keys->getObjectAtIndex(static_cast<size_t>(i)));
    cocos2d::__Dictionary* centre = entryOf(record(key ? key->getValue() : -1), 0);
    out.writeInt8(intOf(centre, "x"));
    out.writeInt8(intOf(centre, "y"));
    out.writeInt8(intOf(centre, "radius"));
    out.writeInt8(intOf(centre, "id"));
  }
}

bool SandstormHandler::readSection(DataInputStream& in) {
  const int count = in.readInt32();
  // Bounds the vector before it is allocated: with 10 bytes left 10 / 4 = 2, so a count of 3 is
  // refused.
  if (in.hasFailed() || count < 0 || static_cast<size_t>(count) > in.getRemaining() / kRecordBytes) {
    cocos2d::log("Sandstorm section refused: %d storms cannot fit the %zu bytes left", count, in.getRemaining());
    return false;
  }
  std::vector<Spawn> storms(static_cast<size_t>(count));
  for (Spawn& s : storms) {
    s.x = in.readInt8();
    s.y = in.readInt8();
    s.radius = in.readInt8();
    s.id = in.readInt8();
    // The whole section is checked before the first spawn, so a refused one raises no storm.
    if (!tile(s.x, s.y) || s.radius < 0 || s.id < 0) {
      cocos2d::log("Sandstorm section refused: storm %d of radius %d at (%d, %d)", s.id, s.radius, s.x, s.y);
      return false;
    }
  }
  for (const Spawn& s : storms) {
    // Unannounced: a loaded storm is the match's state, not an action of the turn the file holds,
    // whose replay would spawn it a second time.
    if (!spawnSandstorm(s.x, s.y, s.radius, s.id, false, true)) continue;
    // The loaded storm stands without the 1.8 s delay, and the block count is lowered before the
    // next one is spawned.
    skipAnimation(s.id, s.x, s.y, s.radius);
    // A new storm must not take the id of a loaded one and orphan its tiles.
    sandstormIdCounter_ = std::max(sandstormIdCounter_, s.id);
  }
  return true;
}
