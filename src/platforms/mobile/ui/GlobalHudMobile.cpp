/*
 * Extends the shared HUD with one star-rating label, which is made after the base set-up has
 * succeeded, held by its own reference until destruction, and done without if it could not be
 * created, since showing and hiding both test the pointer.
 */
#include "platforms/mobile/ui/GlobalHudMobile.h"

#include "ui/unitShop/StarsLabel.h"

GlobalHudMobile* GlobalHudMobile::createWithContext(GameScene* scene, Context* hudContext,
                                                    const std::shared_ptr<GlobalHudHandler>& handler) {
  auto* hud = new GlobalHudMobile();
  if (!hud->initWithContext(scene, hudContext, handler)) {
    delete hud;
    return nullptr;
  }
  hud->autorelease();
  return hud;
}

bool GlobalHudMobile::initWithContext(GameScene* scene, Context* hudContext,
                                      const std::shared_ptr<GlobalHudHandler>& handler) {
  if (!GlobalHud::initWithContext(scene, hudContext, handler)) return false;
  starsLabel_ = StarsLabel::create();
  if (starsLabel_ != nullptr) {
    starsLabel_->retain();
    addChild(starsLabel_);
  }
  return true;
}

GlobalHudMobile::~GlobalHudMobile() {
  if (starsLabel_ == nullptr) return;
  // Detaching drops the parent's reference and the release below drops the one taken in
  // initWithContext, so the label must not be touched afterwards.
  starsLabel_->removeFromParent();
  starsLabel_->release();
}

void GlobalHudMobile::showStars(int armour, int damage, int mobility) {
  if (starsLabel_ != nullptr) starsLabel_->showStars(armour, damage, mobility);
}

void GlobalHudMobile::hideStars() {
  if (starsLabel_ != nullptr && starsLabel_->getOpacity() != 0) starsLabel_->hideStars();
}
