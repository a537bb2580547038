#include "ui/GlobalAbilitiesMenu.h"

#include "gamedata/Utility.h"
#include "gameobjects/system/GlobalAbilityManager.h"
#include "gameobjects/system/abilities/AbstractGlobalAbility.h"
#include "scenes/GameScene.h"
#include "ui/GlobalHud.h"
#include "ui/buttons/MenuButtonToggleSprite.h"

GlobalAbilitiesMenu* GlobalAbilitiesMenu::create() {
  GlobalHud* hud = GameScene::getGlobalHud();
  return create(hud != nullptr ? hud->getGameScene() : nullptr);
}

GlobalAbilitiesMenu* GlobalAbilitiesMenu::create(GameScene* scene) {
  auto* menu = new GlobalAbilitiesMenu();
  menu->scene_ = scene;
  if (!menu->init()) {
    delete menu;
    return nullptr;
  }
  menu->autorelease();
  return menu;
}

bool GlobalAbilitiesMenu::init() {
  if (!cocos2d::Node::init()) return false;
  manager_ = GlobalAbilityManager::create(scene_, this);
  if (manager_ == nullptr) return false;
  manager_->retain();
  arrangeButtons(manager_->getGlobalAbilities(), manager_->getGlobalAbilitiesOrder());
  return true;
}

GlobalAbilitiesMenu::~GlobalAbilitiesMenu() {
  if (manager_ != nullptr) manager_->release();
}

bool GlobalAbilitiesMenu::touchIsForGlobalAbilitiesMenu(const cocos2d::Vec2& pointInView) const {
  if (dunefront::Utility::isUIBlocked() || !isVisible() || blocked_ || disabled_) return false;
  return panel_.containsPoint(pointInView);
}

void GlobalAbilitiesMenu::arrangeButtons(const std::map<int, AbstractGlobalAbility*>& abilities,
                                         const std::vector<int>& order) {
  constexpr float kButtonSpacing = 64.0f;
  float x = 0.0f;
  for (int id : order) {
    auto it = abilities.find(id);
    if (it == abilities.end()) continue;
    MenuButtonToggleSprite* button = it->second->getToggleButton();
    if (button == nullptr) continue;
    if (button->getParent() != this) {
      button->removeFromParent();
      addChild(button);
    }
    button->setVisible(it->second->isEnabled());
    if (!it->second->isEnabled()) continue;
    button->setPosition(cocos2d::Vec2(x, 0.0f));
    x += kButtonSpacing;
  }
}
