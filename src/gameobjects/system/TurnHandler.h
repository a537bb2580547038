#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"
#include "gameevents/IGameEventReceiver.h"
#include "util/MyMultiplayerDelegate.h"

class DataInputStream;
class DataOutputStream;
class FullscreenOverlay;
class GameScene;
class MenuButtonSprite;
class Player;
class Subtitle;

// The order of the players and the cycle of turns and rounds of one match. It starts the first
// turn when the game starts and, at each turn's end, saves, shows the between-turns overlay,
// switches to the next player (a new round after the last one), recomputes the fog of war, gives
// every unit its new turn and lets the new player watch the previous turn or play at once; a
// computer player is started a second later. In an online match the saved match file is the
// turn data it sends to the match service. Its counters are section 5 of the savegame.
//
// Everything it schedules or runs on the overlay, the play button and the scene ends in
// disable(), which the scene calls before it lets the handler go.
class TurnHandler : public cocos2d::Ref, public IGameEventReceiver, public MyMultiplayerDelegate {
 public:
  // Autoreleased, or null when initialisation fails. The scene is not retained: it owns the
  // handler.
  static TurnHandler* createWithPlayers(GameScene* gameScene, const std::vector<Player*>& players);

  ~TurnHandler() override;

  bool initWithPlayers(GameScene* gameScene, const std::vector<Player*>& players);
  // Unregisters, unschedules and stops every action the handler ran, so nothing calls back
  // into a handler or a scene that is going away. Safe to call more than once.
  void disable();

  // Section 5: current index, round and turn count, three big-endian int32. The savegame written
  // as a turn ends holds the turn that comes next, so a continued match does not hand the side
  // that has just ended its turn a second one.
  void write(DataOutputStream& out) const;
  // False with a log line, and the handler unchanged, for a short section, an index that names
  // none of the players or a negative count. In the lobby mode the index reads back as 0.
  bool read(DataInputStream& in, int version);

  int getTurnCount() const { return turnCount_; }
  int getRound() const { return round_; }
  int getCurrentIndex() const { return currentIndex_; }
  Player* getCurrentPlayer() const;
  // The turn order.
  const std::vector<Player*>& getPlayers() const { return players_; }

  void handleEvent(const Message& message) override;

  // The steps of a turn's end, each also reachable on its own.
  void schedulePlayerSwitch(float dt);
  void switchPlayer();
  void switchLobbyPlayer(float dt);
  void startAiCalculation();
  void enablePlayButton();
  void onSwitchPlayerButtonClicked();
  void returnToMainMenu();

  // Online turn data. Only the service's confirmation counts as delivered: an unreadable match
  // file fails at once, and no answer within kSendTimeoutSeconds fails too, keeping the file.
  static constexpr float kSendTimeoutSeconds = 10.0f;
  // Called by the loading scene once an online match file is in the scene: a match whose sender
  // is still the current player switches once, so the local player watches that turn first.
  void onTBMPMatchLoaded();
  void sendTurnData(bool scheduleTimeoutCheck, const std::string& participantId);
  void checkSendTurnDataTimeout(float dt);
  bool isSendPending() const { return sendPending_; }
  void onTurnDataSent(const std::string& moduleId, qzutil::TurnbasedMatch* match) override;
  void onFailedToSendTurnData(const std::string& moduleId, const std::string& text) override;

  // The between-turns overlay.
  bool isCurrentlyVisible() const { return overlayShown_; }
  void removeSwitchPlayerLayer();
  FullscreenOverlay* getSwitchOverlay() const { return switchOverlay_; }
  MenuButtonSprite* getPlayButton() const { return playButton_; }
  Subtitle* getTopSubtitle() const { return topSubtitle_; }
  Subtitle* getBottomSubtitle() const { return bottomSubtitle_; }
  bool isPlayButtonActive() const { return playButtonActive_; }
  bool isTurnDataDone() const { return turnDataDone_; }
  bool isInterstitialDone() const { return interstitialDone_; }
  bool isLobbySwitchRequested() const { return lobbySwitchRequested_; }

  // The tag of the handler's delayed steps on the scene, so that disable() stops only its own.
  static constexpr int kSceneActionTag = 0x7e11;

 protected:
  TurnHandler() = default;

 private:
  void orderPlayers(const std::vector<Player*>& players);
  void buildSwitchOverlay();
  // The switch overlay's taps and focus reach the play button only while it is offered.
  void onSwitchOverlayClicked();
  void onSwitchOverlayFocusGained();
  void onSwitchOverlayFocusLost();
  void onGameStarted(const Message& message);
  void onTurnEnded();
  void onInterstitialDone();
  void onReplayFinished();
  // Advances the index (and the round when it wraps) and the turn count.
  void advance();
  // The current player's turn begins after the previous one's: with its replay when the current
  // side watches one, else at once.
  void beginTurnAfter(Player* previous, Player* current);
  // The index, round and turn count after the current turn, as advance leaves them.
  struct Turn {
    int index;
    int round;
    int count;
  };
  Turn nextTurn() const;
  void setActivePlayer(Player* player, bool alsoWatching);
  void recalculateFog(bool skipFading);
  void scheduleNewTurnTasks();
  void showOverlay();
  void fadeOutOverlay();
  void queueComputerStart();
  // "T_ROUND" followed by the round the coming switch leads into.
  std::string nextRoundText() const;
  void setSubtitles(const std::string& top, const std::string& bottom);
  void failTurnData(const std::string& why);
  // Everything that could call back into the handler, without the service's delegate list.
  void stopCallbacks();
  std::string matchId() const;
  int gameMode() const;
  bool isMultiplayer() const;

  int round_ = 0;
  int turnCount_ = 0;
  int currentIndex_ = 0;
  // Set while the turn-end save of a savegame (not of online turn data) is written.
  bool savingTurnEnd_ = false;
  // The computer's start came while the replay before its turn still ran; the replay's end
  // starts it.
  bool computerStartAfterReplay_ = false;
  // Scheduler time since the turn data went out, so a stepped clock drives the timeout as a
  // real one does.
  float sendWait_ = 0.0f;
  bool sendPending_ = false;
  std::vector<Player*> players_;
  FullscreenOverlay* switchOverlay_ = nullptr;
  MenuButtonSprite* playButton_ = nullptr;
  Subtitle* topSubtitle_ = nullptr;
  Subtitle* bottomSubtitle_ = nullptr;
  GameScene* gameScene_ = nullptr;
  bool overlayShown_ = false;
  bool playButtonActive_ = false;
  bool turnDataDone_ = false;
  bool interstitialDone_ = false;
  bool lobbySwitchRequested_ = false;
  bool enabled_ = false;
};
