/*
 * Walks the game's menus by tapping their buttons, from the main menu to the start of a level.
 * Each stage waits for a condition within a frame limit, taps, and answers whatever popup comes
 * up; a stage that cannot go on returns false or null. The campaign road is enterCampaign, which
 * settles the main menu itself, then chooseFirstSide, then playFirstLevel, each working on the
 * scene the one before left ready. enterPassAndPlay branches off from the same main menu.
 */
#include "MenuRoad.h"

#include "base/Director.h"
#include "gamedata/Utility.h"
#include "platforms/mobile/menulevelselection/levelselection/AbstractLevelSelectorNode.h"
#include "platforms/mobile/menulevelselection/levelselection/CampaignBox.h"
#include "platforms/mobile/menulevelselection/levelselection/FactionPage.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelButton.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelPopup.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneLocalMP.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneSP.h"
#include "platforms/mobile/scenes/MainMenuMobile.h"
#include "scenes/MainMenu.h"
#include "ui/NotificationManager.h"
#include "ui/buttons/MainMenuButton.h"
#include "ui/buttons/MenuButton.h"
#include "ui/buttons/MenuButtonSpriteWithLabel.h"
#include "ui/popups/Popup.h"
#include "ui/popups/RenamePlayerPopup.h"
#include "ui/popups/nodes/DailyRewardNode.h"

namespace dftest {
namespace {

// Waits are counted in frames, 60 to a second: 6 * kSecond allows 360.
constexpr int kSecond = 60;

cocos2d::Scene* running() { return cocos2d::Director::getInstance()->getRunningScene(); }
Popup* topPopup() { return NotificationManager::sharedInstance()->getTopPopup(); }
bool noPopup() { return !NotificationManager::sharedInstance()->isActive(); }

// Null both when no popup is up and when the top one shows other content.
DailyRewardNode* shownDailyReward() {
  Popup* popup = topPopup();
  return popup != nullptr ? dynamic_cast<DailyRewardNode*>(popup->getMainContentNode()) : nullptr;
}

// A button is there for a finger when it is shown, enabled and nothing lies over the screen.
bool ready(const MenuButton* button) {
  return button != nullptr && button->isVisible() && button->getIsEnabled() && !dunefront::Utility::isUIBlocked() &&
         noPopup();
}

template <class S>
S* arrive(MenuHands& hands, int frames) {
  // The wait's result is not needed: after a timeout the cast below gives null unless the scene is
  // an S.
  hands.stepUntil([] { return dynamic_cast<S*>(running()) != nullptr; }, frames);
  return dynamic_cast<S*>(running());
}

// Settles the menu, taps the mode's button, confirms the name prompt if there is one, and returns
// the mode's scene, or null if it is not running within 240 frames. The prompt is looked for right
// after the tap, with no wait of its own.
template <class S>
S* enterMode(MenuHands& hands, MainMenu* menu, MenuButton* button) {
  if (menu == nullptr || button == nullptr || !settleMainMenu(hands, menu)) return nullptr;
  hands.tap(button);
  // A new player is asked for a name first and confirms the one offered.
  if (auto* prompt = dynamic_cast<RenamePlayerPopup*>(topPopup())) {
    hands.stepUntil([&] { return !prompt->getLeftButtons().empty() && prompt->getLeftButtons().front()->isVisible(); },
                    kSecond);
    // A condition that is never true simply lets the frames pass, here 30; the other waits of this
    // form are pauses too.
    hands.stepUntil([] { return false; }, kSecond / 2);
    // Checked again, since the wait for the button may have run out.
    if (prompt->getLeftButtons().empty()) return nullptr;
    hands.tap(prompt->getLeftButtons().front());
  }
  return arrive<S>(hands, 4 * kSecond);
}

}  // namespace

bool settleMainMenu(MenuHands& hands, MainMenu* menu) {
  if (menu == nullptr) return false;
  MenuButton* campaign = menu->getCampaignButton();
  // An open reward popup keeps ready() false, so it has to count as settled in its own right, or
  // the wait would run out before the reward could be claimed.
  auto settled = [&] { return menu->isTransitionFinished() && (ready(campaign) || shownDailyReward() != nullptr); };
  if (!hands.stepUntil(settled, 6 * kSecond)) return false;
  // The reward opens a second after the menu came in; the player claims it and the popup goes.
  hands.stepUntil([&] { return shownDailyReward() != nullptr || !menu->isDailyPopupPending(); }, 2 * kSecond);
  if (DailyRewardNode* reward = shownDailyReward()) {
    hands.stepUntil([&] { return reward->getClaimButton() != nullptr && reward->getClaimButton()->isVisible(); },
                    2 * kSecond);
    hands.stepUntil([] { return false; }, kSecond);
    hands.tap(reward->getClaimButton());
  }
  // ready() demands that no popup is active, so this also waits for the claimed reward to close;
  // the opacity check holds out until the button has fully faded in.
  return hands.stepUntil([&] { return ready(campaign) && campaign->getOpacity() == 255; }, 8 * kSecond);
}

LevelSelectionSceneSP* enterCampaign(MenuHands& hands, MainMenu* menu) {
  return enterMode<LevelSelectionSceneSP>(hands, menu, menu != nullptr ? menu->getCampaignButton() : nullptr);
}

LevelSelectionSceneLocalMP* enterPassAndPlay(MenuHands& hands, MainMenu* menu) {
  auto* mobile = dynamic_cast<MainMenuMobile*>(menu);
  // Any menu other than a MainMenuMobile yields a null button, on which enterMode returns null
  // without tapping.
  return enterMode<LevelSelectionSceneLocalMP>(hands, menu, mobile != nullptr ? mobile->getPassAndPlayButton() : nullptr);
}

// Taps the side at index 0 and returns true once the level carousel takes touches with no popup or
// block over it.
bool chooseFirstSide(MenuHands& hands, LevelSelectionSceneSP* campaign) {
  if (campaign == nullptr) return false;
  hands.stepUntil([&] { return campaign->getFactionSelectionNode() != nullptr && !dunefront::Utility::isUIBlocked(); },
                  3 * kSecond);
  hands.stepUntil([] { return false; }, kSecond);
  if (campaign->getFactionSelectionNode() == nullptr) return false;
  hands.tap(factionpage::button(campaign->getFactionSelectionNode(), 0));
  // A first start asks whether to play the tutorial; the player goes on with the campaign.
  hands.stepUntil([] { return !noPopup(); }, kSecond);
  // The question is optional: if none opens within 60 frames, the wait for the carousel follows
  // directly.
  if (Popup* question = topPopup()) {
    hands.stepUntil([&] { return !question->getRightButtons().empty() && question->getRightButtons().front()->isVisible(); },
                    kSecond);
    hands.stepUntil([] { return false; }, kSecond / 2);
    if (question->getRightButtons().empty()) return false;
    hands.tap(question->getRightButtons().front());
  }
  return hands.stepUntil(
      [&] {
        // Fetched afresh at each check, as there may be no carousel yet when the wait begins.
        AbstractLevelSelectorNode* carousel = campaign->getLevelSelectorNode();
        return carousel != nullptr && carousel->isTouchAllowed() && noPopup() && !dunefront::Utility::isUIBlocked();
      },
      3 * kSecond);
}

// Returns the level's button once Play has been tapped; waiting for the scene that follows is left
// to the caller.
LevelButton* playFirstLevel(MenuHands& hands, LevelSelectionSceneSP* campaign) {
  if (campaign == nullptr || campaign->getLevelSelectorNode() == nullptr) return nullptr;
  auto* page = dynamic_cast<CampaignBox*>(campaign->getLevelSelectorNode()->getCurrentCampaignBox());
  if (page == nullptr || page->getLevelButtons().empty()) return nullptr;
  LevelButton* level = page->getLevelButtons().front();
  hands.tap(level);
  // The open check comes first, so the level popup is only dereferenced while it is open.
  if (!hands.stepUntil([&] { return page->isPopupOpen() && page->getLevelPopup()->getPlayButton() != nullptr; }, kSecond)) {
    return nullptr;
  }
  hands.stepUntil([] { return false; }, kSecond / 2);
  hands.tap(page->getLevelPopup()->getPlayButton());
  return level;
}

}  // namespace dftest
