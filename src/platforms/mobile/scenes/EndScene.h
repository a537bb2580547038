#pragma once

#include <random>
#include <string>
#include <vector>

#include "2d/Scene.h"
#include "base/EventKeyboard.h"
#include "platforms/mobile/scenes/EndSceneResults.h"
#include "qzutil/DialogDelegate.h"
#include "scenes/StartSettings.h"
#include "ui/popups/nodes/PanelShake.h"

class ClipNode;
class GameScene;
class MenuButton;
class MissionLog;
class NumberLabel;
class RessourceBar;

namespace cocos2d {
class Event;
class Label;
class EventListenerKeyboard;
class Sprite;
}  // namespace cocos2d

namespace qzutil {
class AudioPlayer;
}

// The single-player debriefing after a match. The result is settled and saved while the scene
// is built; the screen then replays it: panels close, the result plates drop in one by one, their
// XP is counted into the bar with every star and rank celebrated, the medal drops and the gold
// is counted. Skip jumps to the end; next (or restart after a defeat) and menu lead on.
class EndScene : public cocos2d::Scene, public qzutil::DialogDelegate {
 public:
  // Autoreleased; null when the scene cannot be built, before anything in the profile changed.
  // The game scene is read here and not kept: it goes away as this scene arrives.
  static EndScene* create(GameScene* gameScene, bool surrendered);
  // The debriefing of a match already read, with no game scene to tell: the profile is saved
  // directly. Used where the result is staged without a running match.
  static EndScene* createWithMatch(const EndSceneMatch& match, const StartSettings& startSettings, int gameMode);
  ~EndScene() override;

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;
  void onDialogButtonClicked(const std::string& moduleId, int32_t button) override;
  virtual void onKeyPressed(cocos2d::EventKeyboard::KeyCode keyCode, cocos2d::Event* event);

  int getLevelId() const { return results_.levelId; }
  bool isSurrendered() const { return surrendered_; }
  const EndSceneResults& getResults() const { return results_; }
  const StartSettings& getStartSettings() const { return startSettings_; }

  // What the screen shows, for its owner's checks and captures.
  int getShownXp() const { return shownXp_; }
  int getShownGold() const { return shownGold_; }
  int getGoldToCount() const { return goldToCount_; }
  int getPendingXp() const { return pendingXp_; }
  int getRank() const { return progress_.rank; }
  int getStars() const { return progress_.stars; }
  int getBulletCount() const { return bulletCount_; }
  bool isFinishShown() const { return finishShown_; }
  bool isCountUpIdle() const { return xpIdle_; }
  const std::vector<MissionLog*>& getShownItems() const { return shownItems_; }
  size_t getPendingItemCount() const { return pendingItems_.size(); }
  MenuButton* getSkipButton() const { return skipButton_; }
  MenuButton* getNextButton() const { return nextButton_; }
  MenuButton* getMenuButton() const { return menuButton_; }
  cocos2d::Sprite* getInsignia() const { return insignia_; }
  cocos2d::Sprite* getMedal() const { return medal_; }
  // "Victory" or "Defeat" above the XP bar, in the light label of the pair that draws it.
  cocos2d::Label* getTitle() const { return title_; }
  const PanelShake& getShake() const { return shake_; }
  // The containers in the order top, bottom, left, right.
  std::vector<cocos2d::Node*> getContainers() const { return {top_, bottom_, left_, right_}; }

  void onSkipClicked();
  void skip();
  void enableButtons();
  void disableAllButtons();
  void onNextLevelClicked();
  void onRestartLevelClicked();
  void onBackToMainMenuClicked();
  void keyBackClicked();
  void requestDialog();
  void onFacebookLikeFinished();

  void shakeVertical();
  void shakeHorizontal();
  void startShake();
  void stopShake();

 protected:
  EndScene() = default;
  using cocos2d::Scene::init;
  bool init(GameScene* gameScene, bool surrendered);
  bool initWithMatch(const EndSceneMatch& match, const StartSettings& startSettings, int gameMode,
                     GameScene* gameScene);

 private:
  // Presentation.
  void buildScreen();
  void buildButtons();
  void buildPlates();
  MissionLog* makePlate(ScriptMission* mission);
  void pushPlate(MissionLog* plate);
  void startOpening();
  void addBackground();
  cocos2d::Sprite* makeInsignia(int rank, int stars) const;
  void addTitle();
  void replaceInsignia(cocos2d::Sprite* insignia);
  cocos2d::Vec2 insigniaPosition(const cocos2d::Sprite* insignia) const;
  cocos2d::Vec2 bulletPosition(int index) const;

  // Sequence.
  void displayNextItem();
  void moveItemsDown(float amount);
  void showItemAnimation(MissionLog* plate);
  void updateXP(float dt);
  void scheduleXpNextFrame();
  void stopXpSchedule();
  void onThresholdReached();
  void updateXPBar();
  void updateStars();
  void updateRank(int previousRank);
  void updateRank2(cocos2d::Sprite* next);
  void updateRank3(cocos2d::Sprite* next);
  void spawnParticles(int count, const cocos2d::Vec2& position);
  void resetXPBar();
  void updateGold();
  void animationFinished();
  void showMedal();
  void countGold();
  void stopXpCounter(bool endSound);
  void stopGoldCounter();
  void shakeStep(float dt);
  void shakeFor(float delay, float seconds);
  void popEndScene();
  void replaceWithLoading(cocos2d::Scene* loading);
  int randomBelow(int below);

  EndSceneResults results_;
  StartSettings startSettings_;
  std::map<int, ScriptMission*> missions_;
  bool surrendered_ = false;
  int gameMode_ = 0;
  int factionId_ = 0;

  int shownXp_ = 0;
  int shownGold_ = 0;
  int goldToCount_ = 0;
  int pendingXp_ = 0;
  int xpStep_ = 0;
  EndSceneProgress progress_;
  bool allObjectivesDone_ = false;

  std::mt19937 random_{0x5eed};
  PanelShake shake_{&random_};

  cocos2d::Node* top_ = nullptr;
  cocos2d::Node* bottom_ = nullptr;
  cocos2d::Node* left_ = nullptr;
  cocos2d::Node* right_ = nullptr;
  cocos2d::Vec2 topRest_, bottomRest_, leftRest_, rightRest_;
  cocos2d::Sprite* upperPanel_ = nullptr;
  cocos2d::Sprite* lowerPanel_ = nullptr;
  cocos2d::Sprite* insignia_ = nullptr;
  cocos2d::Sprite* medal_ = nullptr;
  cocos2d::Label* title_ = nullptr;
  std::vector<cocos2d::Sprite*> emptyBullets_;
  ClipNode* clip_ = nullptr;
  NumberLabel* xpLabel_ = nullptr;
  RessourceBar* goldBar_ = nullptr;
  std::vector<MissionLog*> pendingItems_;
  std::vector<MissionLog*> shownItems_;
  // Shown plates whose XP went into the count-up: those that have landed.
  int landedItems_ = 0;
  int bulletCount_ = 0;
  int owedStarGold_ = 0;
  float rowHeight_ = 0;

  qzutil::AudioPlayer* xpCounterPlayer_ = nullptr;
  qzutil::AudioPlayer* goldCounterPlayer_ = nullptr;
  bool itemsDone_ = false;
  bool xpIdle_ = true;
  bool xpEveryFrame_ = false;
  bool lastItemShown_ = false;
  bool finishShown_ = false;

  MenuButton* skipButton_ = nullptr;
  MenuButton* nextButton_ = nullptr;
  MenuButton* menuButton_ = nullptr;
  cocos2d::EventListenerKeyboard* keyboardListener_ = nullptr;
  bool tutorialFinished_ = false;
};
