/*
 * Builds the whole strip in one pass: it checks the input, lays the buttons out from left to
 * right, and sizes the node to the result. The buttons after the first are children of the first,
 * so moving that one moves them all. The button list holds plain pointers, and the node tree keeps
 * the buttons alive.
 */
#include "platforms/mobile/ui/FoldingMenu.h"

#include "2d/Sprite.h"
#include "base/Log.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/buttons/components/SpriteFrameComponent.h"

namespace {

constexpr float kIconShift = 13.0f;

SpriteFrameComponent* addComponent(MenuButton* button, const std::string& normal, const std::string& pressed,
                                   const std::string& selected) {
  SpriteFrameComponent* component = SpriteFrameComponent::createFromSpriteFrameName(button, 0, normal, pressed, selected);
  if (component != nullptr) button->addButtonComponent(component);
  return component;
}

}  // namespace

FoldingMenu* FoldingMenu::create(const std::vector<std::string>& names, const std::vector<Callback>& callbacks) {
  auto* menu = new FoldingMenu();
  if (!menu->init(names, callbacks)) {
    delete menu;
    return nullptr;
  }
  menu->autorelease();
  return menu;
}

bool FoldingMenu::init(std::vector<std::string> names, std::vector<Callback> callbacks) {
  // Whole division: 7 names make 2 buttons. Surplus callbacks are accepted and stay unused.
  const size_t count = names.size() / 3;
  if (count == 0 || callbacks.size() < count) {
    cocos2d::log("FoldingMenu: %zu frame names and %zu callbacks make no strip", names.size(), callbacks.size());
    return false;
  }
  if (!cocos2d::Node::init()) return false;

  int offset = 0;
  float width = 0.0f;
  MenuButtonSprite* first = nullptr;
  for (size_t i = 0; i < count; ++i) {
    // A single button is first and last at once, so it gets the end frame and no joint.
    const bool last = i + 1 == count;
    auto* button = last ? MenuButtonSprite::createWithFrame<MenuButtonSprite>(
                              "ButtonRight2", "ButtonRightPressed2", "ButtonRight2Select", callbacks[i])
                        : MenuButtonSprite::createWithFrame<MenuButtonSprite>(
                              "ButtonRight1", "ButtonRightPressed1", "ButtonRight1Select", callbacks[i]);
    const int z = 100 * static_cast<int>(i);
    button->setLocalZOrder(z);
    const float buttonWidth = button->getContentSize().width;
    width += buttonWidth;

    if (SpriteFrameComponent* icon = addComponent(button, names[3 * i], names[3 * i + 1], names[3 * i + 2])) {
      if (cocos2d::Sprite* sprite = icon->getSprite()) {
        sprite->setPositionX(sprite->getPositionX() + kIconShift);
        // Ranks the icon above the joint, which gets z + 5.
        sprite->setLocalZOrder(z + 10);
      }
    }
    if (!last) {
      // The joint reaches over into the next button, so it widens the strip without moving it.
      SpriteFrameComponent* joint =
          addComponent(button, "ButtonRight1Edge", "ButtonRightPressed1Edge", "ButtonRight1SelectEdge");
      if (cocos2d::Sprite* sprite = joint != nullptr ? joint->getSprite() : nullptr) {
        sprite->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
        sprite->setPositionX(buttonWidth);
        sprite->setLocalZOrder(z + 5);
        width += sprite->getContentSize().width;
      }
    }

    // With the anchor in the lower left corner and the first button at 0, an offset means the same
    // in the strip as inside the first button.
    button->setAnchorPoint(cocos2d::Vec2::ZERO);
    button->setPosition(static_cast<float>(offset), 0.0f);
    if (first == nullptr) {
      first = button;
      addChild(button, 10);
    } else {
      first->addChild(button, 11, static_cast<int>(i));
    }
    buttons_.push_back(button);
    // The offset is cut to a whole number at each step: buttons 60.5 wide start at 0, 60 and 120.
    offset = static_cast<int>(static_cast<float>(offset) + buttonWidth);
  }
  // Two buttons 60 wide with a joint of 10 give a width of 130, though the second starts at 60.
  // The first button exists here, since a count of 0 was turned away above.
  setContentSize(cocos2d::Size(width, first->getContentSize().height));
  return true;
}
