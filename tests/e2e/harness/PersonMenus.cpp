/*
 * Walks the game's menus by taps and key presses, from the main menu to a level's popup and back.
 * Each helper looks at the director's running scene to tell where the game is, and lets the run
 * step on between inputs so that the menus can follow.
 */
#include "PersonMenus.h"

#include "LaunchedRun.h"
#include "base/Director.h"
#include "platforms/mobile/menulevelselection/levelselection/AbstractLevelSelectorNode.h"
#include "platforms/mobile/menulevelselection/levelselection/CampaignBox.h"
#include "platforms/mobile/menulevelselection/levelselection/FactionPage.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelButton.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelPopup.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneSP.h"
#include "scenes/MainMenu.h"
#include "ui/NotificationManager.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/popups/Popup.h"

namespace person {

namespace {

cocos2d::Scene* running() { return cocos2d::Director::getInstance()->getRunningScene(); }

}  // namespace

// The cast of a null scene is null, so this is false while no scene runs.
bool atMainMenu() { return dynamic_cast<MainMenu*>(running()) != nullptr; }

bool atMenus() { return atMainMenu() || dynamic_cast<LevelSelectionSceneSP*>(running()) != nullptr; }

// Has to start at the main menu. Null means that a step on the way failed, and the game then stays
// on whichever screen it had reached.
LevelPopup* openLevelPopup(e2e::LaunchedRun& run, int levelId) {
  auto* menu = dynamic_cast<MainMenu*>(running());
  if (menu == nullptr || menu->getModeButtons().empty()) return nullptr;
  // The menu's entrance runs before its buttons take taps.
  run.seconds(2.5f);
  run.tap(menu->getModeButtons()[0]);
  if (!run.stepUntil([] { return dynamic_cast<LevelSelectionSceneSP*>(running()) != nullptr; }, 300)) return nullptr;
  // Fetched anew, as the running scene is no longer the menu held above.
  auto* campaign = dynamic_cast<LevelSelectionSceneSP*>(running());
  run.seconds(1.5f);
  // The faction choice is passed through only when it is showing; its first button is taken.
  if (campaign->getFactionSelectionNode() != nullptr) {
    run.tap(factionpage::button(campaign->getFactionSelectionNode(), 0));
    run.seconds(0.6f);
    // A first start asks whether to play the training first; the player declines.
    Popup* question = NotificationManager::sharedInstance()->getTopPopup();
    if (question != nullptr && !question->getRightButtons().empty()) {
      run.tap(question->getRightButtons().front());
    }
    run.seconds(1.5f);
  }
  if (campaign->getLevelSelectorNode() == nullptr) return nullptr;
  auto* page = dynamic_cast<CampaignBox*>(campaign->getLevelSelectorNode()->getCurrentCampaignBox());
  if (page == nullptr) return nullptr;
  // Only the current campaign page is searched; a level on another page ends in null.
  for (LevelButton* button : page->getLevelButtons()) {
    if (button->getLevelId() != levelId) continue;
    run.tap(button);
    run.seconds(0.8f);
    return page->isPopupOpen() ? page->getLevelPopup() : nullptr;
  }
  return nullptr;
}

MenuButton* playButton(LevelPopup* popup) { return popup != nullptr ? popup->getPlayButton() : nullptr; }

void backToMainMenu(e2e::LaunchedRun& run) {
  // Presses escape at most four times and not at all when already there. Nothing is returned, so a
  // caller that must be sure checks atMainMenu().
  for (int i = 0; i < 4 && !atMainMenu(); ++i) {
    run.seconds(1.5f);
    run.key(cocos2d::EventKeyboard::KeyCode::KEY_ESCAPE);
    run.stepUntil(atMainMenu, 120);
  }
  run.seconds(0.5f);
}

}  // namespace person
