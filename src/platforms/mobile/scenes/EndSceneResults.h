#pragma once

#include <functional>
#include <map>

#include "platforms/mobile/scenes/EndSceneProgress.h"

class ScriptMission;

namespace dunefront {
class PlayerProfile;
}

// What the debriefing reads of a finished single-player match.
struct EndSceneMatch {
  int levelId = -1;
  bool tutorial = false;
  bool surrendered = false;
  // The profile's XP and gold as the match began.
  int startXp = 0;
  int startGold = 0;
  int matchXp = 0;
  int localGold = 0;
  int kills = 0;
  // Below 0: the medal pays the objectives' XP once more.
  int medalXpOverride = -1;
  std::map<int, ScriptMission*> missions;
};

// The bookkeeping of a finished single-player match: victory or defeat, XP and gold with the
// stars they reach, the finished level and what it unlocks, written into the profile. Everything
// is fixed here; the debriefing only replays it.
class EndSceneResults {
 public:
  struct Savers {
    // Stores the final XP and gold and saves the profile (the first save).
    std::function<void(int xp, int gold)> saveXpAndGold;
    // The second save, after the unlock.
    std::function<void()> saveProfile;
  };

  // Everything up to the first save: the level's slot-0 savegame goes, the objectives are paid
  // (zeroed in a replayed tutorial), stars and ranks climbed, gold and XP saved and the level
  // recorded as finished after a victory. The objectives' XP may be changed here.
  static EndSceneResults settle(const EndSceneMatch& match, dunefront::PlayerProfile& profile, const Savers& savers);
  // After a victory: the next level of the campaign, or the next campaign and its first level,
  // are unlocked and the profile saved again. Missing level or campaign data unlocks nothing
  // but still saves.
  void unlock(dunefront::PlayerProfile& profile, const Savers& savers);

  // The XP an objective's plate shows: its share, or nothing when it failed without a count.
  static int plateXp(const ScriptMission* mission);
  static bool hasText(const ScriptMission* mission);

  bool defeat = false;
  bool allObjectivesDone = true;
  bool tutorial = false;
  bool tutorialReplay = false;
  int levelId = -1;
  int startXp = 0;
  int startGold = 0;
  int matchXp = 0;
  int missionXp = 0;
  int medalXp = 0;
  int totalXp = 0;
  // The gold after the star gold, without the match's local gold.
  int starGold = 0;
  int localGold = 0;
  int kills = 0;
  int unlockedCampaignId = -1;
  int unlockedLevelId = -1;
  // At the XP before the match, for the presentation to count from.
  EndSceneProgress startProgress;
};
