#pragma once

#include "ui/GlobalHud.h"

class StarsLabel;

// The touch-device HUD: the shared HUD plus the star ratings of a dealer's unit while its buy
// button is held.
class GlobalHudMobile : public GlobalHud {
 public:
  // Autoreleased, or null.
  static GlobalHudMobile* createWithContext(GameScene* scene, Context* hudContext,
                                            const std::shared_ptr<GlobalHudHandler>& handler);
  using GlobalHud::initWithContext;
  bool initWithContext(GameScene* scene, Context* hudContext, const std::shared_ptr<GlobalHudHandler>& handler) override;
  virtual void showStars(int armour, int damage, int mobility);
  // Fades the line out unless it is already gone, so a second deselection starts no fade.
  virtual void hideStars();

  StarsLabel* getStarsLabel() const { return starsLabel_; }

 protected:
  GlobalHudMobile() = default;
  ~GlobalHudMobile() override;

 private:
  StarsLabel* starsLabel_ = nullptr;
};
