#pragma once

#include "util/pricetag/PriceTagData.h"

class PriceTag;
class Player;

class PriceTagFactory {
 public:
  // Null for PRICE_TAG_NONE and for a tag whose frame is missing. A registered tag is re-evaluated
  // by the scene's price-tag system; outside a match there is none to register with.
  static PriceTag* createPriceTag(PriceTagRessourceType type, int price, Player* player, bool registerTag);
};
