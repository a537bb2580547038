/*
 * Lets callers drive a carousel page through a plain node pointer, so they need not know the
 * campaign box class. Each call casts the node at run time and forwards to the box; a null pointer
 * or another kind of node fails the cast, and the request is then silently dropped or answered
 * with a neutral value.
 */
#include "platforms/mobile/menulevelselection/levelselection/CarouselPage.h"

#include "2d/Node.h"
#include "gamedata/CampaignData.h"
#include "platforms/mobile/menulevelselection/levelselection/CampaignBox.h"

namespace carouselpage {

namespace {

CampaignBox* box(cocos2d::Node* page) { return dynamic_cast<CampaignBox*>(page); }
const CampaignBox* box(const cocos2d::Node* page) { return dynamic_cast<const CampaignBox*>(page); }

}  // namespace

cocos2d::Node* createCampaignPage(const dunefront::CampaignData& campaign, AbstractLevelSelectionScene* scene,
                                  int unlockLevelId) {
  return CampaignBox::createWithData(campaign, scene, unlockLevelId);
}

cocos2d::Node* createPlayMorePage(AbstractLevelSelectionScene* scene) { return CampaignBox::createPlayMore(scene); }

int campaignId(const cocos2d::Node* page) {
  // A box answers with its own campaign id, even if its tag differs. Another node answers with its
  // tag, which cocos2d leaves at -1 until set, the same value a null page gives.
  if (const CampaignBox* b = box(page)) return b->getCampaignId();
  return page != nullptr ? page->getTag() : -1;
}

void focusGained(cocos2d::Node* page) {
  if (CampaignBox* b = box(page)) b->onFocusGained();
}

void focusLost(cocos2d::Node* page) {
  if (CampaignBox* b = box(page)) b->onFocusLost();
}

void stopButtonActions(cocos2d::Node* page) {
  if (CampaignBox* b = box(page)) b->stopButtonActions();
}

void startButtonActions(cocos2d::Node* page) {
  if (CampaignBox* b = box(page)) b->startButtonActions();
}

bool isPopupOpen(const cocos2d::Node* page) {
  const CampaignBox* b = box(page);
  return b != nullptr && b->isPopupOpen();
}

void closePopup(cocos2d::Node* page) {
  if (CampaignBox* b = box(page)) b->closePopup();
}

void openFirstPopup(cocos2d::Node* page) {
  if (CampaignBox* b = box(page)) b->openFirstPopup();
}

}  // namespace carouselpage
