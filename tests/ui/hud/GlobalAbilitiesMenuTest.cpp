// The abilities drawer of a HUD on the map of level 90001, with the shipped ability table and
// the real ability manager, tapped on the headless stage at both phone sizes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "BackgroundMap/HexMap.h"
#include "EventSpy.h"
#include "MapFixture.h"
#include "TestPlayer.h"
#include "UiStage.h"
#include "base/Director.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEvent.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/system/GlobalAbilityManager.h"
#include "gameobjects/system/abilities/AbstractGlobalAbility.h"
#include "platforms/mobile/ui/GlobalAbilitiesMenu.h"
#include "scenes/GameScene.h"
#include "ui/GlobalHud.h"
#include "ui/buttons/MenuButtonToggleSprite.h"
#include "util/GlobalHudHandler.h"
#include "util/InteractionButtonHandler.h"

namespace {

using dftest::FrameSize;
using scenetest::EventSpy;

// Round sizes for the panel, from which the expected positions follow. The panel reaches 40 to
// either side of the menu's position and 60 up and down.
constexpr float kPanelWidth = 80.0f;
constexpr float kPanelHeight = 120.0f;
// The spies listen for these four alone, so a test can compare the exact number and order of
// events.
const std::vector<GameEvent> kDrawerEvents = {EVENT_INTERACTION_BUTTON_SELECTED, EVENT_INTERACTION_BUTTON_DESELECTED,
                                              EVENT_GLOBAL_ABILITIES_MENU_OPENED, EVENT_GLOBAL_ABILITIES_MENU_CLOSED};

// MapFixture already brings the gtest base class, so the parameter comes from WithParamInterface;
// TestWithParam would add a second one.
class DrawerTest : public battlefield::MapFixture, public ::testing::WithParamInterface<FrameSize> {
 protected:
  void SetUp() override {
    // The stage is made before the map fixture and destroyed after it, since the map and the HUD
    // hang in its scene.
    stage_ = std::make_unique<dftest::UiStage>(GetParam().width, GetParam().height);
    MapFixture::SetUp();
    // A failed ASSERT in the base SetUp returns from that function only, so this one has to check
    // and stop by itself.
    if (HasFatalFailure()) return;
    ASSERT_NE(buildShippedMap(90001), nullptr);
    stage_->scene()->addChild(map());
    CCPlayerList* list = CCPlayerList::create();
    for (int index = 0; index < 2; ++index) {
      battlefield::TestPlayer* p = battlefield::TestPlayer::create(index, index);
      // Keeps the player alive across frames until TearDown releases it; the same holds for the
      // scene and the HUD below.
      p->retain();
      players_.push_back(p);
      list->addPlayer(p);
    }
    setPlayers(list, players_[0], players_[0]);
    scene_ = GameScene::create();
    scene_->retain();
    // After the scene, which loads the match's sheets: frames of known sizes stand in for the art.
    stage_->addFixtureFrame("GlobalAbilitiesMenu", {kPanelWidth, kPanelHeight});
    stage_->addFixtureFrame("GlobalAbilitiesMenuHighlight", {kPanelWidth, kPanelHeight});
    for (const char* icon : {"iconOpenGA", "iconOpenGAPressed", "iconCloseGA", "iconCloseGAPressed"}) {
      stage_->addFixtureFrame(icon, {16, 16});
    }
    handler_ = GlobalHudHandler::create();
    hud_ = GlobalHud::createWithContext(scene_, context(), handler_);
    ASSERT_NE(hud_, nullptr);
    hud_->retain();
    // The scene is never run here, so the test itself sets the static pointer through which the
    // HUD is reached.
    GameScene::globalHud_ = hud_;
    stage_->scene()->addChild(hud_);
    menu_ = hud_->getGlobalAbilityMenu();
    ASSERT_NE(menu_, nullptr);
    manager_ = menu_->getGlobalAbilityManager();
    stage_->step();
  }

  void TearDown() override {
    // Cleared first, so nothing can reach the HUD through it while the HUD is taken down. The null
    // checks below cover a SetUp that stopped halfway.
    GameScene::globalHud_ = nullptr;
    if (hud_ != nullptr) {
      hud_->removeFromParent();
      // Leaving the parent drops the scene's reference and this call drops the fixture's own.
      hud_->release();
    }
    handler_.reset();
    if (scene_ != nullptr) scene_->release();
    setPlayers(nullptr, nullptr, nullptr);
    for (battlefield::TestPlayer* p : players_) p->release();
    InteractionButtonHandler::purgeInstance();
    MapFixture::TearDown();
    stage_.reset();
  }

  void seconds(float time) { stage_->step(static_cast<int>(time * 60.0f + 0.5f)); }
  // Centre of the tab in the menu's own space. It is asked for anew at each use, so it stays right
  // wherever the drawer stands.
  cocos2d::Vec2 tab() const {
    const cocos2d::Rect r = menu_->getTabRect();
    return {r.getMidX(), r.getMidY()};
  }
  void tapTab() { stage_->tap(menu_, tab()); }
  // The x of a drawer that is shown but closed: 28 - 40 = -12, plus 1.15 times the player's button
  // border. It differs from the hidden x, 5 - 40 = -35.
  float restingX() const {
    return 28.0f - 0.5f * kPanelWidth + 1.15f * dunefront::PlayerProfile::sharedInstance()->getButtonBorderWidth();
  }
  MenuButtonToggleSprite* buttonOf(int id) const { return manager_->getAbilityById(id)->getToggleButton(); }

  std::unique_ptr<dftest::UiStage> stage_;
  std::vector<battlefield::TestPlayer*> players_;
  GameScene* scene_ = nullptr;
  std::shared_ptr<GlobalHudHandler> handler_;
  GlobalHud* hud_ = nullptr;
  GlobalAbilitiesMenu* menu_ = nullptr;
  GlobalAbilityManager* manager_ = nullptr;
};

TEST_P(DrawerTest, EnabledAbilitiesFillTheSlotsFromTheTop) {
  const std::vector<int> order = manager_->getGlobalAbilitiesOrder();
  ASSERT_EQ(order.size(), 4u);
  // Worked out in double and then narrowed, because the positions below are compared for equality.
  // The slots are (24, 101), (24, 60) and (24, 16).
  const float x = static_cast<float>(0.3 * kPanelWidth);
  const cocos2d::Vec2 slots[] = {{x, kPanelHeight - 19}, {x, 0.5f * kPanelHeight}, {x, 16}};
  // Taking out the first ability moves the rest up one slot: the second in the order now stands at
  // the top.
  manager_->setAbilityEnabled(order[0], false);
  EXPECT_EQ(buttonOf(order[0])->getParent(), nullptr);
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(buttonOf(order[slot + 1])->getPosition(), slots[slot]) << slot;
    EXPECT_EQ(buttonOf(order[slot + 1])->getParent(), menu_->getPanel());
    // The tag follows the slot, not the ability: the top button has 100 whichever ability it
    // belongs to.
    EXPECT_EQ(buttonOf(order[slot + 1])->getTag(), 100 + slot);
    EXPECT_FLOAT_EQ(buttonOf(order[slot + 1])->getScale(), 1.0f);
  }
}

// The shipped table enables four abilities: each stays wholly inside the drawer, top to bottom in
// their order, without covering its neighbour.
TEST_P(DrawerTest, AFourthAbilityStaysInsideTheDrawer) {
  const std::vector<int> order = manager_->getGlobalAbilitiesOrder();
  ASSERT_EQ(order.size(), 4u);
  // Put far below the panel first, so the test passes only if arrangeButtons really places the
  // fourth button.
  buttonOf(order[3])->setPosition(7, -90);
  menu_->arrangeButtons(manager_->getGlobalAbilities(), order);
  const cocos2d::Rect panel(cocos2d::Vec2::ZERO, menu_->getPanel()->getContentSize());
  // One above the panel's top edge, so the first button has no neighbour to respect. After that it
  // holds the lower edge of the button before.
  float below = kPanelHeight + 1.0f;
  for (int slot = 0; slot < 4; ++slot) {
    const MenuButtonToggleSprite* button = buttonOf(order[slot]);
    ASSERT_EQ(button->getParent(), menu_->getPanel()) << slot;
    EXPECT_EQ(button->getTag(), 100 + slot);
    const cocos2d::Rect box = button->getBoundingBox();
    // The box is upright, so its lower left and upper right corners are enough to show that all of
    // it lies inside. Touching the edge counts as inside.
    EXPECT_TRUE(panel.containsPoint({box.getMinX(), box.getMinY()}) &&
                panel.containsPoint({box.getMaxX(), box.getMaxY()}))
        << "slot " << slot << " at " << box.getMinX() << "," << box.getMinY() << " " << box.size.width << "x"
        << box.size.height;
    EXPECT_LE(box.getMaxY(), below) << "slot " << slot << " covers the one above";
    below = box.getMinY();
  }
}

TEST_P(DrawerTest, ATapOnTheTabSlidesTheDrawerOutAndASecondOneBackIn) {
  // Read before the first tap, as both ends of the slide are measured from it.
  const float closedX = menu_->getPositionX();
  EventSpy spy(kDrawerEvents, 0);
  tapTab();
  // The flags and icons change with the tap itself, before a frame has passed; the position needs
  // the slide.
  EXPECT_TRUE(menu_->isActive());
  EXPECT_TRUE(manager_->isActive());
  EXPECT_TRUE(menu_->getCloseIcon()->isVisible());
  EXPECT_FALSE(menu_->getOpenIcon()->isVisible());
  seconds(0.3f);
  // The drawer moves out by 80 - 30 = 50.
  EXPECT_FLOAT_EQ(menu_->getPositionX(), closedX + kPanelWidth - 30);
  // Exactly two events, the selection before the opening. Closing adds two more in the matching
  // order.
  ASSERT_EQ(spy.seen.size(), 2u);
  EXPECT_EQ(spy.seen[0].event, EVENT_INTERACTION_BUTTON_SELECTED);
  EXPECT_EQ(spy.seen[0].arg1, 101);
  EXPECT_EQ(spy.seen[1].event, EVENT_GLOBAL_ABILITIES_MENU_OPENED);

  tapTab();
  seconds(0.3f);
  EXPECT_FALSE(menu_->isActive());
  EXPECT_FALSE(manager_->isActive());
  EXPECT_FLOAT_EQ(menu_->getPositionX(), closedX);
  ASSERT_EQ(spy.seen.size(), 4u);
  EXPECT_EQ(spy.seen[2].event, EVENT_INTERACTION_BUTTON_DESELECTED);
  EXPECT_EQ(spy.seen[2].arg1, 101);
  EXPECT_EQ(spy.seen[3].event, EVENT_GLOBAL_ABILITIES_MENU_CLOSED);
}

TEST_P(DrawerTest, ATouchThatEndsOffTheTabDoesNotToggle) {
  EventSpy spy(kDrawerEvents, 0);
  stage_->touchBegan(menu_, tab());
  // The finger goes down on the tab and is lifted 120 higher, off the tab. Where the touch ends
  // decides, so the drawer stays closed and sends nothing.
  stage_->touchMoved(menu_, tab() + cocos2d::Vec2(0, kPanelHeight));
  stage_->touchEnded(menu_, tab() + cocos2d::Vec2(0, kPanelHeight));
  seconds(0.3f);
  EXPECT_FALSE(menu_->isActive());
  EXPECT_TRUE(spy.seen.empty());
  EXPECT_TRUE(menu_->getOpenIcon()->isVisible());
}

TEST_P(DrawerTest, ASelectedUnitClosesAnOpenDrawerOnly) {
  EventSpy spy(kDrawerEvents, 0);
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_UNIT_SELECTED, 0, 0));
  EXPECT_TRUE(spy.seen.empty()) << "a closed drawer stays as it is";
  tapTab();
  seconds(0.3f);
  // Drops the two events of the opening, so the first one recorded next belongs to the closing.
  spy.seen.clear();
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_UNIT_SELECTED, 0, 0));
  // The dispatcher delivers at once, so the flag is already off without a step.
  EXPECT_FALSE(menu_->isActive());
  ASSERT_FALSE(spy.seen.empty());
  EXPECT_EQ(spy.seen[0].event, EVENT_INTERACTION_BUTTON_DESELECTED);
  EXPECT_EQ(spy.seen[0].arg1, 101);
}

TEST_P(DrawerTest, DisablingAnOpenDrawerHidesItWithoutClosingEvents) {
  tapTab();
  seconds(0.3f);
  AbstractGlobalAbility* armed = manager_->getAbilityById(manager_->getGlobalAbilitiesOrder()[0]);
  manager_->setActiveAbility(armed);
  armed->getToggleButton()->toggle(true);
  // Created after the opening and the arming, so their events are not in its list.
  EventSpy spy(kDrawerEvents, 0);
  menu_->setEnabled(false, true);
  EXPECT_FALSE(menu_->isActive());
  EXPECT_FALSE(manager_->isActive());
  // Hiding takes longer than 0.4 seconds and is done by 0.55; the two waits take a look on either
  // side of the end.
  seconds(0.4f);
  EXPECT_GT(menu_->getPositionX(), 5 - 0.5f * kPanelWidth) << "still on its way";
  seconds(0.15f);
  EXPECT_FLOAT_EQ(menu_->getPositionX(), 5 - 0.5f * kPanelWidth);
  EXPECT_TRUE(spy.seen.empty());
  EXPECT_TRUE(armed->getToggleButton()->isActive()) << "the armed button stays pressed";
  tapTab();
  EXPECT_FALSE(menu_->isActive()) << "a disabled drawer takes no taps";
}

TEST_P(DrawerTest, BlockingStopsShowHideAndTapsButNotARunningSlide) {
  const float closedX = menu_->getPositionX();
  tapTab();
  // Set while the drawer has just begun to slide out: the block refuses new requests but lets a
  // running slide reach its end.
  menu_->setBlocked(true);
  seconds(0.3f);
  EXPECT_FLOAT_EQ(menu_->getPositionX(), closedX + kPanelWidth - 30);
  menu_->hideGlobalAbilitesMenu(true);
  menu_->showGlobalAbilitesMenu();
  tapTab();
  // Long enough for a hide to finish, had one been started, so an unchanged position proves that
  // all three calls were ignored.
  seconds(0.6f);
  EXPECT_TRUE(menu_->isActive());
  EXPECT_FLOAT_EQ(menu_->getPositionX(), closedX + kPanelWidth - 30);

  menu_->setBlocked(false);
  menu_->hideGlobalAbilitesMenu(false);
  // Hiding with false puts the drawer at its hidden place within the call; no frame is stepped
  // before the check.
  EXPECT_FLOAT_EQ(menu_->getPositionX(), 5 - 0.5f * kPanelWidth);
  EXPECT_FALSE(menu_->isActive());
  menu_->showGlobalAbilitesMenu();
  seconds(0.6f);
  // Showing brings the drawer to its closed resting place and does not open it.
  EXPECT_FLOAT_EQ(menu_->getPositionX(), restingX());
}

TEST_P(DrawerTest, TheHighlightPulsesUnderItsTagAndFadesOut) {
  // The panel sprite is the glow itself, so its opacity starts at 0.
  cocos2d::Sprite* glow = menu_->getPanel();
  EXPECT_EQ(glow->getOpacity(), 0);
  menu_->setHighlighted(true);
  EXPECT_EQ(glow->getOpacity(), 255);
  EXPECT_EQ(glow->getNumberOfRunningActionsByTag(GlobalAbilitiesMenu::kHighlightTag), 1);
  seconds(1.0f);
  EXPECT_EQ(glow->getOpacity(), 255) << "faded in";
  menu_->setHighlighted(false);
  // The pulse ends at once, while the fade to 0 goes on for some frames and does not run under
  // this tag.
  EXPECT_EQ(glow->getNumberOfRunningActionsByTag(GlobalAbilitiesMenu::kHighlightTag), 0);
  seconds(0.4f);
  EXPECT_EQ(glow->getOpacity(), 0);
}

TEST_P(DrawerTest, OnlyTheWholePanelCountsAsTheDrawersTouch) {
  // View coordinates: design points with y down.
  const auto inView = [this](const cocos2d::Vec2& inMenu) {
    const cocos2d::Vec2 world = menu_->convertToWorldSpace(inMenu);
    // World y counts up from the bottom and view y down from the top, hence height minus y.
    return cocos2d::Vec2(world.x, cocos2d::Director::getInstance()->getWinSize().height - world.y);
  };
  EXPECT_TRUE(menu_->touchIsForGlobalAbilitiesMenu(inView({0, 0})));
  // The point (-36, 54) lies just within the half sizes of 40 and 60, while x 44 below lies just
  // outside.
  EXPECT_TRUE(menu_->touchIsForGlobalAbilitiesMenu(inView({-0.45f * kPanelWidth, 0.45f * kPanelHeight})));
  EXPECT_FALSE(menu_->touchIsForGlobalAbilitiesMenu(inView({0.55f * kPanelWidth, 0})));
  // The block count is shared by the whole program, so it must be taken back before the test ends.
  dunefront::Utility::incrementBlockCount();
  EXPECT_FALSE(menu_->touchIsForGlobalAbilitiesMenu(inView({0, 0})));
  dunefront::Utility::decrementBlockCount();
  menu_->setVisible(false);
  EXPECT_FALSE(menu_->touchIsForGlobalAbilitiesMenu(inView({0, 0})));
}

// The third size is 16:9 where the others are 3:2, so the positions must also hold in a wider
// window.
INSTANTIATE_TEST_SUITE_P(Frames, DrawerTest, ::testing::Values(FrameSize{480, 320}, FrameSize{960, 640},
                                                     FrameSize{1280, 720}),
                         dftest::FrameSizeName());

}  // namespace
