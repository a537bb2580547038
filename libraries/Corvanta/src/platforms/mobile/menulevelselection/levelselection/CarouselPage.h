#pragma once

namespace cocos2d {
class Node;
}
namespace dunefront {
struct CampaignData;
}
class AbstractLevelSelectionScene;

// What the carousel and the level-selection scene ask of one of their pages. A page is a campaign
// box; a plain node stands for a page without levels and is named by its tag.
namespace carouselpage {

// The page of a campaign, or null when it cannot be made.
cocos2d::Node* createCampaignPage(const dunefront::CampaignData& campaign, AbstractLevelSelectionScene* scene,
                                  int unlockLevelId);
// The page that leads to the maker's other games; its campaign id is 0.
cocos2d::Node* createPlayMorePage(AbstractLevelSelectionScene* scene);

int campaignId(const cocos2d::Node* page);
void focusGained(cocos2d::Node* page);
void focusLost(cocos2d::Node* page);
void stopButtonActions(cocos2d::Node* page);
void startButtonActions(cocos2d::Node* page);
bool isPopupOpen(const cocos2d::Node* page);
void closePopup(cocos2d::Node* page);
void openFirstPopup(cocos2d::Node* page);

}  // namespace carouselpage
