// A new player's first match, played through the real program in this process the way a person
// plays it: only taps and keys, at the frame pixels of what is on screen, decided by reading the
// game as a player reads the screen. Start-up, the menus, First Contact's opening, its guided
// first turn (select, move, attack, buy, end turn), the computer's turn and its replay, a second
// turn interrupted by the pause menu's exit and continued through the menus, and its end by the
// Enter key. At 480x320 the opening and the replay are watched, at 960x640 skipped; both must
// end in the same state.
//
// What the run received is kept as a recording (person-<w>x<h>.rec), with the player's data
// directory as the exit left it (person-<w>x<h>-saved/), its length, its last savegame and its end
// state, for the tests that replay it in the real executable.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <typeinfo>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "2d/Sprite.h"
#include "LaunchedRun.h"
#include "LogCapture.h"
#include "MatchStateHash.h"
#include "MenuRoad.h"
#include "TempDir.h"
#include "base/Director.h"
#include "core/Context.h"
#include "core/DataOutputStream.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gameevents/ButtonMessage.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/IGameEventReceiver.h"
#include "gameevents/Message.h"
#include "gameobjects/components/DealerComponent.h"
#include "gameobjects/components/HUDComponent.h"
#include "gameobjects/components/logic/MapControlComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/system/TurnHandler.h"
#include "gameobjects/units/Unit.h"
#include "headless/HeadlessDriver.h"
#include "platform/AtomicFile.h"
#include "platform/FileUtils.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingSceneGame.h"
#include "scenes/LoadingSceneMenu.h"
#include "scenes/MainMenu.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelButton.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneSP.h"
#include "scripts/ScriptManager.h"
#include "ui/GlobalHud.h"
#include "ui/IconScrollLayer.h"
#include "ui/IconSelectionBar.h"
#include "ui/InteractionBar.h"
#include "ui/NotificationManager.h"
#include "ui/buttons/MenuButton.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/buttons/interactionButtons/InteractionButton.h"
#include "ui/popups/PausePopup.h"
#include "ui/popups/Popup.h"

namespace {

constexpr int kFirstContact = 90001;
constexpr uint64_t kSeed = 97;
constexpr int kTank = 5;
constexpr int kRifles = 3;
constexpr int kHeadquarters = 1;
constexpr int kInfantryCategory = 123;
constexpr int kRiflesTemplate = 4;
constexpr int kBeforeAll = INT_MIN / 2;

struct Size {
  int width;
  int height;
  // The opening and the computer's replay are watched to their end, or skipped by their button.
  bool watch;
};

void PrintTo(const Size& s, std::ostream* out) { *out << s.width << "x" << s.height; }

std::string sizeName(const Size& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

cocos2d::Scene* running() { return cocos2d::Director::getInstance()->getRunningScene(); }
GameScene* match() { return dynamic_cast<GameScene*>(running()); }
bool atMainMenu() { return dynamic_cast<MainMenu*>(running()) != nullptr; }
GlobalHud* hud() { return GameScene::getGlobalHud(); }
Popup* topPopup() { return NotificationManager::sharedInstance()->getTopPopup(); }
ScriptManager* host() { return ScriptManager::sharedInstance(); }
int guideStep() { return host() != nullptr ? host()->getValue("ml.guide") : -2; }
Unit* selection() {
  return dynamic_cast<Unit*>(dunefront::Utility::getApplicationContext()->get(Context::CONTEXT_KEY_ACTIVE_SELECTION));
}
Player* me() {
  GameScene* scene = match();
  return scene != nullptr ? scene->getProfilePlayer() : nullptr;
}
bool myTurn() {
  GameScene* scene = match();
  return scene != nullptr && scene->getTurnHandler() != nullptr && scene->getTurnHandler()->getCurrentPlayer() == me();
}
bool replaying() { return ActionRecorder::sharedInstance() != nullptr && ActionRecorder::sharedInstance()->isReplaying(); }
bool shown(const cocos2d::Node* node) {
  for (const cocos2d::Node* n = node; n != nullptr; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  return node != nullptr;
}

// The popup with an answer button out and still; null when none.
Popup* answerablePopup() {
  Popup* popup = topPopup();
  if (popup == nullptr || popup->getLeftButtons().empty() || !shown(popup->getLeftButtons().front())) return nullptr;
  return popup;
}

// The player may act: the match is on screen with its HUD in, nothing blocks the interface and no
// popup waits for an answer.
bool playerMayAct() {
  return match() != nullptr && hud() != nullptr && hud()->getPopupFinishedDisplaying() &&
         !dunefront::Utility::isUIBlocked() && topPopup() == nullptr && !replaying();
}

std::string state() {
  Popup* popup = topPopup();
  cocos2d::Scene* scene = running();
  return std::string("scene ") + (scene != nullptr ? typeid(*scene).name() : "none") + ", hud " +
         (hud() == nullptr ? "none" : hud()->getPopupFinishedDisplaying() ? "in" : "coming in") + ", interface " +
         (dunefront::Utility::isUIBlocked() ? "blocked" : "free") + ", popup " +
         (popup == nullptr ? "none" : typeid(*popup).name()) + ", guide " + std::to_string(guideStep()) +
         (replaying() ? ", replaying" : "");
}

// The interaction bar's buttons on screen, left to right.
std::vector<cocos2d::Node*> barButtons() {
  std::vector<cocos2d::Node*> icons;
  InteractionBar* bar = hud() != nullptr ? hud()->getInteractionBar() : nullptr;
  if (bar == nullptr) return icons;
  for (const IconSelectionBar* row : {bar->getScrollingRow(), bar->getStaticRow()}) {
    if (row == nullptr || row->getLayer() == nullptr || !row->isVisible()) continue;
    for (cocos2d::Node* icon : row->getLayer()->getItems()) {
      if (icon->isVisible()) icons.push_back(icon);
    }
  }
  std::sort(icons.begin(), icons.end(), [](const cocos2d::Node* a, const cocos2d::Node* b) {
    return a->convertToWorldSpace(cocos2d::Vec2::ZERO).x < b->convertToWorldSpace(cocos2d::Vec2::ZERO).x;
  });
  return icons;
}
cocos2d::Node* barButton(int tag) {
  for (cocos2d::Node* icon : barButtons()) {
    if (icon->getTag() == tag) return icon;
  }
  return nullptr;
}
std::vector<int> tagsOf(const std::vector<cocos2d::Node*>& nodes) {
  std::vector<int> tags;
  for (const cocos2d::Node* n : nodes) tags.push_back(n->getTag());
  return tags;
}

int pathMarkersShown() {
  HexMap* map = HexMap::currentMap;
  int count = 0;
  for (int x = 0; x < map->getMapWidth(); ++x) {
    for (int y = 0; y < map->getMapHeight(); ++y) {
      const cocos2d::Sprite* marker = map->getTile(x, y)->getMarker(kMarkerPath);
      if (marker != nullptr && marker->isVisible() && marker->getOpacity() > 0) ++count;
    }
  }
  return count;
}

int recordedAttacksBy(int unitId) {
  int count = 0;
  for (const auto& action : ActionRecorder::sharedInstance()->getActions()) {
    if (action.getActionType() == RECORDED_ATTACK && action.getUnitID() == unitId) ++count;
  }
  return count;
}

// What the match tells: the bar's buttons as it shows them, and the fights as they end.
class Witness : public IGameEventReceiver {
 public:
  Witness() {
    GameEventDispatcher::sharedInstance()->registerEventReceiver(this, EVENT_INTERACTION_BAR_SHOWN, kBeforeAll);
    GameEventDispatcher::sharedInstance()->registerEventReceiver(this, EVENT_COMBAT_FINISHED, kBeforeAll);
    GameEventDispatcher::sharedInstance()->registerEventReceiver(this, EVENT_GAME_STARTED, kBeforeAll);
  }
  ~Witness() override { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }
  void handleEvent(const Message& message) override {
    switch (message.getEventID()) {
      case EVENT_INTERACTION_BAR_SHOWN:
        if (const auto* shownButtons = dynamic_cast<const ButtonMessage*>(&message)) {
          barTags.clear();
          for (const auto& b : shownButtons->getCurrentStaticButtons()) {
            if (b && b->getButton() != nullptr) barTags.push_back(b->getButton()->getTag());
          }
          for (const auto& b : shownButtons->getCurrentButtons()) {
            if (b && b->getButton() != nullptr) barTags.push_back(b->getButton()->getTag());
          }
        }
        break;
      case EVENT_COMBAT_FINISHED:
        ++combats;
        break;
      case EVENT_GAME_STARTED:
        // A resumed match, before anything reacts to its start.
        if (message.getArg1() == 1 && HexMap::currentMap != nullptr) resumedHash = e2e::matchStateHash(HexMap::currentMap);
        break;
      default:
        break;
    }
  }
  std::vector<int> barTags;
  int combats = 0;
  uint64_t resumedHash = 0;
};

class PersonPlayTest : public testing::TestWithParam<Size> {
 protected:
  // Where the run leaves what the window tests replay: DF_PERSON_OUT_DIR when set (their
  // fixture sets it), else the test's own temporary folder.
  std::string buildFile(const std::string& name) const {
    const char* out = std::getenv("DF_PERSON_OUT_DIR");
    return out != nullptr && *out != '\0' ? std::string(out) + "/" + name : dir_.file(name);
  }

  void SetUp() override {
    recording_ = buildFile("person-" + sizeName(GetParam()) + ".rec");
    e2e::LaunchOptions options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    options.seed = kSeed;
    options.dataDir = dir_.file("data");
    options.recordPath = recording_ + ".part";
    // The window tests replay the recording with the real renderer, whose loading takes frames
    // of its own: their fixture records with it too.
    const char* gl = std::getenv("DF_PERSON_GL");
    options.gl = gl != nullptr && std::string(gl) == "1";
    run_ = std::make_unique<e2e::LaunchedRun>(options);
    ASSERT_TRUE(run_->launched());
  }

  // Steps until a popup waits for an answer, then answers it with its first (confirming) button.
  void confirmPopup(const char* what) {
    ASSERT_TRUE(run_->stepUntil([] { return answerablePopup() != nullptr; }, 900)) << what << ": " << state();
    run_->seconds(0.5f);
    Popup* popup = answerablePopup();
    ASSERT_NE(popup, nullptr) << what;
    run_->tap(popup->getLeftButtons().front());
    // Its closing animation takes touches until it is gone; the next may follow at once.
    ASSERT_TRUE(run_->stepUntil([popup] { return topPopup() != popup; }, 300)) << what << ": " << state();
    // What the answer starts holds the interface for a moment, unless the next popup is up.
    ASSERT_TRUE(run_->stepUntil([] { return answerablePopup() != nullptr || !dunefront::Utility::isUIBlocked(); }, 600))
        << what << ": " << state();
    run_->seconds(0.5f);
  }

  // The menu's part of the road, in this one place: from the main menu, the campaign (a new
  // player's daily reward and name answered), the first side, the first level's Play, which
  // continues the level when it has a savegame; then the match's loading screen to its play button.
  void enterFromMenus() {
    auto* menu = dynamic_cast<MainMenu*>(running());
    ASSERT_NE(menu, nullptr) << state();
    dftest::MenuHands hands{[this](const cocos2d::Node* node) { run_->tap(node); },
                            [this](const std::function<bool()>& done, int frames) { return run_->stepUntil(done, frames); }};
    ASSERT_TRUE(dftest::settleMainMenu(hands, menu)) << state();
    LevelSelectionSceneSP* campaign = dftest::enterCampaign(hands, menu);
    ASSERT_NE(campaign, nullptr) << state();
    ASSERT_TRUE(dftest::chooseFirstSide(hands, campaign)) << state();
    LevelButton* level = dftest::playFirstLevel(hands, campaign);
    ASSERT_NE(level, nullptr) << state();
    EXPECT_EQ(level->getLevelId(), kFirstContact);
    ASSERT_TRUE(run_->stepUntil([] { return dynamic_cast<LoadingSceneGame*>(running()) != nullptr; }, 300)) << state();
    auto* loading = dynamic_cast<LoadingSceneGame*>(running());
    ASSERT_TRUE(run_->stepUntil(
        [&] { return loading->getState() == LoadingSceneGame::kStateWaitForPlay && loading->isButtonActive(); }, 900))
        << "loading state " << loading->getState();
    EXPECT_EQ(loading->getLevelId(), kFirstContact);
    run_->seconds(0.5f);
    run_->tap(loading->getMainButton());
    ASSERT_TRUE(run_->stepUntil([] { return match() != nullptr && hud() != nullptr; }, 300)) << state();
  }

  void expectTurnStart(const char* which) {
    EXPECT_TRUE(myTurn()) << which;
    EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 0) << which;
    ASSERT_NE(hud()->getEndTurnButton(), nullptr);
    EXPECT_TRUE(shown(hud()->getEndTurnButton())) << which << ": the end-turn button";
  }

  // A tap on a unit's tile.
  void tapUnit(const Unit* unit) { run_->tapTile(unit->getMapPositionX(), unit->getMapPositionY()); }
  // A move or an attack: the first tap on the tile marks it, the second gives the order. True
  // once the order shows its effect.
  bool orderOnTile(int x, int y, const std::function<bool()>& done) {
    run_->tapTile(x, y);
    if (run_->stepUntil(done, 30)) return true;
    run_->tapTile(x, y);
    return run_->stepUntil(done, 900);
  }

  // The first tile round the unit it can move to now: one that shows a path marker when tapped
  // would be a guess, so the test asks the map for a free neighbour of cost within its points.
  const HexTile* freeNeighbour(Unit* unit) {
    HexMap* map = HexMap::currentMap;
    for (HexTile* tile : map->getTilesInRadius(map->getTile(unit->getMapPositionX(), unit->getMapPositionY()), 1, false)) {
      const int cost = map->getTileCost(tile->getMapPositionX(), tile->getMapPositionY(), unit);
      if (cost > 0 && cost <= unit->getCurrentActionPoints() && tile->getUnits().empty() &&
          run_->tileOnScreen(tile->getMapPositionX(), tile->getMapPositionY())) {
        return tile;
      }
    }
    return nullptr;
  }

  static int blockedTiles() { return HexMap::currentMap->getMapControlComponent()->getAnzBlockingTiles(); }

  // A move one tile on, to the first free tile round the unit that it can enter now: the
  // points spent, the path markers gone.
  void moveOneTile(Unit* unit) {
    if (selection() != unit) tapUnit(unit);
    ASSERT_EQ(selection(), unit);
    const HexTile* next = freeNeighbour(unit);
    ASSERT_NE(next, nullptr);
    const int x = next->getMapPositionX();
    const int y = next->getMapPositionY();
    const int points = unit->getCurrentActionPoints();
    ASSERT_TRUE(orderOnTile(x, y, [&] { return unit->getMapPositionX() == x && unit->getMapPositionY() == y; })) << state();
    ASSERT_TRUE(run_->stepUntil(playerMayAct, 600)) << state();
    EXPECT_LT(unit->getCurrentActionPoints(), points);
    EXPECT_EQ(pathMarkersShown(), 0);
  }

  // The headquarters, its infantry, a rifle squad, a landing tile beside it: the squad there,
  // its price paid, the shop closed.
  void buyRifles() {
    Player* player = me();
    ASSERT_NE(player, nullptr);
    Unit* base = Unit::getUnitByID(kHeadquarters);
    ASSERT_NE(base, nullptr);
    const int gold = player->getCombinedGold();
    const int price = dunefront::UnitData::get(kRiflesTemplate)->price;
    ASSERT_GE(gold, price);
    tapUnit(base);
    ASSERT_NE(barButton(kInfantryCategory), nullptr) << ::testing::PrintToString(tagsOf(barButtons()));
    run_->tap(barButton(kInfantryCategory));
    run_->seconds(0.5f);
    ASSERT_NE(barButton(1000 + kRiflesTemplate), nullptr) << ::testing::PrintToString(tagsOf(barButtons()));
    run_->tap(barButton(1000 + kRiflesTemplate));
    run_->seconds(0.5f);
    DealerComponent* shop = base->getDealerComp();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->getIsSpawnModeActive());
    ASSERT_FALSE(shop->getAvailableTiles().empty());
    const HexTile* landing = shop->getAvailableTiles().front();
    run_->tapTile(landing->getMapPositionX(), landing->getMapPositionY());
    ASSERT_TRUE(run_->stepUntil([&] { return !landing->getUnits().empty() && !shop->getIsSpawnModeActive(); }, 600))
        << state();
    run_->seconds(0.5f);
    ASSERT_EQ(landing->getUnits().size(), 1u);
    EXPECT_EQ(landing->getUnits().front()->getTemplateID(), kRiflesTemplate);
    EXPECT_EQ(player->getCombinedGold(), gold - price);
    EXPECT_FALSE(shop->getIsSpawnModeActive());
  }

  // A person looks for a fight: an own unit selected, a tap on a nearby enemy, which the unit
  // marks as its target when it can attack it, and a second tap to fire. The fight ends, the
  // target is hurt or gone, the attack is recorded once. False when no unit could attack.
  bool attackAnEnemyInReach(const Witness& witness) {
    HexMap* map = HexMap::currentMap;
    auto at = [map](const Unit* u) {
      return map->getPixelCoordinates(static_cast<float>(u->getMapPositionX()), static_cast<float>(u->getMapPositionY()));
    };
    for (int id : {kTank, kRifles, 4, 6, 7, 17}) {
      Unit* unit = Unit::getUnitByID(id);
      if (unit == nullptr || unit->getCurrentActionPoints() <= 0) continue;
      std::vector<Unit*> enemies;
      for (int x = 0; x < map->getMapWidth(); ++x) {
        for (int y = 0; y < map->getMapHeight(); ++y) {
          for (Unit* u : map->getTile(x, y)->getUnits()) {
            if (u->getPlayer() != nullptr && u->getPlayer() != unit->getPlayer() &&
                at(u).distance(at(unit)) < 3.5f * map->getTileWidth() && run_->tileOnScreen(x, y)) {
              enemies.push_back(u);
            }
          }
        }
      }
      for (Unit* target : enemies) {
        tapUnit(unit);
        if (selection() != unit) break;
        tapUnit(target);
        if (target->getHudComp() == nullptr || !target->getHudComp()->isMarkedAsAttackTarget()) continue;
        const int targetId = target->getID();
        const int health = target->getCurrentHealth();
        const int combats = witness.combats;
        const int attacks = recordedAttacksBy(id);
        tapUnit(target);
        EXPECT_TRUE(run_->stepUntil([&] { return witness.combats > combats; }, 900)) << state();
        EXPECT_TRUE(run_->stepUntil(playerMayAct, 900)) << state();
        EXPECT_TRUE(Unit::getUnitByID(targetId) == nullptr || target->getCurrentHealth() < health);
        EXPECT_EQ(recordedAttacksBy(id), attacks + 1);
        return true;
      }
    }
    return false;
  }

  // The unit to the marked tile of its reach nearest the closest enemy, as a person heads for a fight.
  void moveTowardsTheEnemy(Unit* unit) {
    if (selection() != unit) tapUnit(unit);
    ASSERT_EQ(selection(), unit);
    HexMap* map = HexMap::currentMap;
    auto at = [map](int x, int y) { return map->getPixelCoordinates(static_cast<float>(x), static_cast<float>(y)); };
    const cocos2d::Vec2 from = at(unit->getMapPositionX(), unit->getMapPositionY());
    const Unit* enemy = nullptr;
    for (int x = 0; x < map->getMapWidth(); ++x) {
      for (int y = 0; y < map->getMapHeight(); ++y) {
        for (const Unit* u : map->getTile(x, y)->getUnits()) {
          if (u->getPlayer() == nullptr || u->getPlayer() == unit->getPlayer()) continue;
          if (enemy == nullptr || at(x, y).distance(from) < at(enemy->getMapPositionX(), enemy->getMapPositionY()).distance(from)) enemy = u;
        }
      }
    }
    ASSERT_NE(enemy, nullptr);
    const cocos2d::Vec2 goal = at(enemy->getMapPositionX(), enemy->getMapPositionY());
    const HexTile* best = nullptr;
    for (int x = 0; x < map->getMapWidth(); ++x) {
      for (int y = 0; y < map->getMapHeight(); ++y) {
        const HexTile* tile = map->getTile(x, y);
        const cocos2d::Sprite* area = tile->getMarker(kMarkerArea);
        if (area == nullptr || !area->isVisible() || area->getOpacity() == 0 || !tile->getUnits().empty() ||
            !run_->tileOnScreen(x, y)) {
          continue;
        }
        if (best == nullptr || at(x, y).distance(goal) < at(best->getMapPositionX(), best->getMapPositionY()).distance(goal)) best = tile;
      }
    }
    ASSERT_NE(best, nullptr) << "nothing in reach";
    const int x = best->getMapPositionX();
    const int y = best->getMapPositionY();
    ASSERT_TRUE(orderOnTile(x, y, [&] { return unit->getMapPositionX() == x && unit->getMapPositionY() == y; })) << state();
    ASSERT_TRUE(run_->stepUntil(playerMayAct, 600)) << state();
  }

  // From the end of the person's turn to the start of the next: the computer plays, then its
  // replay runs, watched to its end or skipped by its button.
  void throughTheComputersTurn(bool watch) {
    ASSERT_TRUE(run_->stepUntil([] { return myTurn() && (replaying() || playerMayAct()); }, 3600)) << state();
    if (!watch) {
      ASSERT_TRUE(run_->stepUntil([] { return replaying() && shown(hud()->getSkipReplayButton()); }, 600)) << state();
      run_->seconds(0.3f);
      run_->tap(hud()->getSkipReplayButton());
    }
    ASSERT_TRUE(run_->stepUntil([] { return playerMayAct() && shown(hud()->getEndTurnButton()); }, 3600)) << state();
    run_->seconds(0.5f);
  }

  dftest::TempDir dir_;
  std::string recording_;
  std::unique_ptr<e2e::LaunchedRun> run_;
  dftest::LogCapture logs_;
};

TEST_P(PersonPlayTest, ANewPlayersFirstMatchThroughTheMenusSavedAndContinued) {
  Witness witness;
  const Size size = GetParam();

  // Splash, menu, the campaign's first level, the loading screen, play.
  ASSERT_TRUE(run_->stepUntil(atMainMenu, 900)) << state();
  ASSERT_NO_FATAL_FAILURE(enterFromMenus());

  // The opening: a camera run over the map, watched to its end or skipped by its button.
  if (!size.watch) {
    ASSERT_TRUE(run_->stepUntil(
        [] {
          return hud() != nullptr && hud()->getPopupFinishedDisplaying() && hud()->isSkipCutsceneButtonEnabled() &&
                 shown(hud()->getSkipCutsceneButton());
        },
        600))
        << state();
    run_->seconds(0.5f);
    run_->tap(hud()->getSkipCutsceneButton());
  }
  ASSERT_NO_FATAL_FAILURE(confirmPopup("the briefing"));

  // Select: the finger points at the tank, only its tile answers.
  ASSERT_NO_FATAL_FAILURE(confirmPopup("the select step"));
  ASSERT_EQ(guideStep(), 1);
  Unit* tank = Unit::getUnitByID(kTank);
  ASSERT_NE(tank, nullptr);
  ASSERT_NE(host()->getFinger(), nullptr);
  EXPECT_TRUE(shown(host()->getFinger()));
  EXPECT_EQ(blockedTiles(), 1);
  tapUnit(tank);
  EXPECT_EQ(selection(), tank);
  ASSERT_EQ(guideStep(), 2);

  // Move: onto the marked tile, the only one that answers.
  ASSERT_NO_FATAL_FAILURE(confirmPopup("the move step"));
  EXPECT_EQ(blockedTiles(), 1);
  const int points = tank->getCurrentActionPoints();
  ASSERT_TRUE(orderOnTile(7, 6, [&] { return tank->getMapPositionX() == 7 && tank->getMapPositionY() == 6; })) << state();
  ASSERT_TRUE(run_->stepUntil([] { return guideStep() == 3; }, 300)) << state();
  EXPECT_LT(tank->getCurrentActionPoints(), points);
  EXPECT_EQ(pathMarkersShown(), 0);

  // Buy: the guide gives a new player the gold and lights the bar's way to a rifle squad.
  ASSERT_NO_FATAL_FAILURE(confirmPopup("the buy step"));
  ASSERT_NO_FATAL_FAILURE(buyRifles());
  ASSERT_TRUE(run_->stepUntil([] { return guideStep() == 4; }, 300)) << state();

  // End turn: the highlighted button. The guide is over and everything answers again; the
  // match is saved, the computer plays, its turn is replayed, watched or skipped.
  ASSERT_NO_FATAL_FAILURE(confirmPopup("the end-turn step"));
  const std::string savegame = GameScene::getSavegamePath(kFirstContact, 0);
  run_->tap(hud()->getEndTurnButton());
  ASSERT_TRUE(run_->stepUntil([] { return !myTurn(); }, 300)) << state();
  EXPECT_TRUE(cocos2d::FileUtils::getInstance()->isFileExist(savegame));
  EXPECT_EQ(guideStep(), -1);
  EXPECT_EQ(host()->getValue("ml.guide.done"), 1);
  EXPECT_EQ(blockedTiles(), 0);
  ASSERT_NO_FATAL_FAILURE(throughTheComputersTurn(size.watch));
  expectTurnStart("the second turn");

  // The second turn: a unit's bar as announced, then what the turn allows.
  Unit* base = Unit::getUnitByID(kHeadquarters);
  ASSERT_NE(base, nullptr);
  witness.barTags.clear();
  tapUnit(base);
  ASSERT_EQ(selection(), base);
  EXPECT_FALSE(witness.barTags.empty()) << "no bar shown for the headquarters";
  EXPECT_EQ(tagsOf(barButtons()), witness.barTags) << "the bar on screen is not the one announced";
  const bool attacked = attackAnEnemyInReach(witness);
  Unit* rifles = Unit::getUnitByID(kRifles);
  ASSERT_NE(rifles, nullptr);
  ASSERT_NO_FATAL_FAILURE(moveOneTile(rifles));
  const int nx = rifles->getMapPositionX();
  const int ny = rifles->getMapPositionY();

  // Pause, exit (the match is saved), the menus, the level's continue.
  uint64_t savedHash = 0;
  // Where the file's units begin, for the tests that damage a copy of it.
  size_t unitsAt = 0;
  bool writtenAsSaved = false;
  GameScene::setSaveObserver([&](GameScene* scene, const std::string& path) {
    savedHash = e2e::matchStateHash(scene->getMap());
    std::vector<int> ends;
    DataOutputStream* out = DataOutputStream::createInMemory();
    if (scene->writeSaveGameData(out, scene->getSavegameVersion(), &ends) && ends.size() > 4) unitsAt = ends[4];
    writtenAsSaved = out->getBytes() == dftest::readFile(path);
  });
  run_->tap(hud()->getMenuButton());
  auto pause = [] { return dynamic_cast<PausePopup*>(topPopup()); };
  ASSERT_TRUE(run_->stepUntil([&] { return pause() != nullptr && !pause()->getLeftButtons().empty(); }, 120)) << state();
  run_->seconds(0.7f);
  run_->tap(pause()->getLeftButtons().front());
  run_->seconds(0.7f);
  ASSERT_NE(pause(), nullptr);
  ASSERT_EQ(pause()->getLeftButtons().size(), 1u) << "the exit confirmation";
  run_->tap(pause()->getLeftButtons().front());
  ASSERT_TRUE(run_->stepUntil([] { return dynamic_cast<LoadingSceneMenu*>(running()) != nullptr; }, 300)) << state();
  GameScene::setSaveObserver(nullptr);
  ASSERT_NE(savedHash, 0u) << "the exit did not save";
  ASSERT_TRUE(writtenAsSaved);
  ASSERT_TRUE(cocos2d::AtomicFile::write(buildFile("person-" + sizeName(size) + "-saved.units"),
                                         std::to_string(unitsAt) + "\n"));
  const std::string saved = dftest::readFile(savegame);
  ASSERT_FALSE(saved.empty());
  // The data directory as the exit left it, for the runs that continue from it.
  ASSERT_EQ(std::system(("rm -rf '" + buildFile("person-" + sizeName(size) + "-saved") + "' && cp -r '" +
                         dir_.file("data") + "' '" + buildFile("person-" + sizeName(size) + "-saved") + "'")
                            .c_str()),
            0);

  // A single-player match leaves for its level selection; the back key leads on to the menu.
  ASSERT_TRUE(run_->stepUntil([] { return dynamic_cast<LevelSelectionSceneSP*>(running()) != nullptr; }, 600)) << state();
  for (int i = 0; i < 4 && !atMainMenu(); ++i) {
    run_->seconds(1.5f);
    run_->key(cocos2d::EventKeyboard::KeyCode::KEY_ESCAPE);
    run_->stepUntil(atMainMenu, 120);
  }
  ASSERT_TRUE(atMainMenu()) << state();
  ASSERT_NO_FATAL_FAILURE(enterFromMenus());
  EXPECT_EQ(witness.resumedHash, savedHash) << "the continued match is not the one saved";
  ASSERT_TRUE(run_->stepUntil(playerMayAct, 900)) << state();
  expectTurnStart("the continued turn");
  rifles = Unit::getUnitByID(kRifles);
  ASSERT_NE(rifles, nullptr);
  EXPECT_EQ(rifles->getMapPositionX(), nx);
  EXPECT_EQ(rifles->getMapPositionY(), ny);

  // The turn goes on: the tank as far towards the enemy as it can go, and Enter ends it.
  tank = Unit::getUnitByID(kTank);
  ASSERT_NE(tank, nullptr);
  ASSERT_NO_FATAL_FAILURE(moveTowardsTheEnemy(tank));
  const int turn = match()->getTurnHandler()->getTurnCount();
  run_->key(cocos2d::EventKeyboard::KeyCode::KEY_ENTER);
  ASSERT_TRUE(run_->stepUntil([] { return !myTurn(); }, 300)) << "Enter did not end the turn: " << state();
  EXPECT_GT(match()->getTurnHandler()->getTurnCount(), turn);
  ASSERT_NO_FATAL_FAILURE(throughTheComputersTurn(size.watch));
  expectTurnStart("the third turn");
  // The computer's armour has come near by now, if it had not in the second turn.
  EXPECT_TRUE(attacked || attackAnEnemyInReach(witness)) << "no unit had an enemy in reach";

  // The road ends with the headquarters selected, its shop's buttons on the bar.
  base = Unit::getUnitByID(kHeadquarters);
  ASSERT_NE(base, nullptr);
  tapUnit(base);
  ASSERT_EQ(selection(), base);
  run_->seconds(1.0f);
  EXPECT_NE(barButton(kInfantryCategory), nullptr);

  // How long the road took and where it ended, for the replays and the other size's run.
  const uint64_t frames = run_->frames();
  const uint64_t endHash = e2e::matchStateHash(HexMap::currentMap);
  const std::string endSavegame = dftest::readFile(savegame);
  run_->finish();
  ASSERT_TRUE(cocos2d::AtomicFile::write(buildFile("person-" + sizeName(size) + "-end.sav"), endSavegame));
  ASSERT_EQ(std::rename((recording_ + ".part").c_str(), recording_.c_str()), 0);
  ASSERT_TRUE(cocos2d::AtomicFile::write(buildFile("person-" + sizeName(size) + ".frames"), std::to_string(frames) + "\n"));
  ASSERT_TRUE(cocos2d::AtomicFile::write(buildFile("person-" + sizeName(size) + ".state"), std::to_string(endHash) + "\n"));
  std::vector<std::string> errors;
  for (const std::string& line : logs_.lines()) {
    // The platform's achievement service is a stand-in here that stores nothing, and says so.
    if (line.find("SocialGamingBackend") != std::string::npos) continue;
    if (line.find("Error") != std::string::npos || line.find("error") != std::string::npos) errors.push_back(line);
  }
  EXPECT_TRUE(errors.empty()) << errors.size() << " lines, the first: " << errors.front();
}

INSTANTIATE_TEST_SUITE_P(Sizes, PersonPlayTest, testing::Values(Size{480, 320, true}, Size{960, 640, false}),
                         [](const testing::TestParamInfo<Size>& info) { return sizeName(info.param); });

}  // namespace
