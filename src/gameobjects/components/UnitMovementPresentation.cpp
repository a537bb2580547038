// What the player sees and hears of a move: camera, sounds and the movement range markers.
#include <memory>

#include "AdBannerManager.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/Sequence.h"
#include "base/Array.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/ChargeComponent.h"
#include "gameobjects/components/UnitMovement.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/Path.h"
#include "pathfinder/PathFinder.h"
#include "qzutil/AudioPlayer.h"
#include "sound/SoundFadeAction.h"
#include "sound/SoundSystem.h"

namespace {

// The aircraft movement reads the range under this same key, so the two strings must stay equal.
const char* const kMovementRange = "movement.range";
constexpr float kCatchUpSeconds = 0.8f;
constexpr float kLandedFadeSeconds = 1.2f;
constexpr int kPlaying = 1;
constexpr int kRangeMarker = 1;
// Includes the aircraft's marker kinds. A new kind has to be added here, or hideMovementRange
// leaves its markers on the map.
constexpr int kRangeMarkerKinds[] = {1, 26, 27, 28};

}  // namespace

void UnitMovement::followWithCamera(float stepDuration) {
  if (!map_ || !stepTile_ || unit_->getIsHidden()) return;
  Player* owner = unit_->getPlayer();
  const bool computerTurn = owner && owner->getIsAI() && unit_->getIsMyTurn();
  // The camera follows moves that ignore enemies, replays and computer turns; in other moves it is
  // left where the player put it.
  if (!ignoreEnemies_ && !isReplaying() && !computerTurn) return;
  const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
  const float banner = AdBannerManager::getBannerSize().height;
  const cocos2d::Size tileSize = stepTile_->getContentSize();
  const cocos2d::Vec2 p = map_->convertToWorldSpace(stepTile_->getPosition());
  // With a window 1000 wide and tiles 100 wide, x below 100 or above 900 is in the margin. The
  // bottom margin is one and a half tiles, the top one a tile plus the ad banner.
  const bool inMargin = p.x < tileSize.width || p.x > win.width - tileSize.width || p.y < 1.5f * tileSize.height ||
                        p.y > win.height - banner - tileSize.height;
  // Once the camera has caught up, it keeps following even when the unit is back in the middle.
  if (!inMargin && !cameraCaughtUp_) return;
  const bool offWindow = p.x < 0 || p.x > win.width || p.y < 0 || p.y > win.height;
  float duration = stepDuration;
  if (!offWindow && !cameraCaughtUp_) {
    cameraCaughtUp_ = true;
    // The first catch-up is slower than a quick step to avoid a jerk: a step of 0.2 s gives 0.4 s,
    // one of 0.5 s gives 0.8 s. A target outside the window keeps the step's own duration.
    duration = stepDuration < kCatchUpSeconds / 3.0f ? kCatchUpSeconds / 2.0f : kCatchUpSeconds;
  }
  if (cocos2d::Action* move = map_->moveCameraToTile(stepTile_, duration)) map_->runAction(move);
}

void UnitMovement::playMovementSound() {
  // One player at a time: while soundPlayer_ is set, a further step does not start the sound
  // again.
  if (animationSpeed() == 0.0f || soundPlayer_) return;
  Player* watcher = contextPlayer(Context::CONTEXT_KEY_WATCHING_PLAYER.c_str());
  if (unit_->getIsHidden() && map_) {
    const cocos2d::Vec2 at = map_->getTileCoordinates(unit_->getPositionX(), unit_->getPositionY());
    HexTile* under = map_->getTile(static_cast<int>(at.x), static_cast<int>(at.y));
    HexTile* ahead = path_ ? path_->front() : nullptr;
    const bool underFog = under && under->getHasFogOfWar(watcher, nullptr);
    // A hidden unit under the watcher's fog stays silent unless the next tile is clear, so that it
    // is heard as it comes out.
    if (underFog && !(ahead && !ahead->getHasFogOfWar(watcher, nullptr))) return;
  }
  const std::string name = unit_->getContext()->getString(Context::CONTEXT_KEY_MOVEMENT_SOUND);
  if (name.empty()) return;
  qzutil::AudioPlayer* player = velmora::SoundSystem::sharedInstance()->createPlayer(name.c_str());
  if (!player) return;
  // This reference belongs to soundPlayer_ and is given up in stopSound or when an end sound takes
  // its place.
  player->retain();
  soundPlayer_ = player;
  player->setVolume(1.0f);
  player->play();
}

// Fades the moving sound out, then either hands soundPlayer_ to the end sound or stops the faded
// player after the same delay.
void UnitMovement::stopMovementSound() {
  if (!soundPlayer_) return;
  qzutil::AudioPlayer* moving = soundPlayer_;
  const float fade =
      unit_->getAirplaneComp() && unit_->getAirplaneComp()->isLanded() ? kLandedFadeSeconds : soundFadeTime_;
  velmora::SoundSystem::sharedInstance()->runAction(velmora::SoundFadeAction::createFadeOutAction(moving, fade, true));
  const std::string name = unit_->getContext()->getString(Context::CONTEXT_KEY_MOVEMENT_END_SOUND);
  if (name.empty() || !map_) return;
  HexTile* tile = map_->getTile(unit_->getMapPositionX(), unit_->getMapPositionY());
  // No end sound on a tile the watcher sees as fog, as it would give away where the unit stopped.
  if (tile && tile->getHasFogOfWar(contextPlayer(Context::CONTEXT_KEY_WATCHING_PLAYER.c_str()), nullptr)) return;
  if (qzutil::AudioPlayer* end = velmora::SoundSystem::sharedInstance()->createPlayer(name.c_str())) {
    startMovementEndSound(end);
    return;
  }
  // Only the player this fade was for: by the time the delay ends a new move may hold another.
  // The references go with the action, so a skip that drops the delay leaks nothing, and a
  // component removed meanwhile is still there to be called.
  moving->retain();
  retain();
  std::shared_ptr<qzutil::AudioPlayer> faded(moving, [](qzutil::AudioPlayer* p) { p->release(); });
  std::shared_ptr<UnitMovement> self(this, [](UnitMovement* m) { m->release(); });
  unit_->runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(fade),
                                             cocos2d::CallFunc::create([self, faded] { self->stopSound(faded.get()); }),
                                             nullptr));
}

void UnitMovement::startMovementEndSound(qzutil::AudioPlayer* player) {
  if (!player) return;
  // Drops the reference without calling stop(), so the moving sound is not cut off before its
  // fade.
  if (soundPlayer_) soundPlayer_->release();
  player->retain();
  soundPlayer_ = player;
  player->setVolume(1.0f);
  player->setFinishCallback([this](qzutil::AudioPlayer* finished) { stopSound(finished); });
  player->play();
  // If playback did not start there may be no finish callback to release the player, so it is
  // given back right here.
  if (player->getCurrentState() != kPlaying) {
    player->setFinishCallback(qzutil::AudioPlayer::FinishCallback());
    soundPlayer_ = nullptr;
    player->release();
  }
}

void UnitMovement::stopSound() { stopSound(soundPlayer_); }

void UnitMovement::stopSound(qzutil::AudioPlayer* player) {
  if (!player) return;
  player->stop();
  // A player that is no longer the current one is stopped but not released, because soundPlayer_
  // holds no reference to it.
  if (player == soundPlayer_) {
    soundPlayer_ = nullptr;
    player->setFinishCallback(qzutil::AudioPlayer::FinishCallback());
    player->release();
  }
}

void UnitMovement::handleShowRanges(int operation, int withChargeFlag) {
  if (!unit_->getCurrentTile()) return;
  ChargeComponent* charge = unit_->getChargeComp();
  // A nonzero flag leaves the charge out of the range even when it is activated.
  const bool withCharge = withChargeFlag == 0 && charge && charge->IsActivated();
  // Calculation and display are separate so that callers can combine them: 2 calculates, 1
  // displays, 3 does both and 4 hides the old range first. -1 redraws the stored range, 0 hides
  // it, and values above 4 do nothing.
  switch (operation) {
    case 4:
      hideMovementRange();
      calculateMovementRange(withCharge);
      displayMovementRange();
      break;
    case 3:
      calculateMovementRange(withCharge);
      displayMovementRange();
      break;
    case 2:
      calculateMovementRange(withCharge);
      break;
    case 1:
      displayMovementRange();
      break;
    case -1:
      hideMovementRange();
      displayMovementRange();
      break;
    default:
      if (operation <= 0) hideMovementRange();
      break;
  }
}

// The array is autoreleased and also stored in the context, where displayMovementRange finds it;
// calculating alone changes no markers.
cocos2d::__Array* UnitMovement::calculateMovementRange(bool withCharge) {
  cocos2d::__Array* range = cocos2d::__Array::create();
  for (HexTile* tile : PathFinder::findTilesForMovementRange(unit_, withCharge)) range->addObject(tile);
  unit_->getContext()->set(kMovementRange, range);
  return range;
}

void UnitMovement::displayMovementRange() {
  if (dunefront::Utility::profilePlayerWatching()) return;
  rangeHidden_ = false;
  auto* range = dynamic_cast<cocos2d::__Array*>(unit_->getContext()->get(kMovementRange));
  if (!range) return;
  HexTile* own = unit_->getCurrentTile();
  for (ssize_t i = 0; i < range->count(); ++i) {
    auto* tile = dynamic_cast<HexTile*>(range->getObjectAtIndex(i));
    if (!tile || tile == own) continue;
    bool skip = false;
    // Tiles holding a signal unit under this player's fog, or an own unit with negative sight
    // range, get no marker. One such unit is enough to skip the tile.
    for (Unit* other : tile->getUnits()) {
      if (other->isSignalUnitUnderFoW(unit_->getPlayer()) ||
          (other->getPlayer() == unit_->getPlayer() && other->getSightRange() < 0))
        skip = true;
    }
    if (!skip) tile->select(kRangeMarker, false);
  }
}

void UnitMovement::hideMovementRange() {
  // Set even when there is no map to clear; the aircraft's rescue preview waits while this flag is
  // true.
  rangeHidden_ = true;
  if (auto* path = dynamic_cast<Path*>(unit_->getContext()->get(Context::CONTEXT_KEY_UNIT_PATH))) path->unmarkPath();
  if (!map_) return;
  for (int kind : kRangeMarkerKinds) map_->resetMarkers(kind);
}
