#include "ui/GlobalHud.h"

#include "core/Context.h"
#include "gamedata/Utility.h"
#include "record/ActionRecorder.h"
#include "ui/GlobalAbilitiesMenu.h"
#include "ui/SubtitleManager.h"

GlobalHud* GlobalHud::createWithScene(Context* parent, GameScene* scene) {
  auto* hud = new GlobalHud();
  if (!hud->initWithContext(parent)) {
    delete hud;
    return nullptr;
  }
  hud->gameScene_ = scene;
  hud->autorelease();
  return hud;
}

GlobalHud::~GlobalHud() {
  setGlobalAbilityMenu(nullptr);
  if (subtitleManager_) subtitleManager_->release();
}

void GlobalHud::setGlobalAbilityMenu(GlobalAbilitiesMenu* menu) {
  if (menu == globalAbilityMenu_) return;
  if (menu != nullptr) menu->retain();
  if (globalAbilityMenu_ != nullptr) globalAbilityMenu_->release();
  globalAbilityMenu_ = menu;
}

SubtitleManager* GlobalHud::getSubtitleManager() {
  if (!subtitleManager_) {
    // Held as well as shown, so a HUD that clears its children keeps a valid manager.
    subtitleManager_ = SubtitleManager::create();
    subtitleManager_->retain();
    addChild(subtitleManager_);
  }
  return subtitleManager_;
}

bool GlobalHud::isCutScene() const {
  Context* context = dunefront::Utility::getApplicationContext();
  return context != nullptr && context->getInt("cutscene.mode") != 0;
}

bool GlobalHud::isReplay() const { return ActionRecorder::sharedInstance()->isReplaying(); }
