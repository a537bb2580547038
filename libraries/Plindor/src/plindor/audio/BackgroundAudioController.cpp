/*
 * Keeps background music going by chaining randomly picked tracks that overlap in a crossfade.
 * Current players are in playing_; starting another track moves those that may fade to fading_ and
 * stops the others. A delayed action starts the successor shortly before a track ends; where none
 * is queued, the player's finish callback does it. Fades and delays run as actions on one private
 * node that follows real time.
 */
#include "plindor/audio/BackgroundAudioController.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "2d/Node.h"
#include "actions/ActionInterval.h"
#include "actions/ActionManager.h"
#include "actions/CallFunc.h"
#include "actions/Sequence.h"
#include "base/Director.h"
#include "base/WallClockTargets.h"
#include "plindor/audio/SoundActions.h"
#include "qzutil/AudioPlayer.h"
#include "qzutil/Rand.h"
#include "qzutil/SoundEngine.h"

namespace plindor {

namespace {

// One generator serves every controller, so seeding it affects the picks of all of them.
qzutil::Rand& trackPicks() {
  static qzutil::Rand generator;
  return generator;
}

// Time left at the end of a track after its successor has faded in and it has faded out.
constexpr float END_MARGIN = 0.1f;

cocos2d::ActionManager* actionManager() { return cocos2d::Director::getInstance()->getActionManager(); }

}  // namespace

BackgroundAudioController::PlayerEntry::PlayerEntry(qzutil::AudioPlayer* player, PlayerFlags flags)
    : player_(player), flags_(flags) {}

BackgroundAudioController::PlayerEntry::~PlayerEntry() = default;
BackgroundAudioController::PlayerEntry::PlayerEntry(PlayerEntry&& other) noexcept = default;
BackgroundAudioController::PlayerEntry& BackgroundAudioController::PlayerEntry::operator=(
    PlayerEntry&& other) noexcept = default;

BackgroundAudioController::~BackgroundAudioController() {
  // The players' callbacks and the queued action point back to this object, so they are detached
  // before it goes away.
  stop();
  if (actionNode_) {
    cocos2d::setWallClockTarget(actionNode_, false);
    actionNode_->cleanup();
    actionNode_->release();
  }
}

void BackgroundAudioController::setAvailableSounds(const std::set<std::string>& sounds) {
  if (sounds == availableSounds_) return;
  availableSounds_ = sounds;
  if (!isPlaying()) return;
  // The music changes only if it has to. A jingle may finish, and a playing track that is still
  // allowed goes on: changing {a, b} to {b, c} leaves b running but replaces a.
  for (const PlayerEntry& entry : playing_) {
    if (entry.flags().has(FLAG_JINGLE)) return;
    qzutil::AudioPlayer* player = entry.player();
    if (player->getCurrentState() == qzutil::AUDIO_PLAYER_PLAYING && sounds.count(player->getSoundFile())) return;
  }
  playNextTrack();
}

// An empty name, or a player that cannot be made, only ends the current music and clears the
// queue.
void BackgroundAudioController::play(const std::string& name, PlayerFlags flags) {
  qzutil::AudioPlayer* player = nullptr;
  if (!name.empty()) {
    player = createPlayer(name);
    if (!player) {
      // Freeing every player the controller holds may let the engine make one: try once more.
      stop();
      player = createPlayer(name);
    }
  }
  const bool fadeIn = player && flags.has(FLAG_FADE_IN);
  if (fadeIn) {
    // The old track keeps its volume for half a fade while the new one rises. With a fade time of
    // 2 seconds, the new track is at full volume after 2 and the old one silent after 3.
    fadeOut(fadeTime_ / 2.0f, fadeTime_);
  } else {
    fadeOut();
  }

  if (player) {
    player->setFinishCallback([this](qzutil::AudioPlayer* finished) { onTrackFinished(finished); });
    player->setIsLooping(flags.has(FLAG_LOOP));
    if (fadeIn) {
      // Muted before it starts, so that no sound is heard at full volume ahead of the fade.
      player->setVolume(0.0f);
      player->play();
      runAction(SoundActions::createFadeInAction(fadeTime_, player, 1.0f));
    } else {
      player->play();
    }
    playing_.emplace_back(player, flags);
    // Jingles are remembered too, so the pick after a jingle may repeat the track that played
    // before it.
    lastTrack_ = name;
  }

  cancelQueuedTracks();
  // A looping track needs no successor, and without fades the finish callback starts the next one.
  if (!player || flags.has(FLAG_LOOP) || !isFadeEnabled()) return;
  // Time the handover needs before the end. With a fade of 2 seconds and FLAG_FADE_OUT it is 1 + 2
  // + 0.1 = 3.1, so a 60-second track hands over at 56.9; its own fade runs from 57.9 to 59.9.
  const float overlap = fadeTime_ / 2.0f + (flags.has(FLAG_FADE_OUT) ? fadeTime_ : 0.0f) + END_MARGIN;
  const float lead = player->getDuration() - overlap;
  // A track too short to finish its fade-in before the handover gets no queued action: 5 seconds
  // leave a lead of 1.9, less than the fade of 2. Its finish callback moves on instead.
  if (lead <= 0.0f || lead < fadeTime_) return;
  queuedTrack_ = cocos2d::Sequence::createWithTwoActions(
      cocos2d::DelayTime::create(lead), cocos2d::CallFunc::create([this] { onCurrentTrackTimeout(); }));
  // This reference keeps the pointer valid even after the action manager has dropped the action;
  // cancelQueuedTracks gives it back.
  queuedTrack_->retain();
  runAction(queuedTrack_);
}

void BackgroundAudioController::seedTrackPicks(unsigned long seed) { trackPicks().seed(seed); }

// A jingle has no fade flags: it starts at full volume and is stopped, not faded, when something
// replaces it.
void BackgroundAudioController::playJingle(const std::string& name) {
  fadeOut();
  play(name, PlayerFlags(FLAG_JINGLE));
}

void BackgroundAudioController::playNextTrack() {
  std::set<std::string> candidates = availableSounds_;
  if (candidates.empty()) {
    fadeOut();
    return;
  }
  // A single track loops, as there is nothing to change to.
  if (candidates.size() == 1) {
    play(*candidates.begin(), PlayerFlags(FLAG_FADE_IN) | FLAG_FADE_OUT | FLAG_LOOP);
    return;
  }
  // Avoids playing the same track twice in a row. There are at least two candidates here, so one
  // is left and count is never 0. From {a, b, c} after b, {a, c} remains; an answer of 2 wraps to
  // 0 and picks a.
  if (!lastTrack_.empty()) candidates.erase(lastTrack_);
  const int count = static_cast<int>(candidates.size());
  // The generator may answer the count itself; wrap it onto the first candidate.
  const int pick = trackPicks().random(count) % count;
  play(*std::next(candidates.begin(), pick), PlayerFlags(FLAG_FADE_IN) | FLAG_FADE_OUT);
}

void BackgroundAudioController::ensurePlaying() {
  if (!isPlaying()) playNextTrack();
}

// Looks at the players' states, not at whether the list is empty; tracks in fading_ do not count.
bool BackgroundAudioController::isPlaying() const {
  return std::any_of(playing_.begin(), playing_.end(), [](const PlayerEntry& entry) {
    return entry.player()->getCurrentState() == qzutil::AUDIO_PLAYER_PLAYING;
  });
}

void BackgroundAudioController::fadeOut() {
  if (isFadeEnabled()) {
    fadeOut(0.0f, fadeTime_);
  } else {
    stop();
  }
}

void BackgroundAudioController::fadeOut(float delay, float duration) {
  // Tracks still fading from an earlier change are cut off, so fades do not pile up.
  stopSoundsFromList(fading_);
  // The list is emptied before any player is stopped, so code that runs during a stop does not
  // find the leaving tracks in it. The clear is needed because a moved-from list need not be
  // empty.
  PlayerList leaving = std::move(playing_);
  playing_.clear();
  for (PlayerEntry& entry : leaving) {
    qzutil::AudioPlayer* player = entry.player();
    // Without this, the stop could be taken for a track's natural end and start another one.
    player->setFinishCallback(nullptr);
    if (!entry.flags().has(FLAG_FADE_OUT)) {
      player->stop();
      continue;
    }
    // From now on a finish only removes the entry from fading_ and starts no successor.
    player->setFinishCallback([this](qzutil::AudioPlayer* finished) { onFadingFinished(finished); });
    runAction(cocos2d::Sequence::createWithTwoActions(cocos2d::DelayTime::create(delay),
                                                      SoundActions::createFadeOutAndStopAction(duration, player)));
    fading_.push_back(std::move(entry));
  }
  // The queued handover belonged to the track that is leaving.
  cancelQueuedTracks();
}

void BackgroundAudioController::stop() {
  stopSoundsFromList(playing_);
  stopSoundsFromList(fading_);
  cancelQueuedTracks();
  // Removes the fades still running, so none goes on changing a stopped player's volume.
  if (actionNode_) actionManager()->removeAllActionsFromTarget(actionNode_);
}

void BackgroundAudioController::onTrackFinished(qzutil::AudioPlayer* player) {
  removePlayer(playing_, player);
  // While another current track remains, no successor is due.
  if (!playing_.empty()) return;
  cancelQueuedTracks();
  playNextTrack();
}

void BackgroundAudioController::onFadingFinished(qzutil::AudioPlayer* player) { removePlayer(fading_, player); }

void BackgroundAudioController::onCurrentTrackTimeout() { playNextTrack(); }

void BackgroundAudioController::runAction(cocos2d::Action* action) {
  if (!actionNode_) {
    actionNode_ = cocos2d::Node::create();
    // The node belongs to no scene, so this reference alone keeps it alive; the destructor
    // releases it.
    actionNode_->retain();
    // A track's end comes from the sound device in real time, and so do the fades it starts.
    cocos2d::setWallClockTarget(actionNode_, true);
  }
  actionManager()->addAction(action, actionNode_, false);
}

void BackgroundAudioController::cancelQueuedTracks() {
  if (!queuedTrack_) return;
  // The member is cleared first, so a nested call finds nothing to cancel and the action is
  // released only once.
  cocos2d::Action* queued = std::exchange(queuedTrack_, nullptr);
  actionManager()->removeAction(queued);
  queued->release();
}

std::vector<qzutil::AudioPlayer*> BackgroundAudioController::getPlayingPlayers() const { return playersOf(playing_); }

std::vector<qzutil::AudioPlayer*> BackgroundAudioController::getFadingPlayers() const { return playersOf(fading_); }

qzutil::AudioPlayer* BackgroundAudioController::createPlayer(const std::string& name) const {
  return qzutil::SoundEngine::sharedInstance()->createAudioPlayer(poolName_, name);
}

void BackgroundAudioController::stopSoundsFromList(PlayerList& list) {
  // Emptied before the stops for the same reason as in fadeOut, and the callbacks are detached so
  // that stopping starts no new track.
  PlayerList stopping = std::move(list);
  list.clear();
  for (PlayerEntry& entry : stopping) {
    entry.player()->setFinishCallback(nullptr);
    entry.player()->stop();
  }
}

void BackgroundAudioController::removePlayer(PlayerList& list, qzutil::AudioPlayer* player) {
  const auto it =
      std::find_if(list.begin(), list.end(), [player](const PlayerEntry& entry) { return entry.player() == player; });
  // The player may have left the list already; then nothing changes.
  if (it == list.end()) return;
  player->setFinishCallback(nullptr);
  list.erase(it);
}

// Returns a snapshot, so later changes to the list do not show in it.
std::vector<qzutil::AudioPlayer*> BackgroundAudioController::playersOf(const PlayerList& list) {
  std::vector<qzutil::AudioPlayer*> players;
  players.reserve(list.size());
  for (const PlayerEntry& entry : list) players.push_back(entry.player());
  return players;
}

}  // namespace plindor
