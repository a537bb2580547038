/*
 * Drops a unit by parachute near a tile the player taps. Arming the ability offers the
 * reinforcement buttons, and the chosen template goes into param 1, without which no tile is
 * accepted. The first tap on a tile marks the area; the second draws a random landing tile around
 * it, stores the new unit's id in param 2 and the player's index in param 3, and starts the drop.
 * From there the fly-over leads to the parachute, the parachute to the unit, and a short delay to
 * abilityFinish. The flags running_, parachuteStarted_ and unitCreated_ let each stage happen once
 * per drop, although several callbacks can ask for it.
 */
#include "gameobjects/system/abilities/DropUnitAbility.h"

#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/MatchPlayers.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/Sequence.h"
#include "base/Log.h"
#include "gamedata/AbilityData.h"
#include "gamedata/Analytics.h"
#include "gamedata/GameMode.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/UnitData.h"
#include "gamedata/UnitUtils.h"
#include "gamedata/Utility.h"
#include "gamedata/achievements/Achievements.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/GlobalAbilityMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/NotDiscoveredComponent.h"
#include "gameobjects/components/UnitMine.h"
#include "gameobjects/player/AbilityDataStore.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/system/GlobalAbilityManager.h"
#include "gameobjects/system/abilities/AbilityAnimation.h"
#include "gameobjects/system/abilities/AbilityTileDraw.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"
#include "sound/SoundSystem.h"
#include "qzutil/Language.h"
#include "spine/CCSpineSkeletonNode.h"
#include "ui/GlobalHud.h"
#include "ui/SubtitleManager.h"
#include "2d/Sprite.h"
#include "ui/buttons/MenuButtonToggleSprite.h"
#include "ui/buttons/components/BlockGameButtonComponent.h"
#include "ui/InteractionBar.h"
#include "ui/buttons/interactionButtons/CategoryInteractionButton.h"
#include "ui/buttons/interactionButtons/InteractionButton.h"
#include "ui/buttons/unitShop/ShopUnitButton.h"
#include "ui/unitShop/ShopUnitScrollLayer.h"
#include "util/pricetag/PriceTag.h"

namespace {

constexpr int kSelectInRange = 8;
constexpr int kSelectMarked = 14;
constexpr int kFlyOverTrack = 11;
constexpr int kParachuteTrack = 21;
constexpr int kParachuteLayer = 12;
constexpr float kTimeScale = 0.4f;
constexpr float kFinishDelay = 0.4f;

// A template without movement data, or without any data, counts as immobile. That decides which
// landing rule applies, which parachute is shown and whether a unit counts towards the unit limit.
bool hasMovement(int templateId) {
  const dunefront::UnitData* data = dunefront::UnitData::get(templateId);
  return data != nullptr && !data->movementData.empty();
}

// The tile must not be null. One without tile data counts as land.
bool isWater(const HexTile* tile) { return tile->getTileData() != nullptr && tile->getTileData()->isWater; }

void send(const Message& message) { GameEventDispatcher::sharedInstance()->sendMessage(message); }

// A quiet reset switches the toggle off without a click, so the chosen look goes by hand.
void resetShopButton(const std::shared_ptr<InteractionButton>& button) {
  button->reset(true);
  auto* shop = dynamic_cast<ShopUnitButton*>(button->getButton());
  if (shop != nullptr && shop->getOverlaySprite() != nullptr) shop->getOverlaySprite()->setVisible(false);
}

// A refusal notice in the HUD's subtitle bubble for two seconds.
void showSubtitle(const char* key) {
  GlobalHud* hud = GameScene::getGlobalHud();
  // Without a HUD the text key goes to the log instead.
  SubtitleManager* subtitles = hud ? hud->getSubtitleManager() : nullptr;
  if (!subtitles) {
    cocos2d::log("Drop ability: %s", key);
    return;
  }
  subtitles->showSubtitle(qzutil::Language::getString(key), SUBTITLE_TYPE_DEFAULT, 2.0f, 0.0f);
}

}  // namespace

DropUnitAbility* DropUnitAbility::create(int abilityId, GlobalAbilityManager* manager) {
  auto* ability = new DropUnitAbility();
  if (!ability->initAbility(abilityId, manager)) {
    delete ability;
    return nullptr;
  }
  ability->autorelease();
  return ability;
}

DropUnitAbility::~DropUnitAbility() {
  // The finish of a landed drop calls back into this object from the map, which may outlive it.
  if (running_ && unitCreated_ && map_ != nullptr) map_->stopActionByTag(kFinishActionTag);
  AbilityAnimation::releaseNode(flyOverNode_);
  AbilityAnimation::releaseNode(parachuteNode_);
  dropSound_.forget();
  // The button callbacks hold a bare pointer to this object, and the handles are shared with the
  // base class and the category. The buttons are therefore dropped from all three places.
  reinforcementButtons_.clear();
  setInteractionButtons({});
  if (category_) category_->removeAllButtons();
  if (shopLayer_ != nullptr) {
    shopLayer_->clearButtons();
    // Balances the retain in setupReinforcementButtons.
    shopLayer_->release();
  }
}

const dunefront::DropUnitAbilityData* DropUnitAbility::dropData() const {
  return getAbilityRecord() != nullptr ? getAbilityRecord()->getDropUnitData() : nullptr;
}

int DropUnitAbility::surcharge() const { return dropData() != nullptr ? dropData()->extraCost : 0; }

// Either the ability or the unit is paid for, not both. A unit of 300 with a surcharge of 50 costs
// 350 when the ability is free and 0 when the ability costs 1 or more. The store's cost goes
// before the one in the record.
int DropUnitAbility::priceOf(int templateId) const {
  AbilityDataStore* store = getAbilityStore();
  const int abilityCost = store != nullptr ? store->getCost() : (getAbilityRecord() ? getAbilityRecord()->cost : 0);
  if (abilityCost >= 1) return 0;
  const dunefront::UnitData* data = dunefront::UnitData::get(templateId);
  return (data != nullptr ? data->price : 0) + surcharge();
}

// A script or a replay may run the drop without a current player; the index in param 3 then names
// the owner. The result can still be null, and callers have to allow for that.
Player* DropUnitAbility::dropper() const {
  if (getCurrentPlayer() != nullptr) return getCurrentPlayer();
  CCPlayerList* players = MatchPlayers::playerList();
  return players != nullptr ? players->getPlayerOfIndex(getParam3()) : nullptr;
}

bool DropUnitAbility::initAbility(int abilityId, GlobalAbilityManager* manager) {
  if (!AbstractGlobalAbility::initAbility(abilityId, manager)) return false;
  // The buttons must exist before updateInteractionButtons picks from them. Without a current
  // player nothing is offered yet; onRunClicked picks again when the ability is armed.
  setupReinforcementButtons();
  updateInteractionButtons();
  if (const dunefront::DropUnitAbilityData* data = dropData()) flyOverNode_ = AbilityAnimation::createNode(data->text1);
  return true;
}

void DropUnitAbility::setupAbilityButton(const std::string& frameName) {
  // The wrapper takes the clicks over; the toggle's own callback never runs.
  MenuButtonToggleSprite* button = createAbilityToggleButton(frameName);
  if (button == nullptr) return;
  GlobalHud* hud = GameScene::getGlobalHud();
  // The bar may still be null here; showCategoryOnBar hands the category over later.
  category_ = CategoryInteractionButton::create(button, hud != nullptr ? hud->getInteractionBar() : nullptr);
  if (!category_) return;
  // The reinforcements alone fill the bar while the drop is armed.
  category_->setAddTo(false);
  category_->setOnActivateCallback([this, button](InteractionButton*) { onRunClicked(button); });
  category_->setOnDeactivateCallback([this, button](InteractionButton*) {
    // Switching off during a running drop must not go through onRunClicked, which would treat it
    // as the player disarming the ability. The buttons are reset either way.
    if (!running_) onRunClicked(button);
    resetButtons();
  });
  setAbilityButton(category_);
}

void DropUnitAbility::setupReinforcementButtons() {
  reinforcementButtons_.clear();
  if (shopLayer_ != nullptr) shopLayer_->clearButtons();
  const dunefront::DropUnitAbilityData* data = dropData();
  if (data == nullptr) return;
  for (int templateId : data->dropUnits) {
    const dunefront::UnitData* unit = dunefront::UnitData::get(templateId);
    // Templates without data or without a sprite frame get no button.
    if (unit == nullptr || unit->spriteFrame.empty()) continue;
    ShopUnitButtonData entry;
    entry.unitTemplateId = templateId;
    entry.nameText = qzutil::Language::getString(unit->nameKey);
    entry.iconFrameName = unit->spriteFrame;
    // The wrapper below takes the clicks over; the button's own callback stays empty.
    ShopUnitButton* button = ShopUnitButton::create(entry, nullptr, surcharge());
    if (button == nullptr) continue;
    // While the ability itself costs gold the unit comes free, and its tag says so.
    if (button->getPrice() != priceOf(templateId)) {
      for (cocos2d::Node* child : button->getChildren()) {
        if (auto* tag = dynamic_cast<PriceTag*>(child)) tag->setPrice(priceOf(templateId));
      }
    }
    button->setVisible(false);
    button->setName(unit->spriteFrame);
    button->addBlockComponent(BlockGameButtonComponent::create(button, true, nullptr));
    std::shared_ptr<InteractionButton> reinforcement = InteractionButton::create(button);
    if (!reinforcement) continue;
    // abilityFinish sends this event and also clears param 1, so the button's look and the stored
    // choice end together.
    reinforcement->addResetEvent(EVENT_GLOBAL_ABILITY_FINISHED, true);
    // Both callbacks lead to the same handler, which tells them apart by the button's isActive.
    reinforcement->setOnActivateCallback([this, button](InteractionButton*) { onReinforcementClicked(button); });
    reinforcement->setOnDeactivateCallback([this, button](InteractionButton*) { onReinforcementClicked(button); });
    reinforcementButtons_.push_back(reinforcement);
  }
  // The layer is made once, with the height of the first button, and survives later rebuilds. It
  // is retained because nothing else here holds it; the destructor releases it.
  if (shopLayer_ == nullptr && !reinforcementButtons_.empty()) {
    shopLayer_ = ShopUnitScrollLayer::create(reinforcementButtons_.front()->getButton()->getContentSize().height);
    if (shopLayer_ != nullptr) shopLayer_->retain();
  }
}

void DropUnitAbility::updateInteractionButtons() {
  std::vector<std::shared_ptr<InteractionButton>> offered;
  const dunefront::DropUnitAbilityData* data = dropData();
  Player* player = getCurrentPlayer();
  // With a single drop unit there is nothing to choose, and onRunClicked sets that template
  // itself.
  if (data != nullptr && data->dropUnits.size() > 1 && player != nullptr) {
    const std::vector<int> purchasable = dunefront::UnitUtils::getMultiplayerReinforcements(player->getFractionId());
    for (const std::shared_ptr<InteractionButton>& button : reinforcementButtons_) {
      // The button's tag is the template id plus kButtonTagOffset.
      const int templateId = button->getButton()->getTag() - kButtonTagOffset;
      if (std::find(purchasable.begin(), purchasable.end(), templateId) == purchasable.end()) continue;
      resetShopButton(button);
      offered.push_back(button);
    }
  }
  // This also runs with an empty list, so buttons offered earlier do not linger in the base class
  // or the category.
  setInteractionButtons(offered);
  if (category_) {
    category_->removeAllButtons();
    category_->addButtons(offered);
  }
}

void DropUnitAbility::resetButtons() {
  for (const std::shared_ptr<InteractionButton>& button : reinforcementButtons_) resetShopButton(button);
}

void DropUnitAbility::onRunClicked(MenuButtonToggleSprite* button) {
  if (button == nullptr) return;
  // The state is read before the base class handles the click, because the base may change it.
  const bool on = button->isActive();
  AbstractGlobalAbility::onRunClicked(button);
  // The base may have switched the button back off (too little gold); that switch said it all.
  if (button->isActive() != on) return;
  showCategoryOnBar(on);
  if (!on) {
    send(UnitMessage(EVENT_INTERACTION_BAR_HIDE, 0, 0, nullptr));
    return;
  }
  // Each arming starts without a choice, so a tapped tile is refused until a unit has been picked.
  setParam1(-1);
  const dunefront::DropUnitAbilityData* data = dropData();
  if (data == nullptr || data->dropUnits.empty()) return;
  if (data->dropUnits.size() == 1) {
    setParam1(data->dropUnits.front());
    return;
  }
  // The choice depends on the current player's faction, so it is made anew on each arming, before
  // the bar is told to update.
  updateInteractionButtons();
  send(UnitMessage(EVENT_INTERACTION_BUTTONS_UPDATE, 0, 0, nullptr));
}

void DropUnitAbility::showCategoryOnBar(bool shown) {
  GlobalHud* hud = GameScene::getGlobalHud();
  InteractionBar* bar = hud != nullptr ? hud->getInteractionBar() : nullptr;
  if (bar == nullptr || !category_) return;
  // The abilities are made while the HUD itself is being made, before the category could know
  // the bar; the bar learns of it here.
  if (shown && bar->getCurrentActiveCategory() != category_) bar->setCurrentActiveCategory(category_);
  // The bar is emptied only if it still shows this category; one set by another ability stays.
  if (!shown && bar->getCurrentActiveCategory() == category_) bar->setCurrentActiveCategory(nullptr);
}

void DropUnitAbility::onReinforcementClicked(MenuButtonToggleSprite* button) {
  if (button == nullptr) return;
  const int tag = button->getTag();
  // An earlier target goes with the earlier choice, because which tiles can take the drop depends
  // on the template.
  clearTarget();
  // Cleared before the checks below, so that each refusal leaves nothing chosen.
  setParam1(-1);
  if (!button->isActive()) {
    untoggleOtherShopButtons(button);
    return;
  }
  untoggleOtherShopButtons(button);
  const int templateId = tag - kButtonTagOffset;
  Player* player = getCurrentPlayer();
  if (player != nullptr) {
    // Only active units that can move count towards the limit, but once it is reached it blocks
    // immobile reinforcements as well. Single player has no limit.
    int movable = 0;
    for (Unit* unit : player->getActiveUnits()) {
      if (unit != nullptr && hasMovement(unit->getTemplateID())) ++movable;
    }
    if (movable >= kUnitLimit && gameMode() != dunefront::GAME_MODE_SINGLE_PLAYER) {
      showSubtitle("T_MULTIPLAYER_LIMIT_REACHED");
      // A second click switches the refused button off again. If that leads back into this method,
      // the button is inactive and the early branch ends it.
      button->onClicked();
      return;
    }
    // The price is 0 when the ability itself costs gold, so this check then asks for no gold on
    // top.
    if (player->getCombinedGold() < priceOf(templateId)) {
      openShopPopup("T_POPUP_OUT_OF_GOLD_PURCHASEZERO");
      button->onClicked();
      return;
    }
  }
  setParam1(templateId);
}

void DropUnitAbility::untoggleOtherShopButtons(MenuButtonToggleSprite* chosen) {
  for (const std::shared_ptr<InteractionButton>& other : reinforcementButtons_) {
    // Tags below the offset belong to no unit, so such buttons are left as they are.
    if (other->getButton() != chosen && other->getButton()->getTag() >= kButtonTagOffset) resetShopButton(other);
  }
  if (shopLayer_ == nullptr) return;
  for (ShopUnitButton* shelved : shopLayer_->getShopUnitButtons()) {
    if (shelved == chosen || shelved->getTag() < kButtonTagOffset) continue;
    shelved->toggle(false);
    if (shelved->getOverlaySprite() != nullptr) shelved->getOverlaySprite()->setVisible(false);
  }
}

// Callers of this method move the tapped tile and the target together. Inside the class the base
// version is called directly where the two must differ, as when the landing tile is drawn.
void DropUnitAbility::setTargetTile(HexTile* tile) {
  AbstractGlobalAbility::setTargetTile(tile);
  markedTile_ = tile;
}

bool DropUnitAbility::handleTargetSelection(HexTile* tile) {
  Player* player = getCurrentPlayer();
  bool taken = tile != nullptr && player != nullptr && !isWater(tile) && player->canSeeTile(tile) && getParam1() > 0;
  if (taken) {
    // The first unit found in this order stands for the whole tile: one on it, one occupying it,
    // then an object unit.
    Unit* seen = tile->getFirstUnit();
    if (seen == nullptr) seen = tile->getFirstOccupyingUnit();
    if (seen == nullptr) seen = tile->getFirstObjectUnit();
    const bool ownMine = tile->getMine() != nullptr && tile->getMine()->getPlayer() == player;
    const NotDiscoveredComponent* undiscovered = seen != nullptr ? seen->getDiscoveredComp() : nullptr;
    // A camouflaged or undiscovered unit does not block the tap, since a refusal would tell the
    // player that something is there. A tile with the player's own mine can be tapped too, but
    // isEligibleLanding keeps the unit from landing on it.
    taken = seen == nullptr || seen->isCamouflaged() ||
            (undiscovered != nullptr && !undiscovered->discoveredBy(player->getIndex())) || ownMine;
  }
  if (!taken) {
    clearTarget();
    send(UnitMessage(EVENT_INTERACTION_BAR_HIDE, 0, 0, nullptr));
    return false;
  }
  // The first tap only marks. The old target is cleared before the new one is set, because
  // clearTarget would otherwise wipe the new one.
  if (tile != getTargetTile()) {
    clearTarget();
    markTargetTiles(tile);
    setTargetTile(tile);
    tile->select(kSelectMarked, false);
    return true;
  }
  // The second tap swaps the target for the drawn landing tile. If no tile fits, the tap still
  // counts as handled and true is returned.
  if (!calculateRandomTargetTile(kPreviewRadius)) {
    showSubtitle("T_TILE_INVALID");
    clearTarget();
    return true;
  }
  // The id is fixed before the message goes out, so the message names the same id that spawnUnit
  // later gives to the unit.
  setParam2(Unit::getNextUnitID());
  AbstractGlobalAbility::setParam3(player->getIndex());
  // markedTile_ is still the tapped tile, while getTargetTile now returns the landing tile.
  markedTile_->deselect(kSelectMarked);
  HexTile* landing = getTargetTile();
  send(GlobalAbilityMessage(EVENT_GLOBAL_ABILITY_TARGETED, getIdentifier(), getParam1(), getParam2(), getParam3(), 0,
                            landing->getMapPositionX(), landing->getMapPositionY(), nullptr));
  setStartedByHuman(true);
  abilityStart();
  send(UnitMessage(EVENT_INTERACTION_BAR_HIDE, 0, 0, nullptr));
  return true;
}

void DropUnitAbility::markTargetTiles(HexTile* tile) {
  if (map_ == nullptr || tile == nullptr) return;
  map_->resetMarkers(kSelectInRange);
  targetMesh_.show(*map_, map_->getTilesInRadius(tile, kPreviewRadius, true), tile);
}

void DropUnitAbility::unmarkTargetTiles() { targetMesh_.hide(true); }

void DropUnitAbility::clearTarget() {
  if (markedTile_ != nullptr) {
    unmarkTargetTiles();
    markedTile_->deselect(kSelectMarked);
  }
  // While the UI is blocked only the marks go. A running drop still needs its landing tile, and
  // its finish message reads markedTile_.
  if (dunefront::Utility::isUIBlocked() || markedTile_ == nullptr) return;
  markedTile_ = nullptr;
  AbstractGlobalAbility::setTargetTile(nullptr);
}

// A tile qualifies if its index is not on the record's list, the template can stand there, no unit
// is on it and it holds no mine of the dropper. An enemy mine does not rule it out, so a unit can
// land on one.
bool DropUnitAbility::isEligibleLanding(HexTile* tile, const Player* dropper) const {
  const std::vector<int> noExcluded;
  const std::vector<int>& excluded = getAbilityRecord() != nullptr ? getAbilityRecord()->targetTileList : noExcluded;
  if (std::find(excluded.begin(), excluded.end(), tile->getTileIndex()) != excluded.end()) return false;
  if (hasMovement(getParam1())) {
    // The two branches treat a cost of 0 differently: a moving unit may land there, an immobile
    // one may not. Immobile units are also kept off water.
    if (tile->getCost(getParam1()) < 0) return false;
  } else if (isWater(tile) || tile->getCost(nullptr) <= 0) {
    return false;
  }
  if (tile->getFirstAnyUnit() != nullptr) return false;
  const Unit* mine = tile->getMine();
  return mine == nullptr || dropper == nullptr || mine->getPlayer() != dropper;
}

bool DropUnitAbility::calculateRandomTargetTile(int radius) {
  HexTile* target = getTargetTile();
  if (map_ == nullptr || target == nullptr) return false;
  // Remembers the tapped tile before the target changes to the landing tile; the finish message
  // reports both.
  markedTile_ = target;
  const Player* owner = dropper();
  HexTile* landing = AbilityTileDraw::drawAround(
      *map_, *target, radius, true, [this, owner](HexTile* tile) { return isEligibleLanding(tile, owner); },
      *dunefront::Utility::getRandom());
  // On failure the target remains the tapped tile.
  if (landing == nullptr) {
    cocos2d::log("Drop ability %d: no tile of the map can take the drop", getIdentifier());
    return false;
  }
  AbstractGlobalAbility::setTargetTile(landing);
  return true;
}

void DropUnitAbility::abilityStart() {
  HexTile* target = getTargetTile();
  if (target == nullptr || map_ == nullptr) {
    cocos2d::log("Drop ability %d started without a landing tile; nothing happens", getIdentifier());
    // Takes back the flag set by handleTargetSelection, since no drop will follow. Neither the UI
    // block nor running_ has been touched yet.
    setStartedByHuman(false);
    return;
  }
  // All three flags are set anew, so the same object can run one drop after another.
  running_ = true;
  parachuteStarted_ = false;
  unitCreated_ = false;
  // Given back in abilityFinish, which does nothing unless running_ is set. The two have to go
  // together.
  dunefront::Utility::incrementBlockCount();
  unmarkTargetTiles();
  Player* player = getCurrentPlayer();
  // A landing tile the current player cannot see is made visible for the show.
  if (player != nullptr && !player->canSeeTile(target)) target->setVisible(true);
  const dunefront::DropUnitAbilityData* data = dropData();
  if (data != nullptr && !data->text3.empty() && velmora::SoundSystem::hasInstance())
    dropSound_.play(data->text3, 1.0f);
  bool flies = false;
  if (flyOverNode_ != nullptr) {
    flyOverNode_->removeFromParent();
    map_->addOnTile(target, flyOverNode_, HexMap::LAYER_FLYING_AIRCRAFT);
    // A fly-over without its event would hold the drop for good: its end stands in for it.
    flyOverNode_->setEventListener([this](spTrackEntry*, spEvent*) { runParachuteAnimation(); });
    flyOverNode_->setCompleteListener([this](spTrackEntry*) { runParachuteAnimation(); });
    flyOverNode_->setTimeScale(kTimeScale * dunefront::PlayerProfile::sharedInstance()->getSpineAnimationSpeed());
    flies = flyOverNode_->setAnimation(kFlyOverTrack, "FlyOver", false) != nullptr;
  }
  if (!flies) cocos2d::log("Drop ability %d has no fly-over; the parachute comes at once", getIdentifier());
  if (player != nullptr && !player->getIsAI()) {
    const int cost = getAbilityRecord() != nullptr ? getAbilityRecord()->cost : 0;
    dunefront::Analytics::logAbilityUse(static_cast<dunefront::GameMode>(gameMode()), true, "DropUnit", cost);
  }
  AbstractGlobalAbility::abilityStart();
  // Called only after the base class has started, because without a map or a parachute node this
  // can go on to create the unit at once.
  if (!flies) runParachuteAnimation();
}

void DropUnitAbility::runParachuteAnimation() {
  // The fly-over's event and its end both call this; the second call stops here.
  if (!running_ || parachuteStarted_) return;
  parachuteStarted_ = true;
  HexTile* target = getTargetTile();
  // The name serves twice, for the skeleton file and for the animation in it. A template without
  // movement data gets "Parachute"; one that can move, or a negative param 1, gets
  // "ParachuteTrooper".
  const std::string name = getParam1() >= 0 && !hasMovement(getParam1()) ? "Parachute" : "ParachuteTrooper";
  spine::CCSpineSkeletonNode* parachute = AbilityAnimation::createNode(name + ".json");
  // Lets go of the parachute left from an earlier drop before the pointer is overwritten.
  AbilityAnimation::releaseNode(parachuteNode_);
  parachuteNode_ = parachute;
  // Without a node, a tile or a map there is nothing to show, and no listener would fire, so the
  // unit is created directly.
  if (parachuteNode_ == nullptr || target == nullptr || map_ == nullptr) {
    abilityExecute();
    return;
  }
  map_->addOnTile(target, parachuteNode_, kParachuteLayer);
  parachuteNode_->setEventListener([this](spTrackEntry*, spEvent*) { abilityExecute(); });
  parachuteNode_->setCompleteListener([this](spTrackEntry*) { abilityExecute(); });
  parachuteNode_->setTimeScale(kTimeScale);
  if (parachuteNode_->setAnimation(kParachuteTrack, name, false) == nullptr) abilityExecute();
}

void DropUnitAbility::abilityExecute() {
  if (!running_ || unitCreated_) return;
  // Set before the unit is made, so a later event or the end of the animation cannot create a
  // second one.
  unitCreated_ = true;
  // A caller that has already set an id, such as handleTargetSelection, keeps it; a new one is
  // drawn only when param 2 is below 1.
  if (getParam2() < 1) setParam2(Unit::getNextUnitID());
  spawnUnit(getTargetTile());
  if (map_ == nullptr) {
    abilityFinish();
    return;
  }
  // The finish follows 0.4 seconds after the unit appears. The tag lets the destructor and a skip
  // cancel it.
  cocos2d::Action* finish = cocos2d::Sequence::create(cocos2d::DelayTime::create(kFinishDelay),
                                                      cocos2d::CallFunc::create([this] { abilityFinish(); }), nullptr);
  finish->setTag(kFinishActionTag);
  map_->runAction(finish);
}

Unit* DropUnitAbility::spawnUnit(HexTile* tile) {
  // Set here too, because handleTask calls this method without going through abilityExecute.
  unitCreated_ = true;
  if (tile == nullptr) return nullptr;
  droppedUnit_ = UnitFactory::sharedInstance()->createPlayerUnitWithUnitTemplate(
      getParam2(), getParam1(), getParam3(), tile->getMapPositionX(), tile->getMapPositionY(), getParam4(), nullptr);
  // A failed creation does not stop the drop: abilityFinish still runs, with a null unit, and
  // gives back the UI block.
  if (droppedUnit_ == nullptr) {
    cocos2d::log("Drop ability %d: template %d could not be dropped", getIdentifier(), getParam1());
    return nullptr;
  }
  const dunefront::UnitData* data = dunefront::UnitData::get(getParam1());
  // This is the full price even when the ability's cost covers the unit, and it goes to the
  // analytics in that form.
  const int price = (data != nullptr ? data->price : 0) + surcharge();
  // A replay or cutscene creates the unit but books nothing: no gold, no prize pool, no analytics.
  const bool booked = !runsReplayOrCutscene();
  if (booked) {
    AbilityDataStore* store = getAbilityStore();
    // Gold is taken only when the ability itself was free. For a price of 350 the player loses 350
    // and the prize pool grows by 315.
    if (store != nullptr && store->getCost() < 1 && getCurrentPlayer() != nullptr) {
      getCurrentPlayer()->addLocalGold(-price);
      GameScene* scene = getManager() != nullptr ? getManager()->getGameScene() : nullptr;
      if (scene != nullptr) scene->incPrizePool(static_cast<float>(price) * 0.9f);
    }
    dunefront::Analytics::logUnitEvent(static_cast<dunefront::GameMode>(gameMode()),
                                       dunefront::UNIT_EVENT_GLOBAL_ABILITY, getParam1(), price, false);
  }
  // The unit starts hidden and is revealed only if the watching player has no fog on the tile, so
  // a drop in the fog stays unseen.
  droppedUnit_->setIsHiddenBy(2, true, 0.0f);
  if (!tile->getHasFogOfWar(MatchPlayers::watchingPlayer(), nullptr)) droppedUnit_->setIsHiddenBy(2, false, 0.1f);
  if (droppedUnit_->getCategoryString() == "UNIT_CAT_INFANTRY" && tile->getMine() == nullptr) {
    droppedUnit_->scheduleTask(TaskData(TASK_PLAY_SPAWN_ANIMATION));
  }
  // In a replay no tap is scheduled; abilityFinish triggers an enemy mine itself there.
  if (booked) {
    droppedUnit_->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES));
    droppedUnit_->scheduleTask(TaskData(TASK_TAP, -1, -1));
  }
  return droppedUnit_;
}

// Returns the mine a dropped unit has to face, or null. If the owner of the drop is unknown, any
// mine counts as hostile, which matches the rule in isEligibleLanding.
Unit* DropUnitAbility::enemyMineOn(HexTile* tile) const {
  Unit* mine = tile != nullptr ? tile->getMine() : nullptr;
  if (mine == nullptr || mine->getMineComp() == nullptr) return nullptr;
  const Player* owner = dropper();
  return owner == nullptr || mine->getPlayer() != owner ? mine : nullptr;
}

void DropUnitAbility::abilityFinish() {
  if (!running_) return;
  HexTile* landing = getTargetTile();
  Unit* unit = droppedUnit_;
  // Achievements and the count of bought units belong to live play. A replay instead triggers an
  // enemy mine on the landing tile directly.
  if (!replaying()) {
    dunefront::Achievements::onGlobalAbilityUsed(getAbilityType(), getParam1(), -1);
    if (getCurrentPlayer() != nullptr && unit != nullptr) getCurrentPlayer()->increaseBoughtUnits();
  } else if (Unit* mine = unit != nullptr ? enemyMineOn(landing) : nullptr) {
    mine->getMineComp()->handleMineTrigger(unit, false);
  }
  // Without a player on turn (a script during a computer turn) the drop's own player is named.
  const int playerIndex = getCurrentPlayer() != nullptr ? getCurrentPlayer()->getIndex() : getParam3();
  // Carries both the tapped tile and the landing tile, with -1 for a missing one. It has to be
  // sent before the target, param 1 and the unit are cleared.
  send(GlobalAbilityMessage(EVENT_GLOBAL_ABILITY_FINISHED, getIdentifier(), getParam1(),
                            markedTile_ != nullptr ? markedTile_->getMapPositionX() : -1,
                            markedTile_ != nullptr ? markedTile_->getMapPositionY() : -1, playerIndex,
                            landing != nullptr ? landing->getMapPositionX() : -1,
                            landing != nullptr ? landing->getMapPositionY() : -1, unit));
  AbstractGlobalAbility::abilityFinish();
  if (flyOverNode_ != nullptr) flyOverNode_->removeFromParent();
  AbstractGlobalAbility::setTargetTile(nullptr);
  setParam1(-1);
  droppedUnit_ = nullptr;
  dunefront::Utility::decrementBlockCount();
  // Cleared last, so if the message or the base class switches the category off, its callback
  // still sees a running drop and only resets the buttons.
  running_ = false;
}

void DropUnitAbility::handleTask(const TaskData& task) {
  if (task.getTaskIdentifier() != OBJECT_TASK_SKIP || !running_) return;
  if (flyOverNode_ != nullptr) flyOverNode_->removeFromParent();
  if (parachuteNode_ != nullptr) parachuteNode_->removeFromParent();
  // The finish is called below, so the pending one must go; left alone, it could end a following
  // drop too early.
  if (map_ != nullptr) map_->stopActionByTag(kFinishActionTag);
  dropSound_.stopHeld();
  HexTile* landing = getTargetTile();
  // A skip can come before or after the unit was made. unitCreated_ is checked as well, so a
  // creation that has already failed is not tried again.
  if (droppedUnit_ == nullptr && !unitCreated_) {
    if (getParam2() < 1) setParam2(Unit::getNextUnitID());
    spawnUnit(landing);
  }
  Unit* unit = droppedUnit_;
  // The extra reference keeps the unit alive across abilityFinish, which clears droppedUnit_ and
  // may set off a mine under it.
  if (unit != nullptr) unit->retain();
  // Looked up before the finish, which may trigger the mine.
  Unit* mine = unit != nullptr ? enemyMineOn(landing) : nullptr;
  abilityFinish();
  // A mine is found only when there is a unit, so the unit needs no check of its own here.
  if (mine != nullptr) {
    mine->scheduleTask(TaskData(OBJECT_TASK_SKIP, 0, 0));
    unit->scheduleTask(TaskData(OBJECT_TASK_SKIP, 0, 0));
  }
  if (unit != nullptr) unit->release();
}
