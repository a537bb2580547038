#include "ui/GlobalHud.h"

#include "core/Context.h"
#include "gamedata/Utility.h"
#include "record/ActionRecorder.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "base/Director.h"
#include "ui/GlobalAbilitiesMenu.h"
#include "ui/InteractionBar.h"
#include "ui/MissionNode.h"
#include "ui/SubtitleManager.h"

GlobalHud* GlobalHud::createWithScene(Context* parent, GameScene* scene) {
  auto* hud = new GlobalHud();
  if (!hud->initWithContext(parent)) {
    delete hud;
    return nullptr;
  }
  hud->gameScene_ = scene;
  hud->subtitleManager_ = SubtitleManager::create(hud);
  hud->subtitleManager_->retain();
  // Below the menu button: its frame at the top left, under the 31-point banner allowance.
  if (MissionNode* missions = MissionNode::create()) {
    cocos2d::SpriteFrame* button = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("ButtonLeft1");
    const float buttonHeight = button ? button->getOriginalSize().height : 0.0f;
    missions->setPosition(0.0f, cocos2d::Director::getInstance()->getWinSize().height - 31.0f - buttonHeight);
    hud->addChild(missions);
  }
  hud->autorelease();
  return hud;
}

GlobalHud::~GlobalHud() {
  setGlobalAbilityMenu(nullptr);
  setInteractionBar(nullptr);
  if (subtitleManager_) subtitleManager_->release();
}

void GlobalHud::setGlobalAbilityMenu(GlobalAbilitiesMenu* menu) {
  if (menu == globalAbilityMenu_) return;
  if (menu != nullptr) menu->retain();
  if (globalAbilityMenu_ != nullptr) globalAbilityMenu_->release();
  globalAbilityMenu_ = menu;
}

void GlobalHud::setInteractionBar(InteractionBar* bar) {
  if (bar == interactionBar_) return;
  if (bar != nullptr) {
    bar->retain();
    addChild(bar);
  }
  if (interactionBar_ != nullptr) {
    interactionBar_->removeFromParent();
    interactionBar_->release();
  }
  interactionBar_ = bar;
}

SubtitleManager* GlobalHud::getSubtitleManager() { return subtitleManager_; }

bool GlobalHud::isCutScene() const {
  Context* context = dunefront::Utility::getApplicationContext();
  return context != nullptr && context->getInt("cutscene.mode") != 0;
}

bool GlobalHud::isReplay() const { return ActionRecorder::sharedInstance()->isReplaying(); }
