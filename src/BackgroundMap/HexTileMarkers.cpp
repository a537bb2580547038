/*
 * Shows and hides the markers of a hex tile: select and deselect turn a numbered kind into state
 * flags and into fades of marker slots. A slot holds at most one sprite, made from a table on
 * first request or set at run time from a frame name. fadeNodeIn attaches the sprite, fades it to
 * its slot's opacity and, for some slots, starts an endless glow. The masks markersMade_ and
 * markersInUse_ keep a slot from being made twice and let fade-outs skip slots that were not
 * shown. Running actions hold raw pointers to the tile, so releaseMarkerSprites has to run before
 * the tile goes away.
 */
#include <algorithm>

#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/MatchPlayers.h"
#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/CallFunc.h"
#include "actions/ColorActions.h"
#include "actions/Repeat.h"
#include "actions/Sequence.h"
#include "actions/TransformActions.h"
#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/TileCategoryData.h"
#include "gameobjects/components/ChargeComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"

namespace {

// Degrees; cocos2d turns clockwise for positive values, so this tilts a sprite 10 degrees
// counter-clockwise.
constexpr float kMarkerRotation = -10.0f;
constexpr float kMarkerFadeSeconds = 0.3f;
// Length of one half of a pulse: a full cycle, there and back, takes two seconds.
constexpr float kPulseSeconds = 1.0f;
constexpr float kPulseScale = 0.85f;
constexpr int kLayerSonarOnMap = 18;

// Recipe for a slot whose look is fixed; slots filled by replaceOnDemandSprite or setLayMineMarker
// take their frame name at run time instead.
struct MarkerSpec {
  const char* frame;
  // When false, colour is ignored and the sprite keeps the colour it was created with.
  bool tinted;
  cocos2d::Color3B colour;
  int tag;
  // When true, the sprite is turned by kMarkerRotation; when false, its rotation is left alone.
  bool upright;
};

// Must stay above the table below: objects in one source file are initialised in order, and the
// table copies this value.
const cocos2d::Color3B kPlain(255, 255, 255);

// By slot, up to kMarkerBuildIcon inclusive: what a tile makes when a slot is first asked for.
const MarkerSpec kMarkerSpecs[kMarkerBuildIcon + 1] = {
    {"TileSelectionArea", false, kPlain, 0, false},                               // area
    {"TileSelectionPath", false, kPlain, 0, false},                               // path
    {"TileSelectionGoal", false, kPlain, 1, false},                               // goal
    {"TileSelectionArea", true, cocos2d::Color3B(255, 128, 64), 0, false},        // orange area
    {"TileSelectionArea", true, cocos2d::Color3B(255, 64, 0), 0, false},          // red area
    {"UnitSelector", false, kPlain, 1, true},                                     // unit selector
    {"TileSelectionPosition", false, kPlain, 1, false},                           // position
    {"TileSelectionTarget", false, kPlain, 1, false},                             // target
    {"TileSelectionSupply", false, kPlain, 1, false},                             // supply
    {"TileSelectionGoalGlow", false, kPlain, 1, false},                           // goal glow
    {"TileSelectionTargetGlow", false, kPlain, 1, false},                         // target glow
    {"TileSelectionSupplyGlow", false, kPlain, 1, false},                         // supply glow
    {"TileSelectionSupplyGlow", false, kPlain, 1, false},                         // landing glow
    {"iconLandActive", false, kPlain, 1, true},                                   // landing icon
    {"TileSelectionArea", true, cocos2d::Color3B(0, 255, 255), 1, false},         // cyan area
    {"RadarDetected1", false, kPlain, 1, false},                                  // radar detected
    {"TileSelectionPosition", true, cocos2d::Color3B(255, 0, 0), 1, false},       // sonar tile
    {"TileSelectionRadarArea", false, kPlain, 1, false},                          // radar area
    {"TileSelectionPositionArea", true, cocos2d::Color3B(255, 25, 0), 1, false},  // position area
    {"TileSelectionSpawnGlow", false, kPlain, 1, false},                          // spawn glow
    {"TileSelectionPosition", true, cocos2d::Color3B(255, 60, 55), 1, false},     // red position
    {"iconTrenchifyActive", false, kPlain, 1, true},                              // trench icon
    {"TileSelectionChargeArea", false, kPlain, 1, false},                         // charge area
    {"TileSelectionChargeGoal", false, kPlain, 1, false},                         // charge goal
    {"TileSelectionChargeGoalGlow", false, kPlain, 1, false},                     // charge goal glow
    {"TileSelectionChargePath", false, kPlain, 0, false},                         // charge path
    {"iconPlaceBunkerActive", false, kPlain, 1, true},                            // build icon
};

// Opacity at which a fade-in ends, on the 0 to 255 scale: 204 is 80 percent, 102 is 40 and 51 is
// 20. The default of 127, about half, also serves a node that sits in no slot, because slotOf then
// gives kMarkerSlotCount.
uint8_t slotOpacity(int slot) {
  switch (slot) {
    case kMarkerGoal:
    case kMarkerUnitSelector:
    case kMarkerArea:
    case kMarkerBuildIcon:
    case kMarkerUnload:
    case kMarkerTransform:
    case kMarkerRadarArea:
    case kMarkerLandingIcon:
    case kMarkerRadarDetected:
    case kMarkerOrangeArea:
    case kMarkerRedArea:
    case kMarkerTarget:
    case kMarkerSupply:
    case kMarkerChargeGoal:
    case kMarkerChargeArea:
      return 255;
    case kMarkerGoalGlow:
    case kMarkerCyanArea:
    case kMarkerLayMine:
      return 204;
    case kMarkerPath:
    case kMarkerChargePath:
      return 102;
    case kMarkerPosition:
      return 51;
    default:
      return 127;
  }
}

cocos2d::ActionInterval* easedFade(uint8_t opacity) {
  return cocos2d::EaseSineInOut::create(cocos2d::FadeTo::create(kPulseSeconds, opacity));
}

// Shrinks to 0.85 of full size and grows back to 1.0, one second each way, without end. It stops
// only when the node's actions are stopped, and the node may then be left at a size between the
// two.
cocos2d::ActionInterval* scalePulse() {
  return cocos2d::RepeatForever::create(cocos2d::Sequence::createWithTwoActions(
      cocos2d::EaseSineInOut::create(cocos2d::ScaleTo::create(kPulseSeconds, kPulseScale)),
      cocos2d::EaseSineInOut::create(cocos2d::ScaleTo::create(kPulseSeconds, 1.0f))));
}

// Covers a missing map and a map without a context, so callers need no null checks of their own.
std::string contextString(const HexMap* map, const char* key) {
  if (map == nullptr || map->getContext() == nullptr) return "";
  return map->getContext()->getString(key);
}

}  // namespace

// ---- creation and release ----

void HexTile::makeMarker(int slot) const {
  // One bit per slot in a 32-bit mask, so slot numbers must stay between 0 and 31.
  const uint32_t bit = 1u << slot;
  if (slot > kMarkerBuildIcon || (markersMade_ & bit) != 0) return;
  // Set before the sprite is created, so a frame that yields no sprite is not tried again;
  // getMarker then keeps returning null for that slot.
  markersMade_ |= bit;
  // The slot number is the row index, so the rows must stay in the order of the marker constants.
  const MarkerSpec& spec = kMarkerSpecs[slot];
  cocos2d::Sprite* sprite = const_cast<HexTile*>(this)->initMemberSprite(spec.frame, false);
  if (sprite == nullptr) return;
  if (spec.tinted) sprite->setColor(spec.colour);
  sprite->setTag(spec.tag);
  if (spec.upright) sprite->setRotation(kMarkerRotation);
  markers_[static_cast<size_t>(slot)] = sprite;
}

void HexTile::releaseMarkerSprites() {
  // Their actions call back into this tile; a marker still on the marker node must not outlive it.
  for (cocos2d::Sprite*& sprite : markers_) {
    if (sprite == nullptr) continue;
    sprite->stopAllActions();
    if (sprite->getParent() != nullptr) sprite->removeFromParentAndCleanup(true);
    // Gives back the reference the slot holds. It comes after detaching, because it may free the
    // sprite.
    sprite->release();
    sprite = nullptr;
  }
  removeHighlightMarker();
}

// Asking for a marker may create it. Code that just wants to look, such as markerIsVisible, reads
// markers_ directly. The result can be null, and stays null for a slot beyond the table until
// something is put there.
cocos2d::Sprite* HexTile::getMarker(int slot) const {
  if (slot < 0 || slot >= kMarkerSlotCount) return nullptr;
  makeMarker(slot);
  return markers_[static_cast<size_t>(slot)];
}

// Finds the slot by comparing pointers. kMarkerSlotCount means "in no slot", which is the answer
// for null and for other nodes such as the object shadow; check for it before shifting a bit by
// the result.
int HexTile::slotOf(const cocos2d::Node* node) const {
  if (node == nullptr) return kMarkerSlotCount;
  for (int slot = 0; slot < kMarkerSlotCount; ++slot) {
    if (markers_[static_cast<size_t>(slot)] == node) return slot;
  }
  return kMarkerSlotCount;
}

bool HexTile::markerIsVisible(int slot) const {
  // A sprite not made yet would be made invisible.
  if (slot < 0 || slot >= kMarkerSlotCount) return false;
  const cocos2d::Sprite* sprite = markers_[static_cast<size_t>(slot)];
  return sprite != nullptr && sprite->isVisible();
}

// The object shadow is faded by the same code as the markers but has no slot, so it is picked out
// before the lookup.
uint8_t HexTile::targetOpacityFor(const cocos2d::Node* node) const {
  if (node == objectShadow_) return kObjectShadowOpacity;
  return slotOpacity(slotOf(node));
}

// ---- conditions of select ----

bool HexTile::selectionHidesTile() const {
  Unit* selected = (map_ != nullptr ? map_->getSelectedUnit() : nullptr);
  if (selected == nullptr) return false;
  return getFogOfWarStateFor(selected->getPlayer()) == FOG_OF_WAR_STATE_UNDISCOVERED;
}

// Decides between the normal and the charge set of path, area and goal markers. The answer follows
// the unit selected at the time of the call, so it can differ between a select and the later
// deselect.
bool HexTile::chargeVariant() const {
  Unit* selected = (map_ != nullptr ? map_->getSelectedUnit() : nullptr);
  if (selected == nullptr || selected->getChargeComp() == nullptr) return false;
  return selected->getChargeComp()->getHasOverchargeTile(const_cast<HexTile*>(this));
}

// ---- fades ----

void HexTile::fadeSlotIn(int slot, bool instant, bool onMap) { fadeNodeIn(getMarker(slot), instant, onMap); }

void HexTile::fadeSlotOut(int slot, bool immediate) {
  const uint32_t bit = 1u << slot;
  // A slot not in use is left alone. Without this test getMarker would create a sprite just to
  // hide it, and deselect calls this for many slots that were not shown.
  if ((markersInUse_ & bit) == 0) return;
  cocos2d::Sprite* marker = getMarker(slot);
  fadeNodeOut(marker, immediate);
  // The bit is cleared only once the marker has no parent. A marker still fading stays marked as
  // in use, so a later call, for example an immediate one, still reaches it.
  if (marker == nullptr || marker->getParent() == nullptr) markersInUse_ &= ~bit;
}

void HexTile::addOnMap(cocos2d::Node* node, int layer) {
  if (map_ != nullptr) map_->addOnTile(column_, row_, node, layer);
}

// Common path for showing a marker or the object shadow: record the slot as in use, drop old
// actions, attach the node, then go to the target opacity at once or by a fade.
void HexTile::fadeNodeIn(cocos2d::Node* node, bool instant, bool onMap) {
  if (node == nullptr) return;
  Player* active = MatchPlayers::activePlayer();
  // No markers appear during an AI player's turn, though the shadow still does. Flags that select
  // sets, such as attackable_, change regardless.
  if (active != nullptr && active->getIsAI() && node != objectShadow_) return;

  const int slot = slotOf(node);
  if (slot < kMarkerSlotCount) markersInUse_ |= 1u << slot;
  // These slots get sprites with frames chosen at run time, which do not pass through makeMarker's
  // table settings, so tilt and tag are applied here.
  if (slot == kMarkerBuildIcon || slot == kMarkerUnload || slot == kMarkerTransform) {
    node->setRotation(kMarkerRotation);
    node->setTag(1);
  }
  // Ends a fade-out or pulse still running from before, which would otherwise work against the new
  // fade.
  node->stopAllActions();
  node->setVisible(true);
  if (map_ != nullptr) {
    if (node->getParent() == nullptr) {
      if (onMap) {
        addOnMap(node, HexMap::LAYER_MAP_MARKERS);
      } else if (map_->getHexTileMarkerBatchNode() != nullptr) {
        // Only needed on this branch: addOnMap passes the tile's column and row instead of a
        // position.
        node->setPosition(getPosition());
        // The unit selector is drawn above the other markers of the batch node. Those share order
        // 0, where the one added later is drawn on top; this is why select shows a glow before its
        // marker.
        map_->getHexTileMarkerBatchNode()->addChild(node, slot == kMarkerUnitSelector ? 1 : 0);
      }
    } else if (onMap) {
      // Moves an attached node over to the map layer. Removing it drops the old parent's
      // reference, so the extra retain keeps the node alive until the new parent holds it.
      node->retain();
      node->removeFromParentAndCleanup(true);
      addOnMap(node, HexMap::LAYER_MAP_MARKERS);
      node->release();
    }
  }

  const uint8_t target = targetOpacityFor(node);
  auto* sprite = dynamic_cast<cocos2d::Sprite*>(node);
  // Sets the opacity without any fade action. A node that is not a sprite goes on to the code
  // below, where instant becomes a fade of zero seconds.
  if (instant && sprite != nullptr) {
    node->setOpacity(target);
    setSelectionMarkerGlowing(sprite);
    return;
  }
  // Fade and scale pulse run side by side, since they change different properties. This slot has
  // no opacity glow to start afterwards.
  if (slot == kMarkerLandingIcon) {
    node->runAction(cocos2d::FadeTo::create(kMarkerFadeSeconds, target));
    node->runAction(scalePulse());
    return;
  }
  auto* fade = cocos2d::FadeTo::create(instant ? 0.0f : kMarkerFadeSeconds, target);
  if (sprite == nullptr) {
    node->runAction(fade);
    return;
  }
  // The glow is endless and so cannot be a step in a sequence; a callback starts it when the fade
  // is done. Starting it earlier would have two actions setting the opacity at once.
  node->runAction(cocos2d::Sequence::createWithTwoActions(
      fade, cocos2d::CallFunc::create([this, sprite] { setSelectionMarkerGlowing(sprite); })));
}

// Swings the opacity between two values for the listed slots. A position marker, for example,
// fades in to 51, then sinks to 25 and rises to 76, one second each. Other slots stay at the
// opacity they have reached.
void HexTile::setSelectionMarkerGlowing(cocos2d::Sprite* sprite) {
  if (sprite == nullptr) return;
  uint8_t first = 0;
  uint8_t second = 0;
  switch (slotOf(sprite)) {
    case kMarkerGoalGlow:
    case kMarkerSupplyGlow:
      first = 191;
      second = 255;
      break;
    case kMarkerPosition:
    case kMarkerTargetGlow:
    case kMarkerRedPosition:
    case kMarkerLandingGlow:
    case kMarkerSpawnGlow:
      first = 25;
      second = 76;
      break;
    default:
      return;
  }
  cocos2d::Action* pulse =
      cocos2d::RepeatForever::create(cocos2d::Sequence::createWithTwoActions(easedFade(first), easedFade(second)));
  pulse->setTag(0);
  sprite->runAction(pulse);
}

// ---- select and deselect ----

void HexTile::restoreAreaAfterGoal() {
  if (!withinCurrentPathArea_ || markerIsVisible(kMarkerLandingIcon)) return;
  fadeSlotIn(chargeVariant() ? kMarkerChargeArea : kMarkerArea);
}

// Empties a slot whose frame is chosen at run time. The sprite must be handed to fadeNodeOut
// before the release, which may free it when no parent holds it.
void HexTile::dropOnDemandSprite(int slot) {
  // An emptied slot stays empty until it is set again.
  markersMade_ |= 1u << slot;
  cocos2d::Sprite*& sprite = markers_[static_cast<size_t>(slot)];
  if (sprite == nullptr) return;
  fadeNodeOut(sprite, false);
  // A fading sprite stays alive in its parent until it is detached.
  sprite->release();
  sprite = nullptr;
  markersInUse_ &= ~(1u << slot);
}

// Swaps in a sprite with a new frame. If none can be made, the slot stays empty and nothing is
// shown.
void HexTile::replaceOnDemandSprite(int slot, const std::string& frameName, bool onMap, bool pulse) {
  dropOnDemandSprite(slot);
  cocos2d::Sprite* sprite = initMemberSprite(frameName, false);
  if (sprite == nullptr) return;
  markers_[static_cast<size_t>(slot)] = sprite;
  fadeNodeIn(sprite, false, onMap);
  // Must follow fadeNodeIn, which stops all actions on the sprite. The visibility test covers the
  // case where fadeNodeIn returned early and did not show it.
  if (pulse && sprite->isVisible()) sprite->runAction(scalePulse());
}

// Kinds either set a flag for other code to read, show markers, or do both. The meaning of flag
// depends on the kind: for 2, 5 and 33 it puts the marker on the map layer instead of the batch
// node, and elsewhere it is ignored.
void HexTile::select(int kind, bool flag) {
  if (kind < 0 || kind > 37) return;
  if (selectionHidesTile()) return;
  Unit* selected = (map_ != nullptr ? map_->getSelectedUnit() : nullptr);
  const bool charge = chargeVariant();
  switch (kind) {
    case 0:
      fadeSlotIn(kMarkerPath);
      break;
    case 1:
      withinCurrentPathArea_ = true;
      if (selected == nullptr) {
        fadeSlotIn(kMarkerArea);
      } else if (charge) {
        fadeSlotIn(kMarkerChargeArea);
      } else {
        fadeSlotIn(kMarkerArea);
        // The trench icon is offered only to a selected unit that is not in the air category and
        // can use it; showTrenchIcon then checks the tile itself.
        if (selected->getCategoryString() != "UNIT_CAT_AIR" && selected->getCanTrenchify()) showTrenchIcon();
      }
      break;
    case 2:
      fadeSlotIn(charge ? kMarkerChargePath : kMarkerPath, false, flag);
      break;
    case 3:
      if (charge) {
        fadeSlotIn(kMarkerChargeGoalGlow);
        // The goal takes the place of the area marker. withinCurrentPathArea_ is left set so that
        // deselecting the goal can restore the area.
        fadeSlotOut(kMarkerChargeArea);
        fadeSlotIn(kMarkerChargeGoal);
      } else {
        fadeSlotIn(kMarkerGoalGlow);
        fadeSlotOut(kMarkerArea);
        fadeSlotIn(kMarkerGoal);
      }
      if (map_ != nullptr) map_->showPathCostMarkerAt(column_, row_, MatchPlayers::activePlayer(), pathCost_);
      break;
    case 4:
      fadeSlotIn(kMarkerTargetGlow);
      fadeSlotOut(kMarkerArea);
      fadeSlotIn(kMarkerTarget);
      if (map_ != nullptr) map_->showPathCostMarkerAt(column_, row_, MatchPlayers::activePlayer(), pathCost_);
      break;
    case 5:
      fadeSlotIn(kMarkerUnitSelector, false, flag);
      break;
    case 6:
    case 7:
      fadeSlotIn(kMarkerPosition);
      break;
    case 8:
      withinCurrentInteractionRange_ = true;
      break;
    case 9:
      attackable_ = true;
      break;
    case 10:
    case 11:
    case 17:
      fadeSlotIn(kMarkerTargetGlow);
      fadeSlotIn(kMarkerTarget);
      break;
    case 12:
      fadeSlotIn(kMarkerRadarArea);
      fadeSlotIn(kMarkerRedPosition);
      break;
    case 13:
      suppliable_ = true;
      break;
    case 14:
    case 19:
    case 22:
    case 25:
      fadeSlotIn(kMarkerSupplyGlow);
      fadeSlotIn(kMarkerSupply);
      break;
    case 15:
      fadeSlotIn(kMarkerSupplyGlow, false, true);
      fadeSlotIn(kMarkerSupply, false, true);
      break;
    case 16:
      capturable_ = true;
      break;
    case 18:
      restockable_ = true;
      break;
    case 20: {
      // Replacing a shown icon keeps the tile a build spot.
      transportUnloadable_ = true;
      dropOnDemandSprite(kMarkerBuildIcon);
      const std::string frame = contextString(map_, "build.sprite");
      // Without a frame name the tile still counts as a build spot, but the slot stays empty.
      if (!frame.empty()) replaceOnDemandSprite(kMarkerBuildIcon, frame, false, false);
      break;
    }
    case 21:
      transportLoadable_ = true;
      break;
    case 23:
    case 24:
      // Replacing a shown sprite keeps the tile an unload target.
      transportUnloadable_ = true;
      dropOnDemandSprite(kMarkerUnload);
      // The two kinds share one slot and differ in display: 23 pulses on the batch node, 24 stands
      // still on the map layer.
      replaceOnDemandSprite(kMarkerUnload, contextString(map_, "unload.sprite"), kind == 24, kind == 23);
      break;
    case 26:
    case 27:
      withinCurrentPathArea_ = true;
      fadeSlotIn(kMarkerArea);
      // The coloured area is laid over the plain one, so deselect has to take both away.
      fadeSlotIn(kind == 26 ? kMarkerOrangeArea : kMarkerRedArea);
      break;
    case 28: {
      withinCurrentPathArea_ = true;
      bool landingPlace = false;
      if (hasUnits()) {
        for (Unit* unit : units_) {
          // One base, or one unit with an airplane component, is enough: the tile then gets the
          // plain area marker. Otherwise, as on an empty tile, it gets the landing glow and icon.
          if (unit->isBase() || unit->getAirplaneComp() != nullptr) landingPlace = true;
        }
      }
      if (landingPlace) {
        fadeSlotIn(kMarkerArea);
      } else {
        fadeSlotIn(kMarkerLandingGlow);
        fadeSlotIn(kMarkerLandingIcon);
      }
      break;
    }
    case 29:
      fadeSlotIn(kMarkerCyanArea);
      break;
    case 30:
      fadeSlotIn(kMarkerRadarDetected, false, true);
      break;
    case 31:
      fadeSlotIn(kMarkerRadarDetected, true, true);
      break;
    case 32:
      fadeSlotIn(kMarkerLayMine);
      break;
    case 33:
      fadeSlotIn(kMarkerRadarArea, false, flag);
      break;
    case 34:
      fadeSlotIn(kMarkerPositionArea);
      break;
    case 36:
      fadeSlotIn(kMarkerSpawnGlow);
      break;
    case 37:
      replaceOnDemandSprite(kMarkerTransform, contextString(map_, "transform.sprite"), false, false);
      break;
    default:
      break;
  }
}

// Undoes a single kind. Where select chose between normal and charge markers, both are faded out,
// because the selected unit may have changed since; slots not in use return at once.
void HexTile::deselect(int kind) {
  switch (kind) {
    case 1:
      // Reads withinCurrentPathArea_, so it has to come before the flag is cleared below.
      if (withinCurrentPathArea_ && tileData_->isTrench) fadeSlotOut(kMarkerTrenchIcon);
      fadeSlotOut(kMarkerChargeArea);
      withinCurrentPathArea_ = false;
      fadeSlotOut(kMarkerArea);
      break;
    case 2:
      fadeSlotOut(kMarkerPath);
      fadeSlotOut(kMarkerChargePath);
      break;
    case 3:
      fadeSlotOut(kMarkerGoalGlow);
      fadeSlotOut(kMarkerChargeGoalGlow);
      // Needs withinCurrentPathArea_ as it was before the goal was shown; this case does not
      // change it.
      restoreAreaAfterGoal();
      fadeSlotOut(kMarkerGoal);
      fadeSlotOut(kMarkerChargeGoal);
      if (map_ != nullptr) map_->hidePathCostMarker();
      break;
    case 4:
      fadeSlotOut(kMarkerTargetGlow);
      restoreAreaAfterGoal();
      fadeSlotOut(kMarkerTarget);
      if (map_ != nullptr) map_->hidePathCostMarker();
      break;
    case 5:
      fadeSlotOut(kMarkerUnitSelector);
      break;
    case 6:
    case 7:
      fadeSlotOut(kMarkerPosition);
      break;
    case 8:
      withinCurrentInteractionRange_ = false;
      break;
    case 9:
      attackable_ = false;
      break;
    case 10:
    case 11:
    case 17:
      fadeSlotOut(kMarkerTargetGlow);
      fadeSlotOut(kMarkerTarget);
      break;
    case 12:
      fadeSlotOut(kMarkerRadarArea);
      fadeSlotOut(kMarkerRedPosition);
      break;
    case 13:
      suppliable_ = false;
      break;
    case 14:
    case 15:
    case 22:
    case 25:
      fadeSlotOut(kMarkerSupplyGlow);
      fadeSlotOut(kMarkerSupply);
      break;
    case 16:
      capturable_ = false;
      break;
    case 20:
      transportUnloadable_ = false;
      dropOnDemandSprite(kMarkerBuildIcon);
      break;
    case 21:
      transportLoadable_ = false;
      break;
    case 23:
    case 24:
      transportUnloadable_ = false;
      dropOnDemandSprite(kMarkerUnload);
      break;
    case 26:
      withinCurrentPathArea_ = false;
      fadeSlotOut(kMarkerOrangeArea);
      fadeSlotOut(kMarkerArea);
      break;
    case 27:
      withinCurrentPathArea_ = false;
      fadeSlotOut(kMarkerRedArea);
      fadeSlotOut(kMarkerArea);
      break;
    case 28:
      withinCurrentPathArea_ = false;
      fadeSlotOut(kMarkerArea);
      fadeSlotOut(kMarkerLandingGlow);
      fadeSlotOut(kMarkerLandingIcon);
      break;
    case 29:
      fadeSlotOut(kMarkerCyanArea);
      break;
    case 30:
      fadeSlotOut(kMarkerRadarDetected);
      break;
    case 31:
      fadeSlotOut(kMarkerRadarDetected, true);
      break;
    case 32:
      fadeSlotOut(kMarkerLayMine);
      break;
    case 33:
      fadeSlotOut(kMarkerRadarArea);
      break;
    case 34:
      fadeSlotOut(kMarkerPositionArea);
      break;
    case 36:
      fadeSlotOut(kMarkerSpawnGlow);
      break;
    case 37:
      dropOnDemandSprite(kMarkerTransform);
      break;
    default:
      // Kinds 0, 18, 19 and 35 take nothing away; others are not kinds.
      break;
  }
}

// Clears many kinds in one call. Path, selector, position and mine markers go in any case; the
// arguments add radar detection, the goal and target group, or the area with its flags.
void HexTile::deselect(bool all, bool withTargets, bool withRadar) {
  fadeSlotOut(kMarkerChargePath);
  fadeSlotOut(kMarkerPath);
  fadeSlotOut(kMarkerUnitSelector);
  fadeSlotOut(kMarkerPosition);
  if (withRadar) fadeSlotOut(kMarkerRadarDetected);
  fadeSlotOut(kMarkerLayMine);
  if (withTargets) {
    if (map_ != nullptr) map_->hidePathCostMarker();
    fadeSlotOut(kMarkerGoal);
    fadeSlotOut(kMarkerGoalGlow);
    // Brings the area back for a tile that stays in range. When all is set, the lines further down
    // fade it out again and clear the flag.
    restoreAreaAfterGoal();
    for (int slot : {kMarkerTarget, kMarkerTargetGlow, kMarkerSupply, kMarkerSupplyGlow, kMarkerChargeGoal}) {
      fadeSlotOut(slot);
    }
  } else {
    fadeSlotOut(kMarkerLandingGlow);
    fadeSlotOut(kMarkerLandingIcon);
  }
  if (!all) return;
  fadeSlotOut(kMarkerArea);
  withinCurrentPathArea_ = false;
  withinCurrentInteractionRange_ = false;
  attackable_ = false;
  suppliable_ = false;
  capturable_ = false;
  // The single-kind deselect does nothing for kind 18, so this is where the flag is reset.
  restockable_ = false;
}

// ---- single markers ----

void HexTile::showTrenchIcon() {
  if (!tileData_->isTrench) return;
  Player* active = MatchPlayers::activePlayer();
  for (Unit* unit : units_) {
    // A unit the active player can see occupies the trench, so no icon is shown. Hidden units are
    // passed over and do not suppress it.
    if (!unit->getIsHidden() && !unit->getIsHiddenByMechanic(false, active)) return;
  }
  fadeSlotIn(kMarkerTrenchIcon);
}

void HexTile::hideTrenchIcon() {
  if (tileData_->isTrench) fadeSlotOut(kMarkerTrenchIcon);
}

// Changes the frame of the mine marker. The old sprite is removed at once, without a fade, and the
// new one is not displayed until select is called with kind 32.
void HexTile::setLayMineMarker(const std::string& frameName) {
  markersMade_ |= 1u << kMarkerLayMine;
  cocos2d::Sprite*& marker = markers_[kMarkerLayMine];
  if (marker != nullptr) {
    marker->stopAllActions();
    if (marker->getParent() != nullptr) marker->removeFromParentAndCleanup(true);
    marker->release();
    marker = nullptr;
  }
  // The new sprite is not attached yet, so the slot must not count as in use.
  markersInUse_ &= ~(1u << kMarkerLayMine);
  marker = initMemberSprite(frameName, false);
  if (marker != nullptr) marker->setTag(0);
}

// Shows the sonar marker with a colour and strength given by the caller, so it bypasses fadeNodeIn
// and its fixed opacities. onMap counts only while the sprite is detached; an attached one stays
// where it is.
void HexTile::fadeSonarTileToBy(float opacityFraction, float duration, const cocos2d::Color3B& colour, bool instant,
                                bool onMap) {
  cocos2d::Sprite* sonar = getMarker(kMarkerSonarTile);
  if (sonar == nullptr) return;
  markersInUse_ |= 1u << kMarkerSonarTile;
  // Also cancels a running fadeOutSonarTile, whose last steps would hide and detach the sprite;
  // the next line undoes a hide that has already happened.
  sonar->stopAllActions();
  sonar->setVisible(true);
  if (sonar->getParent() == nullptr) {
    sonar->setPosition(getPosition());
    if (onMap) {
      addOnMap(sonar, kLayerSonarOnMap);
    } else if (map_ != nullptr && map_->getHexTileMarkerBatchNode() != nullptr) {
      map_->getHexTileMarkerBatchNode()->addChild(sonar, 0);
    }
  }
  // The clamp keeps the cast within a byte. A fraction of 0.5 gives 127.5, cut to 127, and 1.2 is
  // treated as 1.0 and gives 255.
  const auto opacity = static_cast<uint8_t>(std::clamp(opacityFraction, 0.0f, 1.0f) * 255.0f);
  if (instant) {
    sonar->setColor(colour);
    sonar->setOpacity(opacity);
    return;
  }
  sonar->runAction(cocos2d::Spawn::createWithTwoActions(cocos2d::FadeTo::create(duration, opacity),
                                                        cocos2d::TintTo::create(duration, colour)));
}

void HexTile::fadeOutSonarTile() {
  // A sonar tile never shown has nothing to fade.
  cocos2d::Sprite* sonar = markers_[kMarkerSonarTile];
  if (sonar == nullptr) return;
  sonar->stopAllActions();
  if (sonar->getParent() == nullptr || !sonar->isVisible()) return;
  // After the fade the sprite is hidden and detached, but the slot keeps its reference, so the
  // next sonar call can attach the same sprite again.
  sonar->runAction(cocos2d::Sequence::create(cocos2d::FadeTo::create(kMarkerFadeSeconds, 0), cocos2d::Hide::create(),
                                             cocos2d::RemoveSelf::create(false), nullptr));
}
