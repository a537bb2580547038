#pragma once

#include <string>
#include <vector>

namespace dunefront {

// One terrain category of the hex map. The field order of fields() is the order of the tile
// record in the level data.
struct TileCategoryData {
  std::string spriteFrame;
  std::string terrain;
  int moveCost = 0;
  int sightMod = 0;
  int enterCost = 0;
  int spareCost = 0;
  int exitCost = 0;
  float attackMod = 0;
  float defenceMod = 0;
  bool blocksFire = false;
  bool blocksSight = false;
  bool ignoreSightBlocking = false;
  bool camouflageAllowed = false;
  bool fortifyAllowed = false;
  bool isAirfield = false;
  bool spareFlag = false;
  bool isWater = false;
  bool placeableWhenImpassable = false;
  bool isTrench = false;
  bool humanImpassable = false;
  bool blocksSeeOver = false;

  template <class V>
  void fields(V& v) {
    v.i32("moveCost", moveCost);
    v.f32("attackMod", attackMod);
    v.f32("defenceMod", defenceMod);
    v.i32("sightMod", sightMod);
    v.flagNonZero("blocksFire", blocksFire);
    v.flagNonZero("blocksSight", blocksSight);
    v.flagNonZero("ignoreSightBlocking", ignoreSightBlocking);
    v.str("spriteFrame", spriteFrame);
    v.flagNonZero("camouflageAllowed", camouflageAllowed);
    v.flagNonZero("fortifyAllowed", fortifyAllowed);
    v.flagNonZero("isAirfield", isAirfield);
    v.flagNonZero("spareFlag", spareFlag);
    v.flagNonZero("isWater", isWater);
    v.flagNonZero("placeableWhenImpassable", placeableWhenImpassable);
    v.unusedI32();
    v.i32("enterCost", enterCost);
    v.i32("spareCost", spareCost);
    v.i32("exitCost", exitCost);
    v.str("terrain", terrain);
    v.flagNonZero("isTrench", isTrench);
    v.flagNonZero("humanImpassable", humanImpassable);
    v.flagNonZero("blocksSeeOver", blocksSeeOver);
  }

  // Null outside the table: a map tile falls back to category 0 itself.
  static const TileCategoryData* get(int category);
  static void releaseData();
};

// Index = tile category.
extern std::vector<TileCategoryData> sTileCategoryData;

}  // namespace dunefront
