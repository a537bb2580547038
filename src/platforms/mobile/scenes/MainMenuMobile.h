#pragma once

#include <string>

#include "scenes/MainMenu.h"

namespace cocos2d {
class Label;
class Sprite;
}  // namespace cocos2d

class FoldingMenu;

// The main menu the player sees: beside the campaign button a pass-and-play button, a column of
// social buttons on the left edge and of option buttons on the right, the staggered intro, the
// fade-out into a mode, the reactions to the game centre, and the online side (its button,
// submenu and badges) for a configuration that has the online and news buttons.
class MainMenuMobile : public MainMenu {
 public:
  static constexpr float kResumableInterval = 15.0f;
  static constexpr float kModeStartDelay = 0.5f;

  // Autoreleased, or null.
  static MainMenuMobile* createMobileMenu(bool first, bool skipIntro, bool ownBackground);
  static MainMenuMobile* getCurrentInstance() { return currentInstance_; }
  ~MainMenuMobile() override;

  bool initMobileMenu(bool first, bool skipIntro, bool ownBackground);

  void onEnter() override;
  void onExit() override;
  void introAnimationStart(bool onlineOpen) override;
  void introAnimationSkip() override;
  void onClickedStart() override;
  void fadeOutMenuAndStartMode(MenuButton* button) override;
  void setBackground(MenuBackground* background) override;
  void showNextPopup() override;
  void openTBMPMenu(MenuButton* button) override;
  void openTBMPMenuNullptr() override;

  void onLoginSuccess(const std::string& moduleId, qzutil::MultiplayerParticipant* player) override;
  void onLoginFailed(const std::string& moduleId) override;
  void onLogout(const std::string& moduleId) override;
  void onResumableMatchesLoaded(const std::string& moduleId, int count) override;
  void onFailedToLoadResumableMatches(const std::string& moduleId) override;
  void onTurnbasedMatchReceived(const std::string& moduleId, qzutil::TurnbasedMatch* match) override;
  void onTurnbasedMatchRemoved(const std::string& moduleId, const std::string& matchId) override;
  void onInvitationReceived(const std::string& moduleId, qzutil::MultiplayerParticipant* participant) override;
  void onInvitationRemoved(const std::string& moduleId, const std::string& identifier) override;

  void onClickedFacebook(MenuButton* button);
  void onClickedYoutube(MenuButton* button);
  void onClickedInstagram(MenuButton* button);
  void onClickedGoogleplus(MenuButton* button);
  void onClickedGameCenter(MenuButton* button);
  void onClickedAchievements(MenuButton* button);
  void onClickedLeaderboard(MenuButton* button);
  void onClickedInfo(MenuButton* button);
  void onClickedMPLobby(MenuButton* button);
  void onClickedNews(MenuButton* button);
  void onClickedCloudSave(MenuButton* button);
  void showCloudSavePopup() {}

  void requestResumableMatches(float unused);
  void updateOpenGamesLabel();
  void updateNewsLabel();

  MenuButtonSprite* getFacebookButton() const { return facebookButton_; }
  MenuButtonSprite* getYoutubeButton() const { return youtubeButton_; }
  MenuButtonSprite* getInstagramButton() const { return instagramButton_; }
  MenuButtonSprite* getGameCenterButton() const { return gameCenterButton_; }
  FoldingMenu* getGameCenterMenu() const { return gameCenterMenu_; }
  MenuButtonSprite* getSettingsButton() const { return settingsButton_; }
  MenuButtonSprite* getInfoButton() const { return infoButton_; }
  MainMenuButton* getPassAndPlayButton() const { return passAndPlayButton_; }
  MenuButtonSprite* getOnlineButton() const { return onlineButton_; }
  MenuButtonSprite* getNewsButton() const { return newsButton_; }
  cocos2d::Sprite* getOpenGamesBadge() const { return openGamesBadge_; }
  cocos2d::Label* getOpenGamesLabel() const { return openGamesLabel_; }
  cocos2d::Sprite* getNewsBadge() const { return newsBadge_; }
  int getOpenGamesCount() const { return openGamesCount_; }
  bool isGameCenterActive() const { return gameCenterActive_; }
  bool isGameCenterUnfolded() const { return gameCenterUnfolded_; }

  // The pages the social buttons open.
  static const char* const kFacebookPage;
  static const char* const kYoutubePage;
  static const char* const kInstagramPage;
  static const char* const kGoogleplusPage;

 protected:
  MainMenuMobile() = default;

  // The side inset of the edge columns: the profile's button border.
  virtual float sideInset() const;
  void layoutForWindow() override;
  // The online and news buttons, for a configuration that has them; retained, and laid out by
  // the caller. Each replaces what the slot held.
  void setOnlineButton(MenuButtonSprite* button);
  void setNewsButton(MenuButtonSprite* button);

 private:
  // The online mode button, when a match service is configured.
  void addOnlineButton();
  void addSocialMenu();
  void addOptionsMenu();
  void addGameCenterMenu();
  void foldGameCenter();
  void unfoldGameCenter();
  void openSocialPage(const char* page);
  cocos2d::Sprite* makeBadge(MenuButtonSprite* onButton, cocos2d::Label*& label, int count);
  void onNewsCount(int news, int updates);
  static void pulse(cocos2d::Node* node);

  static MainMenuMobile* currentInstance_;

  MenuButtonSprite* facebookButton_ = nullptr;
  MenuButtonSprite* instagramButton_ = nullptr;
  MenuButtonSprite* youtubeButton_ = nullptr;
  MenuButtonSprite* newsButton_ = nullptr;
  MenuButtonSprite* settingsButton_ = nullptr;
  MenuButtonSprite* infoButton_ = nullptr;
  MenuButtonSprite* gameCenterButton_ = nullptr;
  FoldingMenu* gameCenterMenu_ = nullptr;
  MainMenuButton* passAndPlayButton_ = nullptr;
  MenuButtonSprite* onlineButton_ = nullptr;
  cocos2d::Sprite* newsBadge_ = nullptr;
  cocos2d::Label* newsLabel_ = nullptr;
  bool gameCenterActive_ = false;
  bool gameCenterUnfolded_ = false;
  bool socialShown_ = true;
  cocos2d::Sprite* openGamesBadge_ = nullptr;
  cocos2d::Label* openGamesLabel_ = nullptr;
  int openGamesCount_ = 0;
};
