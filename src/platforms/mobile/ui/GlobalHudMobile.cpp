#include "platforms/mobile/ui/GlobalHudMobile.h"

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
  return GlobalHud::initWithContext(scene, hudContext, handler);
}

void GlobalHudMobile::showStars(int, int, int) {}

void GlobalHudMobile::hideStars() {}
