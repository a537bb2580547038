#pragma once

#include <memory>

#include "util/GlobalHudHandler.h"

// The touch-device HUD controller: the shared controller plus the HUD's popup-finished flag,
// which lets the back key act only once a popup has fully opened or closed, and the dealer's
// unit tooltip while a buy button is held.
class GlobalHudHandlerMobile : public GlobalHudHandler {
 public:
  // First id of the dealer buy buttons; id - kDealerButtonBase is the unit template.
  static constexpr int kDealerButtonBase = 1000;

  static std::shared_ptr<GlobalHudHandlerMobile> create();
  void handleEvent(const Message& message) override;
  bool init() override;
  // The template a button id buys, or -1 for an id that is no dealer buy button.
  static int dealerTemplateFor(int buttonId);
};
