#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/KeyBindings.h"
#include "gamedata/ProfileEnvironment.h"
#include "util/MyMultiplayerDelegate.h"
#include "util/MySocialgamingDelegate.h"

namespace dunefront {

class AchievementManager;

// The one local player's lasting record: name, gold and experience, settings, campaign
// progress, one-time rewards and recurring popups, and the values the local configuration
// hands in at start. Callers change it and call save() after every change that must survive.
// The shared profile listens to the social-gaming service for logins and achievement states, and
// to the match service for the participant who plays on this device.
class PlayerProfile : public MyMultiplayerDelegate, public MySocialgamingDelegate {
 public:
  struct LevelProfileData {
    LevelProfileData() = default;
    explicit LevelProfileData(bool perfect) : finishedPerfectly(perfect) {}
    bool finishedPerfectly = false;
    bool operator==(const LevelProfileData& other) const { return finishedPerfectly == other.finishedPerfectly; }
  };

  // Fresh-install values; nothing is read from disk.
  explicit PlayerProfile(ProfileEnvironment environment);
  // Copies (the staged reads) are not listening; only the shared profile is registered.
  PlayerProfile(const PlayerProfile&) = default;
  PlayerProfile& operator=(const PlayerProfile&) = default;
  ~PlayerProfile() override;

  // The game's profile, loaded from the writable path on first use.
  static PlayerProfile* sharedInstance();
  // Whether the profile has been loaded; asking does not load it.
  static bool hasInstance() { return instance_ != nullptr; }
  // Saves the final state and drops the profile; the next sharedInstance() loads it again.
  static void purgeInstance();

  void loadPresets();
  // Writes "user.sav" and "onlinecfg.sav" into the writable path; false when either failed.
  bool save();
  bool saveTo(const std::string& directory, const AchievementManager& achievements);
  // A missing file leaves the presets; a damaged one is refused whole, moved aside as ".bad"
  // and logged, so the profile keeps its presets and nothing of the file is lost.
  void loadFrom(const std::string& directory, AchievementManager& achievements);

  int getAppstartCount() const { return appstartCount_; }
  void increaseAppstartCount() { ++appstartCount_; }
  int getRequestSocialInterval() const { return requestSocialInterval_; }
  void setRequestSocialInterval(int interval) { requestSocialInterval_ = interval; }
  bool showSocialGamingLoginPopup() const { return socialLoginPopup_; }
  void disableSocialGamingLoginPopup() { socialLoginPopup_ = false; }
  bool showControllerPopup() const { return controllerPopup_; }
  void enableControllerPopup() { controllerPopup_ = true; }
  void disableControllerPopup() { controllerPopup_ = false; }

  void setAnalyticsTimeout(int seconds) { analyticsPopupInterval_ = seconds; }
  int getAnalyticsTimeout() const { return analyticsPopupInterval_; }
  bool isAnalyticsEnabled() const { return analyticsEnabled_; }
  bool showAnalyticsPopup() const;
  void setAnalyticsPopupState(bool accepted);
  void enableAnalytics();

  int getGold() const { return gold_; }
  void setGold(int gold) { gold_ = gold; }
  // Saturates at the int range: a huge reward never wraps the balance to a debt.
  void addGold(int amount);
  int getXp() const { return xp_; }
  // Experience never falls: a smaller value is ignored.
  void setXp(int xp);
  void addXp(int amount);

  int getLastSingleplayerCampaignId() const { return lastSingleplayerCampaign_; }
  void setLastSingleplayerCampaignId(int id) { lastSingleplayerCampaign_ = id; }
  int getLastMultiplayerCampaignId() const { return lastMultiplayerCampaign_; }
  void setLastMultiplayerCampaignId(int id) { lastMultiplayerCampaign_ = id; }

  // The text key of the loading hint to show next.
  std::string getNextHintIndex();
  bool isFirstAppStart() const { return firstStart_; }
  bool showTutorialHint() const { return tutorialHint_; }
  void disableTutorialHint() { tutorialHint_ = false; }

  bool isVibraEnabled() const { return vibraEnabled_; }
  void setVibraEnabled(bool enabled) { vibraEnabled_ = enabled; }
  float getMusicVolume() const { return musicVolume_; }
  void setMusicVolume(float volume) { musicVolume_ = volume; }
  float getSoundVolume() const { return soundVolume_; }
  void setSoundVolume(float volume) { soundVolume_ = volume; }
  float getAnimationSpeed() const { return animationSpeed_; }
  // Kept below 1 so that the skeleton speed derived from it stays below 1.75.
  void setAnimationSpeed(float speed) { animationSpeed_ = speed < 1.0f ? speed : 0.9999f; }
  float getSpineAnimationSpeed() const { return animationSpeed_ + 0.75f; }
  float getVibraAmount() const { return vibraAmount_; }
  void setVibraAmount(float amount) { vibraAmount_ = amount; }
  int getLastSaveGameVersion() const { return lastProfileVersion_; }
  // The version the profile file was last written with: set by its reader, or by a test that
  // stands for an older file.
  void setLastSaveGameVersion(int version) { lastProfileVersion_ = version; }
  int getLastPlayedLevel() const { return lastPlayedLevel_; }
  void setLastPlayedLevel(int levelId) { lastPlayedLevel_ = levelId; }

  bool hasReceivedSpecialReward() const { return specialReward_; }
  void setReceivedSpecialReward() { specialReward_ = true; }
  bool hasReceivedFacebookLikeReward() const { return likeReward_; }
  void setReceivedFacebookLikeReward() { likeReward_ = true; }
  int getFacebookLikeTimeout() const { return likePopupInterval_; }
  void setFacebookLikeTimeout(int minutes) { likePopupInterval_ = minutes; }
  void updateLastFacebookLike() { lastLikeTime_ = nowSeconds(); }
  int64_t getLastFacebookLikeTime() const { return lastLikeTime_; }
  bool showFacebookLikePopup() const;

  int getInterstitialRefreshTime() const { return interstitialRefreshTime_; }
  void setInterstitialRefreshTime(int seconds) { interstitialRefreshTime_ = seconds; }
  int getSupersonicTimer() const { return interstitialTimer_; }
  void setSupersonicTimer(int value) { interstitialTimer_ = value; }
  void addInterstitialWeight(const std::string& name, int weight) { interstitialWeights_[name] = weight; }
  std::map<std::string, int> getInterstitialWeight() const { return interstitialWeights_; }
  void addOfferwallWeight(const std::string& name, int weight) { offerwallWeights_[name] = weight; }
  std::map<std::string, int> getOfferwallWeight() const { return offerwallWeights_; }
  void addRateMeTimeout(const std::string& name, int timeout) { rateMeTimeouts_[name] = timeout; }
  std::map<std::string, int> getRateMeTimeout() const { return rateMeTimeouts_; }

  float getGamepadStickSensitivity() const { return stickSensitivity_; }
  void setGamepadStickSensitivity(float value) { stickSensitivity_ = value; }
  bool getShowGameroomPermissionPopup() const { return gameroomPopup_; }
  void setShowGameroomPermissionPopup(bool show) { gameroomPopup_ = show; }

  bool hasAds() const { return adsEnabled_; }
  void setHasAds(bool ads) { adsEnabled_ = ads; }
  const std::string& getName() const { return name_; }
  void setName(const std::string& name) { name_ = name; }
  // Replaces the default name by the game-services name; a chosen name is never overwritten.
  bool syncSocialName();
  const std::string& getOnlineParticipantId() const { return participantId_; }

  bool hasUnlockedCampaign(int id) const;
  void addUnlockedCampaign(int id);
  bool hasUnlockedLevel(int id) const;
  void addUnlockedLevel(int id);
  bool hasFinishedLevel(int id) const { return finishedLevels_.count(id) != 0; }
  bool hasPerfectlyFinishedLevel(int id) const;
  void addFinishedLevel(int id, bool perfect) { finishedLevels_[id] = LevelProfileData(perfect); }
  std::vector<int> getFinishedMaps() const;

  bool getCloudSaveEnabled() const;
  void setCloudSaveEnabled(bool enabled) { cloudSaveEnabled_ = enabled; }
  bool getCloudSaveEnabledPopupShown() const { return cloudSavePopupShown_; }
  void setCloudSaveEnabledPopupShown(bool shown) { cloudSavePopupShown_ = shown; }
  std::string getLastSaveTimestamp() const { return std::to_string(lastSaveTimestamp_); }
  void setLastSaveTimestamp(int64_t seconds) { lastSaveTimestamp_ = seconds; }
  int64_t getLastCloudsavedPlaytime() const { return lastCloudSavedPlaytime_; }
  void setLastCloudsavedPlaytime(int64_t seconds) { lastCloudSavedPlaytime_ = seconds; }
  int64_t getPlaytime() const { return playtime_; }
  void setPlaytime(int64_t seconds) { playtime_ = seconds; }
  int getCloudsaveProgress() const { return cloudSaveProgress_; }
  void incrementCloudsaveProgress();
  std::string getSavegameID() const { return savegameId_; }
  void updateSavegameID();
  int getCloudSaveVersionID() const { return cloudSaveVersionId_; }
  void setCloudSaveVersionID(int id) { cloudSaveVersionId_ = id; }
  bool getShowSocialGamingButtons() const { return socialButtons_; }
  void setShowSocialGamingButtons(bool show) { socialButtons_ = show; }

  int64_t getLastDailyRewardTime() const { return lastDailyRewardTime_; }
  void updateLastDailyRewardTime() { lastDailyRewardTime_ = nowSeconds(); }
  int getLastDailyRewardDay() const { return dailyRewardDay_; }
  void increaseLastDailyRewardDay() { dailyRewardDay_ = dailyRewardDay_ > 6 ? 1 : dailyRewardDay_ + 1; }
  void resetLastDailyRewardDay() { dailyRewardDay_ = 0; }
  bool getShowDailyRewardPopup() const;
  bool getIsFollowingRewardDay() const;
  // 0 for a day off the seven-day track.
  int getDailyRewardAmount(int day) const;
  void setDailyRewardAmount(int day, int gold) { dailyRewardAmounts_[day] = gold; }

  KeyBindings& getKeyBindings() { return keyBindings_; }
  const KeyBindings& getKeyBindings() const { return keyBindings_; }
  bool getUseMouseMovement() const { return mouseMovement_; }
  void setUseMouseMovement(bool use) { mouseMovement_ = use; }
  float getCameraSpeed() const { return cameraSpeed_; }
  void setCameraSpeed(float speed) { cameraSpeed_ = speed; }
  int getCurrentLang() const { return language_; }
  void setCurrentLang(int language) { language_ = language; }
  bool getShowGrid() const { return showGrid_; }
  void setShowGrid(bool show) { showGrid_ = show; }
  bool getRenameShown() const { return renameShown_; }
  void setRenameShown(bool shown) { renameShown_ = shown; }
  float getButtonBorderWidth() const { return buttonBorderWidth_; }

  void trackGoldEarend(int amount);
  void trackGoldSpend(int amount);

  // Game-service callbacks.
  void onLoginSuccess(const std::string& participantId);
  // The match service's login names the seat this device plays: the turn checks follow it.
  void onLoginSuccess(const std::string& moduleId, qzutil::MultiplayerParticipant* participant) override;
  using MySocialgamingDelegate::onLoginFailed;
  using MySocialgamingDelegate::onLogout;
  using MyMultiplayerDelegate::onLoginFailed;
  using MyMultiplayerDelegate::onLogout;
  void onLoginFailed() { participantId_.clear(); }
  void onLogout() { participantId_.clear(); }
  // A login asks for the service's achievement states; their answer unlocks the local ones.
  void onLogin(const std::string& moduleId, qzutil::SocialGamingPlayer* player) override;
  using MySocialgamingDelegate::onAchievementsReceived;
  void onAchievementsReceived(const std::string& moduleId,
                              const std::vector<qzutil::SocialGamingAchievement*>& achievements) override;
  // (identifier, unlocked) pairs as the game service reports them; nothing is locked again.
  void onAchievementsReceived(const std::vector<std::pair<std::string, bool>>& records,
                              AchievementManager& achievements);

  int64_t nowSeconds() const { return env_.nowMicros() / 1000000; }
  const ProfileEnvironment& environment() const { return env_; }

 private:
  friend class ProfileFiles;

  void resetPresets();
  // Adds the play time since the mark and stamps the save time.
  void stampSaveTime();

  ProfileEnvironment env_;

  int appstartCount_ = 0;
  int requestSocialInterval_ = 4;
  bool socialLoginPopup_ = true;
  bool controllerPopup_ = true;
  int analyticsPopupInterval_ = 432000;
  int64_t analyticsPopupTime_ = 0;
  bool analyticsEnabled_ = false;
  int gold_ = 0;
  int xp_ = 0;
  int lastSingleplayerCampaign_ = -1;
  int lastMultiplayerCampaign_ = -1;
  int hintIndex_ = 0;
  bool firstStart_ = true;
  // The last user file read stopped at an achievement record of unknown type.
  bool lastLoadIncomplete_ = false;
  // The user file could be neither read nor moved aside: saves leave it alone.
  bool userFileHeld_ = false;
  bool tutorialHint_ = true;
  bool vibraEnabled_ = false;
  float musicVolume_ = 0.5f;
  float soundVolume_ = 0.75f;
  float animationSpeed_ = 0.0f;
  float vibraAmount_ = 0.5f;
  int lastProfileVersion_ = -1;
  int lastPlayedLevel_ = -1;
  bool specialReward_ = false;
  bool likeReward_ = false;
  int interstitialRefreshTime_ = 300;
  int interstitialTimer_ = 0;
  float stickSensitivity_ = 0.1f;
  bool gameroomPopup_ = true;
  std::map<std::string, int> interstitialWeights_;
  std::map<std::string, int> offerwallWeights_;
  std::map<std::string, int> rateMeTimeouts_;
  int likePopupInterval_ = 300;
  int64_t lastLikeTime_ = 0;
  bool adsEnabled_ = true;
  std::string name_;
  std::string participantId_;
  std::vector<int> unlockedCampaigns_;
  std::vector<int> unlockedLevels_;
  std::map<int, LevelProfileData> finishedLevels_;
  bool cloudSaveEnabled_ = false;
  bool cloudSavePopupShown_ = false;
  int64_t lastSaveTimestamp_ = 0;
  int64_t lastCloudSavedPlaytime_ = 0;
  int64_t playtime_ = 0;
  int cloudSaveProgress_ = 0;
  int64_t playtimeMarkMicros_ = 0;
  std::string savegameId_;
  int cloudSaveVersionId_ = 0;
  bool socialButtons_ = false;
  int64_t lastDailyRewardTime_ = 0;
  int dailyRewardDay_ = 0;
  std::map<int, int> dailyRewardAmounts_;
  KeyBindings keyBindings_;
  bool mouseMovement_ = false;
  float cameraSpeed_ = 0.5f;
  int language_ = 0;
  bool showGrid_ = false;
  bool renameShown_ = false;
  float buttonBorderWidth_ = 0.0f;

  static std::unique_ptr<PlayerProfile> instance_;
};

}  // namespace dunefront
