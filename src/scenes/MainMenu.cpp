#include "scenes/MainMenu.h"

#include "ui/MenuBackground.h"

namespace {

constexpr int kBackgroundZ = -100;

}  // namespace

MainMenu* MainMenu::create(bool first, bool second, bool third) {
  auto* menu = new MainMenu();
  if (!menu->initAs(kMainMenu, {first, second, third})) {
    delete menu;
    return nullptr;
  }
  menu->autorelease();
  return menu;
}

void MainMenu::setBackground(MenuBackground* background) {
  if (background == nullptr) return;
  background->retain();
  background->removeFromParentAndCleanup(false);
  addChild(background, kBackgroundZ);
  background->release();
  background_ = background;
}
