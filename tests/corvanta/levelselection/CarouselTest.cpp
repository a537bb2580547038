/*
 * Drives the level-selection carousels with simulated touches and stepped time, and checks where
 * the pages, dots, sounds and remembered campaigns end up. CarouselTest prepares the stage and a
 * scripted sound engine, and its tests scroll a PlainCarousel that needs no campaign data.
 * ModeCarouselTest adds the fixture campaigns and tests the single-player and multiplayer
 * selectors on top of the same helpers. Sounds are read from one shared journal, which has to be
 * cleared before the action whose sounds are counted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "CarouselFixture.h"
#include "LevelStage.h"
#include "ScriptedSoundBackend.h"
#include "base/Director.h"
#include "gamedata/CampaignData.h"
#include "gamedata/PlayerProfile.h"
#include "platforms/mobile/menulevelselection/levelselection/AbstractLevelSelectorNode.h"
#include "platforms/mobile/menulevelselection/levelselection/CarouselPage.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectorMP.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectorSP.h"
#include "qzutil/Framework.h"
#include "sound/SoundSystem.h"
#include "ui/NotificationManager.h"

namespace {

using carouselfixture::ModeScene;
using levelstage::LevelStage;

constexpr float kPageWidth = 300.0f;
// Distance from one page to the next. Page n is at rest when the content node stands at x = -n *
// kPitch, so the content moves left as the index grows.
constexpr float kPitch = kPageWidth + AbstractLevelSelectorNode::kPageSpacing;

// A carousel of plain pages named 1, 2, ... by their tags.
class PlainCarousel : public AbstractLevelSelectorNode {
 public:
  static PlainCarousel* create(int pages, float height) {
    std::vector<cocos2d::Node*> boxes;
    for (int i = 0; i < pages; ++i) {
      cocos2d::Sprite* page = cocos2d::Sprite::createWithSpriteFrameName("CarouselPage");
      // Tags count from 1 and indexes from 0: the page with index 3 carries tag 4.
      page->setTag(i + 1);
      page->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
      boxes.push_back(page);
    }
    auto* carousel = new PlainCarousel();
    // The carousel gets no scene, and with zero pages the list of boxes is empty; both have to be
    // accepted. Until autorelease() is called below, a failed carousel belongs to this function
    // and is deleted here.
    if (!carousel->initSelector(height, nullptr, boxes)) {
      delete carousel;
      return nullptr;
    }
    carousel->autorelease();
    carousel->scheduleUpdate();
    return carousel;
  }
};

class CarouselTest : public ::testing::Test {
 protected:
  // The scripted engine is installed before the sounds are allocated, so that the allocation goes
  // to it. The journal is cleared afterwards to drop whatever that wrote. The page frame must be
  // registered before a test creates its sprites by that name.
  CarouselTest() {
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
    dftest::ScriptedSoundBackend::install();
    velmora::SoundSystem::sharedInstance()->allocateGlobalSounds();
    dftest::ScriptedSoundBackend::journal().clear();
    stage.ui().addFixtureFrame("CarouselPage", cocos2d::Size(kPageWidth, 200.0f));
    height = AbstractLevelSelectionScene::getPreferredLevelSelectorHeight();
  }
  ~CarouselTest() override {
    // These nodes hang on the shared NotificationManager, which outlives the test. Left there,
    // they would make the carousels of later tests refuse their touches.
    for (cocos2d::Node* child : extraNotifications) child->removeFromParent();
    velmora::SoundSystem::purgeInstance();
    dftest::ScriptedSoundBackend::uninstall();
    // Two more frames run while the framework hook is still set, so that it sees the sound system
    // gone; the hook is taken off last.
    stage.ui().step(2);
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
  }

  // Puts the carousel's lower left corner on the scene's origin and runs one frame before the
  // journal is cleared, so a test starts with a settled carousel and no recorded sounds. Null is
  // passed on for the test to assert on.
  PlainCarousel* place(int pages) {
    PlainCarousel* carousel = PlainCarousel::create(pages, height);
    if (carousel == nullptr) return nullptr;
    carousel->setAnchorPoint(cocos2d::Vec2::ZERO);
    carousel->setPosition(cocos2d::Vec2::ZERO);
    stage.ui().scene()->addChild(carousel);
    stage.ui().step();
    dftest::ScriptedSoundBackend::journal().clear();
    return carousel;
  }

  // A drag along the carousel's middle, in steps of the given points per frame.
  void drag(AbstractLevelSelectorNode* carousel, float stepPerFrame, int frames) {
    // The finger goes down in the middle and is lifted where the last move left it: six steps of
    // -20 end 120 points further left.
    cocos2d::Vec2 at(carousel->getContentSize().width / 2.0f, height / 2.0f);
    stage.ui().touchBegan(carousel, at);
    for (int i = 0; i < frames; ++i) {
      at.x += stepPerFrame;
      stage.ui().touchMoved(carousel, at);
    }
    stage.ui().touchEnded(carousel, at);
  }

  // The strip is asked for at the time of the tap, and its midpoint is hit, so the tests hold no
  // positions of their own.
  void tapStrip(AbstractLevelSelectorNode* carousel, bool right) {
    const cocos2d::Rect& strip = right ? carousel->getRightTapArea() : carousel->getLeftTapArea();
    stage.ui().tap(carousel, cocos2d::Vec2(strip.getMidX(), strip.getMidY()));
  }

  static float contentX(const AbstractLevelSelectorNode* carousel) {
    return carousel->getContentNode()->getPositionX();
  }

  // Counts the journal lines that start with "play " and contain the given text. A part of a name
  // is enough: "sfx_menu_swipe" counts both "sfx_menu_swipe_1" and "sfx_menu_swipe_2", which suits
  // the tests that expect silence.
  static int swipes(const std::string& sound) {
    const std::vector<std::string>& lines = dftest::ScriptedSoundBackend::journal();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.rfind("play ", 0) == 0 && line.find(sound) != std::string::npos;
    }));
  }

  LevelStage stage;
  float height = 0.0f;
  std::vector<cocos2d::Node*> extraNotifications;
};

TEST_F(CarouselTest, OnePageHasNoDotsNoArrowsAndNeverMoves) {
  PlainCarousel* carousel = place(1);
  ASSERT_NE(carousel, nullptr);
  EXPECT_EQ(carousel->getIndicatorRow(), nullptr);
  EXPECT_FALSE(carousel->getShowArrows());
  tapStrip(carousel, true);
  tapStrip(carousel, false);
  // The same six steps of 20 points turn a page in the flick test below, so it is the single page
  // that holds the carousel still here.
  drag(carousel, -20.0f, 6);
  stage.seconds(1.0f);
  drag(carousel, 20.0f, 6);
  stage.seconds(1.0f);
  EXPECT_EQ(carousel->getCurrentIndex(), 0);
  EXPECT_FLOAT_EQ(contentX(carousel), 0.0f);
  EXPECT_EQ(swipes("sfx_menu_swipe"), 0);
}

TEST_F(CarouselTest, ASlowDragSettlesBackOnTheNearestPageAtTheSettlingSpeedWithoutASound) {
  PlainCarousel* carousel = place(3);
  ASSERT_NE(carousel, nullptr);
  // 40 steps of 2 points move the finger 80 points, less than half a page pitch, so the first page
  // stays the nearest one.
  drag(carousel, -2.0f, 40);
  const float offBy = -contentX(carousel);
  // The lower bound leaves a way back long enough to be caught in the middle; the upper one makes
  // sure that the first page is where the carousel has to return.
  ASSERT_GT(offBy, 30.0f);
  ASSERT_LT(offBy, kPitch / 2.0f);
  // The way back takes offBy / 300 seconds; well before that it is still on its way.
  stage.seconds(offBy / AbstractLevelSelectorNode::kSettleSpeed * 0.3f);
  // After 0.3 of the time, about 0.7 of the way is left at a steady speed: 56 points of 80. A
  // carousel that jumped back at once would stand at 0 here.
  EXPECT_LT(contentX(carousel), -1.0f);
  stage.seconds(offBy / AbstractLevelSelectorNode::kSettleSpeed + 0.05f);
  EXPECT_NEAR(contentX(carousel), 0.0f, 0.01f);
  EXPECT_EQ(carousel->getCurrentIndex(), 0);
  EXPECT_EQ(swipes("sfx_menu_swipe"), 0);
}

// The pages are indexes from 0. A negative step drags the finger left, which asks for the next
// page; a positive one asks for the page before.
struct FlickCase {
  const char* what;
  int startPage;
  float step;
  int expectedPage;
  int expectedSounds;
};

TEST_F(CarouselTest, AFlickMovesAtMostOnePageAndStopsAtTheEnds) {
  const FlickCase cases[] = {
      {"left on the first page", 0, -20.0f, 1, 1},
      {"right on the middle page", 1, 20.0f, 0, 1},
      {"left on the last page", 2, -20.0f, 2, 0},
      {"right on the first page", 0, 20.0f, 0, 0},
  };
  for (const FlickCase& c : cases) {
    SCOPED_TRACE(c.what);
    PlainCarousel* carousel = place(3);
    ASSERT_NE(carousel, nullptr);
    // A move of zero duration sets the starting page. The journal is cleared after it, so that
    // expectedSounds counts the flick alone.
    carousel->moveToCampaign(static_cast<unsigned int>(c.startPage), 0.0f);
    stage.ui().step();
    dftest::ScriptedSoundBackend::journal().clear();
    drag(carousel, c.step, 6);
    stage.seconds(1.0f);
    EXPECT_EQ(carousel->getCurrentIndex(), c.expectedPage);
    EXPECT_NEAR(contentX(carousel), -kPitch * static_cast<float>(c.expectedPage), 0.01f);
    // A flick has its own sound, "sfx_menu_swipe_1", while the tap strips play "sfx_menu_swipe_2".
    // At the ends, where no page is turned, neither the index nor the count changes.
    EXPECT_EQ(swipes("sfx_menu_swipe_1"), c.expectedSounds);
    // The next case places its carousel on the same spot, so this one has to go first.
    carousel->removeFromParent();
  }
}

TEST_F(CarouselTest, TapsOnTheStripsStepOnePageInHalfASecond) {
  PlainCarousel* carousel = place(3);
  ASSERT_NE(carousel, nullptr);
  tapStrip(carousel, false);
  stage.seconds(0.6f);
  EXPECT_EQ(carousel->getCurrentIndex(), 0);
  EXPECT_FLOAT_EQ(contentX(carousel), 0.0f);

  tapStrip(carousel, true);
  EXPECT_EQ(swipes("sfx_menu_swipe_2"), 1);
  // A quarter of a second is half of the move, so the content must still be short of the page by
  // more than a point. The further 0.3 seconds bring the total to 0.55, just past the end.
  stage.seconds(0.25f);
  EXPECT_GT(contentX(carousel), -kPitch + 1.0f);
  stage.seconds(0.3f);
  EXPECT_EQ(carousel->getCurrentIndex(), 1);
  EXPECT_NEAR(contentX(carousel), -kPitch, 0.01f);

  tapStrip(carousel, false);
  stage.seconds(0.6f);
  EXPECT_EQ(carousel->getCurrentIndex(), 0);
  // The journal was last cleared in place(), so this is the sum for the test: one tap to the right
  // and one to the left. The first tap, on the first page, added nothing.
  EXPECT_EQ(swipes("sfx_menu_swipe_2"), 2);
}

TEST_F(CarouselTest, TouchesAreRefusedWhileAPopupIsShown) {
  PlainCarousel* carousel = place(3);
  ASSERT_NE(carousel, nullptr);
  cocos2d::Node* shown = cocos2d::Node::create();
  // A child of the NotificationManager is what counts as a popup being shown; it needs no content.
  NotificationManager::sharedInstance()->addChild(shown);
  extraNotifications.push_back(shown);
  tapStrip(carousel, true);
  drag(carousel, -20.0f, 6);
  stage.seconds(1.0f);
  EXPECT_EQ(carousel->getCurrentIndex(), 0);
  EXPECT_FLOAT_EQ(contentX(carousel), 0.0f);
}

TEST_F(CarouselTest, TheDotsAndTheVisiblePagesFollowTheCurrentPage) {
  PlainCarousel* carousel = place(5);
  ASSERT_NE(carousel, nullptr);
  ASSERT_NE(carousel->getIndicatorRow(), nullptr);
  EXPECT_EQ(carousel->getIndicatorRow()->getChildrenCount(), 5u);
  // Writes one digit per page, 1 for visible, so a failure shows the whole row at once. With the
  // first page current, it and its right neighbour are visible; with index 2 current, pages 1 to 3
  // are.
  auto visible = [&] {
    std::string shown;
    for (int i = 0; i < 5; ++i) shown += carousel->getCampaignBoxByIndex(i)->isVisible() ? '1' : '0';
    return shown;
  };
  EXPECT_EQ(visible(), "11000");
  EXPECT_EQ(carousel->getActiveDot()->getParent(), carousel->getIndicatorRow()->getChildren().at(0));
  carousel->moveToCampaign(2, 0.0f);
  stage.ui().step();
  EXPECT_EQ(carousel->getCurrentIndex(), 2);
  EXPECT_EQ(visible(), "01110");
  // The active dot is moved by changing its parent: it sits under the child of the row that has
  // the current page's index.
  EXPECT_EQ(carousel->getActiveDot()->getParent(), carousel->getIndicatorRow()->getChildren().at(2));
  EXPECT_EQ(carousel->getCampaignBoxByID(4), carousel->getCampaignBoxByIndex(3));
  // An unknown id answers 0, the same as the first page, so a caller cannot tell the two apart by
  // this value. getCampaignBoxByID answers null instead, as the empty carousel shows.
  EXPECT_EQ(carousel->getIndexByID(99), 0);
}

TEST_F(CarouselTest, AnEmptyCarouselAnswersNullAndStaysUsable) {
  PlainCarousel* carousel = place(0);
  ASSERT_NE(carousel, nullptr);
  EXPECT_EQ(carousel->getCurrentCampaignBox(), nullptr);
  EXPECT_EQ(carousel->getCampaignBoxByIndex(0), nullptr);
  EXPECT_EQ(carousel->getCampaignBoxByID(1), nullptr);
  // With no page to go to, moveRight reports false. The calls after it have to pass without
  // touching a page, and the index stays 0 though there is no page 0.
  EXPECT_FALSE(carousel->moveRight());
  carousel->moveToCampaign(0, 0.5f);
  tapStrip(carousel, true);
  drag(carousel, -20.0f, 6);
  stage.seconds(0.5f);
  EXPECT_EQ(carousel->getCurrentIndex(), 0);
}

// The carousels of the game modes over the fixture campaigns.
class ModeCarouselTest : public CarouselTest {
 protected:
  // ASSERT_TRUE cannot be used in a constructor, because it returns from the function. A failed
  // load is therefore recorded here and the test body still runs.
  ModeCarouselTest() { EXPECT_TRUE(carouselfixture::loadCampaigns()); }
  ~ModeCarouselTest() override {
    // The carousels leave the stage before the scenes they point at are released. The base
    // destructor, which steps two more frames, runs after this one.
    stage.ui().scene()->removeAllChildren();
    for (ModeScene* scene : held) scene->release();
  }

  // The carousels point at their scene, which nothing else holds here.
  ModeScene* scene(dunefront::GameMode mode) {
    ModeScene* made = ModeScene::create(mode);
    if (made != nullptr) {
      // create() returns an autoreleased scene, which would be gone once the pool is drained. The
      // destructor gives this reference back through held.
      made->retain();
      held.push_back(made);
    }
    return made;
  }

  // The ids come in page order, so a comparison checks the order of the pages as well as the
  // choice.
  static std::vector<int> pageIds(const AbstractLevelSelectorNode* carousel) {
    std::vector<int> ids;
    for (int i = 0; i < carousel->getNumberOfPages(); ++i) {
      ids.push_back(carouselpage::campaignId(carousel->getCampaignBoxByIndex(i)));
    }
    return ids;
  }

  // A template, so that the caller gets its own selector type back. Null passes through, which
  // lets the caller assert on the result of create() and enter() together.
  template <class Selector>
  Selector* enter(Selector* selector) {
    if (selector == nullptr) return nullptr;
    selector->setAnchorPoint(cocos2d::Vec2::ZERO);
    stage.ui().scene()->addChild(selector);
    stage.ui().step();
    return selector;
  }

  dunefront::PlayerProfile& profile() { return *dunefront::PlayerProfile::sharedInstance(); }

  std::vector<ModeScene*> held;
};

// A factionId of -1 asks for the tutorials instead of a side. pages lists campaign ids in the
// order expected on screen.
struct SideCase {
  const char* what;
  int factionId;
  bool playMore;
  std::vector<int> pages;
};

TEST_F(ModeCarouselTest, TheSinglePlayerPagesAreTheActiveCampaignsOfTheSide) {
  using namespace carouselfixture;
  const SideCase cases[] = {
      {"side L", kFactionL, false, {CAMPAIGN_L_FIRST, CAMPAIGN_L_SECOND}},
      {"side X", kFactionX, false, {CAMPAIGN_X}},
      {"the tutorials", -1, false, {CAMPAIGN_TUTORIAL}},
  };
  ModeScene* scene = this->scene(dunefront::GAME_MODE_SINGLE_PLAYER);
  ASSERT_NE(scene, nullptr);
  for (const SideCase& c : cases) {
    SCOPED_TRACE(c.what);
    LevelSelectorSP* selector = LevelSelectorSP::create(height, scene, -1, c.factionId, c.playMore);
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(pageIds(selector), c.pages);
  }
  // Each selector refuses a scene of the other kind with null: the single-player one a pass and
  // play scene, the multiplayer one a single-player scene.
  EXPECT_EQ(LevelSelectorSP::create(height, this->scene(dunefront::GAME_MODE_PASS_AND_PLAY), -1, 0, false),
            nullptr);
  EXPECT_EQ(LevelSelectorMP::create(height, scene), nullptr);
}

TEST_F(ModeCarouselTest, CampaignsThatCannotBeToldApartAreLeftOutWithALogLine) {
  using namespace carouselfixture;
  dunefront::CampaignData empty;
  empty.id = 71;
  empty.isActive = true;
  dunefront::CampaignData dangling;
  dangling.id = 72;
  dangling.isActive = true;
  dangling.levelIds = {949494};
  // Both go to the front of the table, which then starts 71, 72, 1, 2. The selector has to get
  // past them to find its pages, and a page made for either would come first.
  dunefront::sCampaignData.insert(dunefront::sCampaignData.begin(), std::move(dangling));
  dunefront::sCampaignData.insert(dunefront::sCampaignData.begin(), std::move(empty));
  ModeScene* scene = this->scene(dunefront::GAME_MODE_SINGLE_PLAYER);
  ASSERT_NE(scene, nullptr);
  LevelSelectorSP* selector = LevelSelectorSP::create(height, scene, -1, kFactionL, false);
  ASSERT_NE(selector, nullptr);
  EXPECT_EQ(pageIds(selector), (std::vector<int>{CAMPAIGN_L_FIRST, CAMPAIGN_L_SECOND}));
  // The campaign without levels is logged by its own id, the other one by the level id that leads
  // nowhere.
  EXPECT_TRUE(stage.ui().driver().logContains("campaign 71 has no level"));
  EXPECT_TRUE(stage.ui().driver().logContains("949494"));
}

TEST_F(ModeCarouselTest, TheSinglePlayerCarouselOpensOnAndRemembersThePageLastLookedAt) {
  using namespace carouselfixture;
  profile().setLastSingleplayerCampaignId(CAMPAIGN_L_SECOND);
  ModeScene* scene = this->scene(dunefront::GAME_MODE_SINGLE_PLAYER);
  ASSERT_NE(scene, nullptr);
  LevelSelectorSP* selector = enter(LevelSelectorSP::create(height, scene, -1, kFactionL, false));
  ASSERT_NE(selector, nullptr);
  // Campaign 2 is the second page of side L, hence index 1. Moving left then has a page to go to,
  // and campaign 1 must be saved once the half second of the move is over.
  EXPECT_EQ(selector->getCurrentIndex(), 1);
  ASSERT_TRUE(selector->moveLeft());
  stage.seconds(0.6f);
  EXPECT_EQ(profile().getLastSingleplayerCampaignId(), CAMPAIGN_L_FIRST);
}

// remembered and rememberedAfterwards are campaign ids in the profile, while openedOn is a page
// index.
struct ModeCase {
  const char* what;
  dunefront::GameMode mode;
  int remembered;
  int openedOn;
  int rememberedAfterwards;
};

TEST_F(ModeCarouselTest, OnlyPassAndPlayRemembersTheMultiplayerPage) {
  using namespace carouselfixture;
  const ModeCase cases[] = {
      {"pass and play", dunefront::GAME_MODE_PASS_AND_PLAY, CAMPAIGN_MP_SECOND, 1, CAMPAIGN_MP_THIRD},
      {"online", dunefront::GAME_MODE_ONLINE_TURN_BASED, CAMPAIGN_MP_THIRD, 0, CAMPAIGN_MP_THIRD},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.what);
    profile().setLastMultiplayerCampaignId(c.remembered);
    ModeScene* scene = this->scene(c.mode);
    ASSERT_NE(scene, nullptr);
    LevelSelectorMP* selector = enter(LevelSelectorMP::create(height, scene));
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(pageIds(selector), (std::vector<int>{CAMPAIGN_MP_FIRST, CAMPAIGN_MP_SECOND, CAMPAIGN_MP_THIRD}));
    EXPECT_EQ(selector->getCurrentIndex(), c.openedOn);
    ASSERT_TRUE(selector->moveRight());
    stage.seconds(0.6f);
    EXPECT_EQ(profile().getLastMultiplayerCampaignId(), c.rememberedAfterwards);
    selector->removeFromParent();
  }
}

}  // namespace
