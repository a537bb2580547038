#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "2d/Scene.h"
#include "base/EventKeyboard.h"
#include "scenes/StartSettings.h"
#include "util/MyMultiplayerDelegate.h"

class EndSceneBackgroundLayer;
class GameScene;
class MenuButton;
class MenuButtonSprite;
class MenuButtonSpriteWithLabel;
class NumberLabel;
class Player;

namespace cocos2d {
class Event;
class EventListenerKeyboard;
class Label;
class Sprite;
}  // namespace cocos2d

namespace qzutil {
class MultiplayerParticipant;
class TurnbasedMatch;
}  // namespace qzutil

// The result screen of an online match: who won, both sides' names, avatars and match figures,
// the prize pool (or the refund of the gold spent when a side left the match) flying into the
// gold balance, and the ways on: the main menu, the online lobby and, where the service offers
// one, a rematch. The prize is paid into the profile while the scene is built, so the callers
// mark the pool claimed right after creating it and a second opening pays nothing.
class MultiplayerEndScene : public cocos2d::Scene, public MyMultiplayerDelegate {
 public:
  // The action tag of the replay button's slide, so a second rematch check leaves it running.
  static constexpr int kReplaySlideTag = 784;
  // Tags of a statistic row's children.
  enum RowTag { kRowLocalBackground = 0, kRowOpponentBackground = 1, kRowLocalValue = 2, kRowOpponentValue = 3,
                kRowCaption = 4 };
  // Tags of the caption's labels.
  enum TitleTag { kTitleTinted = 1, kTitleWhite = 2, kTitleBlack = 3 };
  // The avatar picture inside its frame.
  static constexpr int kAvatarTag = 1;

  // One figure of the match shown side by side.
  struct Statistic {
    const char* captionKey;
    int (*value)(const Player*);
  };
  static const std::vector<Statistic>& statistics();
  // The horizontal scale of a statistic's caption on a panel of that width, between values of
  // those widths, the widest of the captions being that wide.
  static float captionSqueeze(float panelWidth, float localValueWidth, float opponentValueWidth, float widestCaption);

  // Autoreleased. The game scene may be null (a finished match opened again) and is not kept;
  // the match is held.
  static MultiplayerEndScene* create(GameScene* gameScene, qzutil::TurnbasedMatch* match, bool won, Player* localPlayer,
                                     int levelId, const StartSettings& startSettings, float prizePool,
                                     bool prizePoolClaimed);
  ~MultiplayerEndScene() override;

  void onEnter() override;
  void onExit() override;
  void onResumableMatchesLoaded(const std::string& moduleId, int count) override;
  void onFailedToLoadResumableMatches(const std::string&) override {}
  void onTurnbasedMatchReceived(const std::string& moduleId, qzutil::TurnbasedMatch* match) override;
  void onTurnbasedMatchRemoved(const std::string& moduleId, const std::string& matchId) override;
  void onInvitationReceived(const std::string& moduleId, qzutil::MultiplayerParticipant* participant) override;
  void onInvitationRemoved(const std::string& moduleId, const std::string& invitationId) override;
  void onFinishedMatch(const std::string& moduleId, qzutil::TurnbasedMatch* match) override;
  virtual void onKeyPressed(cocos2d::EventKeyboard::KeyCode keyCode, cocos2d::Event* event);

  void onMenuButtonClicked(MenuButton* button);
  void onClickedMPLobby(MenuButton* button);
  void onRestartButtonClicked(MenuButton* button);
  void onShareButtonClicked(MenuButton* button);
  void keyBackClicked() { onMenuButtonClicked(nullptr); }
  void goToMainMenu();
  void goToLobby();
  void restartGame();
  void goToLevelselection();

  void requestResumableMatches(float);
  void updateResourceBar(bool layOut);
  void updateOpenGamesLabel();
  void recheckRematch(bool force);
  void enableMenuButton(cocos2d::Node* node);
  void onExitAnimationFinished() {}

  // The entry and the exit (MultiplayerEndSceneIntro.cpp).
  void startIntroAnimation();
  void statisticsAnimation(cocos2d::Node* row);
  void goldLabelAnimation(cocos2d::Node* prizeLabel);
  void startRefundAnimation();
  void spawnParticles(int count, const cocos2d::Vec2& position);
  void removeSprite(cocos2d::Node* node) { node->removeFromParentAndCleanup(true); }
  void updateGold(cocos2d::Node* flyingLabel);
  void shiningWinnerLabel();
  void startRematchButtonAnimation();
  void startReplayButtonAnimation();
  void startShareButtonAnimation();
  void onIntroAnimationFinished(cocos2d::Node* menuButton);
  void exitAnimated();

  // The share picture (MultiplayerEndSceneShare.cpp). No flow of the game offers the button.
  MenuButtonSprite* createShareButton();
  std::string createShareFilename() const;
  // The picture's name for a moment of local time.
  static std::string shareFilenameAt(std::time_t when);
  void shareGallaryPic(bool saved, const std::string& path);
  // The clock the picture's name is read from; the wall clock unless a test sets one.
  void setClock(std::function<std::time_t()> clock) { clock_ = std::move(clock); }

  // What the screen holds, for its owner's checks and captures.
  qzutil::TurnbasedMatch* getMatch() const { return match_; }
  bool isWon() const { return won_; }
  int getLevelId() const { return levelId_; }
  const StartSettings& getStartSettings() const { return startSettings_; }
  float getPrizePool() const { return prizePool_; }
  bool isPrizePoolClaimed() const { return prizeClaimed_; }
  int getPrizeGold() const { return prizeGold_; }
  bool isRefund() const { return refund_; }
  bool isPrizeClaimed() const { return prizeClaimed_; }
  bool isIntroStarted() const { return introStarted_; }
  int getOpenGames() const { return openGames_; }
  float getLowestRowY() const { return lowestRowY_; }
  Player* getWinner() const { return winner_; }
  Player* getLoser() const { return loser_; }
  EndSceneBackgroundLayer* getBackgroundLayer() const { return backgroundLayer_; }
  MenuButtonSprite* getMenuButton() const { return menuButton_; }
  MenuButtonSprite* getLobbyButton() const { return lobbyButton_; }
  MenuButtonSprite* getReplayButton() const { return replayButton_; }
  MenuButtonSprite* getShareButton() const { return shareButton_; }
  MenuButtonSpriteWithLabel* getRematchButton() const { return rematchButton_; }
  cocos2d::Node* getResourceBar() const { return resourceBar_; }
  NumberLabel* getGoldLabel() const { return goldLabel_; }
  NumberLabel* getPrizeLabel() const { return prizeLabel_; }
  cocos2d::Sprite* getGoldPot() const { return goldPot_; }
  const std::vector<cocos2d::Node*>& getBanners() const { return banners_; }
  const std::vector<cocos2d::Node*>& getAvatarFrames() const { return avatarFrames_; }
  const std::vector<cocos2d::Node*>& getStatisticRows() const { return statisticRows_; }
  cocos2d::Node* getTitle() const { return title_; }
  cocos2d::Sprite* getOpenGamesBadge() const { return openGamesBadge_; }
  cocos2d::Label* getOpenGamesLabel() const { return openGamesLabel_; }

 protected:
  MultiplayerEndScene() = default;
  bool initScene(GameScene* gameScene, qzutil::TurnbasedMatch* match, bool won, Player* localPlayer, int levelId,
                 const StartSettings& startSettings, float prizePool, bool prizePoolClaimed);

 private:
  void payOut();
  void detachUnits(Player* player);
  void setupResourceBar();
  void createHeader();
  void setupBannerAndName();
  void setupAvatarAndFlags();
  // The players' pictures' scale: as tall as the header allows, never above their frame's size.
  float avatarScale() const;
  void createMiddleContent(Player* local, Player* opponent);
  void setupStatistics(Player* local, Player* opponent);
  void createBasicLayout(const cocos2d::Size& window);
  void createReplayButton();
  void createRematchButton();
  void stopSounds();
  void leaveWith(void (MultiplayerEndScene::*target)());
  void changeOpenGames(int count);
  bool canRematch() const;
  cocos2d::Node* avatarFrame(qzutil::MultiplayerParticipant* participant, const cocos2d::Vec2& anchor,
                             const cocos2d::Vec2& position);

  EndSceneBackgroundLayer* backgroundLayer_ = nullptr;
  MenuButtonSprite* menuButton_ = nullptr;
  MenuButtonSprite* lobbyButton_ = nullptr;
  MenuButtonSprite* replayButton_ = nullptr;
  MenuButtonSprite* shareButton_ = nullptr;
  MenuButtonSpriteWithLabel* rematchButton_ = nullptr;
  int levelId_ = 0;
  float prizePool_ = 0;
  int prizeGold_ = 0;
  int openGames_ = 0;
  bool refund_ = false;
  bool won_ = false;
  Player* winner_ = nullptr;
  Player* loser_ = nullptr;
  Player* localPlayer_ = nullptr;
  Player* opponent_ = nullptr;
  StartSettings startSettings_;
  qzutil::TurnbasedMatch* match_ = nullptr;

  cocos2d::Node* resourceBar_ = nullptr;
  cocos2d::Sprite* barLeftCap_ = nullptr;
  cocos2d::Sprite* barRightCap_ = nullptr;
  cocos2d::Sprite* barMiddle_ = nullptr;
  float barWidth_ = 0;
  NumberLabel* goldLabel_ = nullptr;
  cocos2d::Sprite* goldIcon_ = nullptr;

  NumberLabel* prizeLabel_ = nullptr;
  cocos2d::Sprite* goldPot_ = nullptr;
  cocos2d::Sprite* leftBanner_ = nullptr;
  cocos2d::Sprite* rightBanner_ = nullptr;
  std::vector<cocos2d::Node*> banners_;
  std::vector<cocos2d::Node*> avatarFrames_;
  std::vector<cocos2d::Node*> statisticRows_;
  cocos2d::Node* title_ = nullptr;
  cocos2d::Sprite* openGamesBadge_ = nullptr;
  cocos2d::Label* openGamesLabel_ = nullptr;
  bool prizeClaimed_ = false;
  bool introStarted_ = false;
  bool leaving_ = false;
  float lowestRowY_ = 1000;
  cocos2d::EventListenerKeyboard* keyboardListener_ = nullptr;
  std::function<std::time_t()> clock_;
};
