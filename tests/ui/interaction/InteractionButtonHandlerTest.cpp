// The handler keeps the bar in step with the match: one row per event it answers, the script's
// deferred requests, the transform keys, highlights and the saved hidden tags.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "InteractionWorld.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/KeyBindings.h"
#include "gamedata/Utility.h"
#include "gameevents/AoeCombatMessage.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/units/Unit.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"
#include "scripts/ScriptManager.h"
#include "ui/GlobalHud.h"
#include "ui/IconSelectionBar.h"
#include "ui/SubtitleManager.h"
#include "ui/InteractionBar.h"
#include "ui/buttons/MenuButton.h"
#include "ui/buttons/MenuButtonToggleSprite.h"
#include "ui/buttons/interactionButtons/InteractionButton.h"
#include "util/InteractionButtonHandler.h"

namespace {

using Strings = std::vector<std::string>;

class InteractionButtonHandlerTest : public InteractionWorld {
 protected:
  void SetUp() override {
    InteractionWorld::SetUp();
    if (HasFatalFailure()) return;
    giveBar({toggle(10), toggle(11), toggle(12)});
  }
  static void send(const Message& message) { GameEventDispatcher::sharedInstance()->sendMessage(message); }
  bool barShown() const { return bar->getScrollingRow()->isVisible(); }
};

TEST_F(InteractionButtonHandlerTest, EndsOfActionsRefreshTheRightUnit) {
  Unit* selected = selectedOwnUnit("sel", 3, 3);
  ASSERT_NE(selected, nullptr);
  Unit* other = ownUnit(10, 5, 3);
  watch(other, "other");
  Unit* enemy = ownUnit(10, 7, 3, 1);
  watch(enemy, "enemy");
  Context* root = dunefront::Utility::getApplicationContext();
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::function<void()> act;
    Strings shownFor;  // the units the bar was shown for, by event 82
  };
  auto combat = [](GameEvent e, Unit* a, Unit* p) { return [=] { send(UnitInteractionMessage(e, a, p, 0)); }; };
  auto area = [](Unit* attacker, std::vector<Unit*> hit) {
    return [=] { send(AoeCombatMessage(EVENT_AOE_COMBAT_FINISHED, attacker, hit, nullptr)); };
  };
  auto unitEvent = [](GameEvent e, Unit* u) { return [=] { send(UnitMessage(e, 0, 0, u)); }; };
  auto supply = [&](int meta) {
    return [=] { send(UnitInteractionMessage(EVENT_SUPPLY_FINISHED, selected, other, meta)); };
  };
  const std::function<void()> fell = [&] { selected->setCurrentHealth(0, false); };
  const std::function<void()> enemyTurn = [&] { root->set(Context::CONTEXT_KEY_ACTIVE_PLAYER, player(1)); };
  const std::function<void()> replay = [&] { setReplay(true); };
  const Strings sel = {"event 82 sel"};
  // clang-format off
  const Case cases[] = {
      {"combat of the selected unit",          nullptr,   combat(EVENT_COMBAT_FINISHED, selected, enemy),  sel},
      {"capture by the selected unit",         nullptr,   combat(EVENT_CAPTURE_FINISHED, selected, enemy), sel},
      {"the selected unit was attacked",       nullptr,   combat(EVENT_COMBAT_FINISHED, enemy, selected),  sel},
      {"the selected unit attacked and fell",  fell,      combat(EVENT_COMBAT_FINISHED, selected, enemy),  {}},
      {"not the owner's turn",                 enemyTurn, combat(EVENT_COMBAT_FINISHED, selected, enemy),  {}},
      {"a combat during a replay",             replay,    combat(EVENT_COMBAT_FINISHED, selected, enemy),  {}},
      {"a combat of two others",               nullptr,   combat(EVENT_COMBAT_FINISHED, other, enemy),     {}},
      {"area attack by the selected unit, outside its turn",
                                               enemyTurn, area(selected, {enemy}),                         sel},
      {"area attack that hit the selected unit", nullptr, area(enemy, {other, selected}),                  sel},
      {"area attack that killed it",           fell,      area(enemy, {selected}),                         {}},
      {"movement finished of the selected unit", nullptr, unitEvent(EVENT_MOVEMENT_FINISHED, selected),    sel},
      {"movement finished of another unit",    nullptr,   unitEvent(EVENT_MOVEMENT_FINISHED, other),       {}},
      {"supply finished with meta 1",          nullptr,   supply(1),                                       sel},
      {"supply finished with meta 0",          nullptr,   supply(0),                                       {}},
      {"an update for another unit than the selected",
                                               nullptr,   unitEvent(EVENT_INTERACTION_BUTTONS_UPDATE, other), {}},
  };
  // clang-format on
  const int health = selected->getCurrentHealth();
  for (const Case& c : cases) {
    root->set(Context::CONTEXT_KEY_ACTIVE_PLAYER, player(0));
    if (c.arrange) c.arrange();
    journal.entries.clear();
    c.act();
    EXPECT_EQ(journal.startingWith("event 82"), c.shownFor) << c.name;
    setReplay(false);
    selected->setCurrentHealth(health, false);
  }
}

TEST_F(InteractionButtonHandlerTest, SelectionsAndMovementsShowAndHideTheBar) {
  Unit* unit = selectedOwnUnit("u", 3, 3);
  ASSERT_NE(unit, nullptr);
  EXPECT_TRUE(barShown()) << "a tap on an own unit shows its bar";
  EXPECT_EQ(rowTags(bar->getScrollingRow()), (std::vector<int>{10, 11, 12}));
  EXPECT_EQ(journal.count("event 82 u"), 1);
  EXPECT_EQ(journal.count("u 156 0"), 1);
  EXPECT_EQ(mode(unit), -1);

  send(UnitMessage(EVENT_MOVEMENT_STARTED, 0, 0, unit));
  EXPECT_FALSE(barShown()) << "a movement hides it";
  send(UnitMessage(EVENT_MOVEMENT_FINISHED, 0, 0, unit));
  EXPECT_TRUE(barShown());

  tapOutsideMap();  // the selection changes to no unit
  ASSERT_EQ(selection(), nullptr);
  EXPECT_FALSE(barShown());

  setReplay(true);
  journal.entries.clear();
  tapTile(3, 3);
  drainEvents();
  send(UnitMessage(EVENT_SELECTION_CHANGED, 0, 0, unit));
  EXPECT_FALSE(barShown()) << "a selection during a replay changes nothing";
  EXPECT_EQ(barShownCount(), 0);
}

TEST_F(InteractionButtonHandlerTest, ScriptRequestsRebuildOnceOnTheNextFrame) {
  Unit* unit = selectedOwnUnit("u", 3, 3);
  ASSERT_NE(unit, nullptr);
  journal.entries.clear();
  send(Message(EVENT_INTERACTION_BUTTON_DISABLE, 12, -1));
  send(Message(EVENT_INTERACTION_BUTTON_DISABLE, 11, unit->getID()));
  EXPECT_EQ(barShownCount(), 0) << "nothing until the next frame";
  stepSeconds(kFrameSeconds);
  EXPECT_EQ(barShownCount(), 1);
  EXPECT_EQ(rowTags(bar->getScrollingRow()), (std::vector<int>{10}));
  stepSeconds(kFrameSeconds);
  EXPECT_EQ(barShownCount(), 1);

  // Enable-all reaches every order tag but 10.
  send(Message(EVENT_INTERACTION_BUTTON_DISABLE, 10, -1));
  send(Message(EVENT_ALL_INTERACTION_BUTTONS_ENABLE, 0, -1));
  send(Message(EVENT_ALL_INTERACTION_BUTTONS_ENABLE, 0, unit->getID()));
  stepSeconds(kFrameSeconds);
  EXPECT_EQ(rowTags(bar->getScrollingRow()), (std::vector<int>{11, 12}));
  EXPECT_EQ(handler->getDisabledInteractionButtonTags(), (std::vector<int>{10}));

  send(Message(EVENT_ALL_INTERACTION_BUTTONS_DISABLE, 0, unit->getID()));
  EXPECT_EQ(bar->getHiddenInteractionButtons(unit->getID()).size(), 10u + 120u + 150u * 3);
}

TEST_F(InteractionButtonHandlerTest, SavedListHoldsOnlyTagsHiddenForEveryUnit) {
  send(Message(EVENT_INTERACTION_BUTTON_DISABLE, 12, -1));
  send(Message(EVENT_INTERACTION_BUTTON_DISABLE, 11, 7));
  EXPECT_EQ(handler->getDisabledInteractionButtonTags(), (std::vector<int>{12}));
  handler->setDisabledInteractionButtonTags({30, 12});
  EXPECT_EQ(bar->getHiddenInteractionButtons(-1), (std::vector<int>{12, 30}));
  EXPECT_EQ(bar->getHiddenInteractionButtons(7), (std::vector<int>{11}));
}

TEST_F(InteractionButtonHandlerTest, OnlyTheFirstTwoSwitchButtonsGetTheTransformKeys) {
  std::shared_ptr<InteractionButton> fixedSwitch = toggle(4003);
  fixedSwitch->setIsStaticButton(true);
  std::vector<std::shared_ptr<InteractionButton>> switches = {toggle(4000), toggle(4001), toggle(4002)};
  giveBar({fixedSwitch, toggle(11), switches[0], switches[1], switches[2]});
  bar->showForUnit(nullptr);
  EXPECT_EQ(switches[0]->getKeyAction(), dunefront::KEY_ACTION_TRANSFORM1);
  EXPECT_EQ(switches[1]->getKeyAction(), dunefront::KEY_ACTION_TRANSFORM2);
  EXPECT_EQ(switches[2]->getKeyAction(), -1);
  EXPECT_EQ(fixedSwitch->getKeyAction(), -1) << "static buttons are not considered";
}

TEST_F(InteractionButtonHandlerTest, AHighlightSurvivesTheLayoutAndEndsAtScaleOne) {
  Unit* unit = selectedOwnUnit("u", 3, 3);
  ASSERT_NE(unit, nullptr);
  MenuButton* button = bar->getInteractionButtons()[1]->getButton();
  send(Message(EVENT_INTERACTION_BUTTON_HIGHLIGHT_START, 11, 0));
  ASSERT_NE(button->getActionByTag(InteractionButtonHandler::kHighlightActionTag), nullptr);
  EXPECT_TRUE(button->getIsWoobbling());
  bar->showForUnit(unit);
  stepSeconds(0.4f);
  EXPECT_NE(button->getActionByTag(InteractionButtonHandler::kHighlightActionTag), nullptr)
      << "the bar leaves a highlighted button's actions alone";
  EXPECT_NE(button->getScale(), 1.0f);

  send(Message(EVENT_INTERACTION_BUTTON_HIGHLIGHT_STOP, 11, 0));
  EXPECT_EQ(button->getActionByTag(InteractionButtonHandler::kHighlightActionTag), nullptr);
  EXPECT_FALSE(button->getIsWoobbling());
  stepSeconds(0.1f + kFrameSeconds);
  EXPECT_FLOAT_EQ(button->getScale(), 1.0f);

  // Without a selected unit, highlight requests do nothing.
  tapOutsideMap();
  send(Message(EVENT_INTERACTION_BUTTON_HIGHLIGHT_START, 11, 0));
  EXPECT_EQ(button->getActionByTag(InteractionButtonHandler::kHighlightActionTag), nullptr);
}

TEST_F(InteractionButtonHandlerTest, ASelectionChangeEndsTheHighlightOfTheExplainedButton) {
  Unit* first = selectedOwnUnit("first", 3, 3);
  ASSERT_NE(first, nullptr);
  MenuButton* explained = bar->getInteractionButtons()[1]->getButton();
  MenuButton* other = bar->getInteractionButtons()[2]->getButton();
  send(Message(EVENT_INTERACTION_BUTTON_HIGHLIGHT_START, 11, 0));
  send(Message(EVENT_INTERACTION_BUTTON_HIGHLIGHT_START, 12, 0));
  hud->getSubtitleManager()->showTooltip("Fortify", 11, first->getID());
  send(UnitMessage(EVENT_SELECTION_CHANGED, 0, 0, first));
  EXPECT_EQ(explained->getActionByTag(InteractionButtonHandler::kHighlightActionTag), nullptr);
  EXPECT_NE(other->getActionByTag(InteractionButtonHandler::kHighlightActionTag), nullptr)
      << "a button no tooltip explains goes on pulsing";
}

TEST_F(InteractionButtonHandlerTest, OneInstanceUntilPurgedAndAModeSwitchOfItsOwn) {
  EXPECT_EQ(InteractionButtonHandler::create(nullptr), handler);
  EXPECT_EQ(handler->getGlobalHud(), hud);
  Unit* unit = ownUnit(10, 3, 3);
  watch(unit, "u");
  journal.entries.clear();
  handler->changeInteractionButtonModeTo(true, unit, 18, false);
  EXPECT_EQ(mode(unit), 18);
  handler->changeInteractionButtonModeTo(false, unit, 18, true);
  handler->changeInteractionButtonModeTo(true, nullptr, 18, true);
  EXPECT_EQ(journal.entries, (Strings{"u 131 18", "u 132 18", "event 81 u"}));
  EXPECT_EQ(mode(unit), -1);
  // Whoever still holds the handler after the match's exit finds no HUD there.
  handler->retain();
  InteractionButtonHandler::purgeInstance();
  EXPECT_EQ(InteractionButtonHandler::sharedInstance(), nullptr);
  EXPECT_EQ(handler->getGlobalHud(), nullptr);
  handler->release();
  InteractionButtonHandler::purgeInstance();
}

TEST_F(InteractionButtonHandlerTest, PopupsHideAndRestoreTheBarOutsideTutorials) {
  Unit* unit = selectedOwnUnit("u", 3, 3);
  ASSERT_NE(unit, nullptr);
  for (bool tutorial : {false, true}) {
    gameScene->setIsTutorial(tutorial);
    bar->showForUnit(unit);
    send(Message(EVENT_POPUP_SHOWN, 0, 0));
    EXPECT_EQ(barShown(), tutorial) << tutorial;
    bar->hide();
    send(Message(EVENT_POPUP_DISMISSED, 0, 0));
    EXPECT_EQ(barShown(), !tutorial) << tutorial;
  }
  gameScene->setIsTutorial(false);
}

TEST_F(InteractionButtonHandlerTest, TheScriptPressesTheBarsButtonsOfATag) {
  Unit* unit = selectedOwnUnit("u", 3, 3);
  ASSERT_NE(unit, nullptr);
  ScriptManager::createInstanceWithGameScene(gameScene, false);
  ASSERT_NE(ScriptManager::sharedInstance(), nullptr);
  const auto isOn = [&](int index) {
    return static_cast<MenuButtonToggleSprite*>(bar->getInteractionButtons()[index]->getButton())->isActive();
  };
  ScriptManager::sharedInstance()->activateInteractionButton(11);
  EXPECT_TRUE(isOn(1));
  ScriptManager::sharedInstance()->activateInteractionButton(11);
  EXPECT_TRUE(isOn(1)) << "a button already on stays on";
  EXPECT_FALSE(isOn(0));
  EXPECT_FALSE(isOn(2));
  ScriptManager::purgeInstance();
}

}  // namespace
