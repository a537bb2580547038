/*
 * Turns a resource type and a price into a tag by looking up its two frame names in a table, then
 * enters the tag in the price-tag system if that was asked for and both exist.
 */
#include "util/pricetag/PriceTagFactory.h"

#include "base/Log.h"
#include "util/pricetag/PriceTag.h"
#include "util/pricetag/PriceTagSystem.h"

namespace {

struct Frames {
  const char* normal;
  const char* gray;
};

// By PriceTagRessourceType.
constexpr Frames kFrames[] = {
    {"", ""}, {"costGold", "costGoldGray"}, {"costAmmo", "costAmmoGray"}, {"costSupplies", "costSuppliesGray"}};

}  // namespace

PriceTag* PriceTagFactory::createPriceTag(PriceTagRessourceType type, int price, Player* player, bool registerTag) {
  if (type == PRICE_TAG_NONE) return nullptr;
  // The type indexes kFrames further down, so a number cast to the enum from outside its range has
  // to stop here.
  if (type < PRICE_TAG_NONE || type > PRICE_TAG_SUPPLIES) {
    cocos2d::log("PriceTagFactory: no price tag of type %d", static_cast<int>(type));
    return nullptr;
  }
  PriceTagData data;
  data.price = price;
  data.player = player;
  data.type = type;
  data.frameName = kFrames[type].normal;
  data.grayFrameName = kFrames[type].gray;
  PriceTag* tag = PriceTag::create(data);
  PriceTagSystem* system = PriceTagSystem::getInstance();
  if (registerTag && system != nullptr && tag != nullptr) system->registerPriceTag(tag);
  return tag;
}
