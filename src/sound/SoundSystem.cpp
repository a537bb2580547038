/*
 * Keeps one shared node that maps bare sound names to engine pools, makes players from that map
 * and runs the music on top of them. Loading fills soundMap_, either pool by pool or one step per
 * frame. Delayed starts are actions the node runs on itself; their tags let each kind be
 * cancelled, and they advance only while the node is entered. In-game music is a cycle: a finished
 * track picks the next one, waits, plays it and reports its end again, as long as loopPlayer_ is
 * set. Players kept in fields or in inGameTracks_ are retained by hand and must be released by
 * hand.
 */
#include "sound/SoundSystem.h"

#include <algorithm>
#include <cstdlib>

#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/Sequence.h"
#include "base/Log.h"
#include "gamedata/Utility.h"
#include "qzutil/AudioPlayer.h"
#include "qzutil/Convert.h"
#include "qzutil/SoundEngine.h"
#include "sound/SoundFadeAction.h"
#include "sound/SoundStages.h"

namespace velmora {

namespace {

// Music the system starts itself sits a little below the music master volume.
constexpr float kMusicVolume = 0.9f;
// The quiet between two in-game tracks.
constexpr float kTrackPause = 15.0f;
const char* const kInGameTrackStem = "music_ingame_";

qzutil::SoundEngine* soundEngine() { return qzutil::SoundEngine::sharedInstance(); }

}  // namespace

SoundSystem* SoundSystem::instance_ = nullptr;

// The new object is not autoreleased, so instance_ owns its first reference until purgeInstance
// gives it back. If createByStep came first, this returns that same node even while it is still
// loading.
SoundSystem* SoundSystem::sharedInstance() {
  if (instance_) return instance_;
  instance_ = new SoundSystem();
  installPauseHandlers();
  soundEngine()->init();
  instance_->onEnter();
  return instance_;
}

void SoundSystem::purgeInstance() {
  if (!instance_) return;
  SoundSystem* doomed = instance_;
  // The waiting starts hold the node; they go first so the last reference is ours.
  doomed->stopAllActions();
  doomed->unscheduleAllCallbacks();
  // Cleared before the release, so anything the destructor triggers already finds no instance.
  instance_ = nullptr;
  doomed->release();
}

// With an instance already present the arguments are ignored and neither callback is called.
SoundSystem* SoundSystem::createByStep(cocos2d::Ref* target, cocos2d::SEL_CallFunc finished,
                                       cocos2d::SEL_CallFunc step) {
  if (instance_) return instance_;
  instance_ = new SoundSystem();
  installPauseHandlers();
  instance_->initByStep(target, finished, step);
  return instance_;
}

SoundSystem::~SoundSystem() {
  if (instance_ == this) instance_ = nullptr;
  // The players may outlive the system inside the engine; none may call back into it.
  for (qzutil::AudioPlayer** held : {&loopPlayer_, &pendingTrack_, &firstTrackPlayer_}) {
    // The callbacks capture a bare this, so they have to go before the object does.
    if (*held) (*held)->setFinishCallback(nullptr);
    releasePlayer(*held);
  }
  clearInGameTracks();
  if (stepTarget_) stepTarget_->release();
  stepTarget_ = nullptr;
  // Comes last, because the releases above still work on players the engine made.
  qzutil::SoundEngine::purgeInstance();
}

void SoundSystem::installPauseHandlers() {
  dunefront::Utility::setSoundPauseHandlers(&SoundSystem::pauseSystem, &SoundSystem::resumeSystem);
}

bool SoundSystem::init() {
  soundEngine()->init();
  onEnter();
  return true;
}

bool SoundSystem::initByStep(cocos2d::Ref* target, cocos2d::SEL_CallFunc finished, cocos2d::SEL_CallFunc step) {
  // The new target is retained before the old one is released, so passing the same object twice
  // cannot destroy it in between.
  if (target) target->retain();
  if (stepTarget_) stepTarget_->release();
  stepTarget_ = target;
  finishedCallback_ = finished;
  stepCallback_ = step;
  soundEngine()->init();
  // Scheduled straight on the scheduler, running: the node itself enters only once loading ends.
  getScheduler()->schedule(CC_SCHEDULE_SELECTOR(SoundSystem::loadOneStep), this, 0.0f, false);
  return true;
}

// Runs one step per scheduler call and finishes on the call after the last step: with 3 steps,
// calls one to three do the work and call four enters the node and reports the end.
void SoundSystem::loadOneStep(float) {
  const std::vector<SoundStages::LoadStep>& steps = SoundStages::loaderSteps();
  if (stepIndex_ < static_cast<int>(steps.size())) {
    const SoundStages::LoadStep& step = steps[static_cast<size_t>(stepIndex_)];
    switch (step.kind) {
      case SoundStages::LoadStep::NOTHING:
        break;
      case SoundStages::LoadStep::ALLOCATE_POOL:
        allocatePool(*step.pool);
        for (const std::string& name : step.pool->names) registerSound(step.pool->pool, name);
        break;
      case SoundStages::LoadStep::REGISTER_NAME:
        registerSound(step.pool->pool, step.name);
        break;
      case SoundStages::LoadStep::ALLOCATE_TRACKS:
        allocatePool(*step.pool);
        for (const std::string& name : step.pool->names) {
          addInGameTrack(soundEngine()->createAudioPlayer(step.pool->pool, name));
        }
        break;
    }
    ++stepIndex_;
    if (stepTarget_ && stepCallback_) (stepTarget_->*stepCallback_)();
    return;
  }
  onEnter();
  getScheduler()->unschedule(CC_SCHEDULE_SELECTOR(SoundSystem::loadOneStep), this);
  cocos2d::Ref* target = stepTarget_;
  // The field is emptied before the callback and the reference moves to the local pointer. If the
  // callback purges the system, the destructor then has no target to release a second time, and
  // the lines below touch only locals once the call returns.
  stepTarget_ = nullptr;
  if (!target) return;
  if (finishedCallback_) (target->*finishedCallback_)();
  target->release();
}

// Names share one map across all pools, so registering a name again under another pool redirects
// later lookups to that pool. Entries are not removed when a pool is deallocated: a hit means the
// name was registered once, not that its pool still exists.
void SoundSystem::registerSound(const std::string& pool, const std::string& name) {
  soundEngine()->allocateResource(pool, name);
  soundMap_[name] = pool;
}

void SoundSystem::allocatePool(const SoundPoolSpec& spec) {
  soundEngine()->allocateSoundPool(spec.pool, spec.maxStreams, spec.type, spec.sampleRate, spec.channels);
}

void SoundSystem::allocatePoolWithNames(const SoundPoolSpec& spec) {
  allocatePool(spec);
  for (const std::string& name : spec.names) registerPoolName(spec, name);
}

void SoundSystem::registerPoolName(const SoundPoolSpec& spec, const std::string& name) {
  registerSound(spec.pool, name);
  // The name must already be registered here, since createPlayer looks it up in soundMap_.
  if (spec.inGameTracks) addInGameTrack(createPlayer(name.c_str()));
}

void SoundSystem::addInGameTrack(qzutil::AudioPlayer* player) {
  if (!player) return;
  // The list holds its own reference, because the same player is started again each time the
  // rotation chooses it.
  player->retain();
  player->setFinishCallback([this](qzutil::AudioPlayer* ended) { onMusicJingleFinished(ended); });
  inGameTracks_.push_back(player);
}

void SoundSystem::clearInGameTracks() {
  std::vector<qzutil::AudioPlayer*> tracks;
  // Swapped out first, so code reached from a release sees an empty list and not half-released
  // entries.
  tracks.swap(inGameTracks_);
  for (qzutil::AudioPlayer* track : tracks) {
    track->setFinishCallback(nullptr);
    track->release();
  }
}

// The first pool and the rest are guarded separately, each by one name, so either group can
// already be present. This needs at least two global pools, the first two with at least one name.
bool SoundSystem::allocateGlobalSounds() {
  const std::vector<SoundPoolSpec>& pools = SoundStages::global();
  if (!isRegistered(pools[0].names.front())) allocatePoolWithNames(pools[0]);
  if (isRegistered(pools[1].names.front())) return true;
  for (size_t i = 1; i < pools.size(); ++i) allocatePoolWithNames(pools[i]);
  return true;
}

bool SoundSystem::allocateMenuSounds() {
  for (const SoundPoolSpec& spec : SoundStages::menu()) allocatePoolWithNames(spec);
  return true;
}

bool SoundSystem::allocateGameSounds() {
  allocateGameSounds(0, gameSoundCount());
  return true;
}

int SoundSystem::gameSoundCount() {
  int count = 0;
  for (const SoundPoolSpec& spec : SoundStages::game()) count += static_cast<int>(spec.names.size());
  return count;
}

// Treats the pools as one long list and cuts the requested range out of each. With pools of 3 and
// 4 names, first 2 and count 3 give end 5: the first pool makes its index 2, the second its
// indices 0 and 1, and 5 is returned. A first past the end makes nothing and is returned
// unchanged.
int SoundSystem::allocateGameSounds(int first, int count) {
  first = std::max(0, first);
  // A restart allocates again while the game pools still exist; the tracks are made anew.
  if (first == 0) clearInGameTracks();
  const int end = first + std::max(0, std::min(count, gameSoundCount() - first));
  int poolStart = 0;
  for (const SoundPoolSpec& spec : SoundStages::game()) {
    const int from = std::max(first, poolStart);
    const int to = std::min(end, poolStart + static_cast<int>(spec.names.size()));
    // A pool is set up with its first sound, as a whole allocation does it; again is a no-op.
    if (from < to || (spec.names.empty() && first == 0)) allocatePool(spec);
    for (int index = from; index < to; ++index) {
      registerPoolName(spec, spec.names[static_cast<size_t>(index - poolStart)]);
    }
    poolStart += static_cast<int>(spec.names.size());
  }
  return end;
}

bool SoundSystem::deallocateMenuSounds() {
  for (const SoundPoolSpec& spec : SoundStages::menu()) soundEngine()->deallocateSoundPool(spec.pool);
  return true;
}

bool SoundSystem::deallocateGameSounds() {
  const std::vector<SoundPoolSpec>& pools = SoundStages::game();
  soundEngine()->deallocateSoundPool(pools[0].pool);
  // The waiting start goes before the tracks are released, so it cannot fire for a track whose
  // pool is being removed.
  cancelDelayedJingle();
  clearInGameTracks();
  for (size_t i = 1; i < pools.size(); ++i) soundEngine()->deallocateSoundPool(pools[i].pool);
  return true;
}

qzutil::AudioPlayer* SoundSystem::createPlayer(const char* name) {
  // A null name must not reach the %s of the log call.
  const char* shown = name ? name : "";
  if (!name || !isRegistered(name)) {
    cocos2d::log("Sound NOT FOUND: %s", shown);
    return nullptr;
  }
  return createRegisteredPlayer(name);
}

// The silent lookup behind playSound and the delayed form by name: an unknown name gives null and
// no log line, unlike createPlayer.
qzutil::AudioPlayer* SoundSystem::createRegisteredPlayer(const char* name) const {
  if (!name) return nullptr;
  auto it = soundMap_.find(name);
  if (it == soundMap_.end()) return nullptr;
  return soundEngine()->createAudioPlayer(it->second, it->first);
}

void SoundSystem::playSound(const char* name) {
  if (qzutil::AudioPlayer* player = createRegisteredPlayer(name)) player->play();
}

void SoundSystem::playSoundWithDelay(const char* name, float delay) {
  playSoundWithDelay(createRegisteredPlayer(name), delay);
}

// The tag follows from which field holds the player, so loopPlayer_ or pendingTrack_ must be set
// before this call. Otherwise the start counts as a plain sound and the music cancels miss it.
void SoundSystem::playSoundWithDelay(qzutil::AudioPlayer* player, float delay) {
  if (!player) return;
  cocos2d::Sequence* start = cocos2d::Sequence::createWithTwoActions(
      cocos2d::DelayTime::create(delay),
      cocos2d::CallFuncO::create(this, CC_CALLFUNCO_SELECTOR(SoundSystem::playDelayedSound), player));
  if (player == pendingTrack_) {
    start->setTag(TAG_PENDING_TRACK);
  } else if (player == loopPlayer_) {
    start->setTag(TAG_LOOP);
  } else {
    start->setTag(TAG_SOUND);
  }
  runAction(start);
}

void SoundSystem::playDelayedSound(cocos2d::Ref* object) {
  auto* player = dynamic_cast<qzutil::AudioPlayer*>(object);
  if (!player) return;
  // The start's own action still holds the player, so dropping the pending reference is safe.
  if (player == pendingTrack_) {
    releasePlayer(pendingTrack_);
    // The music was stopped during the wait, so the track stays silent and the rotation ends here.
    if (!loopPlayer_) return;
  }
  player->play();
}

// stopActionByTag removes a single action, while several delayed sounds can wait under the same
// tag, hence the loop.
void SoundSystem::stopAllByTag(int tag) {
  while (getActionByTag(tag)) stopActionByTag(tag);
}

void SoundSystem::cancelDelayedSounds() { stopAllByTag(TAG_SOUND); }

void SoundSystem::cancelDelayedMusic() { stopAllByTag(TAG_LOOP); }

void SoundSystem::cancelDelayedJingle() { stopAllByTag(TAG_PENDING_TRACK); }

void SoundSystem::pauseSystem() {
  if (!instance_) return;
  soundEngine()->pause(false);
  // Leaving pauses the node's actions, so a delayed start keeps its remaining time: 10 of 15
  // seconds waited leaves 5 after the resume.
  instance_->onExit();
}

void SoundSystem::resumeSystem() {
  if (!instance_) return;
  soundEngine()->resume(false);
  instance_->onEnter();
}

void SoundSystem::dropPlayer(qzutil::AudioPlayer*& player) {
  if (!player) return;
  qzutil::AudioPlayer* held = player;
  // The field is emptied and the callback removed before stop, so nothing that runs from stop can
  // find this player or report it as finished.
  player = nullptr;
  held->setFinishCallback(nullptr);
  held->stop();
  held->release();
}

void SoundSystem::releasePlayer(qzutil::AudioPlayer*& player) {
  if (!player) return;
  qzutil::AudioPlayer* held = player;
  player = nullptr;
  held->release();
}

void SoundSystem::playBackgroundLoop(const char* name, bool withInGameMusic, float delay, int firstTrack) {
  stopBackgroundLoop();
  loopPlayer_ = createPlayer(name);
  if (!loopPlayer_) return;
  loopPlayer_->retain();
  loopPlayer_->setIsLooping(true);
  loopPlayer_->setVolume(kMusicVolume);
  if (delay > 0.0f) {
    playSoundWithDelay(loopPlayer_, delay);
  } else {
    loopPlayer_->play();
  }
  // The loop player is in place by now, which onMusicJingleFinished requires before it chooses a
  // track. A firstTrack below 1 goes straight to the rotation and its pause; otherwise the opening
  // piece plays at once and enters the rotation when it ends.
  if (!withInGameMusic) return;
  if (firstTrack < 1 || firstTrackPlayer_) {
    onMusicJingleFinished(nullptr);
    return;
  }
  const std::string opening = std::string(kInGameTrackStem) + qzutil::toString(1);
  firstTrackPlayer_ = createPlayer(opening.c_str());
  if (!firstTrackPlayer_) return;
  firstTrackPlayer_->retain();
  firstTrackPlayer_->setFinishCallback([this](qzutil::AudioPlayer* ended) { onMusicJingleFinished(ended); });
  firstTrackPlayer_->play();
}

void SoundSystem::playMusicBeforeMusicLoop(const char* firstPiece, const char* loopName, float delay) {
  stopBackgroundLoop();
  // Set after stopBackgroundLoop, which clears this field. A null loop name becomes empty, and
  // then nothing follows the first piece.
  followUpLoopName_ = loopName ? loopName : "";
  loopPlayer_ = createPlayer(firstPiece);
  if (!loopPlayer_) return;
  loopPlayer_->retain();
  loopPlayer_->setFinishCallback([this](qzutil::AudioPlayer* ended) { onFirstMusicFinished(ended); });
  loopPlayer_->setVolume(kMusicVolume);
  if (delay > 0.0f) {
    playSoundWithDelay(loopPlayer_, delay);
  } else {
    loopPlayer_->play();
  }
}

void SoundSystem::stopBackgroundLoop() {
  followUpLoopName_.clear();
  cancelDelayedMusic();
  // Dropped before the tracks are stopped: with loopPlayer_ null, a track's finish callback cannot
  // schedule another one.
  dropPlayer(loopPlayer_);
  dropPlayer(firstTrackPlayer_);
  for (qzutil::AudioPlayer* track : inGameTracks_) track->stop();
  // Only the one waiting start; the pending track itself is replaced at the next choice.
  stopActionByTag(TAG_PENDING_TRACK);
}

// A loop still waiting for its delayed start does not count as playing, so it is left alone and
// will still start.
void SoundSystem::fadeOutBackgroundLoop(float duration) {
  if (!isBackgroundLoopPlaying()) return;
  runAction(SoundFadeAction::createFadeOutAction(loopPlayer_, duration, true));
}

bool SoundSystem::isBackgroundLoopPlaying() const {
  return loopPlayer_ && loopPlayer_->getCurrentState() == qzutil::AUDIO_PLAYER_PLAYING;
}

bool SoundSystem::isBackgroundLoopPlaying(const char* name) const {
  return name && isBackgroundLoopPlaying() && loopPlayer_->getSoundFile() == name;
}

bool SoundSystem::isMenuBackgroundLoopPlaying() const {
  return isBackgroundLoopPlaying("music_main_theme") || isBackgroundLoopPlaying("music_menu");
}

void SoundSystem::onFirstMusicFinished(qzutil::AudioPlayer*) {
  if (followUpLoopName_.empty()) return;
  // The loop start clears the field, and it is the text being started.
  const std::string loopName = followUpLoopName_;
  playBackgroundLoop(loopName.c_str(), false, 0.0f, -1);
  followUpLoopName_.clear();
}

// Ignores its argument, so playBackgroundLoop can pass null to set the rotation going.
void SoundSystem::onMusicJingleFinished(qzutil::AudioPlayer*) {
  if (firstTrackPlayer_) {
    qzutil::AudioPlayer* opening = firstTrackPlayer_;
    firstTrackPlayer_ = nullptr;
    opening->stop();
    opening->release();
  }
  if (!loopPlayer_) return;
  releasePlayer(pendingTrack_);
  // chooseNextTrack takes a remainder by the track count, so an empty list must stop here.
  if (inGameTracks_.empty()) return;
  pendingTrack_ = inGameTracks_[static_cast<size_t>(chooseNextTrack())];
  pendingTrack_->retain();
  playSoundWithDelay(pendingTrack_, kTrackPause);
}

// Avoids playing the same track twice in a row by moving a repeated draw to its neighbour. With 3
// tracks and 2 played last, a draw of 2 becomes 3 and wraps to 0. A single track wraps back to
// itself and repeats. As lastTrackIndex_ starts at 0, the first choice among several tracks is
// never index 0.
int SoundSystem::chooseNextTrack() {
  // The C library's generator on purpose: the game's own generator drives replays, and a draw
  // here would shift every one of them.
  const int count = static_cast<int>(inGameTracks_.size());
  int choice = std::rand() % count;
  if (choice == lastTrackIndex_) choice = lastTrackIndex_ + 1;
  if (choice >= count) choice = 0;
  lastTrackIndex_ = choice;
  return choice;
}

}  // namespace velmora
