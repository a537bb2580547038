#include "ui/GlobalHud.h"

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
