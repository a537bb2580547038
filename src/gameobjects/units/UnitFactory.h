#pragma once

#include <vector>

#include "base/Ref.h"

namespace dunefront {
struct CombatUnitData;
struct LevelDataUnit;
struct UnitData;
}  // namespace dunefront

class HexMap;
class HexTile;
class ObjectComponent;
class Player;
class Unit;
class UnitSpawnPool;

// Turns a unit template into a complete unit: its feature components in a fixed order (at equal
// priority, components handle a task in attachment order, so the order is part of the rules),
// registered under its id, given to its player, hidden under fog and announced. Also destroys
// and removes units. Mission scripts and turn data reach it, so every identifier it is given is
// checked: a bad one gives null and a log line, and nothing is registered.
class UnitFactory : public cocos2d::Ref {
 public:
  static UnitFactory* sharedInstance();
  ~UnitFactory() override;

  // One unit, announced to nobody; null when it cannot be built. A player index of -1 gives a
  // unit without player.
  Unit* createPlayerUnitWithUnitTemplateP(int id, int templateId, int playerIndex, int x, int y, int squadId, int,
                                          int lastPlayer, bool creatorFlag, dunefront::LevelDataUnit* record);
  // A unit on the map from level data or game code; sends EVENT_UNIT_CREATED.
  Unit* createPlayerUnitWithUnitTemplate(int id, int templateId, int playerIndex, int x, int y, int squadId,
                                         dunefront::LevelDataUnit* record);
  // A unit on the map (transporterId -1) or loaded into a living transporter; null, creating
  // nothing, for a transporter id that names none.
  Unit* createPlayerUnitWithUnitTemplate(int id, int templateId, int playerIndex, int x, int y, int squadId,
                                         int transporterId, int lastPlayer);
  // A transporter with cargo, a flat list of (unit id, template id) pairs; on the first free tile
  // around (x, y) when that one is taken; null when the map has no free tile.
  Unit* createPlayerUnitsWithinTransporter(std::vector<int> cargo, int id, int templateId, int playerIndex, int x,
                                           int y, int squadId);
  // count units around a tile, into a friendly transporter standing there while it has space;
  // in creation order, leaving out those that cannot be built or placed.
  std::vector<Unit*> createPlayerUnitsWithUnitTemplate(int count, int templateId, int playerIndex, int x, int y,
                                                       int squadId);
  void destroyUnit(Unit* unit);
  // flag: the unit leaves its wreck behind.
  void removeUnit(Unit* unit, bool flag);
  // The player-less base unit every unit starts from, not autoreleased: the caller owns it.
  Unit* createPoolUnitWithUnitTemplate(int templateId, dunefront::LevelDataUnit* record);
  // Fills the spawn pool with count base units of the template.
  void prepareNewUnits(int templateId, int count);

  void addFeatureAttack(Unit* unit, dunefront::CombatUnitData* firstWeapon);
  void addFeatureSupply(Unit* unit, dunefront::UnitData* data, bool& suppliesEqualHealth);
  void addFeatureTransporter(Unit* unit, bool isAirplane);
  void addFeatureTransportable(Unit* unit);
  void addFeatureTrenchify(Unit* unit);
  void addFeatureAttackable(Unit* unit);
  void addFeatureCapture(Unit* unit);
  void addFeatureFortify(Unit* unit);

 protected:
  UnitFactory();

 private:
  // The tile of the current map at (x, y); null off the map or without one.
  static HexTile* tileAt(int x, int y);
  // False, with a log line, for a template outside the table or a player index outside the list.
  bool checkCreation(int templateId, int playerIndex, const char* operation) const;
  Unit* takeOrBuild(int templateId, dunefront::LevelDataUnit* record);
  void addFeatureComponents(Unit* unit, int x, int y);
  void addFeatureAbilities(Unit* unit, dunefront::UnitData* data);
  void addFeatureAirplane(Unit* unit, int x, int y);
  void addFeatureSwitches(Unit* unit, dunefront::UnitData* data);
  void hideUnderFog(Unit* unit, int x, int y);
  // Takes a destroyed or removed unit out of the tile and the transporter that still name it.
  static void forgetGoneUnit(Unit* unit);
  // The first free tile around (x, y) in the order of the widening range search; false when the
  // whole map is taken.
  bool findFreeTile(int x, int y, int& freeX, int& freeY) const;

  UnitSpawnPool* spawnPool_ = nullptr;
};
