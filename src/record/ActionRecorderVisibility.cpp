// Whether a recorded action counts as visible to a player now: read at the player switch to
// decide whether a replay is worth showing, and again before each replayed action.
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/MatchPlayers.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "record/ActionRecorder.h"
#include "record/RecordTiles.h"

namespace {

// Undecided hands the question on to the next rule; either of the other two ends the search.
enum class Verdict { Visible, NotVisible, Undecided };

Verdict of(bool visible) { return visible ? Verdict::Visible : Verdict::NotVisible; }

bool isCreation(int code) {
  return code == RECORDED_UNIT_CREATED || code == RECORDED_UNITS_CREATED_IN_TRANSPORTER || code == RECORDED_MINE_LAID ||
         code == RECORDED_BUILD;
}

int indexOf(const Player* player) { return player ? player->getPlayerIndex() : -1; }

Verdict bySpecialCode(const RecordActionData& r, Player* viewer, bool& areaWithoutTile) {
  const int code = r.getActionType();
  switch (code) {
    case RECORDED_SMOKE:
    case RECORDED_SANDSTORM:
    case RECORDED_SURRENDER:
      return Verdict::Visible;
    case RECORDED_AREA_ATTACK:
      // The flag made at recording time already settled an area attack that had a target tile.
      if (RecordTiles::tileAt(r.getTargetTileX(), r.getTargetTileY())) return Verdict::Visible;
      areaWithoutTile = true;
      return Verdict::Undecided;
    case RECORDED_AUX_ACTION:
      return of(Unit::getUnitByID(r.getTargetUnitID()) != nullptr);
    case RECORDED_MINE_DETECTED:
      return Verdict::NotVisible;
    case RECORDED_MINE_DISARMED:
      return of(RecordTiles::isMineTemplate(r.getTemplateID()) && r.getTargetPlayerID() == indexOf(viewer));
    default:
      return Verdict::Undecided;
  }
}

bool isAttack(int code) { return code == RECORDED_ATTACK || code == RECORDED_AREA_ATTACK; }

// Judges by the unit that acted. Ownership is compared with viewer, but fog is asked for active,
// and these can be two different players.
Verdict byActingUnit(const RecordActionData& r, Player* viewer, Player* active) {
  if (r.getUnitID() == -1) return Verdict::Undecided;
  const int code = r.getActionType();
  const Unit* unit = Unit::getUnitByID(r.getUnitID());
  if (unit) {
    HexTile* tile = RecordTiles::tileOf(unit);
    // A mine that went off under an enemy: its owner sees it.
    if (unit->getMineComp() && isAttack(code) && r.getTargetPlayerID() != indexOf(viewer) && tile &&
        RecordTiles::playerIndexOf(unit) == indexOf(viewer)) {
      return Verdict::Visible;
    }
    // Tested before the missing tile, so the viewer's own unit counts even while it is carried or
    // off the map.
    if (unit->getPlayer() == viewer) return Verdict::Visible;
    if (!tile) return Verdict::Undecided;
    if (!RecordTiles::isFogged(tile, active) && (!unit->getIsHidden() || code == RECORDED_CAMOUFLAGE)) {
      return Verdict::Visible;
    }
    // The unit is fogged or hidden here. A move step counts all the same, so for a unit standing
    // on the map only the flag stored in the record can rule its steps out.
    return code == RECORDED_MOVE_STEP ? Verdict::Visible : Verdict::Undecided;
  }
  // The mine is gone (it exploded), but its victim may still stand where its own player looks.
  if (r.getTemplateID() >= 0 && RecordTiles::isMineTemplate(r.getTemplateID()) && isAttack(code) &&
      r.getTargetPlayerID() != indexOf(viewer)) {
    const Unit* victim = Unit::getUnitByID(r.getTargetUnitID());
    HexTile* tile = RecordTiles::tileOf(victim);
    if (victim && tile && !RecordTiles::isFogged(tile, victim->getPlayer())) return Verdict::Visible;
  }
  return Verdict::Undecided;
}

Verdict byTargetUnit(const RecordActionData& r, Player* viewer, Player* active) {
  if (r.getTargetUnitID() == -1) return Verdict::Undecided;
  const Unit* target = Unit::getUnitByID(r.getTargetUnitID());
  if (!target) return Verdict::Undecided;
  HexTile* tile = RecordTiles::tileOf(target);
  if (target->getPlayer() == viewer) {
    // The viewer's own target fails only with a negative sight range on a fogged tile: -1 with fog
    // gives NotVisible, while -1 without a tile, as for a carried unit, gives Visible.
    return of(target->getSightRange() >= 0 || !tile || !RecordTiles::isFogged(tile, active));
  }
  if (tile && !RecordTiles::isFogged(tile, active) && !target->getIsHidden()) return Verdict::Visible;
  return Verdict::Undecided;
}

}  // namespace

// Asks the rules in a fixed order and takes the first decided answer: stored flag, action code,
// acting unit, action tile, target unit, target player. Moving a rule can therefore change the
// result even if its test stays the same.
bool ActionRecorder::checkIfActionIsVisible(Player* viewer, const RecordActionData& r) const {
  if (!r.getIsVisible()) return false;
  bool areaWithoutTile = false;
  const Verdict special = bySpecialCode(r, viewer, areaWithoutTile);
  if (special != Verdict::Undecided) return special == Verdict::Visible;

  Player* active = MatchPlayers::activePlayer();
  const Verdict acting = byActingUnit(r, viewer, active);
  if (acting != Verdict::Undecided) return acting == Verdict::Visible;

  const int code = r.getActionType();
  HexTile* actionTile =
      r.getTargetTileX() != -1 ? RecordTiles::tileAt(r.getTargetTileX(), r.getTargetTileY()) : nullptr;
  // Fog is asked for viewer here. A clear tile shows the action unless it puts down a mine:
  // RECORDED_BUILD gives true with an ordinary template and false with a mine template.
  if (actionTile && !RecordTiles::isFogged(actionTile, viewer)) {
    return !(isCreation(code) && RecordTiles::isMineTemplate(r.getTemplateID()));
  }
  // Ends the remaining creations before the target rules could still show them.
  if (isCreation(code)) return false;

  const Verdict target = byTargetUnit(r, viewer, active);
  if (target != Verdict::Undecided) return target == Verdict::Visible;

  if (actionTile) return true;
  // Only a record without a tile on the map gets here. The -1 needs its own test because indexOf
  // also gives -1 for a null viewer, and the two would match.
  if (r.getTargetPlayerID() == -1) return false;
  return r.getTargetPlayerID() == indexOf(viewer);
}

bool ActionRecorder::checkForAtLeastOneVisibleAction(Player* viewer) const {
  return getFirstVisibleAction(viewer) != actions_.end();
}

// Gives end() when nothing is visible. The iterator points into actions_, so adding or removing
// records can invalidate it.
std::vector<RecordActionData>::const_iterator ActionRecorder::getFirstVisibleAction(Player* viewer) const {
  for (auto it = actions_.begin(); it != actions_.end(); ++it) {
    if (checkIfActionIsVisible(viewer, *it)) return it;
  }
  return actions_.end();
}
