/*
 * Opens and closes a category by flipping its flag and handing itself, or null, to the interaction
 * bar. Clicks first pass the base class's group reset and press check, then flip the category,
 * then run the matching action. The sub-button list is separate: changing it does not notify the
 * bar.
 */
#include "ui/buttons/interactionButtons/CategoryInteractionButton.h"

#include <algorithm>

#include "scenes/GameScene.h"
#include "ui/GlobalHud.h"
#include "ui/InteractionBar.h"
#include "ui/buttons/MenuButton.h"
#include "ui/buttons/MenuButtonToggleSprite.h"

std::shared_ptr<CategoryInteractionButton> CategoryInteractionButton::create(MenuButton* button, InteractionBar* bar) {
  auto made = std::make_shared<CategoryInteractionButton>();
  made->bar_ = bar;
  if (!made->init(button)) return nullptr;
  return made;
}

void CategoryInteractionButton::flipCategory() {
  categoryActive_ = !categoryActive_;
  // The abilities make their categories while their HUD is still being built, before the match
  // knows it: such a category opens in the bar of the running HUD.
  InteractionBar* bar = bar_;
  if (bar == nullptr) {
    GlobalHud* hud = GameScene::getGlobalHud();
    bar = hud != nullptr ? hud->getInteractionBar() : nullptr;
  }
  if (bar == nullptr) return;
  if (categoryActive_) {
    // The cast is sound because the object is of this very class; shared_from_this needs a shared
    // owner, which create provides.
    bar->setCurrentActiveCategory(std::static_pointer_cast<CategoryInteractionButton>(shared_from_this()));
  } else {
    bar->setCurrentActiveCategory(nullptr);
  }
}

void CategoryInteractionButton::onInteractionButtonClicked(MenuButton*) {
  // A refused press ends here, before the flag or the bar changes.
  if (!beginPlainClick()) return;
  flipCategory();
  runAction(pressAction());
}

void CategoryInteractionButton::onToggleInteractionButtonClicked(MenuButton* button) {
  MenuButtonToggleSprite* toggle = beginToggleClick(button);
  if (toggle == nullptr) return;
  flipCategory();
  runAction(toggle->isActive() ? switchOnAction() : switchOffAction());
}

// For a plain button a quiet reset does nothing, and a loud one clicks only while the category is
// open, since a click on a closed one would open it.
void CategoryInteractionButton::reset(bool quiet) {
  if (dynamic_cast<MenuButtonToggleSprite*>(getButton()) != nullptr) {
    InteractionButton::reset(quiet);
    return;
  }
  // A plain category closes through its own click.
  if (!quiet && categoryActive_ && getButton() != nullptr) getButton()->onClicked();
}

void CategoryInteractionButton::addButton(const std::shared_ptr<InteractionButton>& button) {
  // Compares pointers, so two objects for the same MenuButton would both be listed; null is
  // skipped.
  if (!button || std::find(buttons_.begin(), buttons_.end(), button) != buttons_.end()) return;
  buttons_.push_back(button);
}

void CategoryInteractionButton::addButtons(const std::vector<std::shared_ptr<InteractionButton>>& buttons) {
  for (const std::shared_ptr<InteractionButton>& button : buttons) addButton(button);
}

void CategoryInteractionButton::removeButton(const std::shared_ptr<InteractionButton>& button) {
  auto found = std::find(buttons_.begin(), buttons_.end(), button);
  if (found != buttons_.end()) buttons_.erase(found);
}

void CategoryInteractionButton::removeButtonByTag(int tag) {
  // Entries without a MenuButton never match; if several share the tag, only the first goes.
  auto found = std::find_if(buttons_.begin(), buttons_.end(), [tag](const std::shared_ptr<InteractionButton>& b) {
    return b->getButton() != nullptr && b->getButton()->getTag() == tag;
  });
  if (found != buttons_.end()) buttons_.erase(found);
}
