// The touch HUD's info bar on the headless stage: which flag and which name it shows for a
// player, a unit and a mode, and how its plate follows the name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "LevelTestSupport.h"
#include "TestPlayer.h"
#include "2d/Scene.h"
#include "UiStage.h"
#include "base/Director.h"
#include "cocos2dextensions/AutoScrollNode.h"
#include "core/Context.h"
#include "gamedata/FactionData.h"
#include "gamedata/Utility.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/units/Unit.h"
#include "platforms/mobile/ui/InfoBar.h"
#include "platforms/mobile/util/ImagesLoader.h"
#include "renderer/TextureCache.h"

namespace {

using battlefield::TestPlayer;
using dunefront::GameMode;

constexpr float kFlagWidth = 24.0f;
// Both stand for a missing owner in the flag table: the first means no unit at all, the second a
// unit that belongs to nobody.
constexpr int kNoOne = -1;
constexpr int kUnitWithoutPlayer = -2;

// Three players: two of factions with their own flag, one of a faction the sheet has no flag
// for. The flags and the plate are fixture frames of known sizes.
class InfoBarTest : public ::testing::TestWithParam<dftest::FrameSize> {
 protected:
  void SetUp() override {
    stage_ = std::make_unique<dftest::UiStage>(GetParam().width, GetParam().height);
    // Frames, factions and the player list are all in place before InfoBar::create. A derived
    // fixture changes the frames through addFrames().
    addFrames();
    battlefield::resetTables();
    addFaction(1, "L", "Desert Legion");
    addFaction(2, "X", "Expedition");
    // No fixture frame ends in Q, so this faction's player has to fall back to the neutral flag,
    // PLayerInfoFlagN.
    addFaction(3, "Q", "Nomads");
    players_ = CCPlayerList::create();
    players_->retain();
    for (int i = 0; i < 3; ++i) {
      // Player i belongs to faction i + 1, so player 1 is "Commander 1" of the "Expedition" with
      // flag X.
      TestPlayer* player = TestPlayer::create(i + 1, i);
      player->setName("Commander " + std::to_string(i));
      players_->addPlayer(player);
    }
    context()->set(Context::CONTEXT_KEY_PLAYER_LIST, players_);
    bar_ = InfoBar::create();
    ASSERT_NE(bar_, nullptr);
    stage_->scene()->addChild(bar_);
    stage_->step();
  }
  void TearDown() override {
    for (Unit* unit : units_) unit->release();
    // The context lets go of the list before it is released, so it never holds a pointer to a
    // destroyed list.
    context()->set(Context::CONTEXT_KEY_PLAYER_LIST, nullptr);
    players_->release();
    battlefield::resetTables();
    stage_.reset();
  }

  // Virtual so that a derived fixture can load real sheets instead. SetUp calls it once the stage
  // exists.
  virtual void addFrames() {
    for (const char* flag : {"PLayerInfoFlagL", "PLayerInfoFlagX", "PLayerInfoFlagN"})
      stage_->addFixtureFrame(flag, cocos2d::Size(kFlagWidth, 18));
    stage_->addFixtureFrame("PlayerInfoMiddle2", cocos2d::Size(16, 24));
    stage_->addFixtureFrame("PlayerInfoEdge2", cocos2d::Size(16, 24));
  }

  static Context* context() { return dunefront::Utility::getApplicationContext(); }
  static void addFaction(int id, const std::string& suffix, const std::string& name) {
    auto faction = std::make_unique<dunefront::FactionData>();
    faction->id = id;
    faction->suffix = suffix;
    faction->name = name;
    dunefront::factionMap[id] = std::move(faction);
  }
  // Any negative index gives null, so kNoOne can be passed straight from a table.
  Player* player(int index) const { return index < 0 ? nullptr : players_->getPlayer(index); }
  // A unit of a player (kUnitWithoutPlayer for none) named as it is shown.
  Unit* unit(int owner, const std::string& name = "Scout car") {
    Unit* made = Unit::create();
    // Held until TearDown, since a unit must outlive the frames a test runs and nothing else here
    // is sure to keep it.
    made->retain();
    units_.push_back(made);
    made->setPlayer(player(owner));
    made->setAlternativeName(name);
    return made;
  }
  static cocos2d::SpriteFrame* frame(const std::string& name) {
    return cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  }
  float windowWidth() const { return cocos2d::Director::getInstance()->getWinSize().width; }
  float viewportWidth() const { return bar_->getNameViewport()->getContentSize().width; }

  std::unique_ptr<dftest::UiStage> stage_;
  CCPlayerList* players_ = nullptr;
  std::vector<Unit*> units_;
  InfoBar* bar_ = nullptr;
};

// The unit decides first. One without a player gives the neutral flag even when a player is passed
// as well, as the second row shows.
TEST_P(InfoBarTest, TheFlagIsTheUnitsPlayersElseThePlayersElseNeutral) {
  struct Case {
    const char* what;
    int player;
    int unitOwner;  // kNoOne: no unit
    const char* flag;
  };
  const Case cases[] = {
      {"unit of the other player", 0, 1, "PLayerInfoFlagX"},
      {"unit without a player", 0, kUnitWithoutPlayer, "PLayerInfoFlagN"},
      {"player only", 1, kNoOne, "PLayerInfoFlagX"},
      {"neither", kNoOne, kNoOne, "PLayerInfoFlagN"},
      {"player whose faction has no flag", 2, kNoOne, "PLayerInfoFlagN"},
      {"unit of a player", kNoOne, 0, "PLayerInfoFlagL"},
  };
  for (const Case& c : cases) {
    Unit* shown = c.unitOwner == kNoOne ? nullptr : unit(c.unitOwner == kUnitWithoutPlayer ? -1 : c.unitOwner);
    bar_->updateInfoBar(player(c.player), shown, dunefront::GAME_MODE_PASS_AND_PLAY);
    EXPECT_EQ(bar_->getFlag()->getSpriteFrame(), frame(c.flag)) << c.what;
  }
  EXPECT_EQ(bar_->getPlayerCount(), 3);
  // Each matching log line adds 1. Six updates have run by now, so a count of 1 shows that the
  // message does not come with each of them.
  int told = 0;
  for (const std::string& line : stage_->driver().logLines()) told += line.find("PLayerInfoFlagQ") != std::string::npos;
  EXPECT_EQ(told, 1) << "the missing flag is told once, not at every update";
}

TEST_P(InfoBarTest, TheNameFollowsTheUnitElseTheMode) {
  // The mode is an int so that the table can hold a bare 1, which is cast to GameMode for the
  // call.
  struct Case {
    int mode;
    bool withUnit;
    std::string text;
  };
  // Without a unit, pass and play shows the faction's name, while single player and online turn
  // based show the player's own. The lobby mode shows none, yet a unit's name appears even there.
  const Case cases[] = {
      {dunefront::GAME_MODE_SINGLE_PLAYER, false, "Commander 1"},
      {dunefront::GAME_MODE_PASS_AND_PLAY, false, "Expedition"},
      {dunefront::GAME_MODE_ONLINE_TURN_BASED, false, "Commander 1"},
      {dunefront::GAME_MODE_LOBBY_MULTIPLAYER, false, ""},
      {1, false, ""},
      {dunefront::GAME_MODE_PASS_AND_PLAY, true, "Scout car"},
      {dunefront::GAME_MODE_LOBBY_MULTIPLAYER, true, "Scout car"},
  };
  for (const Case& c : cases) {
    // From a name of its own each time, so an empty text is a change too.
    bar_->updateInfoBar(nullptr, unit(0, "Previous"), dunefront::GAME_MODE_SINGLE_PLAYER);
    // Goes from "Previous" to the row's text, so a name left over from the row before cannot pass
    // as a result.
    bar_->updateInfoBar(player(1), c.withUnit ? unit(0) : nullptr, static_cast<GameMode>(c.mode));
    EXPECT_EQ(bar_->getNameLabel()->getString(), c.text) << "mode " << c.mode << (c.withUnit ? " with a unit" : "");
  }
}

TEST_P(InfoBarTest, TheSameTextAgainKeepsTheLayoutAndAnEmptyFirstTextMakesNone) {
  // The lobby mode gives an empty name, and on a bar that has shown none yet that builds no
  // viewport.
  bar_->updateInfoBar(player(0), nullptr, dunefront::GAME_MODE_LOBBY_MULTIPLAYER);
  EXPECT_EQ(bar_->getNameViewport(), nullptr) << "a bar that showed no name has nothing to change";

  bar_->updateInfoBar(player(0), nullptr, dunefront::GAME_MODE_SINGLE_PLAYER);
  AutoScrollNode* viewport = bar_->getNameViewport();
  ASSERT_NE(viewport, nullptr);
  // Lets the marquee timer run on, so that a restart by the next update would show as a different
  // value.
  stage_->step(200);
  const float timer = viewport->getMarqueeTimer();
  bar_->updateInfoBar(player(0), nullptr, dunefront::GAME_MODE_SINGLE_PLAYER);
  EXPECT_EQ(bar_->getNameViewport(), viewport);
  EXPECT_EQ(viewport->getMarqueeTimer(), timer) << "the marquee does not start again";
  // The label sits in a content node inside the viewport. An update that rebuilt the layout would
  // not leave this viewport in place.
  EXPECT_EQ(bar_->getNameLabel()->getParent()->getParent(), viewport);
}

TEST_P(InfoBarTest, ThePlateGrowsWithTheNameBetweenItsMinimumAndTheWindow) {
  struct Case {
    const char* what;
    std::string name;
  };
  // One bar takes the names in this order, so the last row proves that the plate shrinks again
  // after it has filled the window.
  const Case cases[] = {
      {"short", "Al"},
      {"wider than the window", std::string(160, 'W')},
      {"short again after a long one", "Bo"},
  };
  for (const Case& c : cases) {
    Unit* named = unit(0, c.name);
    bar_->updateInfoBar(nullptr, named, dunefront::GAME_MODE_SINGLE_PLAYER);
    const float label = bar_->getNameLabel()->getContentSize().width;
    // The viewport is the label plus 10, cut to the window and then raised to the minimum, so the
    // minimum would win in a window narrower than it.
    const float expected = std::max(std::min(label + 10, windowWidth()), InfoBar::kMinViewportWidth);
    EXPECT_FLOAT_EQ(viewportWidth(), expected) << c.what;
    // The flag is drawn at 0.8 of its width, 19.2 here. A viewport of 480 thus gives a middle of
    // 480 + 6 + 19.2 - 10 = 495.2.
    const float middle = expected + 6 + 0.8f * kFlagWidth - 10;
    EXPECT_FLOAT_EQ(bar_->getMiddleWidth(), middle) << c.what;
    // The middle is one frame 16 wide, stretched: 495.2 / 16 = 30.95. The edges and the flag are
    // centred on its two ends, at -247.6 and 247.6.
    EXPECT_FLOAT_EQ(bar_->getMiddle()->getScaleX(), middle / 16) << c.what;
    EXPECT_FLOAT_EQ(bar_->getLeftEdge()->getPositionX(), -middle / 2) << c.what;
    EXPECT_FLOAT_EQ(bar_->getRightEdge()->getPositionX(), middle / 2) << c.what;
    EXPECT_FLOAT_EQ(bar_->getFlag()->getPositionX(), -middle / 2) << c.what;
    EXPECT_EQ(bar_->getNameViewport()->getPosition(), cocos2d::Vec2(-middle / 2 + 0.8f * kFlagWidth, 4)) << c.what;
    EXPECT_EQ(bar_->getNameViewport()->getParent(), bar_) << "one viewport at a time";
  }
  // The last name was "Bo", which needs less than the minimum.
  EXPECT_FLOAT_EQ(viewportWidth(), InfoBar::kMinViewportWidth);
}

TEST_P(InfoBarTest, ANameWiderThanTheWindowRunsAsAMarquee) {
  bar_->updateInfoBar(nullptr, unit(1, std::string(160, 'W')), dunefront::GAME_MODE_SINGLE_PLAYER);
  // Guards the premise: if the label fitted the window, the checks below would say nothing about a
  // marquee.
  ASSERT_GT(bar_->getNameLabel()->getContentSize().width, windowWidth());
  EXPECT_FLOAT_EQ(viewportWidth(), windowWidth());
  // The marquee moves the label's parent, not the label, so the position is read there.
  cocos2d::Node* content = bar_->getNameLabel()->getParent();
  const float start = content->getPositionX();
  // 180 frames, to get past the pause before the name starts to move.
  stage_->step(60 * 3);
  EXPECT_LT(content->getPositionX(), start) << "after its pause the name runs left";
}

TEST_P(InfoBarTest, WithoutItsSheetTheBarShowsTheNameAloneAndReportsNothing) {
  // The fixture's bar_ was created with these frames, so they are removed now and a second bar is
  // created without them.
  for (const char* name :
       {"PLayerInfoFlagL", "PLayerInfoFlagX", "PLayerInfoFlagN", "PlayerInfoMiddle2", "PlayerInfoEdge2"}) {
    cocos2d::SpriteFrameCache::getInstance()->removeSpriteFrameByName(name);
  }
  // Drops what the setup logged, so the search at the end sees only lines written from here on.
  stage_->driver().clearLog();
  InfoBar* bare = InfoBar::create();
  ASSERT_NE(bare, nullptr);
  stage_->scene()->addChild(bare);
  EXPECT_FALSE(bare->isSheetLoaded());
  bare->updateInfoBar(player(1), nullptr, dunefront::GAME_MODE_SINGLE_PLAYER);
  // A second update replaces a name already shown, so the change of text is tested without the
  // sheet as well.
  bare->updateInfoBar(nullptr, unit(0, "Scout car"), dunefront::GAME_MODE_SINGLE_PLAYER);
  stage_->step();
  EXPECT_EQ(bare->getNameLabel()->getString(), "Scout car");
  EXPECT_NE(bare->getNameViewport(), nullptr);
  for (const std::string& line : stage_->driver().logLines()) {
    EXPECT_EQ(line.find("InfoBar"), std::string::npos) << line;
    EXPECT_EQ(line.find("no sprite frame"), std::string::npos) << line;
  }
}

// The bar on the sheets a match holds: the global and game ones, the menu sheets let go by the
// game loading scene. The HUD's bar and the open-games badge of the online result screen after
// the match draw from these alone.
class InfoBarInAMatchTest : public InfoBarTest {
 protected:
  // Takes the place of the fixture frames: SetUp calls this before it creates the bar, so the bar
  // finds its plate and flags in the loaded sheets or not at all.
  void addFrames() override {
    for (const ImagesLoader::List& sheets : {ImagesLoader::getGlobalImages(0), ImagesLoader::getGameImages(0)}) {
      for (const ImagesLoader::Entry& sheet : sheets) ASSERT_TRUE(stage_->loadSheet(sheet.first)) << sheet.first;
    }
  }
};

TEST_P(InfoBarInAMatchTest, ThePlateTheFlagsAndTheOpenGamesBadgeAreThere) {
  // Checks the premise first. With a menu sheet's texture still loaded, a frame found below might
  // come from there and prove nothing about a match.
  for (const ImagesLoader::Entry& sheet : ImagesLoader::getMenuImages(0)) {
    ASSERT_EQ(cocos2d::TextureCache::getInstance()->getTextureForKey(sheet.first + ".png"), nullptr) << sheet.first;
  }
  EXPECT_TRUE(bar_->isSheetLoaded());
  // The same size as the fixture's plate frames, so the widths worked out in the tests above hold
  // for the real art too.
  const cocos2d::Size plate(16, 24);
  EXPECT_EQ(bar_->getMiddle()->getContentSize(), plate);
  EXPECT_EQ(bar_->getLeftEdge()->getContentSize(), plate);
  const char* flags[] = {"PLayerInfoFlagL", "PLayerInfoFlagX", "PLayerInfoFlagN"};
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(frame(flags[i]), nullptr) << flags[i];
    // Flag frames are looked up by player index. Player 2, whose faction has no flag, gets the
    // neutral one.
    EXPECT_EQ(bar_->getFlagFrame(i), frame(flags[i])) << "player " << i;
  }
  EXPECT_NE(frame("PausedGamesOnline"), nullptr);
  for (const std::string& line : stage_->driver().logLines()) {
    EXPECT_EQ(line.find("InfoBar: the plate"), std::string::npos) << line;
  }
}

// A derived fixture is a suite of its own and needs its own instantiation. It does not run the
// tests written for InfoBarTest.
INSTANTIATE_TEST_SUITE_P(Frames, InfoBarInAMatchTest, ::testing::Values(dftest::FrameSize{480, 320}),
                         dftest::FrameSizeName());

// Each InfoBarTest runs once per size. GetParam() hands the size to SetUp, which is why the
// expected widths are taken from windowWidth() and not written as numbers.
INSTANTIATE_TEST_SUITE_P(Frames, InfoBarTest,
                         ::testing::Values(dftest::FrameSize{480, 320}, dftest::FrameSize{960, 640}),
                         dftest::FrameSizeName());

}  // namespace
