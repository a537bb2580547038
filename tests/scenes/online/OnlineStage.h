#pragma once

#include <string>
#include <utility>
#include <vector>

#include "LoadingStage.h"
#include "scenes/StartSettings.h"

namespace qzutil {
class TurnbasedMatch;
}  // namespace qzutil

class LoadingSceneGame;

namespace onlinetest {

// Factions of the shipped data: two armies and the neutral side.
constexpr int kArmyL = 0;
constexpr int kArmyX = 1;
constexpr int kNeutral = 2;
// A level the match service knows under map variant 5 (the two armies and the neutral side), an
// id of the online table that no shipped map takes, so its small duel is the test's own; and a
// level the service does not know.
constexpr int kOnlineLevel = 1533871538;
constexpr int kOnlineVariant = 5;
constexpr int kOfflineLevel = 90001;

// The loading stage with the match service of this machine behind the multiplayer manager, as
// the game runs it when the setting asks for it: requests go through the bridge and answer a
// frame later, matches live in the stage's own data directory. The profile plays seat 0.
class OnlineStage {
 public:
  explicit OnlineStage(float frameWidth = 480.0f, float frameHeight = 320.0f, bool offscreenGL = false);
  ~OnlineStage();

  loadingtest::LoadingStage& loading() { return loading_; }
  void step(int frames = 1);
  // Makes the scene the running one and lets the service answer what it asked on entering.
  void run(LoadingSceneGame* scene);
  // Held by the test until the stage goes, or until let go.
  LoadingSceneGame* keep(LoadingSceneGame* scene);
  // A loading scene holds its match's game scene; one let go once its match runs leaves that
  // scene to the director, as in the game, so no two matches live side by side.
  void letGo(LoadingSceneGame* scene);
  // Who plays on this device.
  static void playAs(const std::string& participantId);

  // The service describing a match of its two seats, as it does before any answer; the record
  // after the frame that delivers it.
  qzutil::TurnbasedMatch* describe(const std::string& matchId, int activeSeat, int state, const std::string& data,
                                   bool previousData = false);
  std::string matchFile(const std::string& matchId) const;
  bool hasMatchFile(const std::string& matchId) const;
  std::string readMatchFile(const std::string& matchId) const;
  void writeMatchFile(const std::string& matchId, const std::string& bytes) const;

  static StartSettings online(int faction, const std::string& text = "");
  // The beginning of a match file as the game writes it: version, level, settings, winner and
  // the participants' factions, then filler standing for the rest of the match.
  static std::string header(int version, int levelId, const std::string& winnerId,
                            const std::vector<std::pair<std::string, int>>& factions, int settingsFlag = 0);

  int countLines(const std::string& part);

 private:
  loadingtest::LoadingStage loading_;
  std::vector<LoadingSceneGame*> kept_;
};

}  // namespace onlinetest
