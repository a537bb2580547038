#pragma once

#include "2d/Sprite.h"
#include "util/pricetag/PriceTagData.h"

namespace cocos2d {
class LabelAtlas;
}

// The cost sign on a button: a resource icon with the price on it, in colour while the price
// can be paid and gray while not.
class PriceTag : public cocos2d::Sprite {
 public:
  static constexpr int kPriceLabelTag = 23;

  // Autoreleased; null when the tag's frame is not loaded.
  static PriceTag* create(const PriceTagData& data);
  // A tag leaves the registry when it goes: buttons are rebuilt while the match runs.
  ~PriceTag() override;

  void onAffordable();
  void onNotAffordable();
  // Only the number: the look stays until the next evaluation.
  void setPrice(int price);

  const PriceTagData& getData() const { return data_; }
  cocos2d::LabelAtlas* getPriceLabel() const { return priceLabel_; }

 protected:
  PriceTag() = default;
  bool initWithData(const PriceTagData& data);

 private:
  cocos2d::LabelAtlas* priceLabel_ = nullptr;
  PriceTagData data_;
};
