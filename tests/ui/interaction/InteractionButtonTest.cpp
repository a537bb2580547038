// The order button on its own: clicks, vetoes and resets against a selected unit of level 90001,
// its groups, its bound key and its reset events.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "2d/Scene.h"
#include "InteractionWorld.h"
#include "core/Context.h"
#include "base/EventKeyboard.h"
#include "gamedata/KeyBindings.h"
#include "gamedata/PlayerProfile.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/units/Unit.h"
#include "ui/buttons/MenuButtonToggleSprite.h"
#include "ui/buttons/interactionButtons/InteractionButton.h"
#include "ui/buttons/interactionButtons/InteractionButtonGroupe.h"

namespace {

using Strings = std::vector<std::string>;
// The journal strings below spell this mode out as their last number, as in "u 131 11", so a new
// value here has to be changed there too.
constexpr int kFortify = 11;

class InteractionButtonTest : public InteractionWorld {
 protected:
  // The cast is unchecked, so b has to come from toggle(). On a button from plain() it would be
  // undefined behaviour, which is why the table test asks for isToggle first.
  static bool isOn(const std::shared_ptr<InteractionButton>& b) {
    return static_cast<MenuButtonToggleSprite*>(b->getButton())->isActive();
  }
};

// Every row builds a fresh button, but all rows share one selected unit. Its mode therefore
// carries over from row to row unless the row seeds it or its before step changes it.
TEST_F(InteractionButtonTest, ClicksVetoesAndResetsOfOneButton) {
  struct Case {
    const char* name;
    bool isToggle;
    // Answers of the press check for an activation and a deactivation; no check when both true.
    bool allowOn, allowOff;
    std::function<void(InteractionButton&)> before;  // not recorded
    std::function<void(InteractionButton&)> act;
    // Exact journal content in order after act alone. An empty list says that act reached neither
    // the watched unit nor the event listeners.
    Strings entries;
    // Compared for toggles alone; in the rows of plain buttons the value is a filler.
    bool on;
    // The unit's mode after act: 5 is the seeded value left untouched, -1 is what a loud
    // deactivation leaves behind.
    int mode;
  };
  using Act = std::function<void(InteractionButton&)>;
  const Act tap = [](InteractionButton& b) { b.getButton()->onClicked(); };
  const Act quietReset = [](InteractionButton& b) { b.reset(true); };
  const Act loudReset = [](InteractionButton& b) { b.reset(false); };
  const Act quietActivate = [](InteractionButton& b) { b.activate(true); };
  const Act loudActivate = [](InteractionButton& b) { b.activate(false); };
  // Ends with the quiet activate, so the row proves that all three calls leave a plain button
  // silent. The row after it shows that the loud activate is the one that presses.
  const Act everyQuietPath = [](InteractionButton& b) {
    b.reset(false);
    b.reset(true);
    b.activate(true);
  };
  // The unit's task comes before the event, and switching off mirrors that order. Comparing whole
  // vectors checks the order as well as the content.
  const Strings on = {"u 131 11", "event 80 u"};
  const Strings off = {"u 132 11", "event 81 u"};
  // clang-format off
  const Case cases[] = {
      {"tap switches the unit into the mode",        true,  true,  true,  nullptr, tap,            on,  true,  kFortify},
      {"tap again switches it out",                  true,  true,  true,  tap,     tap,            off, false, -1},
      {"refused activation",                         true,  false, true,  nullptr, tap,            {},  false, 5},
      {"refused deactivation",                       true,  true,  false, tap,     tap,            {},  false, kFortify},
      {"quiet reset of an active toggle",            true,  true,  true,  tap,     quietReset,     {},  false, kFortify},
      {"loud reset of an active toggle",             true,  true,  true,  tap,     loudReset,      off, false, -1},
      {"quiet activate runs nothing",                true,  true,  true,  nullptr, quietActivate,  {},  true,  5},
      {"activate of an active toggle",               true,  true,  true,  tap,     loudActivate,   {},  true,  kFortify},
      {"plain click",                                false, true,  true,  nullptr, tap,            on,  false, kFortify},
      {"refused plain click",                        false, false, true,  nullptr, tap,            {},  false, 5},
      {"plain button ignores resets and quiet ones", false, true,  true,  nullptr, everyQuietPath, {},  false, 5},
      {"loud activate of a plain button presses it", false, true,  true,  nullptr, loudActivate,   on,  false, kFortify},
  };
  // clang-format on
  Unit* unit = selectedOwnUnit("u");
  // selectedOwnUnit returns null if the tap did not select the unit, and the loop below
  // dereferences it in every row.
  ASSERT_NE(unit, nullptr);
  for (const Case& c : cases) {
    std::shared_ptr<InteractionButton> button = c.isToggle ? toggle(20, kFortify) : plain(20, kFortify);
    // Rows that allow both run with no callback installed, so they also cover a button that has
    // nobody to ask.
    if (!c.allowOn || !c.allowOff) {
      const bool allowOn = c.allowOn, allowOff = c.allowOff;
      const bool isToggle = c.isToggle;
      // A toggle is answered by the state it wants to enter, a plain button by allowOn whatever
      // state is passed. In "refused deactivation" the before tap asks with true and passes, then
      // act asks with false and is refused, so the mode stays 11.
      button->setCheckCanInteractCallback(
          [=](InteractionButton*, bool state) { return isToggle ? (state ? allowOn : allowOff) : allowOn; });
    }
    if (c.before) c.before(*button);
    // Seeds a mode no button here uses, so an untouched unit can be told from a changed one. Rows
    // with a before step skip this, since it would overwrite the 11 their first tap has set.
    if (!c.before) unit->getContext()->setInt("unit.interactionmode", 5);
    // Drops what the before step and the previous row recorded, so the comparison sees act alone.
    journal.entries.clear();
    c.act(*button);
    EXPECT_EQ(journal.entries, c.entries) << c.name;
    if (c.isToggle) {
      EXPECT_EQ(isOn(button), c.on) << c.name;
    }
    EXPECT_EQ(mode(unit), c.mode) << c.name;
  }
}

// The unit is placed and watched but not tapped, so a task that reached it anyway would show in
// the journal. Two clicks cover both directions of the toggle.
TEST_F(InteractionButtonTest, WithoutASelectedUnitTheDefaultActionsDoNothing) {
  Unit* unit = ownUnit(10, 3, 3);
  watch(unit, "u");
  unit->getContext()->setInt("unit.interactionmode", 5);
  std::shared_ptr<InteractionButton> button = toggle(20, kFortify);
  button->getButton()->onClicked();
  button->getButton()->onClicked();
  EXPECT_TRUE(journal.entries.empty());
  EXPECT_EQ(mode(unit), 5);
}

TEST_F(InteractionButtonTest, PressingBLeavesTheModeOfAFirst) {
  Unit* unit = selectedOwnUnit("u");
  ASSERT_NE(unit, nullptr);
  std::shared_ptr<InteractionButton> a = toggle(20, 11);
  std::shared_ptr<InteractionButton> b = toggle(21, 12);
  std::shared_ptr<InteractionButtonGroupe> group = InteractionButtonGroupe::create();
  group->addButton(a);
  group->addButton(b);
  a->getButton()->onClicked();
  journal.entries.clear();
  b->getButton()->onClicked();
  // The group switches the first button off, loudly, before the second one switches on. The mode
  // thus passes from 11 to 12 within one click.
  EXPECT_EQ(journal.entries, (Strings{"u 132 11", "event 81 u", "u 131 12", "event 80 u"}));
  EXPECT_FALSE(isOn(a));
  EXPECT_TRUE(isOn(b));
  EXPECT_EQ(mode(unit), 12);
}

// Ownership runs from button to group: a button keeps its group alive, while the group must not
// keep its buttons alive. Were both links strong, the cycle would survive kept.reset() and the
// last expectation would fail.
TEST_F(InteractionButtonTest, AGroupLivesWithItsButtonsAndSkipsTheDeadOnes) {
  Unit* unit = selectedOwnUnit("u");
  ASSERT_NE(unit, nullptr);
  // Observes the group without prolonging its life.
  std::weak_ptr<InteractionButtonGroupe> watched;
  std::shared_ptr<InteractionButton> kept = toggle(21, 12);
  {
    // Both handles of this block end at its brace, while kept was made outside and outlives them.
    std::shared_ptr<InteractionButton> gone = toggle(20, 11);
    std::shared_ptr<InteractionButtonGroupe> group = InteractionButtonGroupe::create();
    watched = group;
    group->addButton(gone);
    group->addButton(kept);
    // This button dies while pressed, yet the later click on kept records no switching off for
    // mode 11.
    gone->getButton()->onClicked();
  }
  ASSERT_FALSE(watched.expired()) << "the remaining button holds its group";
  journal.entries.clear();
  kept->getButton()->onClicked();
  EXPECT_EQ(journal.entries, (Strings{"u 131 12", "event 80 u"}));
  kept.reset();
  EXPECT_TRUE(watched.expired());
}

TEST_F(InteractionButtonTest, ABoundKeyPressesEveryShownButtonInListenerOrder) {
  constexpr auto kKey = cocos2d::EventKeyboard::KeyCode::KEY_F;
  dunefront::KeyBindings& keys = dunefront::PlayerProfile::sharedInstance()->getKeyBindings();
  // The binding lives in the shared player profile and would outlast this test; the fixture's
  // TearDown restores the defaults.
  keys.setKeyForAction(dunefront::KEY_ACTION_FORTIFY, static_cast<int>(kKey));
  Unit* unit = selectedOwnUnit("u");
  ASSERT_NE(unit, nullptr);
  // Two order buttons of one group share the key; a third lies off screen, a fourth has none.
  std::shared_ptr<InteractionButton> first = toggle(20, 11);
  std::shared_ptr<InteractionButton> second = toggle(21, 12);
  std::shared_ptr<InteractionButton> offScreen = toggle(22, 13);
  std::shared_ptr<InteractionButton> unbound = toggle(23, 14);
  std::shared_ptr<InteractionButtonGroupe> group = InteractionButtonGroupe::create();
  group->addButton(first);
  group->addButton(second);
  for (const auto& b : {first, second, offScreen}) b->setKeyAction(dunefront::KEY_ACTION_FORTIFY);
  for (const auto& b : {first, second, unbound}) scene()->addChild(b->getButton());
  driver()->step(1);
  journal.entries.clear();

  driver()->keyPress(kKey);
  driver()->step(1);
  // One key press runs through both buttons: 11 goes on, then the second press makes the group
  // take 11 off before 12 goes on.
  EXPECT_EQ(journal.entries, (Strings{"u 131 11", "event 80 u", "u 132 11", "event 81 u", "u 131 12", "event 80 u"}));
  EXPECT_FALSE(isOn(first));
  EXPECT_TRUE(isOn(second)) << "the group reset leaves the last one pressed";
  EXPECT_FALSE(isOn(offScreen));

  // A key bound to nothing maps to -1, which a button without a key action must not take for its own.
  journal.entries.clear();
  driver()->keyPress(cocos2d::EventKeyboard::KeyCode::KEY_F12);
  driver()->step(1);
  EXPECT_TRUE(journal.entries.empty());
  EXPECT_FALSE(isOn(unbound));
  // Takes the buttons out of the scene, which outlives this test body. The one off screen was not
  // added.
  for (const auto& b : {first, second, unbound}) b->getButton()->removeFromParent();
}

// The bar sets the flag again on every show: the priority follows the flag, not the calls.
TEST_F(InteractionButtonTest, StaticFlagLowersTheTouchPriorityOnceWhileItHolds) {
  struct Case {
    // Applied in order. A row needs at least one call, because the last one is read back as the
    // expected flag.
    std::vector<bool> calls;
    int lowered;
  };
  const Case cases[] = {
      {{true}, 500},
      {{true, true, true}, 500},
      {{true, false}, 0},
      {{false, false}, 0},
      {{true, false, true, true}, 500},
  };
  for (const Case& c : cases) {
    std::shared_ptr<InteractionButton> button = toggle(20);
    const int start = button->getButton()->getTouchPriority();
    for (bool call : c.calls) button->setIsStaticButton(call);
    // Start minus current, so a lowered priority counts as positive. If each call counted, three
    // times true would give 1500 instead of 500.
    EXPECT_EQ(start - button->getButton()->getTouchPriority(), c.lowered) << c.calls.size() << " calls";
    EXPECT_EQ(button->getIsStaticButton(), c.calls.back());
  }
}

TEST_F(InteractionButtonTest, ResetEventsKeepTheFirstRegistrationAndTheLastFlag) {
  Unit* unit = selectedOwnUnit("u");
  ASSERT_NE(unit, nullptr);
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  // Sits at priority 7, between the 5 and the 9 the button asks for, so its place in the list
  // shows which of the two was kept.
  battlefield::TaskJournal between;
  dispatcher->registerEventReceiver(&between, EVENT_UNIT_DESELECTED, 7);
  std::shared_ptr<InteractionButton> button = toggle(20, kFortify);
  button->addResetEvent(EVENT_UNIT_DESELECTED, 5, true);
  button->addResetEvent(EVENT_UNIT_DESELECTED, 9, false);
  EXPECT_FALSE(button->getResetEvents().at(EVENT_UNIT_DESELECTED));
  const std::vector<IGameEventReceiver*> order = dispatcher->receiversOf(EVENT_UNIT_DESELECTED);
  // Position in the receiver list. A missing receiver yields the list's size, so the count below
  // has to confirm that the button is there.
  const auto at = [&](IGameEventReceiver* r) { return std::find(order.begin(), order.end(), r) - order.begin(); };
  EXPECT_EQ(std::count(order.begin(), order.end(), button.get()), 1);
  EXPECT_LT(at(button.get()), at(&between)) << "still at its first priority, 5";

  // The button must be on, since the loud reset is visible through the off entries of an active
  // toggle.
  button->getButton()->onClicked();
  journal.entries.clear();
  dispatcher->sendMessage(UnitMessage(EVENT_UNIT_DESELECTED, 0, 0, unit));
  EXPECT_EQ(journal.entries, (Strings{"u 132 11", "event 81 u"})) << "the replaced flag is loud";

  button->removeResetEvent(EVENT_UNIT_DESELECTED);
  // The event has just switched the button off, so this click turns it on again. With the
  // registration removed, the same message must leave it on.
  button->getButton()->onClicked();
  dispatcher->sendMessage(UnitMessage(EVENT_UNIT_DESELECTED, 0, 0, unit));
  EXPECT_TRUE(isOn(button));
  // The receiver is a local registered by address, so it has to leave the dispatcher before it
  // goes out of scope.
  dispatcher->unregisterEventReceiver(&between);
}

TEST_F(InteractionButtonTest, ANullButtonMakesNoInteractionButton) {
  EXPECT_EQ(InteractionButton::create(nullptr), nullptr);
}

}  // namespace
