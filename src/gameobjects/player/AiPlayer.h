#pragma once

#include <functional>
#include <vector>

#include "gameobjects/player/Player.h"

class AiData;
class DataInputStream;
class DataOutputStream;
class Order;
class SquadData;
class Unit;

// The computer's side: its squads and their orders in the AI data, the turn that runs every
// squad's main order member by member, and the savegame record of squads and orders.
class AiPlayer : public Player {
 public:
  ~AiPlayer() override;

  bool initWithFraction(int factionId, int playerIndex, int gold, int startX, int startY, bool isActive) override;
  bool getIsAI() override { return true; }
  bool canSeeReplay() override { return false; }

  AiData* getAiData() const { return aiData_; }
  bool IsSkipping() const { return skipping_; }
  void setSkipping(bool skipping) { skipping_ = skipping; }
  // Not held.
  Unit* getCurrentExecutor() const { return currentExecutor_; }
  void setCurrentExecutor(Unit* unit) { currentExecutor_ = unit; }
  bool isStopped() const { return stopped_; }

  void handleEvent(const Message& message) override;
  // Runs one main order of the squad through its members; the orders call it too after they put
  // a new order at the front.
  void calculateAiForSquad(int squadId, bool useSecondOrder, bool installCallback);
  void updateStrategicMap();
  // A restore that changes a unit's owner or squad moves it between the squads: it leaves the
  // squad it is in before the change and joins the one it names after, so a squad never keeps a
  // unit its side does not own.
  void leaveSquad(Unit* unit);
  void joinSquad(Unit* unit);

  // Where the AI's own random generators take their seeds: the processor clock unless a test or
  // a recorded match injects a fixed sequence. The game's generator is never touched.
  static void setSeedSource(const std::function<unsigned long()>& source);
  // The next seed of that source, for an order's own chance decision.
  static unsigned long nextDecisionSeed() { return nextSeed(); }

  // Savegame section 7: the squads' open orders, the attack priorities and the squads' counts.
  void writOrderData(DataOutputStream& out, int version) const;
  void writeSquadData(DataOutputStream& out, int version) const;
  // All or nothing: a count the bytes left cannot hold or a stream cut short refuses the whole
  // part with a log line. Records for squads that no longer exist are dropped.
  bool readOrderData(DataInputStream& in, int version);
  bool readSquadData(DataInputStream& in, int version);

 protected:
  AiPlayer() = default;
  friend class Player;
  // A squad leader drives its own squad with the player's camouflage and fortify rules.
  friend class SquadLeaderComponent;

 private:
  void handleNewCreatedUnit(Unit* unit);
  void handleRemoveUnit(Unit* unit, bool force);
  void onAiCalculationStart();
  void calculateAI();
  void squadContinuation(bool skip, Unit* executor, Order* order, bool installCallback);
  void calculateAiForSquadFinished(int squadId, Order* order);
  void onAiCalculationFinished();
  void applyCamouflageAndFortify(SquadData& squad);
  void scheduleStep(void (AiPlayer::*step)(), const char* key);
  void onGameStarted();
  void finishAttack();
  static unsigned long nextSeed();

  AiData* aiData_ = nullptr;
  Unit* currentExecutor_ = nullptr;
  // How many squads have finished inside one another's completion in the running call chain.
  int nestedSquadFinishes_ = 0;
  int currentSquadId_ = -1;
  bool skipping_ = false;
  bool stopped_ = false;
  std::vector<Unit*> combatUnits_;
  std::vector<Unit*> pendingRemovals_;
  // Squad leaders lost during this player's turn, each held until the turn's calculation ends.
  std::vector<Unit*> deferredLeaders_;
};
