#include "ui/GlobalHud.h"

#include "core/Context.h"
#include "gamedata/Utility.h"
#include "record/ActionRecorder.h"
#include "ui/GlobalAbilitiesMenu.h"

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

GlobalHud::~GlobalHud() { setGlobalAbilityMenu(nullptr); }

void GlobalHud::setGlobalAbilityMenu(GlobalAbilitiesMenu* menu) {
  if (menu == globalAbilityMenu_) return;
  if (menu != nullptr) menu->retain();
  if (globalAbilityMenu_ != nullptr) globalAbilityMenu_->release();
  globalAbilityMenu_ = menu;
}

bool GlobalHud::isCutScene() const {
  Context* context = dunefront::Utility::getApplicationContext();
  return context != nullptr && context->getInt("cutscene.mode") != 0;
}

bool GlobalHud::isReplay() const { return ActionRecorder::sharedInstance()->isReplaying(); }
