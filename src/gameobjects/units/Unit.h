/*
 * Gathers what the game knows about one piece: identity, changing values, reasons for being hidden
 * and links to the components that act on it. Constants are looked up through the template id when
 * asked for, so the fields hold mainly what changes during a match. Most setters merely store a
 * value; fades, refills and cleanup follow from events or separate calls. A unit must be
 * subscribed with enableEvents to react to those events, and registered under its id to be found
 * by it.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/Types.h"
#include "gameobjects/GameObject.h"
#include "gameobjects/units/UnitHiddenState.h"
#include "math/Vec2.h"

namespace dunefront {
struct UnitData;
struct MovementUnitData;
struct AnimationUnitData;
}  // namespace dunefront

class AirplaneComponent;
class AttackComponent;
class AttackHandlerComponent;
class BuilderComponent;
class ChargeComponent;
class DealerComponent;
class DeathAnimation;
class DetectMineComponent;
class DisarmMineComponent;
class HexMap;
class HexTile;
class HUDComponent;
class LeaderUnitComponent;
class MinelayerComponent;
class NotDiscoveredComponent;
class Player;
// toSerializable returns this type by value, so code that calls it has to include the full
// definition; the declaration alone is enough here.
class SerializableUnit;
class SmokeMortarComponent;
class SpineSocketComponent;
class SquadLeaderComponent;
class SquadMemberComponent;
class StarsComponent;
class SupplyComponent;
class SuppressionComponent;
class SwitchComponent;
class TransportComponent;
class UnitCamouflage;
class UnitMine;
class UnitSilentRun;
class UnitTransport;
class UnitTrenchify;

// A piece on the hex map: combat unit, transport, aircraft, building, mine or barrier. It keeps
// the piece's mutable state, answers questions about its constants from its template, links its
// main feature components, and keeps a match-wide registry of units by id.
class Unit : public GameObject {
 public:
  using UnitList = std::map<int, Unit*>;

  // Registry. Entries of destroyed units stay, holding null: the savegame writes one record per id.
  static int getNextUnitID();
  // Holds a reference to the unit and gives up the one to the previous holder of the id. The
  // unit's own id is not touched, so the caller has to keep it equal to the key. A null unit
  // empties the slot.
  static void addUnitToUnitList(Unit* unit, int id);
  // Releases the registry's reference, which may be the last one: the caller must not use the unit
  // afterwards unless it holds a reference of its own. An id without an entry gets a null one.
  static void nullUnitInUnitList(int id);
  // Null means either an id that was not registered or one whose unit is gone; the result alone
  // does not tell which.
  static Unit* getUnitByID(int id);
  // Values may be null, so a loop has to check each one before using it.
  static const UnitList& getUnitList();
  // The last id issued, not the number of living units: after ids 1, 2 and 3 it stays 3 even when
  // unit 2 is destroyed.
  static int getCountUnitIDs();
  // The next id follows from this: 7 makes it 8. A count below an id in use leads to that id being
  // issued again, and registering the new unit then pushes the old one out.
  static void setCountUnitIDs(int count);
  // Drops the registry's references and starts the ids over at 1. Units held elsewhere survive,
  // but can no longer be found by id.
  static void resetUnitList();

  // Autoreleased, or null when init fails.
  static Unit* create();
  ~Unit() override;
  bool init() override;
  void update(float dt) override;
  void handleEvent(const Message& message) override;
  // Each unit has to be subscribed before handleEvent hears anything from the dispatcher. The
  // cleanup after destruction ends the subscription through disableEvents.
  void enableEvents();
  void disableEvents();

  // Identity and ownership.
  int getID() const { return id_; }
  // Changes the field alone. For a unit already registered, the registry would still list it under
  // the old id.
  void setID(int id) { id_ = id; }
  int getTemplateID() const { return templateId_; }
  // Later template lookups follow the new id, but stored values such as health, fuel and action
  // points stay as they were.
  void setTemplateID(int templateId) { templateId_ = templateId; }
  Player* getPlayer() const { return player_; }
  // Sets the previous player to the same value.
  void setPlayer(Player* player);
  Player* getPreviousPlayer() const { return previousPlayer_; }
  // Has to come after setPlayer when the two owners differ, because setPlayer overwrites this
  // value.
  void setPreviousPlayer(Player* player) { previousPlayer_ = player; }
  int getLastPlayer() const { return lastPlayer_; }
  void setLastPlayer(int playerIndex) { lastPlayer_ = playerIndex; }
  std::string getUnitName() const;
  void setAlternativeName(const std::string& name) { alternativeName_ = name; }
  void setAlternateGoldDrop(int gold) { alternateGoldDrop_ = gold; }
  int getSquadId() const { return squadId_; }
  void setSquadId(int squadId) { squadId_ = squadId; }
  // Null once the deferred cleanup has run, so code that can meet destroyed units has to check it.
  HexMap* getMap() const { return map_; }

  // Template lookups.
  int getMaxActionPoints() const;
  int getMaxHealth() const;
  float getHealthDamageRatio() const;
  int getCategory() const;
  // "" with a log line for a category outside the category table.
  std::string getCategoryString() const;
  int getRangeDmgType() const;
  int getRessourcesPerPackage() const;
  int getHealthPerPackage() const;
  bool getHasInstantSupply() const;
  int getImpactSpotCount() const;
  std::string getRotationAnimation() const;
  int getFortifyOffsetX() const;
  int getFortifyOffsetY() const;
  int getTrenchifyOffsetFrontX() const;
  int getTrenchifyOffsetFrontY() const;
  int getTrenchifyOffsetBelowX() const;
  int getTrenchifyOffsetBelowY() const;
  std::string getTrenchifyImage() const;
  // 0 with a log line without an animation record.
  int getFlagOffsetX() const;
  int getFlagOffsetY() const;
  // 0 with a log line without a weapon record; 2 is a bomber.
  int getAttackMode() const;
  bool isBase() const;
  bool getCanCapture() const;
  bool getIsCapturable() const;
  bool getIsOccupiable() const;
  bool getCanOccupy() const;
  bool getCanFortify(bool unused = false) const;
  bool getCanTrenchify() const;
  bool isATInfantry() const;
  bool isIgnoreingSightBlock() const;
  bool getCanCamouflage(bool unused = false) const;
  bool getCanRunSilent() const;
  int getHapticEffectShoot() const;
  int getHapticEffectImpact() const;
  int getHapticEffectDeath() const;
  int getHapticEffectMove() const;
  float getSpeed() const;
  int getMaxFuel() const;
  int getFuelPerSupply() const;
  bool consumesFuel() const;

  // State.
  int getCurrentActionPoints() const { return currentActionPoints_; }
  // Stores the value without limiting it to the template's maximum; SpawnAbility relies on this
  // when it sets 50 points for a new unit's first movement.
  void setCurrentActionPoints(int points) { currentActionPoints_ = points; }
  void fillActionPoints();
  void reduceActionPoints(int n);
  int getCurrentHealth() const { return currentHealth_; }
  void setCurrentHealth(int health, bool fromSupply);
  void reduceHealth(int n);
  void fillHealth();
  int getCurrentFuel() const { return currentFuel_; }
  void setCurrentFuel(int fuel);
  void reduceFuel(int n);
  void fillFuel();
  int getCurrentNumTransports() const { return currentNumTransports_; }
  // One step is enough to make canTransport false, and it stays false until the count is back at
  // 0.
  void increaseNumTransports() { ++currentNumTransports_; }
  void setCurrentNumTransports(int n) { currentNumTransports_ = n; }
  void setCanBeTransported(bool on) { canBeTransported_ = on; }
  int getCurrentFaceDirection() const { return currentFaceDirection_; }
  void setCurrentFaceDirection(int direction) { currentFaceDirection_ = direction; }
  int getKilledUnits() const { return killedUnits_; }
  void setKilledUnits(int kills) { killedUnits_ = kills; }
  // Not null while the unit is carried; such a unit is left out of the fog update at the start of
  // a turn.
  Unit* getTransportingUnit() const { return transportingUnit_; }
  void setTransportingUnit(Unit* carrier, bool unused = false);
  bool getIsFortified() const { return fortified_; }
  void setIsFortified(bool on) { fortified_ = on; }
  bool isCamouflaged() const { return camouflaged_; }
  // Sets the flag without hiding anything. The hidden bit and the fade follow when a camouflage
  // event, a replay start or a turn start is handled.
  void setIsCamouflaged(bool on) { camouflaged_ = on; }
  bool isRunningSilent() const { return runningSilent_; }
  void setIsRunningSilent(bool on) { runningSilent_ = on; }
  void setIsAttackable(bool on) { attackable_ = on; }
  bool getIsAttackable() const;
  bool isSignalUnit() const { return signalUnit_; }
  void setIsSignalUnit(bool on) { signalUnit_ = on; }
  void setCanBeCaptured(bool on) { canBeCaptured_ = on; }
  bool getCanBeCaptured() const;
  // Becomes true through the destroyed or removed event about this unit, whereas isDead looks at
  // health. A removed unit can therefore be destroyed with health left, and one at 0 health is
  // dead before its event arrives.
  bool isDestroied() const { return destroyed_; }
  bool isSuppressed() const { return suppressed_; }
  void setSuppressed(bool on) { suppressed_ = on; }
  bool getIsTransportable() const { return isTransportable_; }
  void setIsTransportable(bool on) { isTransportable_ = on; }
  bool hasUnmarkedTargets() const { return hasUnmarkedTargets_; }
  void setHasUnmarkedTargets(bool on) { hasUnmarkedTargets_ = on; }
  bool couldHasUnmarkedTargets() const { return couldHaveUnmarkedTargets_; }
  void setCouldHasUnmarkedTargets(bool on) { couldHaveUnmarkedTargets_ = on; }
  bool isMarkedForInteraction() const { return markedForInteraction_; }
  void setMarkedForInteraction(bool on) { markedForInteraction_ = on; }
  const std::vector<int>& getRemovedReinforcements() const { return removedReinforcements_; }
  // Appends without looking for duplicates, so the same entry can be in the list more than once.
  void removeReinforcements(int entry) { removedReinforcements_.push_back(entry); }
  void removeReinforcementsFromRemovedList(int entry);

  bool isDead() const { return currentHealth_ <= 0; }
  // Both conditions are needed: with the flag on and one transport used the answer is no, and so
  // it is with none used and the flag off.
  bool canTransport() const { return currentNumTransports_ == 0 && canBeTransported_; }
  bool canMove() const;
  // Called at each turn start a subscribed unit hears, except for the one of a resumed game, where
  // it would overwrite the restored state.
  void refillForNewTurn();
  // What a scripted unload gives its cargo back: its action points and attacks, no transport used.
  void refillAsUnloadedCargo();
  void refillEverything();
  int getCalculatedGoldDrop() const;
  int getMovementCost(int terrainCategory) const;
  int getSightRange() const;
  HexTile* getCurrentTile() const;
  // False for a unit without an owner and when there is no application context.
  bool getIsMyTurn() const;
  bool getIsSelected() const;
  Unit* getOccupiedBy() const;
  void sortImpactSpots();
  // Null until the spots are sorted, and null again after the cleanup. The pointer leads into the
  // unit itself, so it must not outlive the unit.
  const std::vector<cocos2d::Vec2>* getImpactSpots() const { return impactSpotsSorted_ ? &impactSpots_ : nullptr; }

  // Rule queries.
  int getSupplyPackagesNeededToRestore() const;
  int getInstantSupplySinglePackageCosts() const;
  int getInstantSupplyFillPackageCosts() const;
  void performInstantSupplySingle();
  void performInstantSupplyFill();
  AttackComponent* getCombatComp(Unit* target) const;
  bool checkForAlert() const;
  bool checkForSupplyAvailability(bool withSupplyLoad) const;
  bool enemyUnitOnTiles(std::vector<HexTile*> tiles, bool skipOwn, bool skipAircraft, bool skipCapturable) const;
  std::vector<Unit*> calculateEnemyUnitsInSightRange() const;
  // Tile-walking queries (UnitTileQueries.cpp): the weapon's fire tiles from where the unit
  // stands, and the ring of tiles around it.
  bool canAttackEnemy(Unit* target) const;
  bool canAttackEnemyInRange() const;
  bool getIsSurrounded(bool sameOwner, bool ignoreAirborne, bool ignoreCapturable) const;
  bool hasSpaceAroundIt(int templateId) const;
  bool nextTo(Unit* other) const;

  // Visibility.
  bool getIsHidden() const { return !visibleForTask_ && hiddenState_ != 0; }
  // getIsHiddenBy(0) asks whether no bit is set.
  bool getIsHiddenBy(uint8_t bit) const { return bit == 0 ? hiddenState_ == 0 : (hiddenState_ & bit) != 0; }
  void setIsHiddenBy(uint8_t bit, bool hidden, float duration);
  // Changes the bits without touching the picture, so the caller has to start the matching fade,
  // as the event handlers do. Bits add up: 1 with 2 added gives 3, and with 1 removed again it is
  // 2, still hidden.
  void addHiddenState(uint8_t bits) { hiddenState_ |= bits; }
  // The complement is computed as an int and has to be cut back to eight bits: for 2 it is 253,
  // and 3 & 253 leaves 1.
  void removeHiddenState(uint8_t bits) { hiddenState_ &= static_cast<uint8_t>(~bits); }
  // Replaces the whole set, including bits that other causes have put there; to change a single
  // cause, add or remove its bit.
  void setHiddenState(uint8_t bits) { hiddenState_ = bits; }
  uint8_t getHiddenState() const { return hiddenState_; }
  void fadeOut(float duration);
  void fadeIn(float duration);
  void forceFadeOut(float duration);
  void forceFadeIn(float duration);
  void fadeOutPrimaryDrawable(float duration, int opacity = 0);
  void fadeInPrimaryDrawable(float duration, int opacity = 255);
  void setIsVisibleForTask(bool visible, float duration, Player* player);
  bool getIsVisibleForTask() const { return visibleForTask_; }
  bool getIsHiddenByMechanic(bool ignoreFog, Player* player) const;
  bool isSignalUnitUnderFoW(Player* player) const;
  void setHighlighted(bool on, cocos2d::Color3B border, cocos2d::Color3B inner, int borderWidth,
                      float innerBorderPercent, bool animated, int z);
  bool isHighlighted() const { return highlighted_; }
  void updateHighlightTargetValues(float dt);

  // Snapshots.
  SerializableUnit toSerializable();
  // Refuses (false, unit untouched, log line) a record naming an unknown player, carrier or template.
  bool fromSerializable(const SerializableUnit& record);

  // Component links; the unit does not own them.
  AttackHandlerComponent* getAttackHandlerComp() const { return attackHandlerComp_; }
  // A null link means that the unit lacks the feature, and callers test for that. The plain
  // setters only store the pointer, so a component that goes away has to have its link set back to
  // null, or the link would dangle.
  void setAttackHandlerComp(AttackHandlerComponent* c) { attackHandlerComp_ = c; }
  DealerComponent* getDealerComp() const { return dealerComp_; }
  void setDealerComp(DealerComponent* c) { dealerComp_ = c; }
  UnitTrenchify* getTrenchifyComp() const { return trenchifyComp_; }
  void setTrenchifyComp(UnitTrenchify* c) { trenchifyComp_ = c; }
  SupplyComponent* getSupplyComp() const { return supplyComp_; }
  void setSupplyComp(SupplyComponent* c) { supplyComp_ = c; }
  TransportComponent* getTransportComp() const { return transportComp_; }
  void setTransportComp(TransportComponent* c) { transportComp_ = c; }
  UnitTransport* getTransportableComp() const { return transportableComp_; }
  void setTransportableComp(UnitTransport* c) { transportableComp_ = c; }
  AirplaneComponent* getAirplaneComp() const { return airplaneComp_; }
  void setAirplaneComp(AirplaneComponent* c) { airplaneComp_ = c; }
  UnitMine* getMineComp() const { return mineComp_; }
  void setMineComp(UnitMine* c) { mineComp_ = c; }
  MinelayerComponent* getMinelayerComp() const { return minelayerComp_; }
  void setMinelayerComp(MinelayerComponent* c) { minelayerComp_ = c; }
  DetectMineComponent* getDetectMineComp() const { return detectMineComp_; }
  void setDetectMineComp(DetectMineComponent* c) { detectMineComp_ = c; }
  DisarmMineComponent* getDisarmMineComp() const { return disarmMineComp_; }
  void setDisarmMineComp(DisarmMineComponent* c) { disarmMineComp_ = c; }
  SquadLeaderComponent* getSquadLeaderComp() const { return squadLeaderComp_; }
  void setSquadLeaderComp(SquadLeaderComponent* c) { squadLeaderComp_ = c; }
  // Follows the link and has no flag of its own. For a leader whose computer player is on turn,
  // the destroyed event does not send the cleanup message.
  bool isSquadLeader() const { return squadLeaderComp_ != nullptr; }
  SquadMemberComponent* getSquadMemberComp() const { return squadMemberComp_; }
  void setSquadMemberComp(SquadMemberComponent* c) { squadMemberComp_ = c; }
  SpineSocketComponent* getSpineSocketComp() const { return spineSocketComp_; }
  void setSpineSocketComp(SpineSocketComponent* c) { spineSocketComp_ = c; }
  DeathAnimation* getDeatAnimationComp() const { return deathAnimationComp_; }
  void setDeathAnimationComp(DeathAnimation* c) { deathAnimationComp_ = c; }
  // Kept in the order of adding, with no check for null or repeated pointers.
  void addSwitchComp(SwitchComponent* c) { switchComps_.push_back(c); }
  void removeSwitchComp(SwitchComponent* c);
  // Null for an index outside the list.
  SwitchComponent* getSwitchComp(int index) const;
  int getSwitchCompCount() const { return static_cast<int>(switchComps_.size()); }
  int getCountSwitchComps() const { return getSwitchCompCount(); }
  SmokeMortarComponent* getSmokeMortarComp() const { return smokeMortarComp_; }
  void setSmokeMortarComp(SmokeMortarComponent* c) { smokeMortarComp_ = c; }
  SuppressionComponent* getSuppressComp() const { return suppressComp_; }
  void setSuppressComp(SuppressionComponent* c) { suppressComp_ = c; }
  ChargeComponent* getChargeComp() const { return chargeComp_; }
  void setChargeComp(ChargeComponent* c) { chargeComp_ = c; }
  StarsComponent* getStarsComp() const { return starsComp_; }
  void setStarsComp(StarsComponent* c) { starsComp_ = c; }
  LeaderUnitComponent* getLeaderUnitComp() const { return leaderUnitComp_; }
  void setLeaderUnitComp(LeaderUnitComponent* c) { leaderUnitComp_ = c; }
  HUDComponent* getHudComp() const { return hudComp_; }
  void setHudComp(HUDComponent* c) { hudComp_ = c; }
  NotDiscoveredComponent* getDiscoveredComp() const { return discoveredComp_; }
  void setDiscoveredComp(NotDiscoveredComponent* c) { discoveredComp_ = c; }
  UnitSilentRun* getRunSilentComp() const { return runSilentComp_; }
  void setRunSilentComp(UnitSilentRun* c) { runSilentComp_ = c; }
  // Found by name ("camouflage", "builder").
  UnitCamouflage* getCamoComp() const;
  BuilderComponent* getBuilderComp() const;

  // The template entry; null for a template id outside the table.
  const dunefront::UnitData* getUnitData() const;

 protected:
  // The factory builds its base units without autoreleasing them.
  friend class UnitFactory;
  // Not public, so units come from create or from the factory, and the two differ in who holds the
  // first reference.
  Unit() = default;

 private:
  const dunefront::MovementUnitData* firstMovement() const;
  const dunefront::AnimationUnitData* firstAnimation() const;
  // The drawable's sprite with its running fades stopped; null when the unit is never faded.
  cocos2d::Node* spriteForFade();
  void handleTurnStarted(const Message& message);
  void handleDestroyedOrRemoved(const Message& message);
  // Reached through its own event rather than called directly on destruction; until then a
  // destroyed unit keeps its map and its subscriptions.
  void deferredCleanup();
  void applyCamouflageVisibility(Player* watching);
  Player* contextPlayer(const std::string& key) const;
  bool checkSerializable(const SerializableUnit& record) const;
  void restorePlayer(int playerIndex);
  void restoreOwnerAndSquad(int playerIndex, int squadId);
  void restorePosition(const SerializableUnit& record);

  // A fresh id counter starts at 1, so 0 marks a unit that has not been given an id.
  int id_ = 0;
  int templateId_ = 0;
  Player* player_ = nullptr;
  Player* previousPlayer_ = nullptr;
  int currentActionPoints_ = 0;
  int currentFuel_ = 0;
  // Starts at 0, which isDead reads as dead: a new unit has to get its health before anything
  // asks.
  int currentHealth_ = 0;
  int currentNumTransports_ = 0;
  bool canBeTransported_ = true;
  int currentFaceDirection_ = 0;
  int killedUnits_ = 0;
  Unit* transportingUnit_ = nullptr;
  bool fortified_ = false;
  bool camouflaged_ = false;
  bool runningSilent_ = false;
  // Overrides the hidden bits without erasing them: with it on, getIsHidden is false whatever the
  // bits say, and once it is off they count again.
  bool visibleForTask_ = false;
  bool attackable_ = true;
  bool signalUnit_ = false;
  bool canBeCaptured_ = true;
  bool destroyed_ = false;
  bool highlighted_ = false;
  bool suppressed_ = false;
  // One bit per cause, so that fog and camouflage can come and go independently; the unit is free
  // of all causes only at 0.
  uint8_t hiddenState_ = 0;

  AttackHandlerComponent* attackHandlerComp_ = nullptr;
  DealerComponent* dealerComp_ = nullptr;
  UnitTrenchify* trenchifyComp_ = nullptr;
  SupplyComponent* supplyComp_ = nullptr;
  TransportComponent* transportComp_ = nullptr;
  UnitTransport* transportableComp_ = nullptr;
  AirplaneComponent* airplaneComp_ = nullptr;
  UnitMine* mineComp_ = nullptr;
  MinelayerComponent* minelayerComp_ = nullptr;
  DetectMineComponent* detectMineComp_ = nullptr;
  DisarmMineComponent* disarmMineComp_ = nullptr;
  SquadLeaderComponent* squadLeaderComp_ = nullptr;
  SquadMemberComponent* squadMemberComp_ = nullptr;
  SpineSocketComponent* spineSocketComp_ = nullptr;
  DeathAnimation* deathAnimationComp_ = nullptr;
  std::vector<SwitchComponent*> switchComps_;
  SmokeMortarComponent* smokeMortarComp_ = nullptr;
  SuppressionComponent* suppressComp_ = nullptr;
  ChargeComponent* chargeComp_ = nullptr;
  StarsComponent* starsComp_ = nullptr;
  LeaderUnitComponent* leaderUnitComp_ = nullptr;
  HUDComponent* hudComp_ = nullptr;
  NotDiscoveredComponent* discoveredComp_ = nullptr;
  UnitSilentRun* runSilentComp_ = nullptr;

  std::vector<cocos2d::Vec2> impactSpots_;
  // Guards access to impactSpots_: while false, the getter hides the list even if it has entries.
  bool impactSpotsSorted_ = false;
  int squadId_ = 0;
  HexMap* map_ = nullptr;
  std::vector<int> removedReinforcements_;
  // Separate from canBeTransported_, which starts as true and is the flag canTransport reads;
  // setting one does not change the other.
  bool isTransportable_ = false;
  bool hasUnmarkedTargets_ = false;
  bool couldHaveUnmarkedTargets_ = false;
  bool markedForInteraction_ = false;
  // A player index, not a pointer; -1 stands for no player recorded yet.
  int lastPlayer_ = -1;
  std::string alternativeName_;
  int alternateGoldDrop_ = 0;
};
