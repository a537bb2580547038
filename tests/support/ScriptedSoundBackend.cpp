/*
 * Simulates sound playback without sounding anything: players move between stopped, playing and
 * paused, and write play, pause, resume and stop requests to one journal that tests read. After
 * install() both backend names lead to this backend, whose allocate methods hand out the players,
 * pools and resources. A sound ends either through stop(), which notifies at once, or through
 * finish() and reportEnd(), which post a report instead. The journal, the durations and the set of
 * files without a resource are shared by the whole process, and install() empties them, so a test
 * fills them after installing.
 */
#include "ScriptedSoundBackend.h"

#include "qzutil/SoundBackendRegistry.h"
#include "qzutil/SoundEngine.h"
#include "qzutil/SoundPool.h"
#include "qzutil/SoundResource.h"

namespace dftest {

using qzutil::SoundEngine;

namespace {

void note(const std::string& what, const qzutil::AudioPlayer* player) {
  ScriptedSoundBackend::journal().push_back(what + " " + player->getSoundFile());
}

}  // namespace

// The base call comes first because the steps after it read getSoundPool(). The result is true
// even for a file in filesWithoutResource(), for which this backend makes no resource.
bool ScriptedAudioPlayer::initAudioPlayer(qzutil::SoundPool* pool, const std::string& file) {
  AudioPlayer::initAudioPlayer(pool, file);
  SoundEngine* engine = SoundEngine::sharedInstance();
  engine->allocateResource(getSoundPool(), file);
  setSoundResource(engine->getSoundResource(getSoundPool(), file));
  return true;
}

void ScriptedAudioPlayer::play() {
  SoundEngine* engine = SoundEngine::sharedInstance();
  if (!engine->getIsActive(getAudioType())) return;
  // A paused player carries on through resume(), so it needs no free track and journals "resume"
  // rather than "play".
  if (getCurrentState() == qzutil::AUDIO_PLAYER_PAUSED) {
    resume();
    return;
  }
  if (getCurrentState() == qzutil::AUDIO_PLAYER_PLAYING) return;
  qzutil::SoundPool* pool = engine->getSoundPool(getSoundPool());
  if (!pool || !pool->hasFreeAudioTrack()) return;
  // Setting both values to themselves applies the mute, type volume and stereo reversal in force
  // now. It also means that each play that starts adds one to volumeCalls.
  setVolume(getVolume());
  setStereoPosition(getStereoPosition());
  note("play", this);
  setCurrentState(qzutil::AUDIO_PLAYER_PLAYING);
  pool->onSoundStarted(this);
}

void ScriptedAudioPlayer::pause() {
  if (getCurrentState() != qzutil::AUDIO_PLAYER_PLAYING) return;
  note("pause", this);
  setCurrentState(qzutil::AUDIO_PLAYER_PAUSED);
}

void ScriptedAudioPlayer::resume() {
  if (!SoundEngine::sharedInstance()->getIsActive(getAudioType())) return;
  if (getCurrentState() != qzutil::AUDIO_PLAYER_PAUSED) return;
  note("resume", this);
  setCurrentState(qzutil::AUDIO_PLAYER_PLAYING);
}

void ScriptedAudioPlayer::stop() {
  // Journalled before the state check, so stopping a stopped player still leaves an entry, whereas
  // pause() and resume() record only real changes of state.
  note("stop", this);
  if (getCurrentState() == qzutil::AUDIO_PLAYER_STOPPED) return;
  // The state changes before the notification, so a stop() called from within it returns at the
  // check above and does not notify twice.
  setCurrentState(qzutil::AUDIO_PLAYER_STOPPED);
  notifyStopped();
}

void ScriptedAudioPlayer::setVolume(float volume) {
  AudioPlayer::setVolume(volume);
  SoundEngine* engine = SoundEngine::sharedInstance();
  // Uses the volume the base class stored, not the argument. A player at 0.5 under a type volume
  // of 0.5 applies 0.25; muting applies 0 and leaves the player's own volume alone.
  appliedVolume = engine->getIsMuted(getAudioType()) ? 0.0f : getVolume() * engine->getVolume(getAudioType());
  ++volumeCalls;
}

void ScriptedAudioPlayer::setStereoPosition(float position) {
  AudioPlayer::setStereoPosition(position);
  appliedPosition =
      SoundEngine::sharedInstance()->getReverseStereoEnabled() ? -getStereoPosition() : getStereoPosition();
}

void ScriptedAudioPlayer::update() {
  if (onUpdate) onUpdate(this);
}

// Only a playing sound can end by itself; a paused or stopped one ignores the call. Nothing is
// journalled, which tells a natural end from a stop().
void ScriptedAudioPlayer::finish() {
  if (getCurrentState() != qzutil::AUDIO_PLAYER_PLAYING) return;
  setCurrentState(qzutil::AUDIO_PLAYER_STOPPED);
  postFinishReport();
}

void ScriptedAudioPlayer::reportEnd() {
  if (getCurrentState() == qzutil::AUDIO_PLAYER_PLAYING) postFinishReport();
}

qzutil::AudioPlayer* ScriptedSoundBackend::allocateAudioPlayer(const std::string& pool, const std::string& file) {
  auto* player = qzutil::AudioPlayer::createAudioPlayer<ScriptedAudioPlayer>(
      SoundEngine::sharedInstance()->getSoundPool(pool), file);
  const auto length = durations().find(file);
  // The duration is looked up once, at creation, so an entry added later does not reach players
  // that already exist.
  if (player && length != durations().end()) player->duration = length->second;
  return player;
}

qzutil::SoundPool* ScriptedSoundBackend::allocateSoundPool(const std::string& name, int maxStreams,
                                                           qzutil::AudioType type, int sampleRate, int channels) {
  return qzutil::SoundPool::createSoundPool<qzutil::SoundPool>(name, maxStreams, type, sampleRate, channels);
}

qzutil::SoundResource* ScriptedSoundBackend::allocateSoundResource(const std::string& pool, const std::string& file) {
  if (filesWithoutResource().count(file)) return nullptr;
  return qzutil::SoundResource::createFromFile<qzutil::SoundResource>(SoundEngine::sharedInstance()->getSoundPool(pool),
                                                                      file);
}

void ScriptedSoundBackend::install() {
  // Each call makes a new backend, but the lists are static, so the music and effects backends
  // write to the same journal in one common order.
  const auto factory = [] { return qzutil::SoundBackend::createSoundBackend<ScriptedSoundBackend>(); };
  qzutil::SoundBackendRegistry::setFactory("SoundBackendAVAudioPlayer", factory);
  qzutil::SoundBackendRegistry::setFactory("SoundBackendOpenAL", factory);
  journal().clear();
  filesWithoutResource().clear();
  durations().clear();
}

void ScriptedSoundBackend::uninstall() {
  qzutil::SoundBackendRegistry::resetToDefaults();
  journal().clear();
  filesWithoutResource().clear();
  durations().clear();
}

std::vector<std::string>& ScriptedSoundBackend::journal() {
  static std::vector<std::string> entries;
  return entries;
}

std::set<std::string>& ScriptedSoundBackend::filesWithoutResource() {
  static std::set<std::string> files;
  return files;
}

std::map<std::string, float>& ScriptedSoundBackend::durations() {
  static std::map<std::string, float> seconds;
  return seconds;
}

}  // namespace dftest
