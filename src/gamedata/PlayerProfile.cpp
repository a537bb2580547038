/*
 * Holds the player's progress, settings and reward timers, and moves them between memory and two
 * files, the user file and the online config. resetPresets() sets starting values, loadFrom() lays
 * the files over them, and saveTo() stamps the play time and writes both back. Clock, localisation
 * and services are reached through env_, whose hooks, apart from the clock, are tested before use.
 * The shared instance also listens to the multiplayer and social managers, whose logins and
 * achievement lists end in the onLoginSuccess() and onAchievementsReceived() overloads.
 */
#include "gamedata/PlayerProfile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iterator>

#include "base/Log.h"
#include "gamedata/AchievementManager.h"
#include "gamedata/ProfileFiles.h"
#include "platform/AtomicFile.h"
#include "platform/KeptCopy.h"
#include "platform/WholeFile.h"
#include "platform/FileUtils.h"
#include "qzutil/MultiplayerManager.h"
#include "qzutil/MultiplayerParticipant.h"
#include "qzutil/Rand.h"
#include "qzutil/SocialGamingManager.h"
#include "qzutil/SocialGamingPlayer.h"

namespace dunefront {

std::unique_ptr<PlayerProfile> PlayerProfile::instance_;

namespace {

const char* const kDefaultNameKey = "T_PLAYERNAME_DEFAULT";
const char* const kHintPrefix = "T_LOADING_HINT_";
constexpr int64_t kMicrosPerSecond = 1000000;
constexpr int64_t kTwoDays = 172800;
// Game-service event ids under which gold movements are reported.
const char* const kGoldEarnedEvent = "event.gold.earned";
const char* const kGoldSpentEvent = "event.gold.spent";

std::string joinPath(const std::string& directory, const std::string& name) {
  if (directory.empty() || directory.back() == '/') return directory + name;
  return directory + "/" + name;
}

// Pads to two digits, as the text keys are written: 7 gives T_LOADING_HINT_07 and 12 gives
// T_LOADING_HINT_12.
std::string numberedHint(int number) {
  return kHintPrefix + std::string(number < 10 ? "0" : "") + std::to_string(number);
}

// Adds in 64 bits and clamps to the int range, so INT_MAX plus 1 stays INT_MAX instead of
// overflowing, which is undefined for int.
int saturatingAdd(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(std::min<long long>(INT_MAX, std::max<long long>(INT_MIN, sum)));
}

std::tm localTime(int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm parts{};
  localtime_r(&t, &parts);
  return parts;
}

int64_t localMidnightOf(int64_t seconds) {
  std::tm parts = localTime(seconds);
  parts.tm_hour = parts.tm_min = parts.tm_sec = 0;
  // -1 makes mktime work out whether daylight saving applies at midnight; the flag of the original
  // time can differ on the day the clocks change.
  parts.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&parts));
}

// A damaged file is moved aside rather than overwritten by the next save, so the player (or
// support) can still recover what it held. Every refused generation keeps its own copy.
void keepDamagedFile(const std::string& path, const char* why) {
  const std::string aside = cocos2d::KeptCopy::moveAside(path, ".bad");
  if (!aside.empty())
    cocos2d::log("Profile: %s %s and was not loaded; it is kept as %s", path.c_str(), why, aside.c_str());
  else
    cocos2d::log("Profile: %s %s and was not loaded (%s)", path.c_str(), why, std::strerror(errno));
}

}  // namespace

PlayerProfile::PlayerProfile(ProfileEnvironment environment) : env_(std::move(environment)) { resetPresets(); }

PlayerProfile::~PlayerProfile() {
  // Never creates the manager: one that is gone holds no pointer to this profile.
  if (qzutil::SocialGamingManager::hasInstance())
    qzutil::SocialGamingManager::sharedInstance()->removeDelegate(this, "");
  if (qzutil::MultiplayerManager::hasInstance())
    qzutil::MultiplayerManager::sharedInstance()->removeDelegate(this, "");
}

// The files are loaded before the profile registers as a delegate, so a login or achievement
// callback meets loaded progress and not the presets.
PlayerProfile* PlayerProfile::sharedInstance() {
  if (!instance_) {
    instance_ = std::make_unique<PlayerProfile>(ProfileEnvironment::systemDefaults());
    instance_->loadPresets();
    qzutil::MultiplayerManager::sharedInstance()->addDelegate(instance_.get(), "");
    qzutil::SocialGamingManager::sharedInstance()->addDelegate(instance_.get(), "");
  }
  return instance_.get();
}

// The social name is taken over before saving so that it reaches the file. Destroying the instance
// then unregisters it from both managers.
void PlayerProfile::purgeInstance() {
  if (!instance_) return;
  instance_->syncSocialName();
  instance_->save();
  instance_.reset();
}

// Runs in the constructor and again from loadPresets(), so it must give a complete starting state
// without any file.
void PlayerProfile::resetPresets() {
  name_ = env_.localise ? env_.localise(kDefaultNameKey) : kDefaultNameKey;
  gold_ = xp_ = appstartCount_ = 0;
  requestSocialInterval_ = 4;
  analyticsPopupInterval_ = 432000;
  analyticsPopupTime_ = 0;
  analyticsEnabled_ = false;
  interstitialWeights_ = {{"DefaultInterstitials.AdmobInterstitials.weight", 0},
                          {"DefaultInterstitials.AdColonyInterstitials.weight", 0},
                          {"DefaultInterstitials.ChartboostInterstitials.weight", 0},
                          {"DefaultInterstitials.SponsorpayInterstitials.weight", 0},
                          {"DefaultInterstitials.UnityAdsInterstitials.weight", 1}};
  offerwallWeights_ = {{"Offerwall.SponsorpayOfferwall.weight", 1}, {"Offerwall.SuperSonicOfferwall.weight", 1}};
  rateMeTimeouts_ = {{"RateMe.rateme.timeout.0", 30}, {"RateMe.rateme.timeout.1", 120}};
  interstitialRefreshTime_ = 300;
  interstitialTimer_ = 0;
  specialReward_ = likeReward_ = false;
  lastSingleplayerCampaign_ = lastMultiplayerCampaign_ = -1;
  musicVolume_ = 0.5f;
  soundVolume_ = 0.75f;
  animationSpeed_ = 0.0f;
  vibraAmount_ = 0.5f;
  vibraEnabled_ = env_.vibraSupported && env_.vibraSupported();
  unlockedCampaigns_.clear();
  unlockedLevels_.clear();
  finishedLevels_.clear();
  cloudSaveProgress_ = 0;
  // The clock hook is called without a test, so every environment has to supply it, even just to
  // construct a profile.
  const int64_t nowMicros = env_.nowMicros();
  const int64_t now = nowMicros / kMicrosPerSecond;
  lastSaveTimestamp_ = now;
  playtime_ = lastCloudSavedPlaytime_ = 0;
  playtimeMarkMicros_ = nowMicros;
  savegameId_ = env_.newUuid ? env_.newUuid() : std::string();
  // Both timers start at the present, so a new profile is not offered a daily reward until the
  // local date changes.
  lastDailyRewardTime_ = lastLikeTime_ = now;
  dailyRewardDay_ = 0;
  dailyRewardAmounts_.clear();
  // Day 1 pays 50, day 2 pays 100, and so on up to 350 on day 7.
  for (int day = 1; day <= 7; ++day) dailyRewardAmounts_[day] = 50 * day;
  buttonBorderWidth_ = 0.0f;
  gameroomPopup_ = true;
}

void PlayerProfile::loadPresets() {
  resetPresets();
  loadFrom(cocos2d::FileUtils::getInstance()->getWritablePath(), *AchievementManager::sharedInstance());
  // An empty name can only come from the loaded file or an empty translation; the social name is
  // preferred over the default here.
  if (name_.empty()) {
    const std::string social = env_.socialPlayerName ? env_.socialPlayerName() : std::string();
    name_ = !social.empty() ? social : (env_.localise ? env_.localise(kDefaultNameKey) : kDefaultNameKey);
  }
  if (env_.initAnalytics) env_.initAnalytics();
}

// Reads the user file first and the online config second. A file that is missing or refused leaves
// the current values in place, so callers that want defaults reset beforehand, as loadPresets()
// does.
void PlayerProfile::loadFrom(const std::string& directory, AchievementManager& achievements) {
  const std::string userPath = joinPath(directory, ProfileFiles::kUserFileName);
  std::string bytes;
  const cocos2d::WholeFile::Result user = cocos2d::WholeFile::read(userPath, &bytes);
  // Only a missing file is a first start; anything else in its place holds, or may hold, the
  // player's progress and must survive the next save.
  firstStart_ = user == cocos2d::WholeFile::Result::Missing;
  userFileHeld_ = false;
  if (user == cocos2d::WholeFile::Result::Unreadable) {
    // Saved at once, because moving the file aside can change errno before the message is written.
    const int error = errno;
    const std::string aside = cocos2d::KeptCopy::moveAside(userPath, ".bad");
    if (aside.empty()) {
      // It cannot be moved (a directory, say): saving would replace it, so nothing is saved.
      userFileHeld_ = true;
      cocos2d::log("Profile: %s cannot be read (%s) nor moved aside; progress will not be saved over it",
                   userPath.c_str(), std::strerror(error));
    } else {
      cocos2d::log("Profile: %s cannot be read (%s); it is kept as %s", userPath.c_str(), std::strerror(error),
                   aside.c_str());
    }
  } else if (user == cocos2d::WholeFile::Result::Read) {
    // Read into scratch copies first: a damaged file must not leave half its values behind.
    PlayerProfile staged = *this;
    AchievementManager scratch;
    // The first pass only proves that the bytes parse, filling the copies; the second repeats it
    // on the live profile and achievements. Both passes must read the same bytes for the proof to
    // hold.
    if (ProfileFiles::readUser(bytes, staged, scratch)) {
      ProfileFiles::readUser(bytes, *this, achievements);
      if (lastLoadIncomplete_) {
        // What followed the unknown record is lost to this build; the next save would write
        // defaults in its place, so the original stays beside it.
        const std::string copy = cocos2d::KeptCopy::copyAside(userPath, ".bad");
        cocos2d::log("Profile: %s was read only up to an unknown achievement record; the original is kept as %s",
                     userPath.c_str(), copy.empty() ? "(no copy could be made)" : copy.c_str());
      }
      if (lastProfileVersion_ >= 10 && env_.requestServiceAchievements) env_.requestServiceAchievements();
    } else {
      keepDamagedFile(userPath, "is damaged");
    }
  }

  const std::string configPath = joinPath(directory, ProfileFiles::kOnlineConfigFileName);
  const cocos2d::WholeFile::Result config = cocos2d::WholeFile::read(configPath, &bytes);
  // No config file is a normal case: the values set so far stay and nothing is logged.
  if (config == cocos2d::WholeFile::Result::Missing) return;
  if (config == cocos2d::WholeFile::Result::Unreadable) {
    keepDamagedFile(configPath, "cannot be read");
    return;
  }
  // The same two passes as for the user file. The copy is taken after that file was loaded, so the
  // config is tried on top of the player's values.
  PlayerProfile staged = *this;
  if (ProfileFiles::readOnlineConfig(bytes, staged))
    ProfileFiles::readOnlineConfig(bytes, *this);
  else
    keepDamagedFile(configPath, "is damaged");
}

// Adds the time since the last mark to the play time, in whole seconds: a mark of 10,000,000 and a
// clock of 12,700,000 microseconds add 2. Moving the mark keeps the next save from counting the
// same span again.
void PlayerProfile::stampSaveTime() {
  const int64_t nowMicros = env_.nowMicros();
  playtime_ += (nowMicros - playtimeMarkMicros_) / kMicrosPerSecond;
  playtimeMarkMicros_ = nowMicros;
  lastSaveTimestamp_ = nowMicros / kMicrosPerSecond;
}

bool PlayerProfile::save() {
  return saveTo(cocos2d::FileUtils::getInstance()->getWritablePath(), *AchievementManager::sharedInstance());
}

// The stamp comes first because both writers store the profile as it is at that moment. The two
// files are written independently, so a failed user file does not hold back the config, but the
// result is true only when both succeed.
bool PlayerProfile::saveTo(const std::string& directory, const AchievementManager& achievements) {
  stampSaveTime();
  const std::string userPath = joinPath(directory, ProfileFiles::kUserFileName);
  // The held flag is tested first, so a user file that could be neither read nor moved aside is
  // never replaced.
  const bool userSaved =
      !userFileHeld_ && cocos2d::AtomicFile::write(userPath, ProfileFiles::writeUser(*this, achievements));
  if (userSaved)
    firstStart_ = false;
  else
    cocos2d::log("Profile: could not write %s; the previous file stays", userPath.c_str());
  const std::string configPath = joinPath(directory, ProfileFiles::kOnlineConfigFileName);
  const bool configSaved = cocos2d::AtomicFile::write(configPath, ProfileFiles::writeOnlineConfig(*this));
  if (!configSaved) cocos2d::log("Profile: could not write %s; the previous file stays", configPath.c_str());
  return userSaved && configSaved;
}

bool PlayerProfile::showAnalyticsPopup() const {
  if (analyticsEnabled_) return false;
  // Zero means the player has not been asked yet. After a refusal at second 1,000,000 with an
  // interval of 432,000, the popup returns from second 1,432,001 on.
  if (analyticsPopupTime_ == 0) return true;
  return static_cast<uint64_t>(analyticsPopupTime_) + static_cast<uint64_t>(analyticsPopupInterval_) <
         static_cast<uint64_t>(nowSeconds());
}

// The time is stored for either answer: a refusal starts the waiting interval anew, while consent
// ends the popup through analyticsEnabled_.
void PlayerProfile::setAnalyticsPopupState(bool accepted) {
  analyticsPopupTime_ = nowSeconds();
  analyticsEnabled_ = accepted;
  if (accepted) enableAnalytics();
}

void PlayerProfile::enableAnalytics() {
  if (env_.initAnalytics) env_.initAnalytics();
}

// A negative amount lowers the gold; the clamp is at the limits of int, not at zero.
void PlayerProfile::addGold(int amount) { gold_ = saturatingAdd(gold_, amount); }

// Never lowers the value: with 500 stored, setting 300 leaves 500.
void PlayerProfile::setXp(int xp) { xp_ = std::max(xp_, xp); }

void PlayerProfile::addXp(int amount) {
  if (amount > 0) xp_ = saturatingAdd(xp_, amount);
}

// Returns a text key, not a number. hintIndex_ counts the numbered hints shown so far, and they
// are handed out in order until the next one has no text, which shows by localise returning the
// key itself.
std::string PlayerProfile::getNextHintIndex() {
  const int shown = hintIndex_;
  const std::string next = numberedHint(shown + 1);
  if (env_.localise && env_.localise(next) != next) {
    ++hintIndex_;
    return next;
  }
  // Every numbered hint was shown once: draw among them and the extra candidate.
  const bool adsHint = adsEnabled_;
  const int candidates = adsHint ? 1 : 0;
  // Nothing to draw from: without this the range below would be 1 to 0.
  if (shown + candidates == 0) return numberedHint(1);
  qzutil::Rand& random = env_.random ? *env_.random : qzutil::Rand::instance;
  const int drawn = random.inRange(1, shown + candidates);
  // The extra candidate takes the number after the last hint: with 12 shown and ads on, a draw of
  // 13 gives the ads hint and 1 to 12 a numbered one.
  if (drawn > shown) return "T_LOADING_HINT_NOADS";
  return numberedHint(drawn);
}

bool PlayerProfile::showFacebookLikePopup() const {
  if (likeReward_) return false;
  // The interval is in minutes; dividing as double keeps part minutes, so 90 seconds count as 1.5.
  return static_cast<double>(nowSeconds() - lastLikeTime_) / 60.0 >= likePopupInterval_;
}

// Replaces the name only while it still equals the default text in the current language, so a name
// the player chose is kept. True means the name was replaced; saving is left to the caller.
bool PlayerProfile::syncSocialName() {
  if (!env_.socialPlayerName || !env_.localise) return false;
  const std::string social = env_.socialPlayerName();
  if (social.empty() || name_ != env_.localise(kDefaultNameKey)) return false;
  name_ = social;
  return true;
}

bool PlayerProfile::hasUnlockedCampaign(int id) const {
  return std::find(unlockedCampaigns_.begin(), unlockedCampaigns_.end(), id) != unlockedCampaigns_.end();
}

// Adding an id twice has no effect, so the list holds no duplicates from here and keeps the order
// of unlocking.
void PlayerProfile::addUnlockedCampaign(int id) {
  if (!hasUnlockedCampaign(id)) unlockedCampaigns_.push_back(id);
}

bool PlayerProfile::hasUnlockedLevel(int id) const {
  return std::find(unlockedLevels_.begin(), unlockedLevels_.end(), id) != unlockedLevels_.end();
}

void PlayerProfile::addUnlockedLevel(int id) {
  if (!hasUnlockedLevel(id)) unlockedLevels_.push_back(id);
}

// Uses find() because indexing would insert an entry, and getFinishedMaps() reports every entry as
// a finished level.
bool PlayerProfile::hasPerfectlyFinishedLevel(int id) const {
  const auto found = finishedLevels_.find(id);
  return found != finishedLevels_.end() && found->second.finishedPerfectly;
}

std::vector<int> PlayerProfile::getFinishedMaps() const {
  std::vector<int> ids;
  for (const auto& level : finishedLevels_) ids.push_back(level.first);
  return ids;
}

bool PlayerProfile::getCloudSaveEnabled() const {
  cocos2d::log("%s - %s", "getCloudSaveEnabled", cloudSaveEnabled_ ? "true" : "false");
  return cloudSaveEnabled_;
}

void PlayerProfile::incrementCloudsaveProgress() {
  ++cloudSaveProgress_;
  cocos2d::log("%s, progress: %i", "incrementCloudsaveProgress", cloudSaveProgress_);
}

// Saves at once so the new id is on disk. Without a uuid hook the old id stays, but the save still
// takes place.
void PlayerProfile::updateSavegameID() {
  if (env_.newUuid) savegameId_ = env_.newUuid();
  save();
}

bool PlayerProfile::getShowDailyRewardPopup() const {
  const int64_t now = nowSeconds();
  // Also covers a clock set back to before the last claim: no reward is due until it passes that
  // moment again.
  if (now <= lastDailyRewardTime_) return false;
  // The whole local date counts: a player back on the same day of a later month is due too.
  const std::tm today = localTime(now);
  const std::tm claimed = localTime(lastDailyRewardTime_);
  // Both parts are needed: the day of the year alone would take the same date one year later for
  // the day of the claim.
  return today.tm_year != claimed.tm_year || today.tm_yday != claimed.tm_yday;
}

bool PlayerProfile::getIsFollowingRewardDay() const {
  const int64_t now = nowSeconds();
  if (now <= lastDailyRewardTime_) return false;
  // Counts from the midnight that began the day of the claim. For a claim on Monday at 15:00 the
  // limit is Wednesday 00:00, so all of Tuesday still continues the series, whatever the hour of
  // the claim.
  return now < localMidnightOf(lastDailyRewardTime_) + kTwoDays;
}

int PlayerProfile::getDailyRewardAmount(int day) const {
  const auto found = dailyRewardAmounts_.find(day);
  return found == dailyRewardAmounts_.end() ? 0 : found->second;
}

// Only reports the amount; the gold itself changes through addGold().
void PlayerProfile::trackGoldEarend(int amount) {
  if (env_.sendQuestEvent) env_.sendQuestEvent(kGoldEarnedEvent, amount);
}

void PlayerProfile::trackGoldSpend(int amount) {
  if (env_.sendQuestEvent) env_.sendQuestEvent(kGoldSpentEvent, amount);
}

// The common end of the login callbacks below. They pass an empty id when the service gives no
// player, and the login still counts.
void PlayerProfile::onLoginSuccess(const std::string& participantId) {
  participantId_ = participantId;
  socialButtons_ = true;
  if (env_.requestServiceAchievements) env_.requestServiceAchievements();
}

void PlayerProfile::onLoginSuccess(const std::string&, qzutil::MultiplayerParticipant* participant) {
  onLoginSuccess(participant ? participant->getPlayerIdentifier() : std::string());
}

void PlayerProfile::onLogin(const std::string&, qzutil::SocialGamingPlayer* player) {
  onLoginSuccess(player ? player->getPlayerIdentifier() : std::string());
}

// Copies the service's objects into plain id and unlocked pairs, skipping null entries, so the
// overload below works without the service types.
void PlayerProfile::onAchievementsReceived(const std::string&,
                                           const std::vector<qzutil::SocialGamingAchievement*>& achievements) {
  std::vector<std::pair<std::string, bool>> records;
  for (const qzutil::SocialGamingAchievement* achievement : achievements) {
    if (achievement) records.emplace_back(achievement->identifier, achievement->unlocked);
  }
  onAchievementsReceived(records, *AchievementManager::sharedInstance());
}

void PlayerProfile::onAchievementsReceived(const std::vector<std::pair<std::string, bool>>& records,
                                           AchievementManager& achievements) {
  for (const auto& record : records) {
    // A record that is still locked is ignored, so the service can add achievements but never take
    // back one earned here.
    if (!record.second) continue;
    // Counting achievements are looked up first, as they are completed by raising the value to its
    // maximum, while plain ones are unlocked directly. An id found as neither kind is passed over.
    if (auto* counting = achievements.getAchievementByID<IncrementalAchievementData>(record.first)) {
      counting->setCurrentValue(counting->getMaxValue());
    } else if (auto* plain = achievements.getAchievementByID<BaseAchievementData>(record.first)) {
      plain->unlock();
    }
  }
}

}  // namespace dunefront
