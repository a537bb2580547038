#include "ui/GlobalAbilitiesMenu.h"

#include "gamedata/Utility.h"
#include "ui/GlobalAbilityManager.h"

GlobalAbilitiesMenu* GlobalAbilitiesMenu::create() {
  auto* menu = new GlobalAbilitiesMenu();
  if (!menu->init()) {
    delete menu;
    return nullptr;
  }
  menu->autorelease();
  return menu;
}

bool GlobalAbilitiesMenu::init() {
  if (!cocos2d::Node::init()) return false;
  manager_ = GlobalAbilityManager::create();
  manager_->retain();
  return true;
}

GlobalAbilitiesMenu::~GlobalAbilitiesMenu() {
  if (manager_ != nullptr) manager_->release();
}

bool GlobalAbilitiesMenu::touchIsForGlobalAbilitiesMenu(const cocos2d::Vec2& pointInView) const {
  if (dunefront::Utility::isUIBlocked() || !isVisible() || blocked_ || disabled_) return false;
  return panel_.containsPoint(pointInView);
}
