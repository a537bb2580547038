#pragma once

#include "ui/GlobalHud.h"

// The touch-device HUD: the shared HUD plus the star ratings of a dealer's unit while its buy
// button is held.
class GlobalHudMobile : public GlobalHud {
 public:
  // Autoreleased, or null.
  static GlobalHudMobile* createWithContext(GameScene* scene, Context* hudContext,
                                            const std::shared_ptr<GlobalHudHandler>& handler);
  using GlobalHud::initWithContext;
  bool initWithContext(GameScene* scene, Context* hudContext, const std::shared_ptr<GlobalHudHandler>& handler) override;
  // The star display arrives with the unit orders; until then there is nothing to show.
  virtual void showStars(int hp, int damage, int mobility);
  virtual void hideStars();

 protected:
  GlobalHudMobile() = default;
};
