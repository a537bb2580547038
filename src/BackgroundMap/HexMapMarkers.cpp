#include "2d/LabelAtlas.h"
#include "2d/Sprite.h"
#include "AppDelegate.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/MatchPlayers.h"
#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ColorActions.h"
#include "actions/MoveActions.h"
#include "actions/Repeat.h"
#include "actions/Sequence.h"
#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/FactionData.h"
#include "gameobjects/components/ChargeComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "qzutil/Convert.h"

namespace {

constexpr float kMarkerRotation = -10.0f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kBobSeconds = 1.0f;
constexpr float kBobHeight = 0.2f;
constexpr int kHidingTag = 2;

void detach(cocos2d::Node* node) {
  if (node != nullptr && node->getParent() != nullptr) node->removeFromParentAndCleanup(false);
}

}  // namespace

void HexMap::createPathCostMarkers() {
  for (size_t i = 0; i < dunefront::factionMap.size(); ++i) {
    cocos2d::Sprite* marker = cocos2d::Sprite::createWithSpriteFrameName("triangleCost");
    if (marker == nullptr) {
      cocos2d::log("HexMap: sprite frame 'triangleCost' not found; no path-cost markers");
      break;
    }
    marker->retain();
    marker->setVisible(false);
    marker->setRotation(kMarkerRotation);
    marker->setAnchorPoint(cocos2d::Vec2(0.5f, 0.0f));
    pathCostMarkers_.push_back(marker);
  }
  const cocos2d::Size markerSize =
      pathCostMarkers_.empty() ? cocos2d::Size() : pathCostMarkers_.front()->getContentSize();

  const float factor = velmora::FONT_SIZE_FACTOR_NUMBER > 0 ? velmora::FONT_SIZE_FACTOR_NUMBER : 1.0f;
  costLabel_ = cocos2d::LabelAtlas::create("00", "gfx/numbers.PNG", static_cast<int>(6 * factor),
                                           static_cast<int>(9 * factor), '0');
  if (costLabel_ != nullptr) {
    costLabel_->retain();
    costLabel_->setScale(1.0f / factor);
    const cocos2d::Size labelSize = costLabel_->getContentSize();
    costLabel_->setContentSize(cocos2d::Size(labelSize.width / factor, labelSize.height / factor));
    costLabel_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    costLabel_->setPosition(cocos2d::Vec2(markerSize.width * 0.5f, markerSize.height * 0.67f));
    costLabel_->setVisible(true);
  } else {
    cocos2d::log("HexMap: the cost label cannot be made from 'gfx/numbers.PNG'");
  }

  chargeIcon_ = cocos2d::Sprite::createWithSpriteFrameName("iconCharge");
  if (chargeIcon_ != nullptr) {
    chargeIcon_->retain();
    chargeIcon_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    chargeIcon_->setScale(0.9f);
    chargeIcon_->setPosition(cocos2d::Vec2(markerSize.width * 0.5f, markerSize.height * 0.5f));
    chargeIcon_->setVisible(true);
  }
}

void HexMap::releasePathCostMarkers() {
  for (cocos2d::Node* node : {static_cast<cocos2d::Node*>(costLabel_), static_cast<cocos2d::Node*>(chargeIcon_)}) {
    if (node == nullptr) continue;
    detach(node);
    node->release();
  }
  costLabel_ = nullptr;
  chargeIcon_ = nullptr;
  for (cocos2d::Sprite* marker : pathCostMarkers_) {
    marker->stopAllActions();
    detach(marker);
    marker->release();
  }
  pathCostMarkers_.clear();
}

Unit* HexMap::getSelectedUnit() const {
  if (getContext() == nullptr) return nullptr;
  return dynamic_cast<Unit*>(getContext()->get(Context::CONTEXT_KEY_ACTIVE_SELECTION));
}

cocos2d::Sprite* HexMap::getPathCostMarker(int playerIndex) const {
  if (playerIndex < 0 || playerIndex >= static_cast<int>(pathCostMarkers_.size())) return nullptr;
  return pathCostMarkers_[static_cast<size_t>(playerIndex)];
}

void HexMap::resetMarkers(bool all, bool withTargets) {
  const MatchPlayers::Pin pin;
  for (int x = 0; x < mapWidth_; ++x) {
    for (int y = 0; y < mapHeight_; ++y) {
      if (HexTile* tile = getTile(x, y)) tile->deselect(all, withTargets, false);
    }
  }
}

void HexMap::resetMarkers(int kind) {
  const MatchPlayers::Pin pin;
  // Every move of a unit clears its movement area over the whole map, where nearly no tile holds
  // any of it (none at all in a computer's turn, which shows no markers).
  const bool movementArea = kind == 1 || (kind >= 26 && kind <= 28);
  for (int x = 0; x < mapWidth_; ++x) {
    for (int y = 0; y < mapHeight_; ++y) {
      HexTile* tile = getTile(x, y);
      if (tile == nullptr || (movementArea && !tile->holdsMovementAreaMarks())) continue;
      tile->deselect(kind);
    }
  }
}

void HexMap::markTile(int x, int y, int kind) {
  if (HexTile* tile = getTile(x, y)) tile->select(kind, false);
}

void HexMap::markTiles(const int* list, int count, int kind) {
  if (list == nullptr) return;
  for (int i = 0; i + 1 < count; i += 2) markTile(list[i], list[i + 1], kind);
}

void HexMap::showPathCostMarkerAt(int x, int y, Player* player, int cost) {
  if (player == nullptr) return;
  cocos2d::Sprite* marker = getPathCostMarker(player->getPlayerIndex());
  if (marker == nullptr) {
    cocos2d::log("HexMap: no path-cost marker for player index %d (%zu markers)", player->getPlayerIndex(),
                 pathCostMarkers_.size());
    return;
  }
  detach(marker);
  detach(costLabel_);
  detach(chargeIcon_);
  addOnTile(x, y, marker, LAYER_MAP_MARKERS);

  Unit* selected = getSelectedUnit();
  const bool overcharge = selected != nullptr && selected->getChargeComp() != nullptr &&
                          selected->getChargeComp()->getHasOverchargeTile(x, y);
  if (overcharge && cost < 1) {
    if (costLabel_ != nullptr) costLabel_->setString("");
    if (chargeIcon_ != nullptr) marker->addChild(chargeIcon_);
  } else if (costLabel_ != nullptr) {
    costLabel_->setString(qzutil::toString(cost));
    marker->addChild(costLabel_);
  }

  marker->setVisible(true);
  marker->stopAllActions();
  const cocos2d::Vec2 centre = getPixelCoordinates(static_cast<float>(x), static_cast<float>(y));
  marker->setPosition(centre);
  marker->setOpacity(255);
  const cocos2d::Vec2 raised(centre.x, centre.y + marker->getContentSize().height * kBobHeight);
  marker->runAction(cocos2d::RepeatForever::create(cocos2d::Sequence::createWithTwoActions(
      cocos2d::EaseSineInOut::create(cocos2d::MoveTo::create(kBobSeconds, raised)),
      cocos2d::EaseSineInOut::create(cocos2d::MoveTo::create(kBobSeconds, centre)))));
}

void HexMap::hidePathCostMarker() {
  Player* player = MatchPlayers::activePlayer();
  if (player == nullptr) return;
  cocos2d::Sprite* marker = getPathCostMarker(player->getPlayerIndex());
  if (marker == nullptr || !marker->isRunning()) return;
  // Every tile of a map-wide reset asks again: a marker already hidden or on its way out stays so.
  if (marker->getActionByTag(kHidingTag) != nullptr) return;
  if (!marker->isVisible() && marker->getNumberOfRunningActions() == 0) return;
  marker->stopAllActions();
  cocos2d::Action* hide =
      cocos2d::Sequence::createWithTwoActions(cocos2d::FadeTo::create(kFadeSeconds, 0), cocos2d::Hide::create());
  hide->setTag(kHidingTag);
  marker->runAction(hide);
}
