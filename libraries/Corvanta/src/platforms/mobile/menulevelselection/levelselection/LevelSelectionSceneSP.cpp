/*
 * Runs the single-player menu as two states that swap inside one scene: the faction choice, and a
 * carousel held in levelSelectorNode_, whose being null is how the Back handlers tell the two
 * apart. A choice stores selectedFaction_ and entryDirection_, starts the page's exit animation,
 * and a delayed callback then builds the carousel off screen and slides it in. The pending
 * campaign and unlock ids are each used once and then reset to -1. The shop and the main menu are
 * reached through onExitAnimationFinished, while a fresh mission from Continue replaces the scene
 * directly.
 */
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneSP.h"

#include "2d/Label.h"
#include "2d/Transition.h"
#include "SharedData.h"
#include "actions/Actions.h"
#include "base/Director.h"
#include "base/Log.h"
#include "cocos2dextensions/CustomLabel.h"
#include "gamedata/Analytics.h"
#include "gamedata/CampaignData.h"
#include "gamedata/LevelData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "platforms/mobile/menulevelselection/levelselection/CarouselPage.h"
#include "platforms/mobile/menulevelselection/levelselection/FactionPage.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectorSP.h"
#include "qzutil/Language.h"
#include "scenes/LoadingSceneGame.h"
#include "scenes/MainMenu.h"
#include "scenes/ShopScene.h"
#include "ui/NotificationManager.h"
#include "ui/buttons/MenuButton.h"
#include "ui/popups/Popup.h"
#include "util/LanguageConfig.h"

namespace {

// The faction page gets this long for its exit animation before the swap removes it.
constexpr float kSwapSeconds = 0.45f;
constexpr float kBackSwapSeconds = 0.4f;
constexpr float kSlideSeconds = 0.3f;
// Serves both as the duration of the scroll and as the wait that follows it, so the follow-up runs
// when the scroll ends.
constexpr float kPendingScrollSeconds = 1.0f;
constexpr float kMatchFadeSeconds = 1.0f;

dunefront::PlayerProfile& profile() { return *dunefront::PlayerProfile::sharedInstance(); }

// The callers run this on the scene itself, so a callback still waiting is dropped when the scene
// is cleaned up.
cocos2d::FiniteTimeAction* after(float delay, const std::function<void()>& then) {
  return cocos2d::Sequence::createWithTwoActions(cocos2d::DelayTime::create(delay), cocos2d::CallFunc::create(then));
}

}  // namespace

LevelSelectionSceneSP* LevelSelectionSceneSP::create(int campaignId, int unlockLevelId, SelectedFaction faction,
                                                     bool newBackground) {
  auto* scene = new LevelSelectionSceneSP();
  if (!scene->initSceneSP(campaignId, unlockLevelId, faction, newBackground)) {
    delete scene;
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

bool LevelSelectionSceneSP::initSceneSP(int campaignId, int unlockLevelId, SelectedFaction faction,
                                        bool newBackground) {
  if (!initScene(dunefront::GAME_MODE_SINGLE_PLAYER)) return false;
  // Both ids must be stored before setSelector runs, because it reads the unlock id while building
  // the carousel. The campaign id waits until the carousel has been shown.
  pendingCampaignId_ = campaignId;
  unlockLevelId_ = unlockLevelId;
  setBackground(nullptr, newBackground);
  if (faction != SELECTED_FACTION_NONE) {
    selectedFaction_ = faction;
    setSelector();
  } else {
    setFactionSelection();
  }
  return true;
}

void LevelSelectionSceneSP::onEnter() {
  AbstractLevelSelectionScene::onEnter();
  dunefront::Analytics::enterView("LevelSelectionSingleplayer");
}

void LevelSelectionSceneSP::onEnterTransitionDidFinish() { AbstractLevelSelectionScene::onEnterTransitionDidFinish(); }

void LevelSelectionSceneSP::setSelector() {
  const corvanta::FactionData& factions = corvanta::SharedData::sharedInstance()->getFactionData();
  // Stays -1 for the tutorial carousel. Only the two sides get an identifier, looked up from their
  // codes, and only they can be followed by the play-more page.
  int factionId = -1;
  if (selectedFaction_ == SELECTED_FACTION_FIRST) factionId = dunefront::Utility::getFactionIdentifier(factions.firstCode);
  if (selectedFaction_ == SELECTED_FACTION_SECOND) {
    factionId = dunefront::Utility::getFactionIdentifier(factions.secondCode);
  }
  const bool playMore =
      factionId != -1 && !corvanta::SharedData::sharedInstance()->getPlayMoreData().entries.empty();
  LevelSelectorSP* selector =
      LevelSelectorSP::create(getPreferredLevelSelectorHeight(), this, unlockLevelId_, factionId, playMore);
  // The unlock is handed over once: a carousel rebuilt after Back gets -1 and does not play it
  // again.
  unlockLevelId_ = -1;
  if (selector == nullptr) {
    cocos2d::log("LevelSelectionSceneSP: the carousel of side %d cannot be built", static_cast<int>(selectedFaction_));
    return;
  }
  const cocos2d::Size w = cocos2d::Director::getInstance()->getWinSize();
  selector->setAnchorPoint(cocos2d::Vec2::ZERO);
  // The carousel starts one full window outside the screen on the side it enters from. In a window
  // 480 wide the first side starts at x = -480 and moves right to 0, the second starts at x = 480
  // and moves left.
  switch (entryDirection_) {
    case ENTRY_RIGHT:
      selector->setPosition(cocos2d::Vec2(w.width, 0));
      break;
    case ENTRY_TOP:
      selector->setPosition(cocos2d::Vec2(0, w.height));
      break;
    case ENTRY_LEFT:
      selector->setPosition(cocos2d::Vec2(-w.width, 0));
      break;
    default:
      // The direction is still -1 when the scene was opened with a faction. The carousel then
      // takes its final place at once but hidden, and moveInSelector has nothing to slide.
      selector->setPosition(cocos2d::Vec2::ZERO);
      selector->hide(0.0f);
      break;
  }
  showIcon(true);
  setLevelSelectorNode(selector);
  // Set by accepting the tutorial popup and cleared here, so a later visit to the tutorials does
  // not open a popup by itself.
  if (openFirstPopup_) {
    openFirstPopup_ = false;
    // Without a tutorial page there is no popup to open: the carousel shows as it is.
    if (cocos2d::Node* page = selector->getCampaignBoxByIndex(0)) carouselpage::openFirstPopup(page);
  }
}

void LevelSelectionSceneSP::setFactionSelection() {
  factionpage::Choices choices;
  choices.tutorial = [this] { onTutorialClicked(); };
  choices.second = [this] { onAxiesClicked(); };
  choices.first = [this] { onAlliesClicked(); };
  choices.proceed = [this] { onContinueClicked(); };
  // The page is given the height that the carousel would leave free: with a window 320 high and a
  // preferred carousel height of 270 it gets 50.
  cocos2d::Node* node = factionpage::create(
      cocos2d::Director::getInstance()->getWinSize().height - getPreferredLevelSelectorHeight(), std::move(choices));
  if (node != nullptr) {
    node->setAnchorPoint(cocos2d::Vec2::ZERO);
    node->setPosition(cocos2d::Vec2::ZERO);
  }
  showIcon(false);
  // Back on the choice no side counts as chosen, so a shop opened from here is handed
  // SELECTED_FACTION_NONE.
  selectedFaction_ = SELECTED_FACTION_NONE;
  setFactionSelectionNode(node);
}

void LevelSelectionSceneSP::onAlliesClicked() { chooseSide(SELECTED_FACTION_FIRST); }

void LevelSelectionSceneSP::onAxiesClicked() { chooseSide(SELECTED_FACTION_SECOND); }

// May run twice for one choice: the first time it only remembers the side and asks about the
// tutorial, and cancelling that popup calls it again, now with the hint off, to leave for the
// remembered side.
void LevelSelectionSceneSP::chooseSide(SelectedFaction faction) {
  factionpage::disableButtons(factionSelectionNode_);
  if (profile().showTutorialHint()) {
    selectedFaction_ = faction;
    displayTutorialPopup();
    return;
  }
  leaveFactionSelection(faction, faction == SELECTED_FACTION_FIRST ? ENTRY_LEFT : ENTRY_RIGHT);
}

void LevelSelectionSceneSP::onTutorialClicked() {
  profile().disableTutorialHint();
  leaveFactionSelection(SELECTED_FACTION_TUTORIAL, ENTRY_TOP);
}

// Both fields must be set before the callback runs, since setSelector reads the side and the start
// position from them. The new carousel is at rest about 0.75 seconds after the choice: 0.45 for
// the exit animation and 0.3 for the slide.
void LevelSelectionSceneSP::leaveFactionSelection(SelectedFaction faction, int direction) {
  factionpage::startExitAnimation(factionSelectionNode_);
  selectedFaction_ = faction;
  entryDirection_ = direction;
  runAction(after(kSwapSeconds, [this] {
    setFactionSelectionNode(nullptr);
    setSelector();
    moveInSelector();
  }));
  hideMenuButton(0.0f);
  showMenuButton(0.4f);
  dunefront::Utility::incrementBlockCount();
}

void LevelSelectionSceneSP::displayTutorialPopup() {
  // The hint goes off before the popup is built. If the popup cannot be created, the cancel path
  // re-enters chooseSide, which would otherwise come straight back here without end.
  profile().disableTutorialHint();
  cocos2d::Label* label = CustomLabel::createCustomLabel(
      qzutil::Language::getString("T_QUESTION_TUTORIAL"), LanguageConfig::getFontName(FONT_TYPE_BOLD),
      LanguageConfig::getFontSize(FONT_SIZE_2), cocos2d::Size(220, 0), cocos2d::TextHAlignment::CENTER,
      cocos2d::TextVAlignment::CENTER);
  if (label != nullptr) label->setColor(Popup::TEXT_COLOR_DEFAULT);
  Popup* popup = Popup::createWithNode(label);
  if (popup == nullptr) {
    onTutorialPopupCancel();
    return;
  }
  popup->addOkButton(this, CC_CALLFUNC_SELECTOR(LevelSelectionSceneSP::onTutorialPopupAccept));
  popup->addCancelButton(this, CC_CALLFUNC_SELECTOR(LevelSelectionSceneSP::onTutorialPopupCancel));
  // The back key therefore carries on to the chosen side, just as the cancel button does; it does
  // not return to the faction choice.
  popup->setHandleBackKeyLikeCancel(true);
  popup->show(true);
}

void LevelSelectionSceneSP::onTutorialPopupAccept() {
  // Must be set before leaving, because setSelector consumes it when the swap builds the tutorial
  // carousel. onTutorialClicked also replaces the side remembered for the popup.
  openFirstPopup_ = true;
  onTutorialClicked();
}

void LevelSelectionSceneSP::onTutorialPopupCancel() {
  if (selectedFaction_ == SELECTED_FACTION_SECOND) {
    onAxiesClicked();
  } else {
    onAlliesClicked();
  }
}

void LevelSelectionSceneSP::moveInSelector() {
  if (entryDirection_ <= 0 || levelSelectorNode_ == nullptr) return;
  // Only the active page is visible while the carousel slides; onSelectorShowAnimationFinished
  // fades the others in.
  levelSelectorNode_->fadeOutAllNonActive(0.0f);
  levelSelectorNode_->runAction(cocos2d::Sequence::createWithTwoActions(
      cocos2d::MoveTo::create(kSlideSeconds, cocos2d::Vec2::ZERO),
      cocos2d::CallFunc::create([this] { onSelectorShowAnimationFinished(); })));
}

void LevelSelectionSceneSP::onSelectorShowAnimationFinished() {
  if (levelSelectorNode_ == nullptr) {
    AbstractLevelSelectionScene::onSelectorShowAnimationFinished();
    return;
  }
  levelSelectorNode_->fadeInAll(0.3f);
  // With a pending campaign this method runs twice. The first pass starts the scroll, clears the
  // id and calls itself again a second later; the second pass finds -1 and goes on to the base
  // class. Without the clearing it would scroll again and again.
  if (pendingCampaignId_ >= 1) {
    levelSelectorNode_->moveToCampaign(static_cast<unsigned int>(levelSelectorNode_->getIndexByID(pendingCampaignId_)),
                                       kPendingScrollSeconds);
    pendingCampaignId_ = -1;
    runAction(after(kPendingScrollSeconds, [this] { onSelectorShowAnimationFinished(); }));
    return;
  }
  AbstractLevelSelectionScene::onSelectorShowAnimationFinished();
}

void LevelSelectionSceneSP::onBackButtonClicked(MenuButton* /*button*/) {
  if (!backButton_->getIsEnabled()) return;
  if (levelSelectorNode_ == nullptr) {
    exitAnimated(TARGET_SCENE_MAIN_MENU);
    return;
  }
  // Unlike the back key, the button closes an open popup and leaves the carousel in the same
  // click.
  if (cocos2d::Node* page = levelSelectorNode_->getCurrentCampaignBox()) {
    if (carouselpage::isPopupOpen(page)) carouselpage::closePopup(page);
    carouselpage::stopButtonActions(page);
  }
  backToFactionSelection();
}

// The carousel stays in place for 0.4 seconds while it hides, and only then is it removed and the
// faction page built. Until that moment levelSelectorNode_ is still set.
void LevelSelectionSceneSP::backToFactionSelection() {
  dunefront::Utility::incrementBlockCount();
  hideSelector();
  updateArrows(true);
  runAction(after(kBackSwapSeconds, [this] {
    setLevelSelectorNode(nullptr);
    setFactionSelection();
    factionpage::startEnterAnimation(factionSelectionNode_);
  }));
  hideMenuButton(0.0f);
  showMenuButton(0.4f);
}

void LevelSelectionSceneSP::keyBackClicked() {
  // The key is offered in a fixed order: a blocked UI ignores it, a notification may use it up, an
  // open page popup takes it for closing, and only then does it go back one state.
  if (dunefront::Utility::isUIBlocked()) return;
  if (NotificationManager::sharedInstance()->handleBackKey()) return;
  if (!backButton_->getIsEnabled()) return;
  if (levelSelectorNode_ == nullptr) {
    // Repeated presses during the exit animation must not start a second exit.
    if (leaving_) return;
    leaving_ = true;
    exitAnimated(TARGET_SCENE_MAIN_MENU);
    return;
  }
  if (cocos2d::Node* page = levelSelectorNode_->getCurrentCampaignBox()) {
    if (carouselpage::isPopupOpen(page)) {
      carouselpage::closePopup(page);
      return;
    }
    carouselpage::stopButtonActions(page);
  }
  backToFactionSelection();
}

void LevelSelectionSceneSP::onExitAnimationFinished() {
  cocos2d::Scene* next = nullptr;
  // The background is passed on to the next scene, and the shop also gets the side. Any other exit
  // target leaves next null, and this method changes nothing.
  if (exitTarget_ == TARGET_SCENE_SHOP) {
    ShopScene* shop = ShopScene::create(dunefront::GAME_MODE_SINGLE_PLAYER, false);
    if (shop == nullptr) return;
    shop->setBackground(sharedBackground_);
    shop->setSelectedFaction(selectedFaction_);
    next = shop;
  } else if (exitTarget_ == TARGET_SCENE_MAIN_MENU) {
    MainMenu* menu = MainMenu::create(false, false, false);
    if (menu == nullptr) return;
    menu->setBackground(sharedBackground_);
    next = menu;
  }
  if (next != nullptr) leaveTo(next);
}

void LevelSelectionSceneSP::onContinueClicked() {
  cocos2d::log("LevelSelectionSceneSP::onContinueClicked()");
  factionpage::startExitAnimation(factionSelectionNode_);
  const int last = profile().getLastPlayedLevel();
  // A savegame of the last played level wins over moving on to the next one.
  if (last >= 1 && dunefront::Utility::isSavegameAvailable(last, 0)) {
    continueLevel(last);
    return;
  }
  const int next = dunefront::Utility::getNextLevel(last);
  const dunefront::LevelData* nextLevel = dunefront::LevelData::getLevelDataById(next);
  // A level counts as open when the profile has unlocked it or when its own data enables it by
  // default.
  const bool nextUnlocked =
      next >= 1 && (profile().hasUnlockedLevel(next) || (nextLevel != nullptr && nextLevel->isEnabledByDefault()));
  // With last = 5 and no savegame, an open next level is started and a locked one means level 5
  // again. A player with no last level gets the next level without the unlock check.
  if (last < 1 || nextUnlocked) {
    if (next < 1) return;
    startFromContinue(next);
    return;
  }
  startFromContinue(last);
}

void LevelSelectionSceneSP::startFromContinue(int levelId) {
  StartSettings settings;
  settings.mode = dunefront::GAME_MODE_SINGLE_PLAYER;
  const dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(levelId);
  const dunefront::CampaignData* campaign =
      level != nullptr ? dunefront::CampaignData::getCampaignDataById(level->campaignId) : nullptr;
  // The faction comes from the campaign that owns the level, and is -1 when either the level or
  // its campaign is not found.
  settings.faction = campaign != nullptr ? campaign->getPlayerFractionIdentifier() : -1;
  LoadingSceneGame* loading = LoadingSceneGame::create(levelId, settings, false);
  if (loading == nullptr) {
    cocos2d::log("LevelSelectionSceneSP: level %d cannot be started", levelId);
    return;
  }
  cocos2d::Director::getInstance()->replaceScene(cocos2d::TransitionFade::create(kMatchFadeSeconds, loading));
}
