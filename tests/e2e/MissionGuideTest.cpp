// The guided first turn of First Contact played by a person through injected taps: each step
// waits for its own action, lets only its tiles take taps, and when the guide is over (or its
// popup cancelled) every tile reacts again and nothing blocks the interface.
#include <gtest/gtest.h>

#include <string>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "MissionPlay.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/DealerComponent.h"
#include "gameobjects/components/logic/MapControlComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "headless/HeadlessDriver.h"
#include "lua/LuaEngine.h"
#include "scripts/ScriptManager.h"
#include "scripts/ScriptPopup.h"
#include "ui/popups/Popup.h"

namespace {

constexpr int kFirstContact = 90001;
constexpr int kTank = 5;
constexpr int kHeadquarters = 1;
constexpr int kInfantryTemplate = 4;

class MissionGuideTest : public MissionPlay {
 protected:
  void SetUp() override { ASSERT_TRUE(startMission(kFirstContact)); }

  static ScriptManager* host() { return ScriptManager::sharedInstance(); }
  static int guideStep() { return host()->getValue("ml.guide"); }

  // Steps (without answering) until a popup is up; false when none came.
  bool waitForPopup(int frames = 300) {
    for (int i = 0; i < frames; ++i) {
      if (host()->getCurrentPopup() != nullptr) return true;
      step(1, false);
    }
    return host()->getCurrentPopup() != nullptr;
  }

  void answer(bool ok) {
    ASSERT_TRUE(waitForPopup());
    Popup* popup = host()->getCurrentPopup()->getPopup();
    if (ok) {
      popup->onOkClicked(nullptr);
    } else {
      popup->onCancelClicked(nullptr);
    }
    // The popup's closing animation takes touches until it is gone.
    step(60, false);
  }

  // A person's tap on the middle of a map tile, in frame pixels.
  void tapTile(int x, int y) {
    HexMap* map = HexMap::currentMap;
    const cocos2d::Vec2 world =
        map->convertToWorldSpace(map->getPixelCoordinates(static_cast<float>(x), static_cast<float>(y)));
    const float height = cocos2d::Director::getInstance()->getWinSize().height;
    const cocos2d::Vec2 frame = run_->driver()->viewToFrame(cocos2d::Vec2(world.x, height - world.y));
    run_->driver()->tap(frame.x, frame.y);
    step(30, false);
  }

  // Orders go through the interaction bar, which is not in the game yet: the test gives the
  // unit the order the bar's button would, as a scripted unit action (the same unit task).
  void order(const std::string& call) {
    cocos2d::LuaEngine::getInstance()->executeString("ScriptManager:" + call);
    step(180, false);
  }

  static Unit* selection() {
    return dynamic_cast<Unit*>(dunefront::Utility::getApplicationContext()->get(Context::CONTEXT_KEY_ACTIVE_SELECTION));
  }

  static int blockedTiles() { return HexMap::currentMap->getMapControlComponent()->getAnzBlockingTiles(); }

  void expectAllFree() {
    EXPECT_EQ(blockedTiles(), 0);
    EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 0);
    EXPECT_EQ(host()->getValue("ml.guide.done"), 1);
  }

  // Through the briefing to the first step's popup.
  void reachTheGuide() {
    ASSERT_TRUE(waitForPopup(900)) << "no briefing";
    answer(true);
    ASSERT_EQ(guideStep(), 1);
  }

  // The tile's middle lies inside the window, clear of its outer tenth where the HUD sits.
  static bool inView(int x, int y) {
    HexMap* map = HexMap::currentMap;
    const cocos2d::Vec2 world =
        map->convertToWorldSpace(map->getPixelCoordinates(static_cast<float>(x), static_cast<float>(y)));
    const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
    return world.x >= win.width / 10 && world.x <= win.width * 9 / 10 && world.y >= win.height / 10 &&
           world.y <= win.height * 9 / 10;
  }
};

// Where a step's finger points, the camera goes: the tank to select, the tile to move to and
// the base to buy from are in view once their popup is answered, wherever the camera was.
TEST_F(MissionGuideTest, TheCameraBringsEachStepsTargetIntoView) {
  reachTheGuide();
  Unit* tank = Unit::getUnitByID(kTank);
  Unit* base = Unit::getUnitByID(kHeadquarters);
  ASSERT_NE(tank, nullptr);
  ASSERT_NE(base, nullptr);
  // The person has looked far away, at the map's opposite corner.
  auto lookAway = [] {
    HexMap* map = HexMap::currentMap;
    cocos2d::LuaEngine::getInstance()->executeString("ScriptManager:moveCamera(" +
                                                     std::to_string(map->getMapWidth() - 1) + ", " +
                                                     std::to_string(map->getMapHeight() - 1) + ", 1, 0, \"\")");
  };
  lookAway();
  answer(true);
  EXPECT_TRUE(inView(tank->getMapPositionX(), tank->getMapPositionY())) << "the tank to select";
  tapTile(tank->getMapPositionX(), tank->getMapPositionY());
  ASSERT_EQ(guideStep(), 2);

  lookAway();
  answer(true);
  EXPECT_TRUE(inView(7, 6)) << "the tile to move to";
  order("moveUnitEx(5, 7, 6, false)");
  ASSERT_EQ(guideStep(), 3);

  lookAway();
  answer(true);
  EXPECT_TRUE(inView(base->getMapPositionX(), base->getMapPositionY())) << "the base to buy from";
}

// While a step's popup asks, its target is already in view and the plate stands clear of it, so
// the person reads about the tank, the tile or the base and sees it beside the text.
TEST_F(MissionGuideTest, EachStepsPopupLeavesItsTargetInSight) {
  reachTheGuide();
  Unit* tank = Unit::getUnitByID(kTank);
  Unit* base = Unit::getUnitByID(kHeadquarters);
  ASSERT_NE(tank, nullptr);
  ASSERT_NE(base, nullptr);
  const auto expectClear = [this](int x, int y, const char* what) {
    ASSERT_TRUE(waitForPopup()) << what;
    step(40, false);
    EXPECT_TRUE(inView(x, y)) << what;
    HexMap* map = HexMap::currentMap;
    const cocos2d::Vec2 tile =
        map->convertToWorldSpace(map->getPixelCoordinates(static_cast<float>(x), static_cast<float>(y)));
    const cocos2d::Node* plate = host()->getCurrentPopup()->getPopup()->getPlateNode();
    const cocos2d::Rect box = plate->getBoundingBox();
    const float reach = map->getTileHeight() * map->getScale() / 2;
    EXPECT_TRUE(tile.y + reach < box.getMinY() || tile.y - reach > box.getMaxY())
        << what << ": the plate spans " << box.getMinY() << " to " << box.getMaxY() << ", the tile stands at " << tile.y;
  };
  expectClear(tank->getMapPositionX(), tank->getMapPositionY(), "the tank to select");
  answer(true);
  tapTile(tank->getMapPositionX(), tank->getMapPositionY());
  ASSERT_EQ(guideStep(), 2);
  expectClear(7, 6, "the tile to move to");
  answer(true);
  order("moveUnitEx(5, 7, 6, false)");
  ASSERT_EQ(guideStep(), 3);
  expectClear(base->getMapPositionX(), base->getMapPositionY(), "the base to buy from");
}

TEST_F(MissionGuideTest, EachStepWaitsForThePlayersOwnActionAndTheGuideEndsWithEverythingFree) {
  reachTheGuide();
  Unit* tank = Unit::getUnitByID(kTank);
  ASSERT_NE(tank, nullptr);

  // Select: only the tank's tile takes a tap.
  answer(true);
  EXPECT_EQ(blockedTiles(), 1);
  ASSERT_NE(host()->getFinger(), nullptr);
  tapTile(3, 5);
  EXPECT_EQ(guideStep(), 1) << "a tap elsewhere moved the guide on";
  tapTile(tank->getMapPositionX(), tank->getMapPositionY());
  EXPECT_EQ(selection(), tank);
  EXPECT_EQ(guideStep(), 2);

  // Move: the marked tile, the only one that takes a tap.
  answer(true);
  EXPECT_EQ(blockedTiles(), 1);
  order("moveUnitEx(5, 7, 6, false)");
  EXPECT_EQ(tank->getMapPositionX(), 7);
  EXPECT_EQ(tank->getMapPositionY(), 6);
  EXPECT_EQ(guideStep(), 3);

  // Buy: the base, then what its shop button does (no bar yet), then a landing tile beside it.
  answer(true);
  Unit* base = Unit::getUnitByID(kHeadquarters);
  ASSERT_NE(base, nullptr);
  tapTile(base->getMapPositionX(), base->getMapPositionY());
  base->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, DealerComponent::kBuyMode, kInfantryTemplate));
  step(30, false);
  DealerComponent* shop = base->getDealerComp();
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(shop->getIsSpawnModeActive());
  ASSERT_FALSE(shop->getAvailableTiles().empty());
  const HexTile* landing = shop->getAvailableTiles().front();
  tapTile(landing->getMapPositionX(), landing->getMapPositionY());
  step(300, false);
  EXPECT_EQ(guideStep(), 4) << "nothing was bought";

  // End the turn: what the highlighted button sends.
  answer(true);
  auto* player = dynamic_cast<Player*>(dunefront::Utility::getApplicationContext()->get("active.player"));
  ASSERT_NE(player, nullptr);
  GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_END_TURN_REQUESTED, 0, 0, player));
  step(30, false);
  expectAllFree();
  EXPECT_EQ(host()->getValue("ml.guide"), -1);
  const std::vector<std::string> errors = run_->errorLines();
  EXPECT_TRUE(errors.empty()) << errors.size() << " lines, the first: " << errors.front();
}

TEST_F(MissionGuideTest, CancellingAStepsPopupEndsTheGuideAndFreesEverything) {
  reachTheGuide();
  answer(true);
  EXPECT_EQ(blockedTiles(), 1);
  Unit* tank = Unit::getUnitByID(kTank);
  tapTile(tank->getMapPositionX(), tank->getMapPositionY());
  ASSERT_EQ(guideStep(), 2);
  answer(false);
  expectAllFree();
  // The person scrolls back to the tile, which the camera left for the second step's target.
  cocos2d::LuaEngine::getInstance()->executeString("ScriptManager:moveCamera(3, 5, 1, 0, \"\")");
  step(10, false);
  ASSERT_TRUE(inView(3, 5));
  tapTile(3, 5);
  EXPECT_NE(selection(), tank) << "a freed tile did not take the tap";
  EXPECT_EQ(host()->getCurrentPopup(), nullptr);
}

}  // namespace
