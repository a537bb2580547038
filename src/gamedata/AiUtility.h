#pragma once

#include <map>
#include <vector>

#include "math/Vec2.h"

class HexTile;
class MoveOrder;
class Order;
class Unit;

namespace dunefront {

// Where the computer player's units should go. For every squad member it picks the tile of its
// movement range that rates best for the order's positioning type, and it answers the orders'
// small questions about tiles and units. Scores are int32, lower is better, exact to the bit on
// every machine, and no random number is drawn.
class AiUtility {
 public:
  // Positioning types; 3, 5 and any other value rate every tile 0.
  static constexpr int POSITIONING_MOVE = 0;
  static constexpr int POSITIONING_DEFEND = 1;
  static constexpr int POSITIONING_ATTACK = 2;
  static constexpr int POSITIONING_SEARCH_AREA = 4;
  static constexpr int POSITIONING_MOVE_OUT_BORDER = 6;

  // Unit id -> chosen tile (null for a member with an empty movement range) for the unit's
  // squad, or the unit alone for a single order. Rewrites the order's kept tile pairs.
  static std::map<int, HexTile*> calculateNextPositions(HexTile* target, const cocos2d::Vec2& offset, int radius,
                                                        Unit* unit, MoveOrder* order);
  // The best tile of the unit's movement range; its current tile without a stored range, null
  // for an empty one.
  static HexTile* getBestAccesibleTile(HexTile* target, cocos2d::Vec2 offset, std::vector<HexTile*>& targetArea,
                                       Unit* unit, Unit* leader, std::vector<HexTile*>& excluded,
                                       std::map<int, HexTile*>& chosen, Order* order, int memberIndex,
                                       std::vector<HexTile*>& reserved);

  // The shared terrain terms of a tile for the unit.
  static int terrainTerm(float attackModifier, float defenceModifier);
  static int calculateTileValueMove(HexTile* tile, Unit* unit, Unit* leader, HexTile* goal,
                                    const std::vector<HexTile*>& targetArea, const std::map<int, HexTile*>& chosen);
  static int calculateTileValueDefend(Order* order, HexTile* tile, Unit* unit, HexTile* goal,
                                      const std::vector<HexTile*>& targetArea, int memberIndex);
  static int calculateTileValueAttack(HexTile* tile, Unit* unit, HexTile* goal, Unit* target, int moveRadius);
  static int calculateTileValueSearchArea(HexTile* tile, Unit* unit, HexTile* goal,
                                          const std::vector<HexTile*>& targetArea,
                                          const std::vector<HexTile*>& reserved, int radius);
  static int calculateTileValueMoveOutBorder(HexTile* tile, Unit* unit);

  // Whether the unit may still move next to the capturable target: false once enough of its
  // side (or of the listed ids) stand around it.
  static bool moveUnitOnTargetUnit(Unit* target, Unit* unit, const std::vector<int>& ids, int count);
  static std::vector<Unit*> getBestDefendUnitsOnTargetUnit(Unit* target, Unit* unit, const std::vector<int>& ids,
                                                           int count);
  static bool getTileIsAccesible(HexTile* tile, Unit* unit);
  // True without cargo.
  static bool canUnloadOnPos(Unit* transporter, HexTile* tile);
  static bool isVisibleForAiUnit(Unit* viewer, Unit* target, bool flag);
  // False, with a log line, for a switch or weapon index the unit's templates do not have.
  static bool canTechnicallyAttackWithSwitch(Unit* unit, Unit* target, int switchIndex, int weaponIndex);
  // Empty, with a log line, for a weapon index the template does not have.
  static std::vector<HexTile*> getAttackRangeFor(cocos2d::Vec2 position, int templateId, int weaponIndex);
  static int getCountCamouflagedUnits(const std::vector<Unit*>& units);
  static int getCountFortifiedUnits(const std::vector<Unit*>& units);
  static std::vector<Unit*> getUnitsAbleToCamouflage(const std::vector<Unit*>& units);
  static std::vector<Unit*> getUnitsAbleToFortify(const std::vector<Unit*>& units);

 private:
  static int scoreTile(Order* order, HexTile* tile, Unit* unit, Unit* leader, HexTile* goal,
                       const std::vector<HexTile*>& targetArea, const std::map<int, HexTile*>& chosen, int memberIndex,
                       const std::vector<HexTile*>& reserved);
};

}  // namespace dunefront
