#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "InteractionWorld.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "core/Context.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/Utility.h"
#include "gameobjects/components/ObjectComponent.h"
#include "gameobjects/units/Unit.h"
#include "ui/buttons/MenuButton.h"
#include "ui/buttons/interactionButtons/InteractionButton.h"
#include "util/GlobalHudHandler.h"
#include "util/InteractionButtonFactory.h"

// Records the shop popups the checks open instead of showing them.
class ShopJournal : public GlobalHudHandler {
 public:
  void showShopPopup(const std::string& text) override { texts.push_back(text); }
  std::vector<std::string> texts;
};

inline std::vector<int> tagsOf(const InteractionButtonFactory::Buttons& buttons) {
  std::vector<int> tags;
  for (const auto& button : buttons) tags.push_back(button->getButton()->getTag());
  return tags;
}

inline const std::shared_ptr<InteractionButton>* findTag(const InteractionButtonFactory::Buttons& buttons, int tag) {
  for (const auto& button : buttons) {
    if (button->getButton()->getTag() == tag) return &button;
  }
  return nullptr;
}

// The interaction world with a recording shop controller, clean icon tables and the selection
// set straight in the context, as the order rules read it.
class OrderWorld : public InteractionWorld {
 protected:
  void SetUp() override {
    InteractionWorld::SetUp();
    if (HasFatalFailure()) return;
    journalHandler = std::make_shared<ShopJournal>();
    journalHandler->setGlobalHud(hud);
    InteractionButtonFactory::unloadSwitchIcons();
    InteractionButtonFactory::unloadTransportIcons();
  }
  void TearDown() override {
    select(nullptr);
    InteractionButtonFactory::unloadSwitchIcons();
    InteractionButtonFactory::unloadTransportIcons();
    journalHandler.reset();
    InteractionWorld::TearDown();
  }

  void select(Unit* unit) {
    if (Context* root = dunefront::Utility::getApplicationContext()) {
      root->set(Context::CONTEXT_KEY_ACTIVE_SELECTION, unit);
    }
  }
  // The first tile of the map whose terrain allows fortifying and camouflage, free of units.
  HexTile* coverTile() const {
    for (int y = 1; y + 1 < map()->getMapHeight(); ++y) {
      for (int x = 1; x + 1 < map()->getMapWidth(); ++x) {
        HexTile* tile = map()->getTile(x, y);
        const dunefront::TileCategoryData* data = tile != nullptr ? tile->getTileData() : nullptr;
        if (data != nullptr && data->fortifyAllowed && data->camouflageAllowed && !tile->hasUnits()) return tile;
      }
    }
    return nullptr;
  }
  static void activateAll(Unit* unit) {
    for (ObjectComponent* component : unit->getObjectComponents()) component->enableComponent();
  }

  std::shared_ptr<ShopJournal> journalHandler;
};
