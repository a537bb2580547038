/*
 * Builds a sprite from a resource frame, lays a digit label over it, and swaps between the normal
 * and the gray frame when told whether the price can be paid. Creation fails without the normal
 * frame, while a digit label that cannot be made costs only the number. On destruction the tag
 * asks the price-tag system, when there is one, to drop it.
 */
#include "util/pricetag/PriceTag.h"

#include <string>

#include "2d/LabelAtlas.h"
#include "2d/SpriteFrameCache.h"
#include "AppDelegate.h"
#include "base/Log.h"
#include "util/pricetag/PriceTagSystem.h"

namespace {

const char* const kDigits = "gfx/numbers.PNG";
constexpr int kDigitWidth = 6;
constexpr int kDigitHeight = 9;
constexpr float kLabelScale = 0.8f;
constexpr float kLabelRaise = 6.0f;

}  // namespace

PriceTag* PriceTag::create(const PriceTagData& data) {
  auto* tag = new PriceTag();
  if (!tag->initWithData(data)) {
    delete tag;
    return nullptr;
  }
  tag->autorelease();
  return tag;
}

PriceTag::~PriceTag() {
  if (PriceTagSystem* system = PriceTagSystem::getInstance()) system->unregisterPriceTag(this);
}

bool PriceTag::initWithData(const PriceTagData& data) {
  if (cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(data.frameName) == nullptr) {
    cocos2d::log("PriceTag: no frame %s", data.frameName.c_str());
    return false;
  }
  if (!initWithSpriteFrameName(data.frameName)) return false;
  // Stored only after the frame checks: a tag deleted for failing them still has the type
  // PRICE_TAG_NONE, so the unregister call in its destructor returns at once.
  data_ = data;
  const float factor = velmora::FONT_SIZE_FACTOR_NUMBER > 0 ? velmora::FONT_SIZE_FACTOR_NUMBER : 1.0f;
  priceLabel_ = cocos2d::LabelAtlas::create("00", kDigits, static_cast<int>(kDigitWidth * factor),
                                            static_cast<int>(kDigitHeight * factor), '0');
  if (priceLabel_ == nullptr) {
    // A tag without its number still shows what the price is paid in.
    cocos2d::log("PriceTag: the price cannot be drawn from %s", kDigits);
    return true;
  }
  // The cell size was multiplied by the factor, so it is divided out again here. At factor 2 a
  // digit cell is 12 wide and scaled by 0.4, which gives the same 4.8 as factor 1.
  priceLabel_->setScale(kLabelScale / factor);
  priceLabel_->setString(std::to_string(data.price));
  priceLabel_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  const cocos2d::Size size = getContentSize();
  priceLabel_->setPosition(cocos2d::Vec2(size.width / 2, size.height / 2 + kLabelRaise));
  addChild(priceLabel_, 0, kPriceLabelTag);
  return true;
}

void PriceTag::onAffordable() { setSpriteFrame(data_.frameName); }

void PriceTag::onNotAffordable() { setSpriteFrame(data_.grayFrameName); }

void PriceTag::setPrice(int price) {
  data_.price = price;
  if (priceLabel_ != nullptr) priceLabel_->setString(std::to_string(price));
}
