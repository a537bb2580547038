#pragma once

#include <memory>
#include <vector>

class InteractionButton;

// Interaction buttons of which at most one stays pressed: pressing one resets the others. The
// group only observes its buttons; each button holds the group, so it lives as long as any of
// them.
class InteractionButtonGroupe : public std::enable_shared_from_this<InteractionButtonGroupe> {
 public:
  static std::shared_ptr<InteractionButtonGroupe> create();

  // The same button added twice is listed twice.
  void addButton(const std::shared_ptr<InteractionButton>& button);
  // Every live member but the exception is reset with its switch-off action.
  void reset(const InteractionButton* exception);
  void reset() { reset(nullptr); }

 private:
  InteractionButtonGroupe() = default;

  std::vector<std::weak_ptr<InteractionButton>> buttons_;
};
