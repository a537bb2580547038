#pragma once

#include <memory>
#include <vector>

#include "ui/buttons/interactionButtons/InteractionButton.h"

class InteractionBar;

// An interaction button that opens a list of its own in the interaction bar: while it is open the
// bar offers its sub-buttons instead of the unit's full list (and, with add-to set, the category
// button first). Opening or closing only changes the bar's current category; the bar shows it at
// its next showForUnit.
class CategoryInteractionButton : public InteractionButton {
 public:
  // The bar is not held: it outlives its categories (both live as long as the HUD). Empty for a
  // null button.
  static std::shared_ptr<CategoryInteractionButton> create(MenuButton* button, InteractionBar* bar);

  void reset(bool quiet) override;
  void onInteractionButtonClicked(MenuButton* button) override;
  void onToggleInteractionButtonClicked(MenuButton* button) override;

  bool IsCategoryActive() const { return categoryActive_; }
  void setAddTo(bool addTo) { addTo_ = addTo; }
  bool getAddTo() const { return addTo_; }
  const std::vector<std::shared_ptr<InteractionButton>>& getButtons() const { return buttons_; }
  // A button already listed is not listed again.
  void addButton(const std::shared_ptr<InteractionButton>& button);
  void addButtons(const std::vector<std::shared_ptr<InteractionButton>>& buttons);
  void removeButton(const std::shared_ptr<InteractionButton>& button);
  void removeButtonByTag(int tag);
  void removeAllButtons() { buttons_.clear(); }

 private:
  // Flips the open flag and tells the bar.
  void flipCategory();

  bool categoryActive_ = false;
  bool addTo_ = true;
  std::vector<std::shared_ptr<InteractionButton>> buttons_;
  InteractionBar* bar_ = nullptr;
};
