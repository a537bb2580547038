/*
 * Gives access to the squads and attacker lists, and finds the AI data through the player's
 * context, where AiPlayer stores it. Attacker entries are kept in two places, the cell's list and
 * the unit's list of cells, which have to change together.
 */
#include "core/Context.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"

const std::string AiData::CONTEXT_KEY = "ai.data";

AiData* AiData::getFromPlayer(Player* player) {
  Context* context = player ? player->getContext() : nullptr;
  return context ? dynamic_cast<AiData*>(context->get(CONTEXT_KEY)) : nullptr;
}

SquadData* AiData::getSquadData(int squadId) {
  auto found = squads_.find(squadId);
  return found == squads_.end() ? nullptr : &found->second;
}

// The pointer stays good while other squads come and go, as std::map does not move its nodes.
SquadData* AiData::getOrCreateSquadData(int squadId) { return &squads_[squadId]; }

const std::vector<Unit*>& AiData::getAttackers(int column, int row) const {
  // A shared empty list, so that a reference can be returned for a cell that is not there.
  static const std::vector<Unit*> none;
  if (!onGrid(column, row) || attackers_.empty()) return none;
  return attackers_[static_cast<size_t>(column) * static_cast<size_t>(height_) + static_cast<size_t>(row)];
}

void AiData::addAttacker(int column, int row, Unit* unit) {
  if (!unit || !onGrid(column, row)) return;
  unit->retain();
  const size_t cell = static_cast<size_t>(column) * static_cast<size_t>(height_) + static_cast<size_t>(row);
  attackers_[cell].push_back(unit);
  attackerCells_[unit].push_back(cell);
}

void AiData::clearAttackers() {
  for (std::vector<Unit*>& cell : attackers_) {
    for (Unit* unit : cell) unit->release();
    cell.clear();
  }
  attackerCells_.clear();
}
