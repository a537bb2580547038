#pragma once

#include <string>

#include "ui/buttons/MenuButtonToggleSprite.h"
#include "ui/buttons/unitShop/ShopUnitButtonData.h"

namespace cocos2d {
class Sprite;
struct Color3B;
}

// The buy button of one unit in a reinforcement shop: the unit's name, picture, gold price and
// its star ratings for mobility, armour and damage. Its toggle state is the choice (on: this unit
// is the one to buy), and a dark overlay shows while it is held or chosen. Whether the player can
// pay is the seller's business; the price tag only shows it.
class ShopUnitButton : public MenuButtonToggleSprite {
 public:
  static constexpr int kTagOffset = 1000;
  static constexpr int kMaxStars = 5;
  static constexpr float kFrameScale = 0.88f;
  static constexpr GLubyte kOverlayOpacity = 50;
  static constexpr GLubyte kHighlightOpacity = 30;

  // Autoreleased. An extra price below 1 adds nothing to the template's price.
  static ShopUnitButton* create(const ShopUnitButtonData& data, Callback onClick, int extraPrice);
  // An order for sorting shop entries by price, cheapest first.
  static bool compareShopUnitData(const ShopUnitButtonData& a, const ShopUnitButtonData& b);

  void onClicked() override;
  void onFocusGained() override;
  void onFocusLost(bool clicked) override;
  void highlightStart() override;
  void highlightEnd() override;

  int getUnitButtonTag() const { return unitTemplateId_; }
  const std::string& getNameText() const { return nameText_; }
  const std::string& getIconFrameName() const { return iconFrameName_; }
  cocos2d::Sprite* getOverlaySprite() const { return overlaySprite_; }
  cocos2d::Sprite* getHighlightSprite() const { return highlightSprite_; }
  // The price the tag was made with (template price plus the positive extra).
  int getPrice() const { return price_; }

 protected:
  ShopUnitButton() = default;
  bool initButton(const ShopUnitButtonData& data, Callback onClick, int extraPrice);

 private:
  void addCover(cocos2d::Sprite* cover, const cocos2d::Color3B& colour, GLubyte opacity, int z);
  void addName(float width, float height);
  void addPicture(float width, float height);
  void addPriceTag(float width, float height);
  void addStars(float width);
  void showOverlay(bool shown);

  int unitTemplateId_ = -1;
  int price_ = 0;
  std::string nameText_;
  std::string iconFrameName_;
  cocos2d::Sprite* overlaySprite_ = nullptr;
  cocos2d::Sprite* highlightSprite_ = nullptr;
};
