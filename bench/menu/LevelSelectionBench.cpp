// The single-player level selection with three campaign pages: one frame of it at rest (update
// plus draw submission), and entering it from the main menu with every sheet already cached.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "LevelTestSupport.h"
#include "SharedData.h"
#include "TempDir.h"
#include "UiStage.h"
#include "2d/Sprite.h"
#include "base/Director.h"
#include "base/Vector.h"
#include "gamedata/LevelData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "platform/FileUtils.h"
#include "platforms/mobile/menulevelselection/levelselection/AbstractLevelSelectorNode.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneSP.h"
#include "scenes/MainMenu.h"

namespace {

// Sets the map width, the map height and both dimensions of the tile grid, so the three always
// agree. The camera cells below, (1, 2) and (5, 2), lie inside it, so a side under 6 would leave
// the second one off the map.
constexpr int kSide = 8;

// Three campaigns of side "L", one small level each.
bool loadThreeCampaigns() {
  battlefield::resetTables();
  battlefield::loadShipped();
  nlohmann::json campaigns = nlohmann::json::array();
  for (int i = 1; i <= 3; ++i) {
    // The loop gives level ids 96001 to 96003, in campaigns 1 to 3.
    nlohmann::json level = {{"id", 96000 + i},
                            {"name", "Bench " + std::to_string(i)},
                            {"nameMacro", "T_LEVEL_90001_NAME"},
                            {"flavorTextMacro", "T_LEVEL_90001_BRIEFING"},
                            {"mapWidth", kSide},
                            {"mapHeight", kSide},
                            {"tiles", std::vector<std::vector<int>>(kSide, std::vector<int>(kSide, 0))},
                            {"players", {{{"factionId", 0}, {"cameraX", 1}, {"cameraY", 2}},
                                         {{"factionId", 1}, {"cameraX", 5}, {"cameraY", 2}}}}};
    campaigns.push_back({{"id", i},
                         {"nameKey", "T_CAMPAIGN_900_NAME"},
                         {"isActive", true},
                         {"unlockedByDefault", true},
                         {"levels", {level}}});
  }
  // The ids are what the players' factionId refers to: 0 is "L" and 1 is "X". No level uses 2.
  const nlohmann::json factions = nlohmann::json::array({{{"id", 0}, {"suffix", "L"}, {"nameKey", "T_FACTION_L"}},
                                                         {{"id", 1}, {"suffix", "X"}, {"nameKey", "T_FACTION_X"}},
                                                         {{"id", 2}, {"suffix", "N"}, {"nameKey", "T_FACTION_N"}}});
  const std::string bytes =
      battlefield::compileAgainstShipped(nlohmann::json{{"factions", factions}, {"campaigns", campaigns}}.dump());
  // An empty compile result fails here through the short circuit, before the level data is
  // touched.
  return !bytes.empty() && dunefront::LevelData::loadDataBytes("level", bytes);
}

// Shared fixture of both benchmarks: the constructor redirects process-wide state and the
// destructor puts it back, so one run doesn't leak into the next. The destructor body runs while
// all members still exist, so the writable path is restored before the scratch folder goes.
struct Stage {
  Stage() : ui(960, 640) {
    // Must be read before the next line replaces it, since the destructor restores this value.
    writable = cocos2d::FileUtils::getInstance()->getWritablePath();
    cocos2d::FileUtils::getInstance()->setWritablePath(scratch.path() + "/");
    dunefront::PlayerProfile::purgeInstance();
    for (const char* sheet : {"gfx/hud_Global", "gfx/hud_Menu", "gfx/missionsL", "gfx/missionsX", "gfx/missionsN"}) {
      ui.loadSheet(sheet);
    }
    corvanta::FactionData factions;
    factions.firstCode = "L";
    factions.secondCode = "X";
    // The two codes repeat the suffixes of factions 0 and 1 in the level data.
    corvanta::SharedData::sharedInstance()->setFactionData(factions);
    ok = loadThreeCampaigns();
    // Keeps the stage's own scene alive while others replace it. It happens even when loading
    // failed, so the release in the destructor always has its match.
    ui.scene()->retain();
  }
  ~Stage() {
    cocos2d::Director::getInstance()->replaceScene(ui.scene());
    // The director swaps scenes on a following frame, so the steps finish the change before the
    // extra reference is dropped.
    ui.step(2);
    ui.scene()->release();
    dunefront::Utility::resetBlockCount();
    battlefield::resetTables();
    dunefront::PlayerProfile::purgeInstance();
    cocos2d::FileUtils::getInstance()->setWritablePath(writable);
  }
  // Steps one frame so that the replacement takes effect. The director owns the returned scene, so
  // the pointer is good only until the next replacement.
  LevelSelectionSceneSP* open() {
    auto* scene = LevelSelectionSceneSP::create(-1, -1, SELECTED_FACTION_FIRST, true);
    cocos2d::Director::getInstance()->replaceScene(scene);
    ui.step(1);
    return scene;
  }

  dftest::UiStage ui;
  dftest::TempDir scratch;
  std::string writable;
  // False when the campaigns failed to compile or load; both benchmarks then skip with an error.
  bool ok = false;
};

void BM_LevelSelectionFrame(benchmark::State& state) {
  Stage stage;
  if (!stage.ok) {
    state.SkipWithError("the bench campaigns did not compile");
    return;
  }
  LevelSelectionSceneSP* scene = stage.open();
  // Runs the frames after entry untimed, so the loop measures the scene at rest.
  stage.ui.step(120);
  state.counters["pages"] = scene->getLevelSelectorNode() ? scene->getLevelSelectorNode()->getNumberOfPages() : 0;
  for (auto _ : state) stage.ui.step(1);
}

// With the mission sheets held (as while another level selection still draws from them) or let
// go when the last one left, so that entering decodes them again.
void BM_LevelSelectionEnterFromMainMenu(benchmark::State& state) {
  Stage stage;
  if (!stage.ok) {
    state.SkipWithError("the bench campaigns did not compile");
    return;
  }
  // The vector retains its sprites, and through them their textures. Declared after the stage, it
  // lets go of them before the stage is torn down.
  cocos2d::Vector<cocos2d::Sprite*> held;
  if (state.range(0) == 1) {
    for (const char* frame : {"LSCampainL", "LSCampainX", "LSCampainN"}) {
      // A missing frame gives null, which the vector must not be given.
      if (cocos2d::Sprite* sprite = cocos2d::Sprite::createWithSpriteFrameName(frame)) held.pushBack(sprite);
    }
  }
  // One untimed entry first, so that even the first timed one follows an earlier visit.
  stage.open();
  stage.ui.step(120);
  for (auto _ : state) {
    // Leaving for the main menu stays off the clock; only creating the selection, replacing the
    // scene and its first frame are timed.
    state.PauseTiming();
    cocos2d::Director::getInstance()->replaceScene(MainMenu::create(false, false, false));
    stage.ui.step(2);
    dunefront::Utility::resetBlockCount();
    state.ResumeTiming();
    benchmark::DoNotOptimize(stage.open());
  }
}

}  // namespace

BENCHMARK(BM_LevelSelectionFrame)->Unit(benchmark::kMicrosecond);
// Argument 1 holds the sprites, 0 does not.
BENCHMARK(BM_LevelSelectionEnterFromMainMenu)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
