/*
 * Builds one carousel page for each multiplayer campaign and, in pass-and-play only, ties the
 * current page to the player profile. A page change writes the campaign id, and the next onEnter
 * reads it back and jumps there without animation.
 */
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectorMP.h"

#include "gamedata/CampaignData.h"
#include "gamedata/GameMode.h"
#include "gamedata/PlayerProfile.h"
#include "platforms/mobile/menulevelselection/levelselection/AbstractLevelSelectionScene.h"
#include "platforms/mobile/menulevelselection/levelselection/CampaignPages.h"
#include "platforms/mobile/menulevelselection/levelselection/CarouselPage.h"

LevelSelectorMP* LevelSelectorMP::create(float height, AbstractLevelSelectionScene* scene) {
  // Refuses before allocating anything, so initSelectorMP can count on a multiplayer scene.
  if (scene == nullptr || !scene->isMultiplayerMode()) return nullptr;
  auto* selector = new LevelSelectorMP();
  if (!selector->initSelectorMP(height, scene)) {
    delete selector;
    return nullptr;
  }
  selector->autorelease();
  selector->scheduleUpdate();
  return selector;
}

bool LevelSelectorMP::initSelectorMP(float height, AbstractLevelSelectionScene* scene) {
  std::vector<cocos2d::Node*> pages;
  for (const dunefront::CampaignData* campaign : levelselection::classifiableCampaigns(true)) {
    // The -1 means that no level is to be unlocked on these pages.
    cocos2d::Node* page = carouselpage::createCampaignPage(*campaign, scene, -1);
    // A campaign whose page cannot be built is left out, so page indices can differ from positions
    // in the campaign list; lookups go by campaign id for that reason.
    if (page == nullptr) continue;
    page->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    pages.push_back(page);
  }
  return initSelector(height, scene, pages);
}

bool LevelSelectorMP::remembersPage() const {
  return getScene() != nullptr && getScene()->getGameMode() == dunefront::GAME_MODE_PASS_AND_PLAY;
}

void LevelSelectorMP::onEnter() {
  AbstractLevelSelectorNode::onEnter();
  if (!remembersPage()) return;
  const int remembered = dunefront::PlayerProfile::sharedInstance()->getLastMultiplayerCampaignId();
  // The remembered campaign may have no page in this carousel, in which case it stays where it
  // opened.
  if (remembered < 0 || getCampaignBoxByID(remembered) == nullptr) return;
  moveToCampaign(static_cast<unsigned int>(getIndexByID(remembered)), 0.0f);
}

void LevelSelectorMP::onCampaignIndexChanged(int /*oldIndex*/, int newIndex) {
  if (!remembersPage()) return;
  if (cocos2d::Node* page = getCampaignBoxByIndex(newIndex)) {
    dunefront::PlayerProfile::sharedInstance()->setLastMultiplayerCampaignId(carouselpage::campaignId(page));
  }
}
