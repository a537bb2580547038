// The unit shop: the buy button with its price and stars, the shelf that lays buttons out, and
// the touch HUD's line of star ratings, drawn from the built sheets for the templates of 90001.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FactoryWorld.h"
#include "TestPlayer.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "platforms/mobile/ui/GlobalHudHandlerMobile.h"
#include "platforms/mobile/ui/GlobalHudMobile.h"
#include "qzutil/Language.h"
#include "qzutil/SpriteSheetParser.h"
#include "scenes/GameScene.h"
#include "ui/Subtitle.h"
#include "ui/SubtitleManager.h"
#include "ui/buttons/interactionButtons/InteractionButton.h"
#include "ui/buttons/unitShop/ShopUnitButton.h"
#include "ui/unitShop/ShopUnitScrollLayer.h"
#include "ui/unitShop/StarsLabel.h"
#include "util/InteractionButtonHandler.h"
#include "util/pricetag/PriceTag.h"

namespace {

// Builds shop buttons, the shelf and the line of stars from real templates and sprite sheets, then
// reads the node tree for what is shown, where it stands and how opaque it is. The finder helpers
// look parts up by sprite frame or type, so the loaded sheets are a precondition for them.
// button() reads the template table as it is at that moment, so prices and stars are changed
// before it is called. Tests of the star line first call mobileHud(), which publishes the HUD
// globally and leaves its removal to TearDown. Fades are followed by stepping time on with
// stepSeconds.
constexpr int kInfantry = 4;
constexpr int kTank = 10;

// Takes the values in the order armour, damage, mobility; armour goes into hpStars. The rows on a
// button run in a different order, so expected lists cannot be copied from the arguments.
dunefront::StarsComponentData stars(int armour, int damage, int mobility) {
  dunefront::StarsComponentData data;
  data.hpStars = armour;
  data.damageStars = damage;
  data.mobilityStars = mobility;
  return data;
}

// Compares the sprite's frame with the cached one by pointer. The null check in between matters
// for a name the cache does not know: it yields null, which would otherwise match a sprite without
// a frame.
bool shows(const cocos2d::Node* node, const char* frame) {
  const auto* sprite = dynamic_cast<const cocos2d::Sprite*>(node);
  return sprite != nullptr && sprite->getSpriteFrame() != nullptr &&
         sprite->getSpriteFrame() == cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
}

// The node's children showing the frame, left to right.
std::vector<cocos2d::Node*> childrenShowing(const cocos2d::Node* parent, const char* frame) {
  // Looks at direct children only. The stable sort keeps nodes at the same x in the order in which
  // the parent holds them.
  std::vector<cocos2d::Node*> found;
  for (cocos2d::Node* child : parent->getChildren()) {
    if (shows(child, frame)) found.push_back(child);
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const cocos2d::Node* a, const cocos2d::Node* b) { return a->getPositionX() < b->getPositionX(); });
  return found;
}

// Returns the first direct child that is a T or derives from it, or null when there is none, so
// callers check the result before using it.
template <class T>
T* childOfType(const cocos2d::Node* parent) {
  for (cocos2d::Node* child : parent->getChildren()) {
    if (auto* found = dynamic_cast<T*>(child)) return found;
  }
  return nullptr;
}

// Gives the tests a factory world with both HUD sheets loaded and clears away what they leave in
// global places: the template table, the active player and the HUD.
class UnitShopTest : public battlefield::FactoryWorld {
 protected:
  void SetUp() override {
    FactoryWorld::SetUp();
    // A fatal failure in the base set-up only leaves that function, so it has to be asked for here
    // before building on it.
    if (HasFatalFailure()) return;
    saved_ = dunefront::sUnitData;
    for (const char* sheet : {"gfx/hud_Global", "gfx/hud_Game"}) {
      ASSERT_TRUE(qzutil::SpriteSheetParser::loadSpriteSheet(sheet, 0)) << sheet;
    }
  }
  void TearDown() override {
    if (hud_ != nullptr) {
      // The global pointer goes first, so nothing can reach the HUD through it while it is taken
      // down. removeFromParent then ends the scene's hold and release gives back the reference
      // taken in mobileHud.
      GameScene::globalHud_ = nullptr;
      hud_->removeFromParent();
      hud_->release();
      InteractionButtonHandler::purgeInstance();
    }
    // The gold test stores a player in the application context, which outlives the test; clearing
    // it keeps the next one from meeting a stale pointer.
    dunefront::Utility::getApplicationContext()->set(Context::CONTEXT_KEY_ACTIVE_PLAYER, nullptr);
    dunefront::sUnitData = saved_;
    FactoryWorld::TearDown();
  }
  static ShopUnitButton* button(int templateId, int extraPrice = 0, ShopUnitButton::Callback onClick = nullptr) {
    ShopUnitButtonData data;
    data.unitTemplateId = templateId;
    // This is the language key, not the text; the button is expected to look up the translation
    // itself.
    data.nameText = dunefront::UnitData::get(templateId)->nameKey;
    data.iconFrameName = dunefront::UnitData::get(templateId)->spriteFrame;
    return ShopUnitButton::create(data, std::move(onClick), extraPrice);
  }
  // The touch HUD of a match, as the game scene makes it.
  GlobalHudMobile* mobileHud() {
    hud_ = GlobalHudMobile::createWithContext(nullptr, dunefront::Utility::getApplicationContext(),
                                              GlobalHudHandlerMobile::create());
    EXPECT_NE(hud_, nullptr);
    if (hud_ == nullptr) return nullptr;
    // An extra reference besides the scene's, so hud_ stays valid until TearDown has finished with
    // it.
    hud_->retain();
    scene()->addChild(hud_);
    GameScene::globalHud_ = hud_;
    return hud_;
  }
  static cocos2d::Size window() { return cocos2d::Director::getInstance()->getWinSize(); }

  std::vector<dunefront::UnitData> saved_;
  // Stays null in tests that never ask for the HUD, and TearDown then skips that part.
  GlobalHudMobile* hud_ = nullptr;
};

TEST_F(UnitShopTest, AShopButtonShowsItsUnitPriceAndAtMostFiveStarsPerRow) {
  struct Row {
    const char* what;
    bool hasStars;
    dunefront::StarsComponentData data;
    int extraPrice;
    // What the extra price is expected to add to the template's price. A negative extra counts as
    // nothing, so -5 adds 0, while 25 adds 25.
    int priceAdded;
    // Stars per row, bottom to top: mobility, armour, damage.
    std::vector<int> rows;
  };
  // In the last row armour 2, damage 7 and mobility 1 become {1, 2, 5} from bottom to top, the 7
  // being cut to five. An all-zero entry still has its three rows, just without stars, whereas
  // missing data gives no rows at all.
  const Row rows[] = {
      {"no star data", false, {}, 0, 0, {}},
      {"all zero, negative extra", true, stars(0, 0, 0), -5, 0, {0, 0, 0}},
      {"capped at five, extra added", true, stars(2, 7, 1), 25, 25, {1, 2, 5}},
  };
  const int price = dunefront::UnitData::get(kInfantry)->price;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Removes the template's own stars and those of the previous row, so the button sees just the
    // data of this one.
    dunefront::sUnitData[kInfantry].starsData.clear();
    if (row.hasStars) dunefront::sUnitData[kInfantry].starsData.push_back(row.data);
    ShopUnitButton* shop = button(kInfantry, row.extraPrice);
    ASSERT_NE(shop, nullptr);
    // The node tag carries the template id plus 1000, here 1004, while the unit tag is the bare
    // id.
    EXPECT_EQ(shop->getTag(), kInfantry + 1000);
    EXPECT_EQ(shop->getUnitButtonTag(), kInfantry);
    auto* tag = childOfType<PriceTag>(shop);
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->getData().price, price + row.priceAdded);
    auto* name = childOfType<cocos2d::Label>(shop);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), qzutil::Language::getString(dunefront::UnitData::get(kInfantry)->nameKey));
    EXPECT_EQ(childrenShowing(shop, dunefront::UnitData::get(kInfantry)->spriteFrame.c_str()).size(), 1u);

    const char* icons[] = {"iconMobility", "iconArmor", "iconDamage"};
    std::vector<float> iconHeights;
    for (const char* icon : icons) {
      const auto shown = childrenShowing(shop, icon);
      EXPECT_EQ(shown.size(), row.hasStars ? 1u : 0u) << icon;
      // Heights are gathered in the order mobility, armour, damage. The final check that they are
      // sorted therefore proves that the rows stand in this order from the bottom up.
      if (!shown.empty()) iconHeights.push_back(shown.front()->getPositionY());
    }
    std::map<float, int> starsAtHeight;
    // Stars are grouped by their exact height and matched to the icon at that height. A star
    // standing even slightly off its icon's line would be missing from the row's count.
    for (cocos2d::Node* star : childrenShowing(shop, "statStar")) ++starsAtHeight[star->getPositionY()];
    std::vector<int> perRow;
    // Asking count first gives 0 for a row without stars and avoids adding an entry to the map.
    for (float y : iconHeights) perRow.push_back(starsAtHeight.count(y) ? starsAtHeight[y] : 0);
    EXPECT_EQ(perRow, row.rows);
    EXPECT_TRUE(std::is_sorted(iconHeights.begin(), iconHeights.end()));
  }
}

TEST_F(UnitShopTest, TheOverlayFollowsPressAndChoiceAndTheCallbackSeesItSet) {
  std::vector<bool> overlayAtCallback;
  ShopUnitButton* shop = nullptr;
  // The lambda captures the variable by reference because the button does not exist yet when the
  // callback is made. It is filled by the time of the first click.
  shop = button(kInfantry, 0, [&](MenuButton*) { overlayAtCallback.push_back(shop->getOverlaySprite()->isVisible()); });
  ASSERT_NE(shop, nullptr);
  ASSERT_NE(shop->getOverlaySprite(), nullptr);
  ASSERT_NE(shop->getHighlightSprite(), nullptr);
  struct Step {
    const char* what;
    void (*act)(ShopUnitButton*);
    bool active;
    bool overlay;
  };
  // The steps build on one another with a single button. Letting go hides the overlay while the
  // button is off but leaves it alone while it is on, so the overlay ends up following the choice
  // and not the finger.
  const Step steps[] = {
      {"pressed", [](ShopUnitButton* b) { b->onFocusGained(); }, false, true},
      {"let go outside while off", [](ShopUnitButton* b) { b->onFocusLost(false); }, false, false},
      {"clicked on", [](ShopUnitButton* b) { b->onClicked(); }, true, true},
      {"let go while on", [](ShopUnitButton* b) { b->onFocusLost(true); }, true, true},
      {"clicked off", [](ShopUnitButton* b) { b->onClicked(); }, false, false},
  };
  for (const Step& step : steps) {
    step.act(shop);
    EXPECT_EQ(shop->isActive(), step.active) << step.what;
    EXPECT_EQ(shop->getOverlaySprite()->isVisible(), step.overlay) << step.what;
  }
  // Two of the five steps are clicks, so there are two calls. The first sees the overlay shown and
  // the second sees it hidden, which means the overlay is updated before the callback runs.
  EXPECT_EQ(overlayAtCallback, (std::vector<bool>{true, false}));
  EXPECT_EQ(shop->getOverlaySprite()->getOpacity(), ShopUnitButton::kOverlayOpacity);

  shop->highlightStart();
  EXPECT_TRUE(shop->getHighlightSprite()->isVisible());
  EXPECT_EQ(shop->getHighlightSprite()->getOpacity(), ShopUnitButton::kHighlightOpacity);
  shop->highlightEnd();
  EXPECT_FALSE(shop->getHighlightSprite()->isVisible());
}

TEST_F(UnitShopTest, ShopEntriesSortByTemplatePrice) {
  // Fixed prices make the result independent of the level's data. The entries themselves carry
  // just a template id, so the comparison has to fetch the price from the table.
  dunefront::sUnitData[kInfantry].price = 100;
  dunefront::sUnitData[kTank].price = 300;
  ShopUnitButtonData cheap;
  cheap.unitTemplateId = kInfantry;
  ShopUnitButtonData dear;
  dear.unitTemplateId = kTank;
  EXPECT_TRUE(ShopUnitButton::compareShopUnitData(cheap, dear));
  EXPECT_FALSE(ShopUnitButton::compareShopUnitData(dear, cheap));
  // An entry must not come before itself: a sort needs a strict order, and true for equal prices
  // would break that.
  EXPECT_FALSE(ShopUnitButton::compareShopUnitData(cheap, cheap));
}

TEST_F(UnitShopTest, TheShelfTakesOneRowUpToSevenAndBalancesTwoRowsUpToTwelve) {
  struct Row {
    int count;
    bool twoRows;
    // The result expected from firstRowCount. It is 7 for a single row too, even when that row
    // holds one button.
    int firstRow;
  };
  // From 8 to 12 buttons the first row takes half, rounded up: 8 gives 4, 9 gives 5 and 12 gives
  // 6. At 20 it is still 7 and not 10, so the surplus goes to the second row.
  for (const Row& row : {Row{1, false, 7}, Row{7, false, 7}, Row{8, true, 4}, Row{9, true, 5}, Row{12, true, 6},
                         Row{13, true, 7}, Row{20, true, 7}}) {
    SCOPED_TRACE(row.count);
    ShopUnitScrollLayer* shelf = ShopUnitScrollLayer::create(50.0f);
    ASSERT_NE(shelf, nullptr);
    EXPECT_FLOAT_EQ(shelf->getLayerSize().width, window().width);
    EXPECT_FALSE(shelf->getBubbleLeft()->isVisible());
    std::vector<std::shared_ptr<InteractionButton>> wrapped;
    for (int i = 0; i < row.count; ++i) wrapped.push_back(InteractionButton::create(button(kInfantry)));
    shelf->updateUnitButtons(wrapped, 0);
    EXPECT_EQ(ShopUnitScrollLayer::firstRowCount(row.count), row.firstRow);
    const std::vector<ShopUnitButton*> shown = shelf->getShopUnitButtons();
    ASSERT_EQ(static_cast<int>(shown.size()), row.count);
    const cocos2d::Size b = shown.front()->getContentSize();
    ASSERT_GT(b.width, 0.0f);
    // A single row is as wide as its actual number of buttons, not as the 7 that firstRowCount
    // reports for it.
    const int perRow = row.twoRows ? row.firstRow : row.count;
    // Each button in the row takes off 5 for overlap, and one extra button width is added. With 9
    // buttons the row has 5, which gives six widths less 25; a lone button gives two widths less
    // 5.
    EXPECT_FLOAT_EQ(shelf->getContentSize().width, static_cast<float>(perRow + 1) * b.width - 5.0f * perRow);
    EXPECT_FLOAT_EQ(shelf->getContentSize().height, (row.twoRows ? 2.0f : 1.0f) * b.height);
    // A single row stands 2.5 higher than the lower one of two rows.
    EXPECT_FLOAT_EQ(shown.front()->getPositionY(), row.twoRows ? 0.7f * b.height : 0.7f * b.height + 2.5f);
    if (row.twoRows) {
      // The list runs through the first row and then the second, so index firstRow is where the
      // upper row begins. That row starts again at half a button width, one height further up less
      // 5.
      ShopUnitButton* upper = shown[static_cast<size_t>(row.firstRow)];
      EXPECT_FLOAT_EQ(upper->getPositionX(), 0.5f * b.width);
      EXPECT_FLOAT_EQ(upper->getPositionY(), 1.7f * b.height - 5.0f);
    }
    EXPECT_TRUE(shelf->getBubbleLeft()->isVisible());
    EXPECT_TRUE(shelf->getBubbleRight()->isVisible());
    for (ShopUnitButton* each : shown) EXPECT_EQ(each->getParent(), shelf);

    shelf->clearButtons();
    EXPECT_TRUE(shelf->getShopUnitButtons().empty());
    EXPECT_FALSE(shelf->getBubbleLeft()->isVisible());
    // Clearing has to detach the buttons from the shelf and not merely forget them in its list.
    for (ShopUnitButton* each : shown) EXPECT_EQ(each->getParent(), nullptr);
  }
  // An empty list lays nothing out.
  ShopUnitScrollLayer* empty = ShopUnitScrollLayer::create(50.0f);
  empty->updateUnitButtons({}, 0);
  EXPECT_EQ(empty->getButtonCount(), 0);
  EXPECT_FALSE(empty->getBubbleLeft()->isVisible());
}

TEST_F(UnitShopTest, TheShelfFadesEveryDescendantButItself) {
  struct Row {
    float duration;
    GLubyte atOnce;
    bool fading;
  };
  // A negative duration changes nothing, zero makes the nodes transparent at once without an
  // action, and 0.5 leaves them opaque for now but with a fade running.
  for (const Row& row : {Row{-1.0f, 255, false}, Row{0.0f, 0, false}, Row{0.5f, 255, true}}) {
    SCOPED_TRACE(row.duration);
    ShopUnitScrollLayer* shelf = ShopUnitScrollLayer::create(50.0f);
    shelf->updateUnitButtons({InteractionButton::create(button(kInfantry))}, 0);
    ShopUnitButton* shop = shelf->getShopUnitButtons().front();
    // The price tag sits one level below the button, so it shows whether the fade reaches beyond
    // the shelf's direct children.
    cocos2d::Node* grandchild = childOfType<PriceTag>(shop);
    ASSERT_NE(grandchild, nullptr);
    shelf->hide(row.duration);
    // The shelf itself must stay opaque and idle; hiding works on the nodes below it one by one.
    EXPECT_EQ(shelf->getOpacity(), 255);
    EXPECT_EQ(shelf->getNumberOfRunningActions(), 0);
    for (cocos2d::Node* node : {static_cast<cocos2d::Node*>(shop), grandchild}) {
      EXPECT_EQ(node->getOpacity(), row.atOnce);
      EXPECT_EQ(node->getNumberOfRunningActions() > 0, row.fading);
    }
  }
}

TEST_F(UnitShopTest, TheGoldCoverGreysOnlyWhenThePurseIsShortAndNotOverdrawn) {
  ShopUnitScrollLayer* shelf = ShopUnitScrollLayer::create(50.0f);
  ShopUnitButton* shop = button(kInfantry);
  // Rebuilds by hand the parts updateButtonGold works with: a sign whose child is the grey cover,
  // and a label with the price, both found by their tags. The star frame is merely a picture known
  // to be loaded.
  cocos2d::Sprite* sign = cocos2d::Sprite::createWithSpriteFrameName("statStar");
  cocos2d::Sprite* grey = cocos2d::Sprite::createWithSpriteFrameName("statStar");
  sign->addChild(grey);
  shop->addChild(sign, 0, ShopUnitScrollLayer::kGoldSpriteTag);
  cocos2d::Label* cost = cocos2d::Label::createWithSystemFont("150", "", 8);
  ASSERT_NE(cost, nullptr);
  shop->addChild(cost, 0, ShopUnitScrollLayer::kGoldLabelTag);
  dunefront::Utility::getApplicationContext()->set(Context::CONTEXT_KEY_ACTIVE_PLAYER, player(0));
  struct Row {
    int gold;
    int localGold;
    GLubyte cover;
  };
  // Measured against the label's 150, gold and local gold count together: 100 + 50 just suffices
  // and clears the cover, 149 falls one short and greys it. In the last row 200 - 60 makes 140,
  // yet the cover stays clear because the local part is negative.
  for (const Row& row : {Row{100, 0, 255}, Row{100, 50, 0}, Row{149, 0, 255}, Row{200, 0, 0}, Row{200, -60, 0}}) {
    player(0)->setGoldSilent(row.gold);
    player(0)->setLocalGold(row.localGold);
    // 77 is neither of the two expected values, so a cover that was never touched fails the check.
    grey->setOpacity(77);
    shelf->updateButtonGold(shop);
    EXPECT_EQ(grey->getOpacity(), row.cover) << row.gold << " + " << row.localGold;
  }
  // A button made as the shop makes it has no cover: nothing changes.
  ShopUnitButton* plainShop = button(kInfantry);
  shelf->updateButtonGold(plainShop);
  shelf->updateButtonGold(nullptr);
}

TEST_F(UnitShopTest, TheStarsLineShowsDamageArmourMobilityWithDarkSlotsAndRebuildsClean) {
  GlobalHudMobile* hud = mobileHud();
  ASSERT_NE(hud, nullptr);
  StarsLabel* line = hud->getStarsLabel();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->getParent(), hud);
  struct Row {
    // The arguments come as armour, damage, mobility, but the line shows damage first. The row 1,
    // 3, 5 therefore reads three stars, then one, then five.
    int armour, damage, mobility;
    // Per slot, left to right over the three groups: 1 a star, 0 a dark one.
    std::string slots;
  };
  // The three pieces of each string are joined into one text of 15 slots. Seven of a kind is cut
  // to the five slots a group has.
  const Row rows[] = {
      {0, 0, 0, "00000" "00000" "00000"},
      {7, 7, 7, "11111" "11111" "11111"},
      {1, 3, 5, "11100" "10000" "11111"},
  };
  ssize_t children = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.slots);
    hud->showStars(row.armour, row.damage, row.mobility);
    // Bright and dark slots are found separately by their frames, so they have to be merged and
    // sorted by x again to read the line from left to right.
    std::vector<cocos2d::Node*> slots = childrenShowing(line, "statStar");
    const std::vector<cocos2d::Node*> dark = childrenShowing(line, "deathStar");
    slots.insert(slots.end(), dark.begin(), dark.end());
    std::stable_sort(slots.begin(), slots.end(), [](const cocos2d::Node* a, const cocos2d::Node* b) {
      return a->getPositionX() < b->getPositionX();
    });
    std::string seen;
    // Comparing the whole text checks the number of slots along with their pattern.
    for (const cocos2d::Node* slot : slots) seen += shows(slot, "statStar") ? '1' : '0';
    EXPECT_EQ(seen, row.slots);
    // Each group's icon stands left of its five slots.
    const char* icons[] = {"iconDamage", "iconArmor", "iconMobility"};
    // The size condition protects the index 5 * g, which reaches 10, if the line has come out with
    // fewer slots.
    for (int g = 0; g < 3 && slots.size() == 15u; ++g) {
      const auto icon = childrenShowing(line, icons[g]);
      ASSERT_EQ(icon.size(), 1u) << icons[g];
      EXPECT_LT(icon.front()->getPositionX(), slots[static_cast<size_t>(5 * g)]->getPositionX()) << icons[g];
    }
    EXPECT_NE(line->getBubbleLeft(), nullptr);
    EXPECT_EQ(line->getBubbleLeft()->getParent(), line);
    // The first pass sets the reference. As a dark slot takes the place of a missing star, later
    // ratings must give the same number of children, and a larger one would mean leftovers.
    if (children == 0) children = line->getChildrenCount();
    EXPECT_EQ(line->getChildrenCount(), children) << "a second line leaves nothing of the first";
    // Right after showStars the line is still transparent; it becomes visible as time passes.
    EXPECT_EQ(line->getOpacity(), 0);
  }
}

TEST_F(UnitShopTest, TheStarsLineLiftsTheTooltipOrStandsAloneWithoutOne) {
  GlobalHudMobile* hud = mobileHud();
  ASSERT_NE(hud, nullptr);
  StarsLabel* line = hud->getStarsLabel();
  // Without a tooltip the line is laid out as for an empty text.
  hud->showStars(1, 1, 1);
  // Measured while no tooltip is up, to serve as the base for the comparison with one further
  // down.
  const float aloneHeight = line->getContentSize().height;
  EXPECT_FLOAT_EQ(aloneHeight, 0.1f * window().height);
  EXPECT_FLOAT_EQ(line->getPositionY(), 0.05f * window().height);

  hud->getSubtitleManager()->showTooltip("Rifle squad", 1004, 7);
  Subtitle* tooltip = hud->getSubtitleManager()->getCurrentSubtitle();
  ASSERT_NE(tooltip, nullptr);
  // The line has to be shown again, since it takes the tooltip into account when it is laid out.
  hud->showStars(1, 1, 1);
  EXPECT_FLOAT_EQ(tooltip->getPositionY(), 0.3f * window().height);
  EXPECT_GT(tooltip->getLocalZOrder(), line->getLocalZOrder());
  // With a tooltip the line grows by exactly the height of its text, so both fit on the same
  // ground.
  EXPECT_FLOAT_EQ(line->getContentSize().height, aloneHeight + tooltip->getTextLabel()->getContentSize().height);
  auto* half = dynamic_cast<cocos2d::Sprite*>(tooltip->getChildByTag(Subtitle::kLeftHalfTag));
  // The background half is checked only where the tooltip has one; its absence is no failure.
  if (half != nullptr) {
    EXPECT_FALSE(half->isVisible());
  }
}

TEST_F(UnitShopTest, HidingFadesTheLineOutOnlyWhileItShows) {
  GlobalHudMobile* hud = mobileHud();
  ASSERT_NE(hud, nullptr);
  StarsLabel* line = hud->getStarsLabel();
  hud->showStars(2, 2, 2);
  // One second is enough for the fade-in to finish, so the hiding below starts from a fully
  // visible line.
  stepSeconds(1.0f);
  EXPECT_EQ(line->getOpacity(), 255);
  hud->hideStars();
  EXPECT_EQ(line->getNumberOfRunningActions(), 1);
  stepSeconds(1.0f);
  EXPECT_EQ(line->getOpacity(), 0);
  EXPECT_GT(line->getChildrenCount(), 0) << "the sprites stay until the next line";
  // The line is already transparent, so a second call must not start another fade.
  hud->hideStars();
  EXPECT_EQ(line->getNumberOfRunningActions(), 0);
}

}  // namespace
