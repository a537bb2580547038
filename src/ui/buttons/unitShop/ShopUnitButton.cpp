/*
 * Builds a shop button in one pass and then keeps two tinted covers in step with its state.
 * Creation sets up the toggle base first, then the covers, which also give the button its size,
 * and then places the name, picture, price tag and stars by that size. After that the overridden
 * click, focus and highlight methods only show or hide the covers and pass the call on to
 * MenuButtonToggleSprite. Picture, label, tag and stars are each optional: one that cannot be made
 * is left out and creation still succeeds.
 */
#include "ui/buttons/unitShop/ShopUnitButton.h"

#include <algorithm>
#include <utility>

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "base/Log.h"
#include "cocos2dextensions/CustomLabel.h"
#include "gamedata/UnitData.h"
#include "qzutil/Language.h"
#include "ui/buttons/components/SpriteFrameToggleComponent.h"
#include "util/LanguageConfig.h"
#include "util/pricetag/PriceTag.h"
#include "util/pricetag/PriceTagFactory.h"

namespace {

constexpr const char* kFrame = "Purchase";
constexpr float kStarScale = 0.55f;
// Both covers lie above the name, picture, price tag and stars, which are added without a z order
// of their own; the overlay lies above the highlight when both show.
constexpr int kOverlayZ = 200;
constexpr int kHighlightZ = 199;

// An unknown template counts as price 0, so it sorts among the cheapest entries and its button
// costs only the extra price.
int templatePrice(int templateId) {
  const dunefront::UnitData* data = dunefront::UnitData::get(templateId);
  return data != nullptr ? data->price : 0;
}

// The frame's width at scale 1, or 0 when the frame is missing.
float frameWidth(const char* frame) {
  cocos2d::Sprite* probe = cocos2d::Sprite::createWithSpriteFrameName(frame);
  return probe != nullptr ? probe->getBoundingBox().size.width : 0.0f;
}

// The anchor is the middle of the bottom edge, so y is the foot of the sprite and the icon and
// stars of one row stand on the same line whatever their heights.
cocos2d::Sprite* starsSprite(const char* frame, float x, float y) {
  cocos2d::Sprite* sprite = cocos2d::Sprite::createWithSpriteFrameName(frame);
  if (sprite == nullptr) return nullptr;
  sprite->setScale(kStarScale);
  sprite->setAnchorPoint(cocos2d::Vec2(0.5f, 0.0f));
  sprite->setPosition(x, y);
  return sprite;
}

}  // namespace

ShopUnitButton* ShopUnitButton::create(const ShopUnitButtonData& data, Callback onClick, int extraPrice) {
  auto* button = new ShopUnitButton();
  if (!button->initButton(data, std::move(onClick), extraPrice)) {
    // Plain delete is right here because the button has not been handed to the autorelease pool
    // yet.
    delete button;
    return nullptr;
  }
  button->autorelease();
  return button;
}

bool ShopUnitButton::compareShopUnitData(const ShopUnitButtonData& a, const ShopUnitButtonData& b) {
  // Strictly less, as std::sort requires: two entries of equal price compare false both ways.
  // Extra prices play no part in the order.
  return templatePrice(a.unitTemplateId) < templatePrice(b.unitTemplateId);
}

bool ShopUnitButton::initButton(const ShopUnitButtonData& data, Callback onClick, int extraPrice) {
  unitTemplateId_ = data.unitTemplateId;
  nameText_ = data.nameText;
  iconFrameName_ = data.iconFrameName;
  // The same frame fills all four frame arguments, so the covers, not a change of frame, have to
  // show the state.
  if (!initWithFrame(kFrame, kFrame, kFrame, kFrame, std::move(onClick))) return false;
  // The tag is the template id moved up by the offset, so template 7 gets tag 1007. Code that
  // looks the button up by tag must add the same offset.
  setTag(unitTemplateId_ + kTagOffset);
  // The visible frame is scaled like the covers added below; if only one of the two scales
  // changed, the covers would no longer match its outline.
  if (getToggleComponent() != nullptr && getToggleComponent()->getSprite() != nullptr) {
    getToggleComponent()->getSprite()->setScale(kFrameScale);
  }

  // Without the card frame the button still sells: it only lacks its overlays.
  overlaySprite_ = cocos2d::Sprite::createWithSpriteFrameName(kFrame);
  highlightSprite_ = cocos2d::Sprite::createWithSpriteFrameName(kFrame);
  // Both covers or neither: if one is missing, both pointers are cleared, and the show and hide
  // methods test them before use. A sprite that was created but not added goes with the
  // autorelease pool.
  if (overlaySprite_ != nullptr && highlightSprite_ != nullptr) {
    // The size has to be set before the covers are added, because addCover centres them by it. It
    // is the unscaled frame size: a frame 200 wide gives a button 200 wide with covers 176 wide,
    // leaving 12 on each side.
    setContentSize(overlaySprite_->getContentSize());
    addCover(overlaySprite_, cocos2d::Color3B::BLACK, kOverlayOpacity, kOverlayZ);
    addCover(highlightSprite_, cocos2d::Color3B(75, 75, 75), kHighlightOpacity, kHighlightZ);
  } else {
    cocos2d::log("Shop button %d: no frame %s", unitTemplateId_, kFrame);
    overlaySprite_ = highlightSprite_ = nullptr;
  }
  // Read only now, since the branch above may have changed the size. Without covers it is the size
  // the base set up.
  const float w = getContentSize().width;
  const float h = getContentSize().height;

  // Must come before addPriceTag, which reads price_. A template price of 300 with an extra of 50
  // gives 350; an extra of -50 is raised to 0 and leaves 300.
  price_ = templatePrice(unitTemplateId_) + std::max(extraPrice, 0);
  addName(w, h);
  addPicture(w, h);
  addPriceTag(w, h);
  addStars(w);
  return true;
}

// Tints a copy of the card frame, so the cover darkens the frame's own shape and not a plain
// rectangle. It starts hidden, and once added it is kept alive by the button as its parent.
void ShopUnitButton::addCover(cocos2d::Sprite* cover, const cocos2d::Color3B& colour, GLubyte opacity, int z) {
  cover->setScale(kFrameScale);
  cover->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  cover->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
  cover->setColor(colour);
  cover->setOpacity(opacity);
  cover->setVisible(false);
  addChild(cover, z);
}

void ShopUnitButton::addName(float width, float height) {
  // The text wraps at the button's width less 13, held at 0 or more for a very narrow button. The
  // height of 0 leaves the number of lines open.
  cocos2d::Label* name = CustomLabel::createCustomLabel(
      qzutil::Language::getString(nameText_), LanguageConfig::getFontName(FONT_TYPE_BOLD),
      static_cast<float>(LanguageConfig::getFontSize(FONT_SIZE_7)), cocos2d::Size(std::max(width - 13.0f, 0.0f), 0.0f),
      cocos2d::TextHAlignment::LEFT, cocos2d::TextVAlignment::TOP);
  if (name == nullptr) return;
  // Anchored at the middle of its left edge, so a name of two lines grows equally up and down from
  // 84% of the button's height.
  name->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
  name->setScale(0.9f);
  name->setPosition(10.0f, 0.84f * height);
  addChild(name);
}

void ShopUnitButton::addPicture(float width, float height) {
  // An entry without a picture name is accepted silently; only a name that has no frame is logged.
  if (iconFrameName_.empty()) return;
  cocos2d::Sprite* picture = cocos2d::Sprite::createWithSpriteFrameName(iconFrameName_);
  if (picture == nullptr) {
    cocos2d::log("Shop button %d: no picture %s", unitTemplateId_, iconFrameName_.c_str());
    return;
  }
  picture->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  picture->setPosition(width * 0.5f - 1.0f, height * 0.5f - 2.0f);
  picture->setScale(0.66f);
  addChild(picture);
}

void ShopUnitButton::addPriceTag(float width, float height) {
  PriceTag* tag = PriceTagFactory::createPriceTag(PRICE_TAG_GOLD, price_, nullptr, true);
  if (tag == nullptr) return;
  tag->setScale(0.78f);
  tag->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  tag->setPosition(width - 45.0f, height - 34.0f);
  addChild(tag);
}

void ShopUnitButton::addStars(float width) {
  const dunefront::UnitData* data = dunefront::UnitData::get(unitTemplateId_);
  // Only the first stars entry is shown; a unit without one gets no rows at all, not even the
  // icons.
  if (data == nullptr || data->starsData.empty()) return;
  const dunefront::StarsComponentData& stars = data->starsData.front();
  const float iw = frameWidth("iconMobility");
  struct Row {
    const char* icon;
    int count;
  };
  // Bottom to top.
  const Row rows[] = {{"iconMobility", stars.mobilityStars}, {"iconArmor", stars.hpStars},
                      {"iconDamage", stars.damageStars}};
  for (int r = 0; r < 3; ++r) {
    // Steps are whole numbers cut from the unscaled icon width. With an icon 25 wide, 0.7 * 25 =
    // 17.5 becomes 17, so the rows stand at 10.5, 27.5 and 44.5.
    const float y = static_cast<float>(r * static_cast<int>(0.7f * iw)) + 10.5f;
    if (cocos2d::Sprite* icon = starsSprite(rows[r].icon, width * 0.5f - 20.0f, y)) addChild(icon);
    // A rating of 7 draws five stars; zero or a negative rating draws only the icon.
    const int count = std::min(rows[r].count, kMaxStars);
    for (int j = 0; j < count; ++j) {
      // With a button 200 wide and an icon 25 wide the step is 12, so the stars stand at 91, 103
      // and 115, to the right of the row's icon at 80.
      const float x = static_cast<float>(
          static_cast<int>(width * 0.5f - 9.0f + static_cast<float>(j * static_cast<int>(0.5f * iw))));
      if (cocos2d::Sprite* star = starsSprite("statStar", x, y)) addChild(star);
    }
  }
}

void ShopUnitButton::showOverlay(bool shown) {
  if (overlaySprite_ == nullptr) return;
  overlaySprite_->setVisible(shown);
  // The opacity is set again at each showing, so the overlay's strength does not depend on what
  // happened to the sprite while it was hidden.
  if (shown) overlaySprite_->setOpacity(kOverlayOpacity);
}

// The order matters: isActive still gives the old state here, hence the negation. Read after the
// base call, the same expression would give the opposite overlay.
void ShopUnitButton::onClicked() {
  // The overlay follows the state the click is about to give, before the seller hears of it.
  showOverlay(!isActive());
  MenuButtonToggleSprite::onClicked();
}

void ShopUnitButton::onFocusGained() {
  // Shown for a press in either state; for a button already chosen this changes nothing visible.
  showOverlay(true);
  MenuButtonToggleSprite::onFocusGained();
}

void ShopUnitButton::onFocusLost(bool clicked) {
  // A chosen button keeps its overlay when the press ends. One that was pressed and let go without
  // being chosen loses it again.
  if (!isActive()) showOverlay(false);
  MenuButtonToggleSprite::onFocusLost(clicked);
}

// The highlight has its own sprite, so it can start and end without disturbing the overlay of a
// chosen button.
void ShopUnitButton::highlightStart() {
  MenuButtonToggleSprite::highlightStart();
  if (highlightSprite_ == nullptr) return;
  highlightSprite_->setVisible(true);
  highlightSprite_->setOpacity(kHighlightOpacity);
}

void ShopUnitButton::highlightEnd() {
  MenuButtonToggleSprite::highlightEnd();
  if (highlightSprite_ != nullptr) highlightSprite_->setVisible(false);
}
