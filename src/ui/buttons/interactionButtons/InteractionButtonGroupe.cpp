#include "ui/buttons/interactionButtons/InteractionButtonGroupe.h"

#include "ui/buttons/interactionButtons/InteractionButton.h"

std::shared_ptr<InteractionButtonGroupe> InteractionButtonGroupe::create() {
  return std::shared_ptr<InteractionButtonGroupe>(new InteractionButtonGroupe());
}

void InteractionButtonGroupe::addButton(const std::shared_ptr<InteractionButton>& button) {
  if (!button) return;
  buttons_.push_back(button);
  button->addGroupe(shared_from_this());
}

void InteractionButtonGroupe::reset(const InteractionButton* exception) {
  // Copied: a member's switch-off action may add members or drop the last owner of one.
  const std::vector<std::weak_ptr<InteractionButton>> members = buttons_;
  for (const std::weak_ptr<InteractionButton>& member : members) {
    std::shared_ptr<InteractionButton> button = member.lock();
    if (!button || button.get() == exception) continue;
    // Without the guard the member's own click would reset this group again.
    button->groupResetEnabled_ = false;
    button->reset(false);
    button->groupResetEnabled_ = true;
  }
}
