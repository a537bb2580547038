/*
 * Holds one objective: its status, progress, reward and text, and how these are saved. A status
 * change goes through setStatus, which stores it, announces it to the game's event receivers and
 * then may start a winning or losing jingle. write and read are mirror images and must keep the
 * same field order and widths. The text is normally rebuilt from a language key and its
 * parameters, and is saved literally when there is no key.
 */
#include "scripts/ScriptMission.h"

#include <algorithm>
#include <cstdint>

#include "base/Log.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/MissionMessage.h"
#include "qzutil/Language.h"
#include "scripts/MissionManager.h"
#include "sound/SoundSystem.h"

namespace {

constexpr float kLoopFadeOut = 1.0f;
// Slightly longer than the fade, so the jingle starts 0.1 after the old loop has gone silent.
constexpr float kJingleDelayAfterFade = 1.1f;
// Two empty strings' lengths.
constexpr size_t kSmallestParameter = 8;

// Narrowing without this would wrap: a progress of 40000 would come back from its 16-bit field as
// -25536, whereas here it is saved as 32767 and logged.
int clampToField(int value, int low, int high, int id, const char* field) {
  const int clamped = std::min(std::max(value, low), high);
  if (clamped != value) {
    cocos2d::log("Objective %d: %s %d does not fit its field; it is saved as %d", id, field, value, clamped);
  }
  return clamped;
}

}  // namespace

// Sets nothing but the id; the rest can be filled by read or by setters. The object is
// autoreleased, so a caller that keeps it must retain it.
ScriptMission* ScriptMission::create(int id) {
  auto* mission = new ScriptMission();
  mission->id_ = id;
  mission->autorelease();
  return mission;
}

ScriptMission* ScriptMission::createByFactory(int id, bool isPrimary, const std::string& textKey,
                                              const Parameters& textParameters, int factionId) {
  auto* mission = new ScriptMission();
  mission->initByFactory(id, isPrimary, textKey, textParameters, factionId);
  mission->autorelease();
  return mission;
}

bool ScriptMission::initByFactory(int id, bool isPrimary, const std::string& textKey, const Parameters& textParameters,
                                  int factionId) {
  id_ = id;
  isPrimary_ = isPrimary;
  textKey_ = textKey;
  textParameters_ = textParameters;
  factionId_ = factionId;
  // Needs the key and parameters assigned above, as the text is built from the members.
  missionText_ = qzutil::Language::getStringWithParams(textKey_, textParameters_);
  return true;
}

void ScriptMission::setStatus(int status) {
  // Stored before the message goes out, so that receivers and playJingle see the new status. Going
  // back to kNotStarted is silent.
  status_ = status;
  if (status == kNotStarted) return;
  // Held: a receiver may remove the objective from the manager.
  retain();
  GameEventDispatcher::sharedInstance()->sendMessage(MissionMessage(EVENT_MISSION_STATUS_CHANGED, this));
  playJingle();
  // Must stay last: it may free this object if a receiver dropped the other references.
  release();
}

void ScriptMission::playJingle() const {
  const char* jingle = nullptr;
  // Winning needs the other primary objectives done too, while one failed primary objective is
  // enough for the losing jingle. Secondary objectives play neither.
  if (isPrimary_ && status_ == kCompleted && MissionManager::sharedInstance()->allPrimaryMissionsDone()) {
    jingle = "music_game_won";
  } else if (isPrimary_ && status_ == kFailed) {
    jingle = "music_game_lost";
  }
  if (jingle == nullptr || !velmora::SoundSystem::hasInstance()) return;
  velmora::SoundSystem* sound = velmora::SoundSystem::sharedInstance();
  float delay = 0.0f;
  // The delay stays 0 unless the jingle itself is already running as the background loop, which is
  // then faded out first.
  if (sound->isBackgroundLoopPlaying(jingle)) {
    sound->fadeOutBackgroundLoop(kLoopFadeOut);
    delay = kJingleDelayAfterFade;
  }
  sound->playMusicBeforeMusicLoop(jingle, "music_menu", delay);
}

int ScriptMission::getPartialXp() const {
  // Without a target there is nothing to take a share of, so the full reward is given and a
  // division by zero is avoided.
  if (maxProgress_ < 1) return xp_;
  float share = static_cast<float>(progress_) / static_cast<float>(maxProgress_);
  // For 3 of 4 and a reward of 200 the share is 0.75 and gives 150; counted in reverse it is 0.25
  // and gives 50. Fractions are cut off below, not rounded.
  if (reverseCount_) share = 1.0f - share;
  return static_cast<int>(share * static_cast<float>(xp_));
}

void ScriptMission::write(DataOutputStream* out, int) const {
  out->writeInt32(id_);
  out->writeInt8(clampToField(status_, INT8_MIN, INT8_MAX, id_, "status"));
  out->writeInt16(clampToField(progress_, INT16_MIN, INT16_MAX, id_, "progress"));
  out->writeInt16(clampToField(maxProgress_, INT16_MIN, INT16_MAX, id_, "target"));
  out->writeInt32(xp_);
  out->writeInt8(isPrimary_ ? 1 : 0);
  out->writeSizedString(textKey_);
  out->writeInt8(reverseCount_ ? 1 : 0);
  out->writeInt8(infinitCount_ ? 1 : 0);
  // The count is read back as a signed byte, so kMaxParameters must not exceed 127 or a full set
  // would come back negative and be skipped.
  const int count = static_cast<int>(std::min<size_t>(textParameters_.size(), kMaxParameters));
  out->writeInt8(count);
  int written = 0;
  for (const auto& parameter : textParameters_) {
    if (written == count) {
      cocos2d::log("Objective %d: text parameter %s is beyond the %d a savegame holds; it is not saved", id_,
                   parameter.first.c_str(), kMaxParameters);
      // Continues instead of stopping so that each dropped parameter is logged.
      continue;
    }
    out->writeSizedString(parameter.first);
    out->writeSizedString(parameter.second);
    ++written;
  }
  if (textKey_.empty()) out->writeSizedString(missionText_);
}

// Fields are read into locals and assigned at the end, so a refused record leaves the objective
// unchanged.
bool ScriptMission::read(DataInputStream* in, int) {
  const int id = in->readInt32();
  // The casts restore the sign of narrow fields, so a saved -1 comes back as -1 even if the stream
  // returns it as 255.
  const int status = static_cast<int8_t>(in->readInt8());
  const int progress = static_cast<int16_t>(in->readInt16());
  const int maxProgress = static_cast<int16_t>(in->readInt16());
  const int xp = in->readInt32();
  const bool isPrimary = in->readInt8() != 0;
  const std::string textKey = in->readSizedString();
  const bool reverse = in->readInt8() == 1;
  const bool infinite = in->readInt8() == 1;
  const int count = static_cast<int8_t>(in->readInt8());
  if (in->hasFailed()) {
    cocos2d::log("Objective record refused: it is cut short");
    return false;
  }
  // With 39 bytes left, 4 parameters pass and 5, needing at least 40, are refused. A negative
  // count reads as no parameters.
  if (count > 0 && static_cast<size_t>(count) * kSmallestParameter > in->getRemaining()) {
    cocos2d::log("Objective %d refused: %d text parameters cannot fit the %zu bytes left", id, count,
                 in->getRemaining());
    return false;
  }
  Parameters parameters;
  for (int i = 0; i < count; ++i) {
    std::string name = in->readSizedString();
    std::string value = in->readSizedString();
    parameters.emplace(std::move(name), std::move(value));
  }
  // Present just when write found an empty key; the condition must match there or later fields
  // shift.
  const std::string storedText = textKey.empty() ? in->readSizedString() : std::string();
  if (in->hasFailed()) {
    cocos2d::log("Objective %d refused: its texts are cut short", id);
    return false;
  }
  id_ = id;
  status_ = status;
  progress_ = progress;
  maxProgress_ = maxProgress;
  xp_ = xp;
  isPrimary_ = isPrimary;
  textKey_ = textKey;
  reverseCount_ = reverse;
  infinitCount_ = infinite;
  // The faction is not part of the record, so it is reset to -1.
  factionId_ = -1;
  textParameters_ = std::move(parameters);
  // With a key, the text is looked up again, so it follows the language data in use at loading
  // time.
  missionText_ = textKey_.empty() ? storedText : qzutil::Language::getStringWithParams(textKey_, textParameters_);
  return true;
}
