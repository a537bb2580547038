#pragma once

#include <vector>

#include "base/EventKeyboard.h"
#include "math/Vec2.h"
#include "scenes/LoadingScene.h"
#include "scenes/StartSettings.h"
#include "util/MyMultiplayerDelegate.h"

namespace cocos2d {
class Event;
class Label;
class Node;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace cocos2d

namespace qzutil {
class TurnbasedMatch;
}  // namespace qzutil

class GameScene;
class Lobby;
class MenuButton;
class MenuButtonSprite;
class Spinner;
class Subtitle;

// The scene every match starts from. One step per frame it swaps the menu sounds and sheets for
// the game's, bakes the level's ground into a few large pieces, makes sure the data tables are
// there, builds the match behind its own screen and shows a play button; any touch, back or
// enter then starts the match. A match that cannot be built leaves an error and a back button.
// For online matches it is the match service's listener while it exists: it asks for the match,
// stores the received turn data as the match file and shows who plays against whom.
class LoadingSceneGame : public LoadingScene, public MyMultiplayerDelegate {
 public:
  ~LoadingSceneGame() override;
  static constexpr int kGroundPieceTag = 1433;
  static constexpr int kGroundZOrder = -2;
  static constexpr int kHintTag = 101;
  static constexpr int kWarningTag = 102;
  // Game sounds decoded a frame while the sounds load: a fixed count, so a fixed-step run takes
  // the same frames on every build, and a few of them keep each frame well inside its budget.
  static constexpr int kSoundsPerFrame = 24;
  // Units of a new match placed a frame while it is built, for the same reason: a level of a few
  // hundred units would otherwise hold one frame for all of them.
  static constexpr int kUnitsPerFrame = 48;

  enum State {
    kStateEntered = 0,
    kStatePreparing = 1,
    kStateMenuSounds = 3,
    kStateGameSounds = 4,
    kStateMenuSheets = 6,
    kStateGameSheets = 7,
    kStateTables = 8,
    kStateBuild = 9,
    kStateLobbyWait = 11,
    kStateWaitForPlay = 13,
    kStateLeaving = 14,
    kStateError = 15,
    kStateWaitForBack = 16,
    kStateTilesetUnload = 18,
    kStateBake = 19,
    kStateTilesetLoad = 20,
  };

  // Each autoreleased, or null when the scene cannot be set up.
  static LoadingSceneGame* create(int levelId, const StartSettings& startSettings, bool aiShow);
  static LoadingSceneGame* createWithSavegame(int levelId, int slot, int mode, bool aiShow);
  static LoadingSceneGame* createWithTBMPMatch(qzutil::TurnbasedMatch* match);
  static LoadingSceneGame* createWithTBMPLobby();
  static LoadingSceneGame* createWithSteamMatch(int levelId, const StartSettings& startSettings, Lobby* lobby,
                                                bool aiShow, bool unused);

  bool initWith(int levelId, const StartSettings& startSettings, bool aiShow);
  bool initWithSavegame(int levelId, int slot, int mode, bool aiShow);
  bool initWithTBMPMatch(qzutil::TurnbasedMatch* match);
  bool initWithTBMPLobby();
  bool initWithSteamMatch(int levelId, const StartSettings& startSettings, Lobby* lobby, bool aiShow);

  bool init() override;
  void update(float dt) override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  void resizeScreen() override;

  virtual bool onTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event);
  virtual void onTouchEnded(cocos2d::Touch* touch, cocos2d::Event* event);
  virtual void keyBackClicked();
  virtual void onKeyPressed(cocos2d::EventKeyboard::KeyCode code, cocos2d::Event* event);
  virtual void onKeyReleased(cocos2d::EventKeyboard::KeyCode code, cocos2d::Event* event);
  virtual void onLogout() {}

  // The match service's answers; the module id is not used.
  void onLogout(const std::string& moduleId) override;
  void onTurnBasedMatchInitialized(const std::string& moduleId, qzutil::TurnbasedMatch* match) override;
  void onFailedToInitializeTurnBasedMatch(const std::string& moduleId, bool quiet) override;
  void onResumeTurnBasedGame(const std::string& moduleId, qzutil::TurnbasedMatch* match) override;
  void onFailedToResumeTurnBasedGame(const std::string& moduleId, bool quiet) override;
  void onRematchInitialized(const std::string& moduleId, qzutil::TurnbasedMatch* match) override;
  void onFailedToInitializeRematch(const std::string& moduleId, const std::string& reason) override;

  // Both sides of an online match with their names, pictures and factions, the level and the hint.
  void initOnlineMultiplayerUi(int localFaction, int opponentFaction);
  std::string getMultiplayerHint() const;
  // Cancel and store buttons for turn data of a newer version.
  void initUpdateButtons();
  void onUpdateClicked(MenuButton* button);

  void showLoadingMessage(const std::string& text);
  void showErrorMessage(const std::string& text);
  void fadeInButton(MenuButtonSprite* button, bool pulse);
  void removeSpinner();
  void switchToScene(cocos2d::Scene* scene);
  void onButtonClicked(MenuButton* button);
  // The same as a click on the shown button.
  void clickButton();
  void initPlayButton();
  void initBackButton();

  // One piece of the baked ground for a ground of widthPx x heightPx: whole parts of at most a
  // quarter of the GPU's render-buffer limit (512 when the limit cannot be asked).
  static cocos2d::Vec2 getGroundTextureSize(int widthPx, int heightPx);
  // The limit the piece size is taken from; 512 without a GL context.
  static int queryRenderbufferLimit();
  // Bakes the level's ground and layers into retained pieces kept for the map; none, with a log
  // line, when the level, its images or GL are missing.
  void doBackgroundTextureLoading(int levelId);

  // The hex steps measured on a tile of this radius and width.
  void calculateTileDimensions(float radius, float width);
  cocos2d::Vec2 getPixelCoordinates(int column, int row) const;

  float getRowStep() const { return rowStep_; }
  float getColumnStep() const { return columnStep_; }
  const std::vector<cocos2d::Sprite*>& getGroundSprites() const { return groundSprites_; }
  GameScene* getGameScene() const { return gameScene_; }
  MenuButtonSprite* getMainButton() const { return mainButton_; }
  Subtitle* getHintSubtitle() const { return hintSubtitle_; }
  Subtitle* getWarningSubtitle() const { return warningSubtitle_; }
  bool isButtonActive() const { return buttonActive_; }
  bool isFromSavegame() const { return fromSavegame_; }
  int getLevelId() const { return levelId_; }
  int getSavegameSlot() const { return savegameSlot_; }
  const StartSettings& getStartSettings() const { return startSettings_; }
  bool getShowAi() const { return aiShow_; }
  qzutil::TurnbasedMatch* getMatch() const { return match_; }
  MenuButtonSprite* getUpdateButton() const { return updateButton_; }
  bool getShowEndScene() const { return showEndScene_; }
  bool getLocalPlayerWon() const { return localPlayerWon_; }
  // The versus screen's "Vs", each side's name plate and the name on it (0 left, 1 right); null
  // until it is shown. Children of the scene, not held.
  cocos2d::Node* getVersusNode() const { return versusNode_; }
  cocos2d::Sprite* getNamePlate(int side) const { return namePlates_[side & 1]; }
  cocos2d::Label* getNameLabel(int side) const { return nameLabels_[side & 1]; }

 protected:
  LoadingSceneGame();

 private:
  void initLoadingUiGame();
  // The level's tables, loaded only where still empty; false when a file is refused.
  bool loadTables();
  void buildGameScene();
  // One frame's part of a new match's build; true once it is over, with building_ then the match
  // or null when it could not be built.
  bool stepNewMatch();
  MenuButtonSprite* makeMainButton(const char* icon, const char* iconPressed, float iconX, bool mirrored);
  void releaseGroundSprites();
  void startOnlineRequest();
  void holdMatch(qzutil::TurnbasedMatch* match);
  void failOnline(const char* textKey);
  void leaveForMenus(bool toMainMenu, bool mainMenuFlag);
  // The finished match's way to its result screen, the game scene entered but never running.
  void showFinishedMatch();

  cocos2d::Sprite* loadingScreenSprite_ = nullptr;
  MenuButtonSprite* mainButton_ = nullptr;
  MenuButtonSprite* updateButton_ = nullptr;
  Spinner* spinner_ = nullptr;
  Subtitle* hintSubtitle_ = nullptr;
  Subtitle* warningSubtitle_ = nullptr;
  bool fromSavegame_ = false;
  bool aiShow_ = true;
  bool buttonActive_ = false;
  bool showEndScene_ = false;
  bool localPlayerWon_ = false;
  int levelId_ = 0;
  int savegameSlot_ = 0;
  StartSettings startSettings_;
  qzutil::TurnbasedMatch* match_ = nullptr;
  Lobby* lobby_ = nullptr;
  std::vector<cocos2d::Sprite*> groundSprites_;
  // The next game sound to decode.
  int soundCursor_ = 0;
  float rowStep_ = 0;
  float columnStep_ = 0;
  GameScene* gameScene_ = nullptr;
  // A new match while it is being built over several frames; held.
  GameScene* building_ = nullptr;
  bool gameSceneEntered_ = false;
  cocos2d::Node* versusNode_ = nullptr;
  cocos2d::Sprite* namePlates_[2] = {nullptr, nullptr};
  cocos2d::Label* nameLabels_[2] = {nullptr, nullptr};
  cocos2d::EventListenerTouchOneByOne* touchListener_ = nullptr;
  cocos2d::EventListenerKeyboard* keyListener_ = nullptr;
};
