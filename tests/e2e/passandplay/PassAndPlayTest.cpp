// Two people share one machine: the pass-and-play selection from the main menu, a map's popup
// and its settings page, the match, and three turns for each seat, each
// ended by the end-turn button and handed over through the screen that covers the map until the
// next person taps play. Each seat sees the map through its own fog.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "RealGameTest.h"
#include "BackgroundMap/HexTile.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/system/TurnHandler.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitHiddenState.h"
#include "gamedata/GameMode.h"
#include "platforms/mobile/menulevelselection/levelselection/AbstractLevelSelectorNode.h"
#include "platforms/mobile/menulevelselection/levelselection/CampaignBox.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelButton.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelPopup.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneLocalMP.h"
#include "scenes/MainMenu.h"
#include "scenes/SplashScene.h"
#include "ui/FullscreenOverlay.h"
#include "ui/GlobalHud.h"
#include "ui/Subtitle.h"
#include "platforms/mobile/ui/InfoBar.h"
#include "2d/Label.h"
#include "ui/NotificationManager.h"
#include "ui/buttons/MenuButton.h"
#include "ui/popups/Popup.h"

namespace {

class PassAndPlayTest : public e2e::RealGameTest {
 protected:
  // From the splash to a pass-and-play match on the first map a new player may open, with the
  // settings page's start gold as it stands.
  LoadingSceneGame* startMatch() {
    SplashScene::setStartRequest(std::nullopt);
    cocos2d::Director::getInstance()->replaceScene(SplashScene::create(nullptr));
    MainMenu* menu = waitFor<MainMenu>(900);
    if (menu == nullptr) return stop("no main menu");
    dftest::MenuHands hands = this->hands();
    if (!dftest::settleMainMenu(hands, menu)) return stop("the menu never took input");
    LevelSelectionSceneLocalMP* local = dftest::enterPassAndPlay(hands, menu);
    if (local == nullptr) return stop("no pass-and-play selection");
    seconds(1.5f);
    auto* maps = local->getLevelSelectorNode() != nullptr
                     ? dynamic_cast<CampaignBox*>(local->getLevelSelectorNode()->getCurrentCampaignBox())
                     : nullptr;
    if (maps == nullptr) return stop("no page of maps");
    LevelButton* open = nullptr;
    for (LevelButton* button : maps->getLevelButtons()) {
      if (!button->isLocked()) {
        open = button;
        break;
      }
    }
    if (open == nullptr) return stop("no open map");
    tap(open);
    seconds(0.8f);
    if (!maps->isPopupOpen()) return stop("no map popup");
    LevelPopup* popup = maps->getLevelPopup();
    tap(popup->getPlayButton());
    seconds(0.8f);
    if (!popup->isShowingMultiplayerSettings()) return stop("no settings page");
    tap(popup->getPlayButton());
    auto* loading = waitFor<LoadingSceneGame>(180);
    if (loading != nullptr) levelId_ = loading->getLevelId();
    return loading != nullptr ? loading : stop("Play on the settings page loaded nothing");
  }
  LoadingSceneGame* stop(const char* where) {
    stoppedAt_ = where;
    return nullptr;
  }

  // The seat at the table plays its turn out: its fog checked, the end-turn button, the
  // hand-over, and play tapped for the next seat. Adds the seat's index to `seats`.
  void playTurn(std::vector<int>& seats) {
    auto* seat = dynamic_cast<Player*>(activePlayer());
    ASSERT_NE(seat, nullptr);
    seats.push_back(seat->getPlayerIndex());
    int hidden = 0;
    EXPECT_EQ(fogMismatches(seat, &hidden), std::vector<std::string>{});
    EXPECT_GT(hidden, 0) << "the seat sees the whole of the other side";

    MenuButton* endTurn = GameScene::getGlobalHud()->getEndTurnButton();
    ASSERT_NE(endTurn, nullptr);
    // The HUD takes no taps while the turn's opening settles; the person taps again.
    for (int tries = 0; tries < 10 && endTurn->getIsEnabled(); ++tries) {
      tap(endTurn);
      seconds(1.0f);
    }
    TurnHandler* handler = turns();
    ASSERT_NE(handler, nullptr);
    ASSERT_TRUE(stepUntil([handler] { return handler->isPlayButtonActive(); }, 60 * 20)) << "no hand-over";
    seconds(1.0f);
    // The hand-over covers the whole screen, opaque, while nobody's turn runs.
    FullscreenOverlay* cover = handler->getSwitchOverlay();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(NotificationManager::sharedInstance()->getOverlayNode(), cover);
    EXPECT_TRUE(handler->isCurrentlyVisible());
    EXPECT_EQ(cover->getOpacity(), 255);
    const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
    EXPECT_GE(cover->getContentSize().width, win.width);
    EXPECT_GE(cover->getContentSize().height, win.height);
    // Who moves next is named, not keyed.
    ASSERT_NE(handler->getTopSubtitle(), nullptr);
    const std::string waiting = handler->getTopSubtitle()->getString();
    EXPECT_NE(waiting.find("Waiting for the "), std::string::npos) << waiting;
    EXPECT_EQ(rawKeyIn(waiting), "") << waiting;

    tap(handler->getPlayButton());
    ASSERT_TRUE(stepUntil([seat] { return activePlayer() != nullptr && activePlayer() != seat; }, 60 * 20))
        << "the next seat's turn never began";
    ASSERT_TRUE(stepUntil([handler] { return !handler->isCurrentlyVisible(); }, 60 * 5)) << "the hand-over stayed";
    seconds(1.0f);
    InfoBar* bar = GameScene::getGlobalHud()->getInfoBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->getNameLabel(), nullptr);
    const std::string seatName = bar->getNameLabel()->getString();
    EXPECT_FALSE(seatName.empty());
    EXPECT_EQ(rawKeyIn(seatName), "") << "the player bar";
  }

  // A text key shown as it stands ("T_FACTION_X"), or empty.
  static std::string rawKeyIn(const std::string& text) {
    std::smatch found;
    return std::regex_search(text, found, std::regex("\\bT_[A-Z0-9_]+")) ? found.str() : std::string();
  }

  static TurnHandler* turns() {
    auto* scene = dynamic_cast<GameScene*>(running());
    return scene != nullptr ? scene->getTurnHandler() : nullptr;
  }

  // The other seat's units that the seat at the table sees drawn in its fog or hidden in its
  // sight: each must be hidden by the fog exactly when its tile is fogged for that seat.
  static std::vector<std::string> fogMismatches(Player* seat, int* hidden) {
    std::vector<std::string> wrong;
    *hidden = 0;
    for (const auto& entry : Unit::getUnitList()) {
      Unit* unit = entry.second;
      if (unit == nullptr || unit->getPlayer() == nullptr || unit->getPlayer() == seat) continue;
      HexTile* tile = HexMap::currentMap->getTile(unit->getMapPositionX(), unit->getMapPositionY());
      if (tile == nullptr) continue;
      const bool inSight = !tile->getFogOfWarCounter(seat);
      if (!inSight) ++*hidden;
      if (unit->getIsHiddenBy(HIDDEN_BY_FOG) == inSight) {
        wrong.push_back("unit " + std::to_string(entry.first) + (inSight ? " in sight but hidden" : " drawn in fog"));
      }
    }
    return wrong;
  }

  std::string stoppedAt_;
  int levelId_ = -1;
};

TEST_F(PassAndPlayTest, ThreeTurnsEachThroughTheHandOverEachSeatInItsOwnFog) {
  LoadingSceneGame* loading = startMatch();
  ASSERT_NE(loading, nullptr) << "the menus never led into a pass-and-play match: " << stoppedAt_;
  EXPECT_EQ(loading->getStartSettings().mode, dunefront::GAME_MODE_PASS_AND_PLAY);
  ASSERT_NE(enterMatch(), nullptr);
  ASSERT_TRUE(stepUntil([] { return activePlayer() != nullptr && !dunefront::Utility::isUIBlocked(); }, 60 * 20));
  seconds(1.0f);

  std::vector<int> seats;
  for (int turn = 0; turn < 6; ++turn) {
    SCOPED_TRACE("turn " + std::to_string(turn));
    ASSERT_NO_FATAL_FAILURE(playTurn(seats));
  }
  // Two seats, taking turns.
  EXPECT_EQ(std::set<int>(seats.begin(), seats.end()).size(), 2u);
  for (size_t i = 2; i < seats.size(); ++i) EXPECT_EQ(seats[i], seats[i - 2]);
  EXPECT_EQ(failureLines(), std::vector<std::string>{});
}

// Left through the pause menu in the middle of the second seat's turn and taken up again from
// the map's popup: the match comes back at that seat, which plays on.
TEST_F(PassAndPlayTest, ExitAndContinueResumeAtTheSeatWhoseTurnItWas) {
  ASSERT_NE(startMatch(), nullptr) << "the menus never led into a pass-and-play match: " << stoppedAt_;
  ASSERT_NE(enterMatch(), nullptr);
  ASSERT_TRUE(stepUntil([] { return activePlayer() != nullptr && !dunefront::Utility::isUIBlocked(); }, 60 * 20));
  seconds(1.0f);
  std::vector<int> seats;
  for (int turn = 0; turn < 3; ++turn) {
    SCOPED_TRACE("turn " + std::to_string(turn));
    ASSERT_NO_FATAL_FAILURE(playTurn(seats));
  }
  auto* waiting = dynamic_cast<Player*>(activePlayer());
  ASSERT_NE(waiting, nullptr);
  const int seatOnTurn = waiting->getPlayerIndex();
  EXPECT_NE(seatOnTurn, seats.back());

  // Pause, exit, and its confirmation.
  tap(GameScene::getGlobalHud()->getMenuButton());
  seconds(0.6f);
  auto* pause = dynamic_cast<Popup*>(NotificationManager::sharedInstance()->getTopPopup());
  ASSERT_NE(pause, nullptr) << "no pause menu";
  ASSERT_FALSE(pause->getLeftButtons().empty());
  tap(pause->getLeftButtons().front());
  seconds(0.6f);
  tap(pause->getLeftButtons().front());
  auto* local = waitFor<LevelSelectionSceneLocalMP>(60 * 10);
  ASSERT_NE(local, nullptr) << "the exit did not lead back to the pass-and-play selection";
  seconds(1.5f);

  auto* maps = dynamic_cast<CampaignBox*>(local->getLevelSelectorNode()->getCurrentCampaignBox());
  ASSERT_NE(maps, nullptr);
  LevelButton* map = nullptr;
  for (LevelButton* button : maps->getLevelButtons()) {
    if (button->getLevelId() == levelId_) map = button;
  }
  ASSERT_NE(map, nullptr) << "the map played is not on the shown page";
  tap(map);
  seconds(0.8f);
  ASSERT_TRUE(maps->isPopupOpen());
  EXPECT_NE(maps->getLevelPopup()->getRestartButton(), nullptr) << "the popup offers no fresh start beside continue";
  tap(maps->getLevelPopup()->getPlayButton());
  ASSERT_NE(enterMatch(), nullptr) << "continue never led into the match";
  ASSERT_TRUE(stepUntil([] { return activePlayer() != nullptr; }, 60 * 20));
  auto* resumed = dynamic_cast<Player*>(activePlayer());
  ASSERT_NE(resumed, nullptr);
  EXPECT_EQ(resumed->getPlayerIndex(), seatOnTurn) << "the match resumed at the other seat";
  seconds(1.0f);
  ASSERT_NO_FATAL_FAILURE(playTurn(seats));
  EXPECT_EQ(failureLines(), std::vector<std::string>{});
}

}  // namespace
