#pragma once

#include <vector>

class Order;
class Unit;

// One squad of a computer player: its members in order of joining (not held), how many of them
// it keeps camouflaged and fortified (-1: it does not on its own), and its main orders, each
// held, the first being the one it executes.
class SquadData {
 public:
  // The members of the unit's squad in its computer player's AI data; empty for a unit of any
  // other player or of a squad that does not exist.
  static std::vector<Unit*> getMembersOf(Unit* unit);

  SquadData() = default;
  // Held orders: a copy would release them twice.
  SquadData(const SquadData&) = delete;
  SquadData& operator=(const SquadData&) = delete;
  ~SquadData();

  int getCamouflageCount() const { return camouflageCount_; }
  void setCamouflageCount(int count) { camouflageCount_ = count; }
  int getFortifyCount() const { return fortifyCount_; }
  void setFortifyCount(int count) { fortifyCount_ = count; }

  const std::vector<Unit*>& getSquadMembers() const { return members_; }
  // Ignores null and a unit that is already a member.
  void addSquadMember(Unit* unit);
  void removeSquadMember(Unit* unit);

  const std::vector<Order*>& getMainOrders() const { return mainOrders_; }
  // False, the order not taken, for a squad without members (or a null order). The order takes
  // the first member's squad id.
  bool addMainOrder(Order* order);
  bool addMainOrderAtFront(Order* order);
  void removeMainOrder(Order* order);
  void removeMainOrderById(int id);
  void clearMainOrders();

 private:
  bool takeOrder(Order* order);

  int camouflageCount_ = -1;
  int fortifyCount_ = -1;
  std::vector<Unit*> members_;
  std::vector<Order*> mainOrders_;
};
