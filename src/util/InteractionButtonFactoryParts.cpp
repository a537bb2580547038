/*
 * Supplies the steps by which an order button is put together: a hidden body carrying a tag, then
 * an icon and price tag hung on it, then finish, which adds the blocking component and returns the
 * wrapper. The body must come first because the later steps attach to it. A null body passes
 * through them as null, so a failed creation ends as no button. The remaining helpers serve the
 * buttons' rules, looking up the selected unit afresh at each call and reporting refusals by popup
 * or subtitle.
 */
#include "util/InteractionButtonFactoryParts.h"

#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "qzutil/Language.h"
#include "ui/GlobalHud.h"
#include "ui/Subtitle.h"
#include "ui/SubtitleManager.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/buttons/MenuButtonToggleSprite.h"
#include "ui/buttons/components/BlockGameButtonComponent.h"
#include "ui/buttons/components/SpriteFrameToggleComponent.h"
#include "ui/buttons/interactionButtons/InteractionButton.h"
#include "util/GlobalHudHandler.h"
#include "util/pricetag/PriceTag.h"
#include "util/pricetag/PriceTagFactory.h"

namespace orderbuttons {

Unit* selectedUnit() {
  // The cast turns a selection that is not a Unit into null, so callers treat it like an empty
  // selection.
  Context* application = dunefront::Utility::getApplicationContext();
  return application != nullptr ? dynamic_cast<Unit*>(application->get(Context::CONTEXT_KEY_ACTIVE_SELECTION))
                                 : nullptr;
}

bool canAfford(Unit* unit, int price) {
  Player* player = unit != nullptr ? unit->getPlayer() : nullptr;
  // Exact gold is enough: a price of 100 passes with 100 in hand. A null unit passes too, because
  // it yields no player.
  return player == nullptr || player->getCombinedGold() >= price;
}

void showShopPopup(const std::weak_ptr<GlobalHudHandler>& handler, const std::string& key) {
  // The lock keeps the handler alive for the call; once it has expired, the request is dropped.
  if (std::shared_ptr<GlobalHudHandler> live = handler.lock()) live->showShopPopup(qzutil::Language::getString(key));
}

void showSubtitle(GlobalHud* hud, const std::string& key) {
  SubtitleManager* subtitles = hud != nullptr ? hud->getSubtitleManager() : nullptr;
  if (subtitles == nullptr) return;
  subtitles->showSubtitle(qzutil::Language::getString(key), SUBTITLE_TYPE_DEFAULT, 2.0f, 0.0f);
  // Tag 1 lets the unit shop's star line find the order's message.
  if (Subtitle* current = subtitles->getCurrentSubtitle()) current->setTag(1);
}

MenuButton* createPlainBody(int tag) {
  auto* button = MenuButtonSprite::createWithFrame<MenuButtonSprite>("ButtonMiddle", "ButtonMiddlePressed",
                                                                     "ButtonMiddleSelect", nullptr);
  if (button == nullptr) return nullptr;
  button->setVisible(false);
  button->setTag(tag);
  return button;
}

MenuButton* createToggleBody(int tag) {
  auto* button = MenuButtonToggleSprite::createWithFrame<MenuButtonToggleSprite>(
      "ButtonMiddle", "ButtonMiddlePressed", "ButtonMiddlePressedSelect", "ButtonMiddleSelect", nullptr);
  if (button == nullptr) return nullptr;
  button->setVisible(false);
  button->setTag(tag);
  return button;
}

SpriteFrameComponent* addIcon(MenuButton* button, const std::string& inactive, const std::string& active,
                              bool toggleIcon, int componentTag) {
  if (button == nullptr) return nullptr;
  SpriteFrameComponent* icon =
      toggleIcon ? SpriteFrameToggleComponent::createFromSpriteFrameName(button, 0, inactive, active, inactive)
                 : SpriteFrameComponent::createFromSpriteFrameName(button, 0, inactive, active, inactive);
  if (icon == nullptr) return nullptr;
  // Stored under a tag so that later code can find the icon again through getComponentByTag.
  button->addButtonComponent(icon, componentTag);
  return icon;
}

PriceTag* addPriceTag(MenuButton* button, PriceTagRessourceType type, int value) {
  if (button == nullptr) return nullptr;
  PriceTag* tag = PriceTagFactory::createPriceTag(type, value, nullptr, true);
  if (tag == nullptr) return nullptr;
  tag->setScale(0.9f);
  tag->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  const cocos2d::Size size = button->getContentSize();
  // The tag is centred on a point near the upper right corner: on a 100 by 80 button that is (93,
  // 68).
  tag->setPosition(size.width - 7.0f, size.height - 12.0f);
  button->addChild(tag);
  return tag;
}

void showPrice(PriceTag* tag, bool visible, int value) {
  if (tag == nullptr) return;
  tag->setVisible(visible);
  // The price is updated even while the tag is hidden, so showing it later presents no stale
  // number.
  tag->setPrice(value);
}

void markAffordable(PriceTag* tag, Unit* unit, int price) {
  if (tag == nullptr) return;
  if (canAfford(unit, price)) {
    tag->onAffordable();
  } else {
    tag->onNotAffordable();
  }
}

std::shared_ptr<InteractionButton> finish(MenuButton* button) {
  if (button == nullptr) return nullptr;
  button->addBlockComponent(BlockGameButtonComponent::create(button, true, nullptr));
  return InteractionButton::create(button);
}

void showWhen(const std::shared_ptr<InteractionButton>& button, ShowRule rule) {
  if (!button) return;
  // The null test runs before the rule, which is why rules can dereference their unit without
  // checking it.
  button->setShowForUnitCallback([rule = std::move(rule)](InteractionButton* self, Unit* unit) {
    return unit != nullptr && rule(self, unit);
  });
}

}  // namespace orderbuttons
