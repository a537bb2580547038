#pragma once

#include <string>

class Player;

// What a price tag charges in.
enum PriceTagRessourceType : int {
  PRICE_TAG_NONE = 0,
  PRICE_TAG_GOLD = 1,
  PRICE_TAG_AMMO = 2,
  PRICE_TAG_SUPPLIES = 3,
};

struct PriceTagData {
  int price = 0;
  // The player the price applies to; none for a tag that follows whoever is evaluated. Not held.
  Player* player = nullptr;
  PriceTagRessourceType type = PRICE_TAG_NONE;
  std::string frameName;
  std::string grayFrameName;
};
