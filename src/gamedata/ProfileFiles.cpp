/*
 * Turns a profile and its achievements into the bytes of the two save files and back. The
 * profile's own fields are stored without tags or offsets, so writer and reader must agree on the
 * order and width of each one. The user file begins with a version, and the reader returns early
 * where an older version ends, leaving later fields as they were. The online configuration has no
 * version and is read whole. Reading fills its targets in place, so a false result can leave them
 * partly changed.
 */
#include "gamedata/ProfileFiles.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "gamedata/AchievementManager.h"
#include "gamedata/PlayerProfile.h"
#include "qzutil/FrameworkConstants.h"

namespace dunefront {

namespace fc = qzutil::FrameworkConstants;

const char* const ProfileFiles::kUserFileName = "user.sav";
const char* const ProfileFiles::kOnlineConfigFileName = "onlinecfg.sav";

namespace {

// Files up to version 9 hold 22 achievement values in a fixed block near the front; from version
// 10 on, the achievement manager reads its own block after the camera speed.
constexpr int kLastVersionWithLegacyAchievements = 9;
constexpr int kLegacyValueCount = 22;

// A count read from the file must fit in what is left, each element taking at least
// elementBytes; otherwise a damaged count would make the reader spin over zeros for billions
// of rounds.
bool countFits(DataInputStream& in, int count, size_t elementBytes) {
  // Dividing the bytes left, rather than multiplying the count, cannot overflow. With 40 bytes
  // left and 4 per element, a count of 10 passes and 11 is refused.
  return count >= 0 && static_cast<size_t>(count) <= in.getRemaining() / elementBytes;
}

// Takes a reference of its own, which StreamHolder gives back; null is passed on for the caller to
// test.
DataInputStream* openBytes(const std::string& bytes) {
  DataInputStream* in = DataInputStream::createWithData(bytes.data(), bytes.size());
  if (in) in->retain();
  return in;
}

// Releases the reference on every way out of a reader, including the many early returns. Keep it a
// plain local: a copy would release the same reference again.
struct StreamHolder {
  explicit StreamHolder(DataInputStream* s) : stream(s) {}
  ~StreamHolder() {
    if (stream) stream->release();
  }
  DataInputStream* stream;
};

// Writes the count, then key and value pairs in key order, the layout that readMap in
// readOnlineConfig expects.
void writeIntMap(DataOutputStream* out, const std::map<std::string, int>& values) {
  out->writeInt32(static_cast<int>(values.size()));
  for (const auto& entry : values) {
    out->writeSizedString(entry.first);
    out->writeInt32(entry.second);
  }
}

constexpr const char* kRateMeTimeoutKey = "RateMe.rateme.timeout.";

// The key a stored rate-me pair lands on. A timeout key keeps the number it ends with, so the
// map reads back as it was written: numbering by position would shift every value behind a key
// that sorts first, and "timeout.10" sorts before "timeout.2". Only a timeout key without a
// number of its own takes its position.
std::string rateMeKey(const std::string& key, int position) {
  if (key.find("timeout") == std::string::npos) return key;
  // Index where the trailing digits start: 8 for "timeout.10", which leaves "10". Without trailing
  // digits it equals the key's length and the number is empty.
  const size_t digits = key.find_last_not_of("0123456789") + 1;
  const std::string number = key.substr(digits);
  // Nine digits at most keep the value within a 32-bit int for atoi. Leading zeros vanish, so
  // "timeout.07" lands on number 7, while "timeout7" has no dot and takes its position.
  if (!number.empty() && digits > 0 && key[digits - 1] == '.' && number.size() <= 9)
    return kRateMeTimeoutKey + std::to_string(std::atoi(number.c_str()));
  return kRateMeTimeoutKey + std::to_string(position);
}

// Copies the contents out before closing, so the result does not depend on the stream afterwards.
std::string takeBytes(DataOutputStream* out) {
  std::string bytes = out->getBytes();
  out->close();
  return bytes;
}

}  // namespace

// Never reports an error: empty or non-numeric text gives 0, "12ab" gives 12, and a number out of
// range is clamped to the limit.
int64_t ProfileFiles::parseTextNumber(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

// The order of these calls is the file format. A new field goes at the end, together with a higher
// kUserVersion and an early return for older files ahead of its read in readUserFields.
std::string ProfileFiles::writeUser(const PlayerProfile& p, const AchievementManager& achievements) {
  DataOutputStream* out = DataOutputStream::createInMemory();
  out->writeInt32(kUserVersion);
  out->writeSizedString(p.name_);
  out->writeInt32(p.gold_);
  out->writeInt32(p.xp_);
  out->writeInt32(p.appstartCount_);
  out->writeFloat32(p.musicVolume_);
  out->writeFloat32(p.soundVolume_);
  out->writeFloat32(p.vibraAmount_);
  // Flags differ in width: two bytes here, one for adsEnabled_, four for a level's perfect flag.
  // Reading one with another width would shift everything behind it.
  out->writeInt16(p.tutorialHint_ ? 1 : 0);
  out->writeInt16(p.vibraEnabled_ ? 1 : 0);
  out->writeInt32(static_cast<int>(p.unlockedCampaigns_.size()));
  for (int id : p.unlockedCampaigns_) out->writeInt32(id);
  out->writeInt32(static_cast<int>(p.unlockedLevels_.size()));
  for (int id : p.unlockedLevels_) out->writeInt32(id);
  out->writeInt32(static_cast<int>(p.finishedLevels_.size()));
  for (const auto& level : p.finishedLevels_) {
    out->writeInt32(level.first);
    out->writeInt32(level.second.finishedPerfectly ? 1 : 0);
  }
  out->writeInt32(p.lastSingleplayerCampaign_);
  out->writeInt32(p.lastMultiplayerCampaign_);
  out->writeFloat32(p.animationSpeed_);
  out->writeInt32(p.hintIndex_);
  out->writeInt8(p.adsEnabled_ ? 1 : 0);
  out->writeInt16(p.requestSocialInterval_);
  out->writeInt32(p.analyticsPopupInterval_);
  out->writeInt64(static_cast<uint64_t>(p.analyticsPopupTime_));
  out->writeInt8(p.analyticsEnabled_ ? 1 : 0);
  out->writeInt16(p.specialReward_ ? 1 : 0);
  out->writeInt8(p.likeReward_ ? 1 : 0);
  // Stored as decimal text, like the last like time and the save timestamp; the reader converts
  // all three with parseTextNumber.
  out->writeSizedString(std::to_string(p.lastDailyRewardTime_));
  // One byte is enough, as the day counter runs from 0 to 7 and then returns to 1.
  out->writeInt8(p.dailyRewardDay_);
  out->writeInt32(p.lastPlayedLevel_);
  out->writeSizedString(std::to_string(p.lastLikeTime_));
  out->writeInt64(static_cast<uint64_t>(p.playtime_));
  out->writeInt8(p.cloudSaveEnabled_ ? 1 : 0);
  out->writeInt8(p.cloudSavePopupShown_ ? 1 : 0);
  out->writeSizedString(p.savegameId_);
  out->writeInt64(static_cast<uint64_t>(static_cast<int64_t>(p.cloudSaveProgress_)));
  out->writeSizedString(p.getLastSaveTimestamp());
  out->writeInt32(p.cloudSaveVersionId_);
  p.keyBindings_.save(out);
  out->writeInt8(p.mouseMovement_ ? 1 : 0);
  out->writeFloat32(p.cameraSpeed_);
  achievements.save(out);
  out->writeInt8(p.gameroomPopup_ ? 1 : 0);
  out->writeInt8(p.showGrid_ ? 1 : 0);
  out->writeInt8(p.renameShown_ ? 1 : 0);
  return takeBytes(out);
}

// With no version in front, a change of order or width here would make files already written
// unreadable or misread.
std::string ProfileFiles::writeOnlineConfig(const PlayerProfile& p) {
  DataOutputStream* out = DataOutputStream::createInMemory();
  writeIntMap(out, p.interstitialWeights_);
  writeIntMap(out, p.offerwallWeights_);
  out->writeInt32(p.interstitialRefreshTime_);
  out->writeInt32(p.interstitialTimer_);
  writeIntMap(out, p.rateMeTimeouts_);
  return takeBytes(out);
}

bool ProfileFiles::readUser(const std::string& bytes, PlayerProfile& profile, AchievementManager& achievements) {
  StreamHolder holder(openBytes(bytes));
  if (!holder.stream) return false;
  return readUserFields(*holder.stream, profile, achievements);
}

// Carries the fixed block of old files over into the counting achievements. Position 2 feeds two
// of them, and an identifier without a counting entry is skipped.
void ProfileFiles::readLegacyAchievements(DataInputStream& in, AchievementManager& achievements) {
  // Position in the old fixed block -> the counting achievements it feeds; 0-based.
  static const std::vector<std::pair<int, const std::string*>> kFeeds = {
      {0, &fc::ACHIEVEMENT_PARATROOPERS},   {1, &fc::ACHIEVEMENT_MOVE},          {2, &fc::ACHIEVEMENT_TACTICIAN},
      {2, &fc::ACHIEVEMENT_DESERTFOX},      {9, &fc::ACHIEVEMENT_LEADEXAMPLE},   {10, &fc::ACHIEVEMENT_DOGFIGHTER},
      {11, &fc::ACHIEVEMENT_HUNTINGTROPHY}, {12, &fc::ACHIEVEMENT_ANTILANDAIR},  {13, &fc::ACHIEVEMENT_HEAVYIMPACT},
      {14, &fc::ACHIEVEMENT_INSPIRED},      {15, &fc::ACHIEVEMENT_DEFMODE},      {16, &fc::ACHIEVEMENT_NOPLACETOHIDE},
      {17, &fc::ACHIEVEMENT_CLOUDSNJEEP},   {18, &fc::ACHIEVEMENT_ENGINEERING},  {19, &fc::ACHIEVEMENT_ENTRENCHED},
      {20, &fc::ACHIEVEMENT_CONQUERER},     {21, &fc::ACHIEVEMENT_EYESINTHESKY},
  };
  int values[kLegacyValueCount];
  // All 22 values are read although positions 3 to 8 feed nothing; otherwise the music volume
  // would be taken from the middle of the block.
  for (int& value : values) value = in.readInt32();
  for (const auto& feed : kFeeds)
    if (auto* entry = achievements.getAchievementByID<IncrementalAchievementData>(*feed.second))
      entry->setCurrentValue(values[feed.first]);
}

// Reads as far as the file's version reaches. Version 4 ends after the reward day, 5 and 6 after
// the last played level, 7 after the like time, 8 after the cloud save version, 9 after the camera
// speed, 10 after the gameroom popup and 11 after the grid flag.
bool ProfileFiles::readUserFields(DataInputStream& in, PlayerProfile& p, AchievementManager& achievements) {
  const int version = in.readInt32();
  // Set before anything else is checked, so it holds the file's number even when the read fails
  // later.
  p.lastProfileVersion_ = version;
  p.lastLoadIncomplete_ = false;
  p.name_ = in.readSizedString();
  // A negative balance or experience in the file loads as 0.
  p.gold_ = std::max(0, in.readInt32());
  p.xp_ = std::max(0, in.readInt32());
  p.appstartCount_ = in.readInt32();
  if (version <= kLastVersionWithLegacyAchievements) readLegacyAchievements(in, achievements);

  p.musicVolume_ = in.readFloat32();
  p.soundVolume_ = in.readFloat32();
  p.vibraAmount_ = in.readFloat32();
  p.tutorialHint_ = in.readInt16() != 0;
  p.vibraEnabled_ = in.readInt16() != 0;
  for (std::vector<int>* list : {&p.unlockedCampaigns_, &p.unlockedLevels_}) {
    const int count = in.readInt32();
    if (!countFits(in, count, 4)) return false;
    // Appends, so both lists must be empty on entry or their old entries stay in front of the
    // loaded ones.
    for (int i = 0; i < count; ++i) list->push_back(in.readInt32());
  }
  const int finished = in.readInt32();
  // Each level takes 8 bytes, the id and its flag, so 80 bytes left allow at most 10 levels. A
  // repeated id keeps its last flag.
  if (!countFits(in, finished, 8)) return false;
  for (int i = 0; i < finished; ++i) {
    const int levelId = in.readInt32();
    p.finishedLevels_[levelId] = PlayerProfile::LevelProfileData(in.readInt32() != 0);
  }
  p.lastSingleplayerCampaign_ = in.readInt32();
  p.lastMultiplayerCampaign_ = in.readInt32();
  p.animationSpeed_ = in.readFloat32();
  p.hintIndex_ = in.readInt32();
  p.adsEnabled_ = in.readInt8() == 1;
  p.requestSocialInterval_ = in.readInt16();
  p.analyticsPopupInterval_ = in.readInt32();
  p.analyticsPopupTime_ = static_cast<int64_t>(in.readInt64());
  p.analyticsEnabled_ = in.readInt8() == 1;
  p.specialReward_ = in.readInt16() == 1;
  p.likeReward_ = in.readInt8() == 1;
  p.lastDailyRewardTime_ = parseTextNumber(in.readSizedString());
  p.dailyRewardDay_ = in.readInt8();
  // Single reads are not checked on the way; a file that ended too soon is noticed at these
  // returns through hasFailed().
  if (version <= 4) return !in.hasFailed();

  p.lastPlayedLevel_ = in.readInt32();
  if (version < 7) return !in.hasFailed();

  p.lastLikeTime_ = parseTextNumber(in.readSizedString());
  if (version < 8) return !in.hasFailed();

  p.playtime_ = static_cast<int64_t>(in.readInt64());
  cocos2d::log("Load Playtime: %lld", static_cast<long long>(p.playtime_));
  p.cloudSaveEnabled_ = in.readInt8() == 1;
  p.cloudSavePopupShown_ = in.readInt8() == 1;
  p.savegameId_ = in.readSizedString();
  // Keeps the low 32 bits of the eight stored bytes, which undoes the writer's sign extension: -1
  // is written as 64 set bits and comes back as -1.
  p.cloudSaveProgress_ = static_cast<int>(static_cast<uint32_t>(in.readInt64()));
  p.lastSaveTimestamp_ = parseTextNumber(in.readSizedString());
  p.cloudSaveVersionId_ = in.readInt32();
  if (version < 9) return !in.hasFailed();

  p.keyBindings_.load(&in, version);
  p.mouseMovement_ = in.readInt8() == 1;
  p.cameraSpeed_ = in.readFloat32();
  // Version 9 has key bindings but still keeps its achievements in the front block, so it must
  // stop before achievements.load().
  if (version == 9) return !in.hasFailed();

  switch (achievements.load(&in, version)) {
    case AchievementManager::LoadResult::Damaged:
      return false;
    case AchievementManager::LoadResult::StoppedAtUnknownType:
      // The record's length is unknown, so what follows cannot be found: the rest of the block
      // and the remaining fields keep their current values rather than being filled from
      // misplaced bytes. The caller keeps the original file beside.
      cocos2d::log("Profile: fields after the achievements keep their defaults");
      // The read still counts as a success; this flag is how the caller learns that the tail was
      // skipped.
      p.lastLoadIncomplete_ = true;
      return !in.hasFailed();
    case AchievementManager::LoadResult::Complete:
      break;
  }
  p.gameroomPopup_ = in.readInt8() == 1;
  if (version < 11) return !in.hasFailed();

  p.showGrid_ = in.readInt8() == 1;
  if (version == 11) return !in.hasFailed();

  p.renameShown_ = in.readInt8() == 1;
  return !in.hasFailed();
}

// Stops at the first damaged part and returns false; maps and timers read before it keep their new
// values.
bool ProfileFiles::readOnlineConfig(const std::string& bytes, PlayerProfile& p) {
  StreamHolder holder(openBytes(bytes));
  if (!holder.stream) return false;
  DataInputStream& in = *holder.stream;
  // Smallest pair: an empty key's length and the value.
  constexpr size_t kMinPairBytes = 8;
  // Merges into the map: a key from the file replaces the value already there, and entries the
  // file lacks stay.
  auto readMap = [&](std::map<std::string, int>& values, bool renameTimeouts) {
    const int count = in.readInt32();
    // With 100 bytes left, at most 12 pairs are accepted.
    if (!countFits(in, count, kMinPairBytes)) return false;
    for (int i = 0; i < count; ++i) {
      std::string key = in.readSizedString();
      const int value = in.readInt32();
      // Older files carry short keys; they land on the keys the defaults use.
      if (renameTimeouts) key = rateMeKey(key, i);
      // When two renamed keys meet on one number, the later pair in the file wins.
      values[key] = value;
    }
    return !in.hasFailed();
  };
  if (!readMap(p.interstitialWeights_, false)) return false;
  if (!readMap(p.offerwallWeights_, false)) return false;
  p.interstitialRefreshTime_ = in.readInt32();
  p.interstitialTimer_ = in.readInt32();
  // Only the rate-me map has its keys renamed; the weight maps above keep theirs as stored.
  if (!readMap(p.rateMeTimeouts_, true)) return false;
  return !in.hasFailed();
}

}  // namespace dunefront
