/*
 * Plays a refill as moving crates plus a sound, started and cut short by tasks. handleTask chooses
 * between the two-unit and the one-unit animation, and both build their crate timelines in
 * launchCrate. The one-unit form sets busy_ and raises the global UI block count; the end of the
 * last crate, a skip or a failed launch of that crate undoes both together. The sound player is
 * held by one reference, which passes to a fade when a crate finishes. Crate actions and the
 * player's finish callback point back at this component, so teardown stops or clears them before
 * letting go.
 */
#include "gameobjects/components/UnitSupplyable.h"

#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/CallFunc.h"
#include "actions/ColorActions.h"
#include "actions/MoveActions.h"
#include "actions/Repeat.h"
#include "actions/Sequence.h"
#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gameobjects/units/Unit.h"
#include "qzutil/AudioPlayer.h"
#include "sound/SoundFadeAction.h"
#include "sound/SoundSystem.h"

namespace {

// Index 5. It has the longest delay of the dropping crates, so its end stands for the end of the
// single animation.
constexpr int kLastCrate = UnitSupplyable::kCrateCount - 1;
// About 0.133 seconds between the starts of neighbouring crates, before scaling by the animation
// speed.
constexpr float kStagger = 0.8f / 6.0f;
constexpr float kCrateTravel = 0.4f;
// Fade in, hold and fade out take this long each, and 3 x 0.1333334 is about kCrateTravel. The
// crate is thus invisible again just as its move ends; change the two together.
constexpr float kCrateFade = 0.1333334f;
constexpr int kCrateTrips = 3;
constexpr float kSoundFadeOut = 0.2f;
// cos 80 degrees: a rising crate drifts left by this share of its lift, a dropping one right.
constexpr float kDrift = 0.1736482f;
constexpr int kPlaying = 1;

using dunefront::Utility;

}  // namespace

UnitSupplyable::UnitSupplyable() { setType(COMPONENT_TYPE_SUPPLYABLE); }

// The qualified name spells out what happens anyway: during destruction a virtual call goes no
// further down than this class. If the component was already removed, the call returns at once.
UnitSupplyable::~UnitSupplyable() { UnitSupplyable::removeThisComponent(); }

bool UnitSupplyable::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) return false;
  unit_ = dynamic_cast<Unit*>(owner);
  // Fails before any crate exists, so there is nothing to give back for an owner that is no unit.
  if (!unit_) return false;
  map_ = HexMap::currentMap;
  const bool haveFrame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(kCrateFrame) != nullptr;
  if (!haveFrame) cocos2d::log("UnitSupplyable: sprite frame %s missing, supplies stay invisible", kCrateFrame);
  for (cocos2d::Sprite*& crate : crates_) {
    // An empty sprite in place of a missing frame keeps the timing, and so the input block, intact.
    crate = haveFrame ? cocos2d::Sprite::createWithSpriteFrameName(kCrateFrame) : cocos2d::Sprite::create();
    if (!crate) crate = cocos2d::Sprite::create();
    // The create functions return autoreleased sprites. This reference keeps a crate alive while
    // it hangs on no tile between two animations.
    crate->retain();
    crate->setRotation(-10.0f);
  }
  enableComponent();
  return true;
}

// The activation test keeps the handlers from being registered twice.
void UnitSupplyable::enableComponent() {
  if (IsActivated() || !unit_) return;
  unit_->addTaskHandler(OBJECT_TASK_SKIP, this);
  unit_->addTaskHandler(OBJECT_TASK_SHOW_SUPPLY_ANIMATION, this);
  ObjectComponent::enableComponent();
}

void UnitSupplyable::disableComponent() {
  if (!IsActivated() || !unit_) return;
  // Through the game object, which also owns components of objects that are no unit.
  getOwner()->removeTaskHandler(this);
  ObjectComponent::disableComponent();
}

void UnitSupplyable::removeThisComponent() {
  // All three are null after a first pass, which makes the second call from the destructor do
  // nothing.
  if (!unit_ && !map_ && !soundPlayer_) return;
  CCLOG("%s : %s", "UnitSupplyable", "removeThisComponent");
  for (cocos2d::Sprite*& crate : crates_) {
    if (!crate) continue;
    // The running sequences capture this, so they must end before the component goes.
    crate->stopAllActions();
    crate->removeFromParent();
    crate->release();
    crate = nullptr;
  }
  if (soundPlayer_) {
    // The callback captures this too, and the player could outlive the release if something else
    // still holds it.
    soundPlayer_->setFinishCallback(qzutil::AudioPlayer::FinishCallback());
    soundPlayer_->release();
    soundPlayer_ = nullptr;
  }
  map_ = nullptr;
  unit_ = nullptr;
}

// A factor on durations, so a larger value means slower: at 0.5 a crate travels for 0.2 seconds
// instead of 0.4. handleTask treats 0 as silent.
float UnitSupplyable::animationSpeed() const { return unit_->getContext()->getFloat("animation.speed"); }

void UnitSupplyable::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  if (!unit_) return;
  if (task.getTaskIdentifier() == OBJECT_TASK_SKIP) {
    skip();
    return;
  }
  if (task.getTaskIdentifier() != OBJECT_TASK_SHOW_SUPPLY_ANIMATION) return;
  CCLOG("%s : %s", "handleTask", "OBJECT_TASK_SHOW_SUPPLY_ANIMATION");
  const auto* data = dynamic_cast<const UnitInteractionTaskData*>(&task);
  // A task without unit data means this component's own unit is refilled with no supplier to show.
  // Data that names no active unit shows nothing.
  Unit* active = data ? data->getActiveUnit() : unit_;
  Unit* passive = data ? data->getPassiveUnit() : nullptr;
  if (!active) return;
  const bool audible = animationSpeed() > 0.0f;
  if (passive) {
    showDoubleSupplyAnimation(active, passive);
    // One visible unit of the pair is enough, the same condition under which the double animation
    // shows its crates.
    if (audible && (!active->getIsHidden() || !passive->getIsHidden())) playSound();
    return;
  }
  showSingleSupplyAnimation(active);
  if (audible && !active->getIsHidden()) playSound();
}

// Works from the drawn position, not the unit's map coordinates, so the crates appear where the
// unit is seen.
HexTile* UnitSupplyable::tileUnder(Unit* unit) const {
  if (!map_ || !unit) return nullptr;
  const cocos2d::Vec2 at = map_->getTileCoordinates(unit->getPositionX(), unit->getPositionY());
  return map_->getTile(static_cast<int>(at.x), static_cast<int>(at.y));
}

// Builds one crate's timeline: wait, three trips, leave the tile, fade the sound and, if asked,
// report the end. At speed 1 the trips take 3 x 0.4 = 1.2 seconds after the delay. Without a
// crate, tile or map nothing runs and no end is reported.
void UnitSupplyable::launchCrate(int index, HexTile* tile, float delay, bool fromSupplier, bool reportEnd) {
  cocos2d::Sprite* crate = crates_[static_cast<size_t>(index)];
  if (!crate || !tile || !map_) return;
  const float s = animationSpeed();
  const cocos2d::Size size = tile->getContentSize();
  const cocos2d::Vec2 base(tile->getPositionX() - 0.05f * size.width, tile->getPositionY() + 0.35f * size.height);
  const float lift = 0.75f * size.height;
  // For a tile 100 high the lift is 75 and the drift about 13. A rising crate goes from the base
  // to (-13, +75) relative to it; a dropping one starts there and its offset brings it back
  // exactly to the base.
  const cocos2d::Vec2 start = fromSupplier ? base : base + cocos2d::Vec2(-kDrift * lift, lift);
  const cocos2d::Vec2 offset = fromSupplier ? cocos2d::Vec2(-kDrift * lift, lift) : cocos2d::Vec2(kDrift * lift, -lift);
  map_->addOnTile(tile, crate, unit_->getLayer() + 1);
  crate->setPosition(base);
  // Keeps the crate unseen during its start delay, when it already sits on the tile.
  crate->setOpacity(0);
  auto* fade = cocos2d::Sequence::create(cocos2d::FadeTo::create(kCrateFade * s, 255),
                                         cocos2d::DelayTime::create(kCrateFade * s),
                                         cocos2d::FadeTo::create(kCrateFade * s, 0), nullptr);
  // MoveBy is relative, so each trip must first be put back at the start; otherwise the second
  // would carry on from where the first ended.
  auto* trip = cocos2d::Sequence::create(cocos2d::Place::create(start),
                                         cocos2d::EaseSineInOut::create(cocos2d::Spawn::create(
                                             cocos2d::MoveBy::create(kCrateTravel * s, offset), fade, nullptr)),
                                         nullptr);
  cocos2d::Vector<cocos2d::FiniteTimeAction*> steps;
  steps.pushBack(cocos2d::DelayTime::create(delay));
  steps.pushBack(cocos2d::Repeat::create(trip, kCrateTrips));
  // Leaving the tile comes before the end report: once busy_ drops, the last crate has no parent
  // and showSingleSupplyAnimation can launch it again.
  steps.pushBack(cocos2d::CallFunc::create([this, crate] { removeFromTile(crate); }));
  // Every crate runs this. The first to finish starts the fade; later ones find soundPlayer_ null
  // unless a new sound has begun.
  steps.pushBack(cocos2d::CallFunc::create([this] { fadeOutStopSound(); }));
  if (reportEnd) steps.pushBack(cocos2d::CallFunc::create([this, crate] { animationFinished(crate); }));
  crate->runAction(cocos2d::Sequence::create(steps));
}

// Crates 0 to 2 rise from the supplier while 3 to 5 drop on the target. Takes no UI block and
// reports no end.
void UnitSupplyable::showDoubleSupplyAnimation(Unit* supplier, Unit* target) {
  HexTile* from = tileUnder(supplier);
  HexTile* to = tileUnder(target);
  if (supplier->getIsHidden() && target->getIsHidden()) return;
  const float s = animationSpeed();
  for (int i = 0; i < kCrateCount; ++i) {
    cocos2d::Sprite* crate = crates_[static_cast<size_t>(i)];
    if (!crate) continue;
    crate->stopAllActions();
    // A crate may still hang on a tile from an earlier run, and a cocos2d node can't be added to a
    // second parent.
    crate->removeFromParent();
    const bool rising = i < kFirstDropCrate;
    // Delays in steps of kStagger are 2, 1, 0 for the rising crates and 0, 1, 2 for the dropping
    // ones, so crates 2 and 3 start together.
    const float delay = (rising ? kFirstDropCrate - 1 - i : i - kFirstDropCrate) * kStagger * s;
    launchCrate(i, rising ? from : to, delay, rising, false);
  }
}

void UnitSupplyable::showSingleSupplyAnimation(Unit* unit) {
  if (busy_ || Utility::isUIBlocked() || unit->getIsHidden()) return;
  busy_ = true;
  // The block is a count, so this needs exactly one matching decrement: in animationFinished or in
  // the loop below.
  Utility::incrementBlockCount();
  HexTile* tile = tileUnder(unit);
  const float s = animationSpeed();
  for (int i = kFirstDropCrate; i < kCrateCount; ++i) {
    cocos2d::Sprite* crate = crates_[static_cast<size_t>(i)];
    // A crate that still has a parent belongs to a running animation and is left to it.
    const bool stillRunning = crate && crate->getParent();
    if (!stillRunning && crate && tile) {
      launchCrate(i, tile, (i - kFirstDropCrate) * kStagger * s, false, true);
      continue;
    }
    // Just the last crate matters, as animationFinished ignores the others; a missing crate 3 or 4
    // costs nothing but its picture.
    if (i == kLastCrate) {
      // Nothing will report the end: give the input back now and let the next refill show.
      Utility::decrementBlockCount();
      busy_ = false;
    }
  }
}

void UnitSupplyable::animationFinished(cocos2d::Node* crate) {
  // The busy_ test stops a second report, or a skip during a double animation, from lowering the
  // block count without a matching raise.
  if (!busy_ || crate != crates_[kLastCrate]) return;
  Utility::decrementBlockCount();
  busy_ = false;
}

void UnitSupplyable::removeFromTile(cocos2d::Node* crate) {
  // Without cleanup: the rest of the crate's own sequence (the sound, the end report) still runs.
  if (crate) crate->removeFromParentAndCleanup(false);
}

void UnitSupplyable::playSound() {
  if (soundPlayer_) {
    // Cleared first so the old player can't report its end once a new one has taken its place.
    soundPlayer_->setFinishCallback(qzutil::AudioPlayer::FinishCallback());
    soundPlayer_->release();
    soundPlayer_ = nullptr;
  }
  qzutil::AudioPlayer* player = velmora::SoundSystem::sharedInstance()->createPlayer(kSoundName);
  if (!player) return;
  player->setVolume(1.0f);
  player->setFinishCallback([this](qzutil::AudioPlayer* finished) { stopSound(finished); });
  player->play();
  // The player is kept only if it really started. Otherwise no reference is taken and the callback
  // to this component is withdrawn.
  if (player->getCurrentState() == kPlaying) {
    player->retain();
    soundPlayer_ = player;
  } else {
    player->setFinishCallback(qzutil::AudioPlayer::FinishCallback());
  }
}

void UnitSupplyable::fadeOutStopSound() {
  if (!soundPlayer_ || soundPlayer_->getCurrentState() != kPlaying) return;
  qzutil::AudioPlayer* player = soundPlayer_;
  soundPlayer_ = nullptr;
  // The fade holds the player from here on and stops it at its end.
  player->setFinishCallback(qzutil::AudioPlayer::FinishCallback());
  // Runs on the unit rather than on a crate, so skip, which stops the crates' actions, doesn't cut
  // the fade.
  unit_->runAction(velmora::SoundFadeAction::createFadeOutAction(player, kSoundFadeOut, true));
  player->release();
}

void UnitSupplyable::stopSound(qzutil::AudioPlayer* player) {
  if (!player) return;
  player->stop();
  // The reference is given back just for the player held now. An older one that finishes late is
  // stopped, but must not release its successor.
  if (player == soundPlayer_) {
    soundPlayer_ = nullptr;
    player->setFinishCallback(qzutil::AudioPlayer::FinishCallback());
    player->release();
  }
}

void UnitSupplyable::skip() {
  for (cocos2d::Sprite* crate : crates_) {
    if (!crate) continue;
    crate->stopAllActions();
    crate->removeFromParent();
    // Stopping the actions threw away the sequence's own end report, so it is made here; for the
    // last crate of a busy single animation this frees the input.
    animationFinished(crate);
  }
  // Ends the sound at once, without the fade; null is accepted.
  stopSound(soundPlayer_);
}
