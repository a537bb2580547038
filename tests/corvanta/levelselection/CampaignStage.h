#pragma once

#include <vector>

#include "LevelStage.h"
#include "SharedData.h"
#include "platforms/mobile/menulevelselection/levelselection/AbstractLevelSelectionScene.h"

namespace dunefront {
struct CampaignData;
}
class CampaignBox;
class MenuButton;

// Campaign pages on the level stage: campaigns of several lengths and lock states replace the
// stage's levels, and a running selection scene stands in for the real ones, writing down what
// the page asks of it.
namespace campaignstage {

enum FixtureCampaign {
  // Unlocked from the start; seven levels, first side "L", the first level a tutorial; a title
  // far wider than the headline.
  CAMPAIGN_SEVEN = 9301,
  // Unlocked from the start; five levels, first side "X", the first level a tutorial; short title,
  // picture with description.
  CAMPAIGN_FIVE = 9302,
  // Locked until the profile unlocks it; three levels.
  CAMPAIGN_LOCKED = 9303,
  // Multiplayer maps: a neutral side, "X" and "L"; then a map with one side besides the neutral.
  CAMPAIGN_VERSUS = 9304,
};

// The k-th level (from 0) of a fixture campaign.
constexpr int level(int campaign, int k) { return campaign * 10 + 1 + k; }

// The faction record as the application fills it.
corvanta::FactionData factionRecord();

// Compiles the fixture campaigns in place of the level stage's own.
void loadCampaigns();
dunefront::CampaignData& campaign(int id);

// A selection scene that records the page's calls; each start or continue answers as told, and
// with passThrough a successful start really starts the level.
class StubScene : public AbstractLevelSelectionScene {
 public:
  static StubScene* create(dunefront::GameMode mode);

  void onEnterTransitionDidFinish() override;

  bool continueLevel(int levelId) override;
  bool startLevel(int levelId, const StartSettings& startSettings) override;

  MenuButton* backButton() const { return backButton_; }
  MenuButton* shopButton() const { return shopButton_; }

  bool continueAnswer = false;
  bool startAnswer = true;
  bool passThrough = false;
  std::vector<int> continued;
  std::vector<int> started;
  std::vector<StartSettings> startSettings;
};

// The level stage with the fixture campaigns and a running stub scene of the given mode.
class CampaignStage {
 public:
  explicit CampaignStage(float width, float height, dunefront::GameMode mode = dunefront::GAME_MODE_SINGLE_PLAYER,
                         bool offscreenGL = false);

  levelstage::LevelStage& level() { return stage_; }
  dftest::UiStage& ui() { return stage_.ui(); }
  StubScene* scene() const { return scene_; }
  // A new running scene of another mode; earlier boxes go with the old one.
  void restart(dunefront::GameMode mode);
  // A page of the campaign in the window's centre of the running scene.
  CampaignBox* box(int campaignId, int unlockLevelId = -1);
  void seconds(float s) { stage_.seconds(s); }
  void tap(const cocos2d::Node* node) { stage_.tapCentre(node); }

 private:
  levelstage::LevelStage stage_;
  StubScene* scene_ = nullptr;
};

}  // namespace campaignstage
