// Category buttons: their sub-button lists, opening and closing them against the bar, and what
// the bar offers while one is open.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "InteractionWorld.h"
#include "gameevents/ButtonMessage.h"
#include "gameevents/GameEventDispatcher.h"
#include "ui/InteractionBar.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/buttons/MenuButtonToggleSprite.h"
#include "ui/buttons/interactionButtons/CategoryInteractionButton.h"
#include "ui/buttons/interactionButtons/InteractionButtonGroupe.h"

namespace {

using Buttons = std::vector<std::shared_ptr<InteractionButton>>;

// Keeps the lists of the last EVENT_INTERACTION_BAR_SHOWN.
class ShownLists : public IGameEventReceiver {
 public:
  ShownLists() { GameEventDispatcher::sharedInstance()->registerEventReceiver(this, EVENT_INTERACTION_BAR_SHOWN, 0); }
  ~ShownLists() override { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }
  void handleEvent(const Message& message) override {
    const auto& shown = dynamic_cast<const ButtonMessage&>(message);
    staticButtons = shown.getCurrentStaticButtons();
    scrolling = shown.getCurrentButtons();
  }
  Buttons staticButtons, scrolling;
};

class CategoryTest : public InteractionWorld {
 protected:
  std::shared_ptr<CategoryInteractionButton> category(int tag, bool isToggle = true) {
    MenuButton* button =
        isToggle ? static_cast<MenuButton*>(MenuButtonToggleSprite::createWithFrame<MenuButtonToggleSprite>(
                       "BigWing", "BigWing", "BigWing", "BigWing", nullptr))
                 : MenuButtonSprite::createWithFrame<MenuButtonSprite>("BigWing", "BigWing", "BigWing", nullptr);
    button->setTag(tag);
    return CategoryInteractionButton::create(button, bar);
  }
  static bool isOn(const std::shared_ptr<InteractionButton>& b) {
    return static_cast<MenuButtonToggleSprite*>(b->getButton())->isActive();
  }
};

TEST_F(CategoryTest, SubButtonListKeepsEachButtonOnce) {
  std::shared_ptr<CategoryInteractionButton> shop = category(30);
  std::shared_ptr<InteractionButton> tank = toggle(1010);
  std::shared_ptr<InteractionButton> truck = toggle(1011);
  shop->addButtons({tank, tank, truck});
  EXPECT_EQ(shop->getButtons(), (Buttons{tank, truck}));
  shop->removeButtonByTag(9999);
  shop->removeButton(toggle(1012));
  EXPECT_EQ(shop->getButtons().size(), 2u) << "removing what is not there changes nothing";
  shop->removeButtonByTag(1010);
  EXPECT_EQ(shop->getButtons(), (Buttons{truck}));
  EXPECT_EQ(CategoryInteractionButton::create(nullptr, bar), nullptr);
}

TEST_F(CategoryTest, VetoedOpeningLeavesSpriteAndCategoryClosed) {
  std::shared_ptr<CategoryInteractionButton> shop = category(30);
  shop->setCheckCanInteractCallback([](InteractionButton*, bool) { return false; });
  shop->getButton()->onClicked();
  EXPECT_FALSE(isOn(shop));
  EXPECT_FALSE(shop->IsCategoryActive());
  EXPECT_EQ(bar->getCurrentActiveCategory(), nullptr);
}

TEST_F(CategoryTest, OpeningOneCategoryOfAGroupClosesTheOther) {
  for (bool isToggle : {true, false}) {
    std::shared_ptr<CategoryInteractionButton> a = category(30, isToggle);
    std::shared_ptr<CategoryInteractionButton> b = category(31, isToggle);
    std::shared_ptr<InteractionButtonGroupe> group = InteractionButtonGroupe::create();
    group->addButton(a);
    group->addButton(b);
    bool bClosedFirst = false;
    b->getButton()->onClicked();
    ASSERT_EQ(bar->getCurrentActiveCategory(), b) << isToggle;
    // When A's own action runs, B must already be closed.
    auto opened = [&](InteractionButton*) { bClosedFirst = !b->IsCategoryActive(); };
    a->setOnActivateCallback(opened);
    a->setOnInteractionCallback(opened);
    a->getButton()->onClicked();
    EXPECT_FALSE(b->IsCategoryActive()) << isToggle;
    EXPECT_TRUE(a->IsCategoryActive()) << isToggle;
    EXPECT_TRUE(bClosedFirst) << isToggle;
    EXPECT_EQ(bar->getCurrentActiveCategory(), a) << isToggle;
    a->getButton()->onClicked();
    EXPECT_EQ(bar->getCurrentActiveCategory(), nullptr) << isToggle;
  }
}

TEST_F(CategoryTest, QuietResetOfAnOpenToggleCategoryTurnsOnlyTheSpriteOff) {
  std::shared_ptr<CategoryInteractionButton> shop = category(30);
  shop->getButton()->onClicked();
  shop->reset(true);
  EXPECT_FALSE(isOn(shop));
  EXPECT_TRUE(shop->IsCategoryActive());
  EXPECT_EQ(bar->getCurrentActiveCategory(), shop);
}

TEST_F(CategoryTest, AnOpenCategoryReplacesTheBarsList) {
  ShownLists shown;
  std::shared_ptr<InteractionButton> fortify = toggle(11);
  std::shared_ptr<InteractionButton> tank = toggle(1010);
  std::shared_ptr<InteractionButton> truck = toggle(1011);
  std::shared_ptr<CategoryInteractionButton> shop = category(2);
  shop->addButtons({truck, tank});
  giveBar({fortify, shop});
  const struct {
    bool addTo;
    Buttons offered;
    std::vector<int> onScreen;
  } cases[] = {
      {false, {truck, tank}, {1010, 1011}},
      {true, {shop, truck, tank}, {2, 1010, 1011}},
  };
  for (const auto& c : cases) {
    shop->setAddTo(c.addTo);
    if (!shop->IsCategoryActive()) shop->getButton()->onClicked();
    bar->showForUnit(nullptr);
    EXPECT_EQ(shown.scrolling, c.offered) << c.addTo;
    EXPECT_EQ(rowTags(bar->getScrollingRow()), c.onScreen) << "in tag order on screen";
  }
  shop->getButton()->onClicked();
  bar->showForUnit(nullptr);
  EXPECT_EQ(shown.scrolling, (Buttons{fortify, shop}));
}

}  // namespace
