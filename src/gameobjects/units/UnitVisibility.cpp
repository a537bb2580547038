/*
 * Turns the reasons for hiding a unit into what is drawn on the map. Each reason is a bit in
 * hiddenState_; once a bit has changed, fadeOut or fadeIn weighs the remaining bits and
 * visibleForTask_ before it touches the sprite, schedules the matching task and updates the tile's
 * object shadow. The forced variants skip that weighing. A separate query tells whether game rules
 * hide the unit from a given player. The highlight is a sprite of its own on the map that copies
 * the main sprite's state on each update.
 */
#include "2d/Node.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "actions/ActionInstant.h"
#include "actions/ColorActions.h"
#include "actions/Sequence.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/BaseVisualComponent.h"
#include "gameobjects/components/NotDiscoveredComponent.h"
#include "gameobjects/components/UnitMine.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "sprite/HighlightShaderSprite.h"

namespace {

// Action tags on the drawable's sprite: a later fade stops the earlier one.
constexpr int kFadeOutTag = 1;
constexpr int kFadeInTag = 2;
constexpr int kSignalUnitLayer = 7;

// Covers a missing map and a unit that is off the map, so callers only have to test the tile.
HexTile* tileOn(HexMap* map, int x, int y) { return map && x >= 0 && y >= 0 ? map->getTile(x, y) : nullptr; }

}  // namespace

void Unit::setIsHiddenBy(uint8_t bit, bool hidden, float duration) {
  if (hidden) {
    // The bit must change before the fade call, because fadeOut and fadeIn read hiddenState_ to
    // decide.
    addHiddenState(bit);
    fadeOut(duration);
    return;
  }
  // With no bit set there is nothing to lift, so no fade restarts and no task is scheduled.
  if (hiddenState_ == 0) {
    return;
  }
  removeHiddenState(bit);
  fadeIn(duration);
}

void Unit::fadeOut(float duration) {
  // A unit kept visible for a task is not faded, but its bits stay set, so the fadeOut at the end
  // of the task can still act on them.
  if ((hiddenState_ & kUnitHidingMask) == 0 || visibleForTask_) {
    return;
  }
  // A hard hiding reason overrides the marker and fades a signal unit like any other. The marker
  // case leaves the sprite's opacity alone, yet the faded-out task and the shadow removal below
  // still follow.
  if (signalUnit_ && (hiddenState_ & kUnitHardHidingMask) == 0) {
    // A signal unit stays on the map as a marker under fog.
    setLayer(kSignalUnitLayer);
    scheduleTask(TaskData(TASK_REORDER, 0, 0));
  } else {
    fadeOutPrimaryDrawable(duration, 0);
  }
  scheduleTask(TaskData(TASK_FADED_OUT, TaskData::floatToParam(duration), 0));
  if (HexTile* tile = tileOn(map_, getMapPositionX(), getMapPositionY())) {
    tile->removeObjectShadow();
  }
}

void Unit::fadeIn(float duration) {
  const bool isStatic = firstMovement() == nullptr;
  if (!visibleForTask_) {
    // Lifting one reason does not reveal a unit that has another: if script and fog both hide a
    // mobile unit, clearing the script bit still leaves it hidden. Fog alone does not hold back a
    // static unit.
    const bool stillHidden = (hiddenState_ & kUnitHardHidingMask) != 0 ||
                             ((hiddenState_ & HIDDEN_BY_FOG) != 0 && !isStatic) ||
                             (hiddenState_ & HIDDEN_BY_SCRIPT) != 0 || (hiddenState_ & HIDDEN_BY_TRANSPORT) != 0;
    if (stillHidden) {
      return;
    }
  }
  fadeInPrimaryDrawable(duration, 255);
  scheduleTask(TaskData(TASK_FADED_IN, TaskData::floatToParam(duration), 0));
  // A static unit goes to the same layer as a signal unit under fog, and the reorder task follows
  // the layer change.
  if (isStatic) {
    setLayer(kSignalUnitLayer);
    scheduleTask(TaskData(TASK_REORDER, 0, 0));
  }
  if (HexTile* tile = tileOn(HexMap::currentMap, getMapPositionX(), getMapPositionY())) {
    tile->displayObjectShadow();
  }
}

// Shows the unit whatever its hidden bits say and leaves those bits alone, so a later fadeIn or
// fadeOut judges by them again.
void Unit::forceFadeIn(float duration) {
  fadeInPrimaryDrawable(duration, 255);
  scheduleTask(TaskData(TASK_FADED_IN, TaskData::floatToParam(duration), 0));
  if (HexTile* tile = tileOn(HexMap::currentMap, getMapPositionX(), getMapPositionY())) {
    tile->displayObjectShadow();
  }
}

// Hides the unit even without a hiding bit and even while it is kept visible for a task; signal
// units get no marker here.
void Unit::forceFadeOut(float duration) {
  fadeOutPrimaryDrawable(duration, 0);
  scheduleTask(TaskData(TASK_FADED_OUT, TaskData::floatToParam(duration), 0));
  if (HexTile* tile = tileOn(map_, getMapPositionX(), getMapPositionY())) {
    tile->removeObjectShadow();
  }
}

cocos2d::Node* Unit::spriteForFade() {
  const dunefront::UnitData* data = getUnitData();
  BaseVisualComponent* drawable = getPrimaryDrawable();
  cocos2d::Node* sprite = drawable ? drawable->getDrawable() : nullptr;
  // Null tells both fade methods to leave the sprite untouched, either because the template
  // forbids fading or because there is no sprite.
  if ((data && data->noFade) || !sprite) {
    return nullptr;
  }
  // Both directions are stopped because a fade-out left running would end in Hide and make a unit
  // vanish that has just been shown.
  sprite->stopActionByTag(kFadeOutTag);
  sprite->stopActionByTag(kFadeInTag);
  return sprite;
}

void Unit::fadeInPrimaryDrawable(float duration, int opacity) {
  cocos2d::Node* sprite = spriteForFade();
  if (!sprite) {
    return;
  }
  // A finished fade-out leaves the node invisible, and raising the opacity alone would not bring
  // it back.
  sprite->setVisible(true);
  // A duration of 0 sets the end state at once, without an action. fadeIn and forceFadeIn pass
  // 255, so the instant and the timed way end alike.
  if (duration == 0) {
    sprite->setOpacity(255);
    return;
  }
  cocos2d::Action* fade = cocos2d::FadeTo::create(duration, static_cast<uint8_t>(opacity));
  fade->setTag(kFadeInTag);
  sprite->runAction(fade);
}

void Unit::fadeOutPrimaryDrawable(float duration, int opacity) {
  cocos2d::Node* sprite = spriteForFade();
  if (!sprite) {
    return;
  }
  if (duration == 0) {
    sprite->setOpacity(0);
    sprite->setVisible(false);
    return;
  }
  // Hide runs only after the fade has ended; hiding at the start would cut the fade off.
  cocos2d::Action* fade = cocos2d::Sequence::createWithTwoActions(
      cocos2d::FadeTo::create(duration, static_cast<uint8_t>(opacity)), cocos2d::Hide::create());
  // The tag sits on the whole sequence, so stopping it also cancels the pending Hide.
  fade->setTag(kFadeOutTag);
  sprite->runAction(fade);
}

void Unit::setIsVisibleForTask(bool visible, float duration, Player* player) {
  // Repeated calls with the same value do nothing, so fades and fog change once per switch.
  if (visibleForTask_ == visible) {
    return;
  }
  // Must be set before the fades below, since both read it: fadeIn skips its hidden test when it
  // is true, and fadeOut does nothing until it is false.
  visibleForTask_ = visible;
  HexTile* tile = getCurrentTile();
  if (visible) {
    fadeIn(duration);
    // Fog is lifted only on a tile the player cannot see anyway. The other branch puts it back
    // under the same test, while the tile stays discovered.
    if (player && tile && !player->canSeeTile(tile)) {
      tile->setHasFogOfWar(player, false, duration != 0);
      tile->setDiscoveredBy(player, true);
    }
  } else {
    fadeOut(duration);
    if (player && tile && !player->canSeeTile(tile)) {
      tile->setHasFogOfWar(player, true, duration != 0);
    }
  }
}

bool Unit::getIsHiddenByMechanic(bool ignoreFog, Player* player) const {
  // Null stands for the active player. If there is none either, the checks for fog, mines and
  // discovery are skipped.
  if (!player) {
    player = contextPlayer(Context::CONTEXT_KEY_ACTIVE_PLAYER);
  }
  if (player) {
    HexTile* tile = getCurrentTile();
    // Signal units are exempt because they stay on the map as markers under fog;
    // isSignalUnitUnderFoW asks about that case.
    if (!ignoreFog && tile && tile->getHasFogOfWar(player, nullptr) && !signalUnit_) {
      return true;
    }
    if (mineComp_ && !mineComp_->isDetected() && player != player_) {
      return true;
    }
    // Unlike the mine and camouflage checks, this one makes no exception for the unit's owner.
    if (discoveredComp_ && !discoveredComp_->discoveredBy(player->getPlayerIndex())) {
      return true;
    }
  }
  if (camouflaged_ && player != player_) {
    return true;
  }
  return transportingUnit_ != nullptr;
}

bool Unit::isSignalUnitUnderFoW(Player* player) const {
  if (!signalUnit_) {
    return false;
  }
  HexTile* tile = getCurrentTile();
  return tile && tile->getHasFogOfWar(player, nullptr);
}

void Unit::setHighlighted(bool on, cocos2d::Color3B border, cocos2d::Color3B inner, int borderWidth,
                          float innerBorderPercent, bool animated, int z) {
  BaseVisualComponent* drawable = getPrimaryDrawable();
  auto* highlight = drawable ? dynamic_cast<HighlightShaderSprite*>(drawable->getHighlightDrawable()) : nullptr;
  if (!highlight) {
    return;
  }
  // Reached only when a highlight sprite exists; without one the flag keeps its old value.
  highlighted_ = on;
  if (on) {
    // Attaches the sprite and starts both updates once. A further call while it is attached only
    // changes its look, not its tile or z order.
    if (!highlight->getParent() && HexMap::currentMap) {
      HexMap::currentMap->addOnTile(getMapPositionX(), getMapPositionY(), highlight, z);
      scheduleUpdate();
      highlight->scheduleUpdate();
    }
    highlight->setColor(border);
    highlight->setInnerColor(cocos2d::Color4B(inner.r, inner.g, inner.b, 255));
    highlight->setAnimated(animated);
    highlight->setBorderWidth(borderWidth);
    highlight->setInnerBorderPerc(innerBorderPercent);
    return;
  }
  // Only an attached highlight is taken down, so switching off twice does no harm.
  if (highlight->getParent()) {
    highlight->unscheduleUpdate();
    highlight->removeFromParent();
    unscheduleUpdate();
  }
}

void Unit::update(float dt) { updateHighlightTargetValues(dt); }

void Unit::updateHighlightTargetValues(float) {
  BaseVisualComponent* drawable = getPrimaryDrawable();
  if (!drawable) {
    return;
  }
  cocos2d::Node* highlight = drawable->getHighlightDrawable();
  cocos2d::Node* sprite = drawable->getDrawable();
  if (!highlight || !sprite) {
    return;
  }
  // Copying visibility and opacity makes the highlight fade together with the unit. The position
  // is copied too, because the sprite hangs on the map and does not follow the unit by itself.
  highlight->setVisible(sprite->isVisible());
  highlight->setOpacity(sprite->getOpacity());
  highlight->setPosition(getPosition() + cocos2d::Vec2(static_cast<float>(drawable->getDrawableOffsetX()),
                                                       static_cast<float>(drawable->getDrawableOffsetY())));
}
