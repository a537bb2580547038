/*
 * Collects the campaign pages of one side or of the tutorials, adds the play-more page last when
 * asked, and hands them to the base carousel. The campaign id of the current page lives in the
 * player profile: page changes write it, and both building and entering the carousel jump back to
 * it.
 */
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectorSP.h"

#include "gamedata/CampaignData.h"
#include "gamedata/PlayerProfile.h"
#include "platforms/mobile/menulevelselection/levelselection/AbstractLevelSelectionScene.h"
#include "platforms/mobile/menulevelselection/levelselection/CampaignPages.h"
#include "platforms/mobile/menulevelselection/levelselection/CarouselPage.h"

LevelSelectorSP* LevelSelectorSP::create(float height, AbstractLevelSelectionScene* scene, int unlockLevelId,
                                         int factionId, bool withPlayMore) {
  if (scene == nullptr || !scene->isSingleplayerMode()) return nullptr;
  auto* selector = new LevelSelectorSP();
  if (!selector->initSelectorSP(height, scene, unlockLevelId, factionId, withPlayMore)) {
    delete selector;
    return nullptr;
  }
  selector->autorelease();
  selector->scheduleUpdate();
  return selector;
}

bool LevelSelectorSP::initSelectorSP(float height, AbstractLevelSelectionScene* scene, int unlockLevelId,
                                     int factionId, bool withPlayMore) {
  std::vector<cocos2d::Node*> pages;
  for (const dunefront::CampaignData* campaign : levelselection::singleplayerCampaigns(factionId)) {
    cocos2d::Node* page = carouselpage::createCampaignPage(*campaign, scene, unlockLevelId);
    if (page == nullptr) continue;
    page->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    pages.push_back(page);
  }
  if (withPlayMore) {
    // This page is optional: if it cannot be built, the carousel goes on without it.
    if (cocos2d::Node* page = carouselpage::createPlayMorePage(scene)) {
      page->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
      pages.push_back(page);
    }
  }
  if (!initSelector(height, scene, pages)) return false;
  // The jump looks pages up by campaign id, so it has to come after initSelector has received
  // them. The update with zero time then runs once by hand, before create schedules the regular
  // ones.
  jumpToRememberedPage();
  update(0.0f);
  return true;
}

void LevelSelectorSP::jumpToRememberedPage() {
  const int remembered = dunefront::PlayerProfile::sharedInstance()->getLastSingleplayerCampaignId();
  // Both sides and the tutorials share one remembered id. If it belongs to a campaign of the other
  // side, no page matches and the carousel stays put.
  if (remembered < 0 || getCampaignBoxByID(remembered) == nullptr) return;
  moveToCampaign(static_cast<unsigned int>(getIndexByID(remembered)), 0.0f);
}

void LevelSelectorSP::onEnter() {
  AbstractLevelSelectorNode::onEnter();
  // Repeats the jump made while building, so a carousel that is entered again also returns to the
  // remembered page.
  jumpToRememberedPage();
}

void LevelSelectorSP::onCampaignIndexChanged(int /*oldIndex*/, int newIndex) {
  if (cocos2d::Node* page = getCampaignBoxByIndex(newIndex)) {
    dunefront::PlayerProfile::sharedInstance()->setLastSingleplayerCampaignId(carouselpage::campaignId(page));
  }
}
