/*
 * Starts a level for a test and drives it the way a person would, through stepped frames and
 * injected taps. English texts are loaded once per suite, then startMission or startPersonsTurn
 * creates the run that the stepping and tapping helpers work on, so one of the two has to succeed
 * first. Taps start as world positions and are converted to frame pixels before the driver
 * receives them. The bar helpers find the visible buttons that a test can hand to tapNode.
 */
#include "MissionPlay.h"

#include <algorithm>
#include <string>
#include <vector>

#include "TreePaths.h"
#include "WatchWindow.h"
#include "BackgroundMap/HexMap.h"
#include "gamedata/GameMode.h"
#include "gamedata/Utility.h"
#include "scenes/GameScene.h"
#include "base/Director.h"
#include "headless/HeadlessDriver.h"
#include "ui/GlobalHud.h"
#include "ui/IconScrollLayer.h"
#include "ui/IconSelectionBar.h"
#include "ui/InteractionBar.h"
#include "platform/FileUtils.h"
#include "qzutil/Language.h"
#include "qzutil/LanguageParserOSXStrings.h"
#include "scripts/ScriptManager.h"
#include "scripts/ScriptPopup.h"
#include "ui/popups/Popup.h"

// The search paths are swapped only while the language is set up, so that l10n is looked up in the
// test resources, and are put back for whatever runs next.
void MissionPlay::loadEnglishTexts() {
  cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
  const std::vector<std::string> saved = files->getSearchPaths();
  files->setSearchPaths({dftest::resourceDir() + "/"});
  qzutil::LanguageParserOSXStrings parser;
  qzutil::Language::setup(&parser, "l10n", qzutil::Locale::ENGLISH);
  files->setSearchPaths(saved);
}

void MissionPlay::unloadTexts() { qzutil::Language::setup(nullptr, "", qzutil::Locale::ENGLISH); }

void MissionPlay::SetUpTestSuite() { loadEnglishTexts(); }

void MissionPlay::TearDownTestSuite() { unloadTexts(); }

bool MissionPlay::startMission(int level) {
  // Destroys the old run first. The assignment below would otherwise build the new one while the
  // old one still exists.
  run_.reset();
  e2e::MatchOptions options;
  options.levelId = level;
  options.gameMode = dunefront::GAME_MODE_SINGLE_PLAYER;
  options.sides = {GameScene::Side::Human, GameScene::Side::Computer};
  options.mission = true;
  options.scriptOrderSides = {1};
  run_ = std::make_unique<e2e::MatchRun>(options);
  if (!run_->start()) {
    ADD_FAILURE() << "level " << level << " cannot be built";
    return false;
  }
  // A level can start without a script host, but the mission helpers call it without checking, so
  // that counts as a failed start.
  if (ScriptManager::sharedInstance() == nullptr) {
    ADD_FAILURE() << "level " << level << " has no mission host";
    return false;
  }
  return true;
}

// With answer set, an open popup gets its OK before the frame is stepped, at most one per frame.
// The host is fetched anew each time round.
void MissionPlay::step(int frames, bool answer) {
  for (int i = 0; i < frames; ++i) {
    ScriptManager* host = ScriptManager::sharedInstance();
    if (answer && host != nullptr && host->getCurrentPopup() != nullptr) {
      host->getCurrentPopup()->getPopup()->onOkClicked(nullptr);
    }
    run_->driver()->step();
  }
}

// Ends as soon as the briefing is marked as shown, or when the frames run out. Running out is not
// reported here; a test that depends on the briefing checks ml.briefed itself.
void MissionPlay::playOpening(int frames) {
  for (int i = 0; i < frames && ScriptManager::sharedInstance()->getValue("ml.briefed") != 1; ++i) step();
}

bool MissionPlay::startPersonsTurn(int level, e2e::WatchedCaptures& watch, const std::string& title) {
  e2e::MatchOptions options;
  options.levelId = level;
  options.gameMode = dunefront::GAME_MODE_SINGLE_PLAYER;
  options.sides = {GameScene::Side::Human, GameScene::Side::Computer};
  if (!watch.open(title, options)) {
    ADD_FAILURE() << "the watched window for " << title << " did not open";
    return false;
  }
  run_ = std::make_unique<e2e::MatchRun>(options);
  // playUntilTurnOf is reached only if the start succeeded.
  if (!run_->start() || !run_->playUntilTurnOf(0)) {
    ADD_FAILURE() << "level " << level << " never reached the person's turn";
    return false;
  }
  driver()->runUntil([] { return !dunefront::Utility::isUIBlocked(); }, 600);
  seconds(1.0f);
  return true;
}

void MissionPlay::seconds(float s) {
  // Adding a half rounds to the nearest frame instead of cutting off. With frames of 1/60 second,
  // 0.5 seconds gives 30 even if the division lands just under it.
  driver()->step(static_cast<int>(s / cocos2d::HeadlessDriver::DEFAULT_DT + 0.5f));
}

void MissionPlay::tapNode(const cocos2d::Node* node) {
  ASSERT_NE(node, nullptr);
  const cocos2d::Vec2 world =
      node->convertToWorldSpace({node->getContentSize().width / 2, node->getContentSize().height / 2});
  // World y grows upwards and view y downwards, hence the flip: in a window 600 high, world y 200
  // becomes view y 400.
  const float height = cocos2d::Director::getInstance()->getWinSize().height;
  const cocos2d::Vec2 frame = run_->driver()->viewToFrame(cocos2d::Vec2(world.x, height - world.y));
  run_->driver()->tap(frame.x, frame.y);
  step(30, false);
}

// Only injects the tap and steps no frames itself; tapTile follows it with half a second.
void MissionPlay::tapWorld(const cocos2d::Vec2& world) {
  const float height = cocos2d::Director::getInstance()->getWinSize().height;
  const cocos2d::Vec2 frame = driver()->viewToFrame(cocos2d::Vec2(world.x, height - world.y));
  driver()->tap(frame.x, frame.y);
}

void MissionPlay::tapTile(int x, int y) {
  HexMap* map = HexMap::currentMap;
  tapWorld(map->convertToWorldSpace(map->getPixelCoordinates(static_cast<float>(x), static_cast<float>(y))));
  seconds(0.5f);
}

// Collects the icons of both visible rows, from left to right on screen. The list is empty while
// there is no HUD or no interaction bar.
std::vector<cocos2d::Node*> MissionPlay::barButtons() {
  std::vector<cocos2d::Node*> icons;
  GlobalHud* hud = GameScene::getGlobalHud();
  InteractionBar* bar = hud != nullptr ? hud->getInteractionBar() : nullptr;
  if (bar == nullptr) return icons;
  for (const IconSelectionBar* row : {bar->getScrollingRow(), bar->getStaticRow()}) {
    if (row == nullptr || row->getLayer() == nullptr || !row->isVisible()) continue;
    for (cocos2d::Node* icon : row->getLayer()->getItems()) icons.push_back(icon);
  }
  // The icons sit in different rows, so their own positions don't compare; world x does.
  std::sort(icons.begin(), icons.end(), [](const cocos2d::Node* a, const cocos2d::Node* b) {
    return a->convertToWorldSpace(cocos2d::Vec2::ZERO).x < b->convertToWorldSpace(cocos2d::Vec2::ZERO).x;
  });
  return icons;
}

// Returns the leftmost button with the tag, or null, which tapNode turns into a test failure.
cocos2d::Node* MissionPlay::barButton(int tag) {
  for (cocos2d::Node* icon : barButtons()) {
    if (icon->getTag() == tag) return icon;
  }
  return nullptr;
}
