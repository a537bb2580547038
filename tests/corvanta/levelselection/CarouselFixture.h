#pragma once

#include "gamedata/GameMode.h"
#include "platforms/mobile/menulevelselection/levelselection/AbstractLevelSelectionScene.h"

namespace carouselfixture {

// Campaigns compiled in place of the shipped ones, whose levels stay loaded beside theirs: two of
// side "L" (1, 2), one of side "X" (3), a tutorial (4), an inactive one of side "L" (5) and three
// multiplayer maps (11, 12, 13), one level each.
enum Campaign {
  CAMPAIGN_L_FIRST = 1,
  CAMPAIGN_L_SECOND = 2,
  CAMPAIGN_X = 3,
  CAMPAIGN_TUTORIAL = 4,
  CAMPAIGN_L_INACTIVE = 5,
  CAMPAIGN_MP_FIRST = 11,
  CAMPAIGN_MP_SECOND = 12,
  CAMPAIGN_MP_THIRD = 13,
};
constexpr int kFactionL = 0;
constexpr int kFactionX = 1;

// Replaces the campaign table; true when the compiler took it and no fixture level shares a
// shipped level's id.
bool loadCampaigns();
// The two sides and the tutorial of the faction choice, as the game sets them at start-up; the
// destructor clears them again.
class GameFactions {
 public:
  GameFactions();
  ~GameFactions();
};

// The first level of a fixture campaign.
int firstLevelOf(Campaign campaign);

// A bare level-selection scene of a mode, for the carousels that ask the scene only for it.
class ModeScene : public AbstractLevelSelectionScene {
 public:
  static ModeScene* create(dunefront::GameMode mode);
};

}  // namespace carouselfixture
