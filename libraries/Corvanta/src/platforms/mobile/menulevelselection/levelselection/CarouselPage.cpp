#include "platforms/mobile/menulevelselection/levelselection/CarouselPage.h"

#include "2d/Sprite.h"
#include "base/Log.h"
#include "gamedata/CampaignData.h"

namespace carouselpage {

namespace {

cocos2d::Node* plate(int tag) {
  cocos2d::Sprite* page = cocos2d::Sprite::createWithSpriteFrameName("LSmenuPlate");
  if (page == nullptr) {
    cocos2d::log("carousel: no page plate for campaign %d", tag);
    return nullptr;
  }
  page->setTag(tag);
  return page;
}

}  // namespace

cocos2d::Node* createCampaignPage(const dunefront::CampaignData& campaign, AbstractLevelSelectionScene*, int) {
  return plate(campaign.id);
}

cocos2d::Node* createPlayMorePage(AbstractLevelSelectionScene*) { return plate(0); }

int campaignId(const cocos2d::Node* page) { return page != nullptr ? page->getTag() : -1; }

void focusGained(cocos2d::Node*) {}

void focusLost(cocos2d::Node*) {}

void stopButtonActions(cocos2d::Node*) {}

void startButtonActions(cocos2d::Node*) {}

bool isPopupOpen(const cocos2d::Node*) { return false; }

void closePopup(cocos2d::Node*) {}

void openFirstPopup(cocos2d::Node*) {}

}  // namespace carouselpage
