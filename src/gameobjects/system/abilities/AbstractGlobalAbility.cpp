/*
 * Runs a global ability's button, its per-player state and the accounts of each run. initAbility
 * loads the record and builds the button; the game start gives human players their stores, and
 * each turn start points abilityStore_ and currentPlayer_ at the player on turn, or at null for an
 * AI. A click arms or disarms the ability through the manager. abilityStart takes the gold and
 * abilityFinish raises the cost, starts the cooldown and resets the run's parameters; choosing a
 * target and executing are left to subclasses.
 */
#include "gameobjects/system/abilities/AbstractGlobalAbility.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "AppDelegate.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/MatchPlayers.h"
#include "actions/ActionEase.h"
#include "actions/Repeat.h"
#include "actions/Sequence.h"
#include "actions/TransformActions.h"
#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/AbilityData.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/player/AbilityDataStore.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/system/GlobalAbilityManager.h"
#include "gameobjects/units/Unit.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"
#include "sound/SoundSystem.h"
#include "qzutil/Language.h"
#include "ui/GlobalHud.h"
#include "ui/NumberLabel.h"
#include "ui/buttons/MenuButtonToggleSprite.h"
#include "ui/buttons/components/BlockGameButtonComponent.h"
#include "ui/buttons/components/SpriteFrameToggleComponent.h"
#include "ui/buttons/interactionButtons/InteractionButton.h"
#include "util/GlobalHudHandler.h"

namespace {

const cocos2d::Color3B kWhite(255, 255, 255);
const cocos2d::Color3B kCooldownGrey(150, 150, 150);
const cocos2d::Color3B kBlockedDark(50, 50, 50);
const cocos2d::Color3B kBlockedGrey(100, 100, 100);
constexpr int kOnlineMatch = 3;

Context* appContext() { return dunefront::Utility::getApplicationContext(); }

bool cutsceneRunning() {
  Context* context = appContext();
  return context != nullptr && context->getInt("cutscene.mode") != 0;
}

void playToggleSound() {
  if (velmora::SoundSystem::hasInstance()) velmora::SoundSystem::sharedInstance()->playSound("sfx_button_small_2");
}

}  // namespace

AbstractGlobalAbility::~AbstractGlobalAbility() {
  // The button's click reaches this object; it must not stay clickable in the menu.
  if (MenuButtonToggleSprite* button = getToggleButton()) button->removeFromParent();
  if (costLabel_ != nullptr) costLabel_->release();
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  removeFromParent();
  // Last, so the subclasses' destructors above could still stop what they run on the map.
  if (map_ != nullptr) map_->release();
}

bool AbstractGlobalAbility::initAbility(int abilityId, GlobalAbilityManager* manager) {
  Context* parent = HexMap::currentMap != nullptr ? HexMap::currentMap->getContext() : appContext();
  if (!initWithContext(parent)) return false;
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  dispatcher->registerEventReceiver(this, EVENT_TURN_STARTED, 100);
  dispatcher->registerEventReceiver(this, EVENT_GAME_STARTED, 100);
  addTaskHandler(OBJECT_TASK_SKIP, this);

  identifier_ = abilityId;
  interactionButtons_.clear();
  abilityRecord_ = dunefront::AbilityData::getAbilityDataById(abilityId);
  // Without a record the defaults stay: the ability is enabled, has no price, and its cooldown of
  // -1 is clamped to 0 when a run is booked.
  if (abilityRecord_ != nullptr) {
    costGrowRate_ = abilityRecord_->costGrowRate;
    abilityType_ = abilityRecord_->type;
    tooltipTextKey_ = abilityRecord_->tooltipKey;
    secondText_ = abilityRecord_->spareText;
    maxUses_ = abilityRecord_->maxUses;
    // The record only says whether there is a cooldown; a set value becomes one turn, whatever its
    // size.
    maxCooldown_ = abilityRecord_->maxCooldown ? 1 : 0;
    enabled_ = abilityRecord_->enabled;
  } else {
    cocos2d::log("Global ability %d has no record in the ability table", abilityId);
  }
  // Held: the target tiles and the actions the subclasses run on the map must stay valid
  // whichever of the map and the ability menu a match's teardown releases first.
  if (HexMap::currentMap != nullptr) HexMap::currentMap->retain();
  // The current map was retained just before, so a second initAbility on the same map cannot drop
  // its last reference here.
  if (map_ != nullptr) map_->release();
  map_ = HexMap::currentMap;
  manager_ = manager;
  // Comes after the identifier and the record are set, because the button takes its tag and its
  // price from them.
  setupAbilityButton(abilityRecord_ != nullptr ? abilityRecord_->buttonFrame : std::string());
  return true;
}

std::string AbstractGlobalAbility::activeFrameName(const std::string& frameName) {
  // The eight characters are cut unread: "DropInactive" keeps 4 of 12 and becomes "DropActive",
  // and a name of eight or fewer becomes just "Active".
  const size_t keep = frameName.size() > 8 ? frameName.size() - 8 : 0;
  return frameName.substr(0, keep) + "Active";
}

void AbstractGlobalAbility::setupAbilityButton(const std::string& frameName) {
  MenuButtonToggleSprite* button = createAbilityToggleButton(frameName);
  if (button == nullptr) return;
  interactionButton_ = InteractionButton::create(button);
  if (!interactionButton_) return;
  // Both callbacks lead to onRunClicked, which tells them apart by the button's state. They
  // capture this object unretained, which is why the destructor takes the button off the screen.
  interactionButton_->setOnActivateCallback([this, button](InteractionButton*) { onRunClicked(button); });
  interactionButton_->setOnDeactivateCallback([this, button](InteractionButton*) { onRunClicked(button); });
}

MenuButtonToggleSprite* AbstractGlobalAbility::createAbilityToggleButton(const std::string& frameName) {
  MenuButtonToggleSprite* button = MenuButtonToggleSprite::createWithFrame<MenuButtonToggleSprite>(
      "ButtonZoom", "ButtonZoomPressed", "ButtonZoomPressedSelect", "ButtonZoomSelect", nullptr);
  if (button == nullptr) return nullptr;
  // Hidden until setEnabled shows it, which onTurnStarted does from the store of the player on
  // turn.
  button->setVisible(false);
  button->setTag(identifier_);
  button->setName(activeFrameName(frameName));
  button->addButtonComponent(SpriteFrameToggleComponent::createFromSpriteFrameName(
      button, 0, frameName, activeFrameName(frameName), frameName));
  button->addBlockComponent(BlockGameButtonComponent::create(button, false, [this](MenuButton* b) { onBlocked(b); }));

  // A free ability gets neither badge nor label, so the price methods have to cope with both being
  // absent.
  const int startCost = abilityRecord_ != nullptr ? abilityRecord_->cost : 0;
  if (startCost > 0) {
    const cocos2d::Size size = button->getContentSize();
    cocos2d::Node* badge = cocos2d::Node::create();
    badge->setName("costGold");
    badge->setScale(0.9f);
    badge->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    badge->setPosition(cocos2d::Vec2(size.width - 17, size.height - 3));
    cocos2d::Node* grey = cocos2d::Node::create();
    grey->setName("costGoldGray");
    grey->setAnchorPoint(cocos2d::Vec2(0, 0));
    // Must stay the badge's first child: adjustInteractionPrices finds it by index 0.
    badge->addChild(grey);
    button->addChild(badge, 0, kCostBadgeTag);
    costLabel_ = NumberLabel::create("gfx/numbers.PNG", "");
    costLabel_->setValue(startCost);
    costLabel_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    costLabel_->setPosition(cocos2d::Vec2(size.width - 16, size.height + 3));
    button->addChild(costLabel_, 0, kCostLabelTag);
    // A reference of its own keeps the label valid after the button is gone; the destructor gives
    // it back.
    costLabel_->retain();
  }
  return button;
}

MenuButtonToggleSprite* AbstractGlobalAbility::getToggleButton() const {
  if (interactionButton_ == nullptr) return nullptr;
  // Null too for a button of another kind; the setters then skip the button but still update the
  // store.
  return dynamic_cast<MenuButtonToggleSprite*>(interactionButton_->getButton());
}

void AbstractGlobalAbility::handleEvent(const Message& message) {
  if (message.getEventID() == EVENT_GAME_STARTED) onGameStarted();
  if (message.getEventID() == EVENT_TURN_STARTED) onTurnStarted();
}

void AbstractGlobalAbility::onGameStarted() {
  const int startCost = abilityRecord_ != nullptr ? abilityRecord_->cost : 0;
  const bool recordEnabled = abilityRecord_ != nullptr ? abilityRecord_->enabled : enabled_;
  if (CCPlayerList* list = MatchPlayers::playerList()) {
    for (Player* player : list->getPlayers()) {
      // A store that already exists is kept with its cost and cooldown instead of starting over.
      if (player == nullptr || player->getIsAI() || player->hasAbilityDataStore(identifier_)) continue;
      player->addAbilityData(identifier_, 0, 0, startCost, false, recordEnabled);
    }
  }
  Player* active = MatchPlayers::activePlayer();
  if (active != nullptr && !active->getIsAI()) abilityStore_ = active->getAbilityDataStore(identifier_);
  // Keeps the next turn start that finds a human player's store from counting the cooldown down: a
  // store at 1 still reads 1 after it and reaches 0 only at that player's following turn.
  turnStartHold_ = true;
}

void AbstractGlobalAbility::onTurnStarted() {
  // Cleared before the checks, so that during an AI's turn, or without a store, no setter writes
  // into the previous player's store.
  abilityStore_ = nullptr;
  currentPlayer_ = nullptr;
  Player* active = MatchPlayers::activePlayer();
  if (active == nullptr || active->getIsAI()) return;
  AbilityDataStore* store = active->getAbilityDataStore(identifier_);
  if (store == nullptr) {
    cocos2d::log("Global ability %d: the player on turn has no store for it", identifier_);
    return;
  }
  abilityStore_ = store;
  currentPlayer_ = active;
  // The button is shared by the players, so its label has to be refreshed from this player's
  // store. The price comparison follows because it reads the cost just set.
  setCost(store->getCost());
  adjustInteractionPrices();
  if (!turnStartHold_) setCurrentCooldown(store->getCurrentCooldown() - 1);
  setBlocked(store->getBlocked());
  // Read again because setCurrentCooldown clamps the value, and during a replay leaves the store
  // as it was.
  const int cooldown = store->getCurrentCooldown();
  // Replaces the colour setBlocked has just chosen; a running cooldown takes precedence over a
  // block.
  if (cooldown >= 1) {
    applyBlockToButton(true, kCooldownGrey);
  } else if (store->getBlocked()) {
    applyBlockToButton(true, kBlockedDark);
  } else {
    applyBlockToButton(false, kWhite);
  }
  setEnabled(store->getEnabled());
  turnStartHold_ = false;
}

bool AbstractGlobalAbility::isBlocked() const {
  return currentPlayer_ != nullptr && abilityStore_ != nullptr && abilityStore_->getBlocked();
}

int AbstractGlobalAbility::getAbilityCost() const {
  if (abilityStore_ != nullptr) return abilityStore_->getCost();
  return abilityRecord_ != nullptr ? abilityRecord_->cost : 0;
}

int AbstractGlobalAbility::getDropAbilityCost() const {
  // param1_ serves as the unit's id here. A price of 500 with a surcharge of 100 gives 600; an
  // unknown unit leaves the surcharge alone.
  const dunefront::UnitData* unit = dunefront::UnitData::get(param1_);
  const int surcharge = abilityRecord_ != nullptr ? abilityRecord_->dropUnitData.extraCost : 0;
  return (unit != nullptr ? unit->price : 0) + surcharge;
}

float AbstractGlobalAbility::costLabelScale(int value, float numberFontFactor) {
  // 999 has no extra digit, 1000 has one (log10 is 3, minus 2) and 10000 has two; with a font
  // factor of 1 the scales are 0.8, 0.68 and 0.56.
  const int extraDigits = value >= 1000 ? static_cast<int>(std::log10(static_cast<double>(value))) - 2 : 0;
  return 0.8f / numberFontFactor - 0.12f * static_cast<float>(extraDigits);
}

void AbstractGlobalAbility::showCost(int value) {
  if (costLabel_ == nullptr) return;
  costLabel_->setValue(value);
  costLabel_->setScale(costLabelScale(value, velmora::FONT_SIZE_FACTOR_NUMBER));
}

void AbstractGlobalAbility::setCost(int cost) {
  const int maxCost = abilityRecord_ != nullptr ? abilityRecord_->maxCost : -1;
  // A negative maxCost means no limit. With a limit of 300, a cost of 450 is both stored and shown
  // as 300.
  const int value = (maxCost >= 0 && maxCost < cost) ? maxCost : cost;
  if (abilityStore_ != nullptr) abilityStore_->setCost(value);
  showCost(value);
}

int AbstractGlobalAbility::clampCooldown(int turns) {
  // Every value of 0 and below means "ready"; stopping at 0 keeps the byte from wrapping to a
  // long lock after many turns.
  return std::clamp(turns, 0, static_cast<int>(std::numeric_limits<int8_t>::max()));
}

void AbstractGlobalAbility::setCurrentCooldown(int turns) {
  // During a replay neither the store nor the button is touched, so callers cannot rely on the new
  // value being there.
  if (replaying()) return;
  const int value = clampCooldown(turns);
  // Stored before the button is updated, because applyBlockToButton reads the cooldown and the
  // block back from the store.
  if (abilityStore_ != nullptr) abilityStore_->setCurrentCooldown(value);
  applyBlockToButton(value > 0, value >= 1 ? kCooldownGrey : kWhite);
}

void AbstractGlobalAbility::decreaseCooldown() {
  if (abilityStore_ == nullptr) return;
  setCurrentCooldown(abilityStore_->getCurrentCooldown() - 1);
}

void AbstractGlobalAbility::setBlocked(bool blocked) {
  if (abilityStore_ != nullptr) abilityStore_->setBlocked(blocked);
  MenuButtonToggleSprite* button = getToggleButton();
  if (button != nullptr && button->getBlockButtonComponent() != nullptr)
    button->getBlockButtonComponent()->setBlocked(blocked);
  const bool cooling = abilityStore_ != nullptr && abilityStore_->getCurrentCooldown() >= 1;
  applyBlockToButton(blocked, cooling ? kBlockedGrey : kWhite);
}

void AbstractGlobalAbility::applyBlockToButton(bool blocked, const cocos2d::Color3B& colour) {
  MenuButtonToggleSprite* button = getToggleButton();
  if (button == nullptr) return;
  // A block in the store outweighs the argument: when a cooldown ends with blocked as false, a
  // blocked ability still stays locked.
  const bool storeBlocked = abilityStore_ != nullptr && abilityStore_->getBlocked();
  if (button->getBlockButtonComponent() != nullptr)
    button->getBlockButtonComponent()->setBlocked(blocked || storeBlocked);
  button->setColor(colour);
  const int cooldown = abilityStore_ != nullptr ? abilityStore_->getCurrentCooldown() : 0;
  // While a cooldown runs, the price keeps its present visibility; otherwise it shows unless the
  // store is blocked.
  if (costLabel_ != nullptr && cooldown <= 0) {
    if (cocos2d::Node* badge = button->getChildByTag(kCostBadgeTag)) badge->setVisible(!storeBlocked);
    costLabel_->setVisible(!storeBlocked);
  }
}

void AbstractGlobalAbility::setEnabled(bool enabled) {
  enabled_ = enabled;
  // Kept per player, so onTurnStarted can restore the same state on that player's next turn.
  if (abilityStore_ != nullptr) abilityStore_->setEnabled(enabled);
  if (MenuButtonToggleSprite* button = getToggleButton()) {
    button->setIsEnabled(enabled);
    button->setVisible(enabled);
  }
}

void AbstractGlobalAbility::setHighlighted(bool highlighted) {
  highlighted_ = highlighted;
  MenuButtonToggleSprite* button = getToggleButton();
  if (button == nullptr) return;
  // An endless pulse left running would go on changing the scale against the new action, and the
  // return to 1.0 would not hold.
  button->stopActionByTag(kHighlightActionTag);
  cocos2d::Action* action = nullptr;
  if (highlighted) {
    // One round takes 1.2 seconds and ends at scale 1.0, so the next starts without a jump.
    action = cocos2d::RepeatForever::create(
        cocos2d::Sequence::create(cocos2d::EaseSineOut::create(cocos2d::ScaleTo::create(0.3f, 1.1f)),
                                  cocos2d::EaseSineInOut::create(cocos2d::ScaleTo::create(0.6f, 0.9f)),
                                  cocos2d::EaseSineIn::create(cocos2d::ScaleTo::create(0.3f, 1.0f)), nullptr));
    action->setTag(kHighlightActionTag);
  } else {
    action = cocos2d::EaseSineIn::create(cocos2d::ScaleTo::create(0.3f, 1.0f));
  }
  button->runAction(action);
}

void AbstractGlobalAbility::setUseCnt(int count) {
  if (abilityStore_ != nullptr) abilityStore_->setUseCnt(count);
}

void AbstractGlobalAbility::increaseUseCnt() {
  if (abilityStore_ != nullptr) abilityStore_->setUseCnt(abilityStore_->getuseCnt() + 1);
}

void AbstractGlobalAbility::adjustInteractionPrices() {
  MenuButtonToggleSprite* button = getToggleButton();
  cocos2d::Node* badge = button != nullptr ? button->getChildByTag(kCostBadgeTag) : nullptr;
  if (badge == nullptr || badge->getChildren().empty()) return;
  Player* active = MatchPlayers::activePlayer();
  const int gold = active != nullptr ? active->getCombinedGold() : 0;
  // Shown only when the gold falls short: 80 gold against a cost of 100 gives 255, while exactly
  // 100 gives 0. Without an active player the gold counts as 0.
  badge->getChildren().at(0)->setOpacity(gold < getAbilityCost() ? 255 : 0);
}

void AbstractGlobalAbility::openShopPopup(const std::string& key) const {
  GlobalHud* hud = GameScene::getGlobalHud();
  std::shared_ptr<GlobalHudHandler> handler = hud != nullptr ? hud->getGlobalHudHandler() : nullptr;
  if (handler == nullptr) {
    cocos2d::log("Global ability %d: %s", identifier_, key.c_str());
    return;
  }
  handler->showShopPopup(qzutil::Language::getString(key));
}

void AbstractGlobalAbility::onRunClicked(MenuButtonToggleSprite* button) {
  if (button == nullptr) return;
  Context* mapContext = map_ != nullptr ? map_->getContext() : nullptr;
  if (button->isActive()) {
    playToggleSound();
    // Checked before the manager is told, so an ability the player cannot afford is not made
    // active here. Without a player or a store the price is not checked.
    if (currentPlayer_ != nullptr && abilityStore_ != nullptr &&
        currentPlayer_->getCombinedGold() < abilityStore_->getCost()) {
      openShopPopup("T_POPUP_OUT_OF_GOLD");
      button->onClicked();
      return;
    }
    if (mapContext != nullptr) {
      if (auto* selected = dynamic_cast<GameObject*>(mapContext->get(Context::CONTEXT_KEY_ACTIVE_SELECTION))) {
        selected->scheduleTask(TaskData(TASK_TAP, -1, -1));
      }
    }
    if (manager_ != nullptr) manager_->setActiveAbility(this);
    GameEventDispatcher::sharedInstance()->sendMessage(
        UnitMessage(EVENT_INTERACTION_BUTTON_SELECTED, identifier_, 0, nullptr));
  } else {
    // startedByHuman_ is still set while abilityFinish resets the button, so a deselection
    // arriving during that reset makes no sound.
    if (!startedByHuman_) playToggleSound();
    if (manager_ != nullptr) manager_->setActiveAbility(nullptr);
    clearTarget();
    GameEventDispatcher::sharedInstance()->sendMessage(
        UnitMessage(EVENT_INTERACTION_BUTTON_DESELECTED, identifier_, 0, nullptr));
  }
}

bool AbstractGlobalAbility::replaying() { return ActionRecorder::sharedInstance()->isReplaying(); }

Unit* AbstractGlobalAbility::firstLivingUnit(HexTile* tile) {
  // The tile must not be null. Units without health can still be listed and are passed over.
  for (Unit* unit : tile->getUnits()) {
    if (unit != nullptr && unit->getCurrentHealth() > 0) return unit;
  }
  return nullptr;
}

float AbstractGlobalAbility::animationSpeed() {
  Context* context = appContext();
  return context != nullptr ? context->getFloat("animation.speed") : 0.0f;
}

int AbstractGlobalAbility::gameMode() const {
  GameScene* scene = manager_ != nullptr ? manager_->getGameScene() : nullptr;
  return scene != nullptr ? scene->getGameMode() : 0;
}

bool AbstractGlobalAbility::runsReplayOrCutscene() const { return replaying() || cutsceneRunning(); }

void AbstractGlobalAbility::abilityStart() {
  // In a replay or cutscene, a run no human started takes no gold and leaves the button as it is.
  if (!startedByHuman_ && runsReplayOrCutscene()) return;
  // Locked until abilityFinish, so the ability cannot be clicked again in the middle of a run.
  if (MenuButtonToggleSprite* button = getToggleButton()) button->setIsEnabled(false);
  const int cost = getAbilityCost();
  if (currentPlayer_ != nullptr) currentPlayer_->addLocalGold(-cost);
  GameScene* scene = manager_ != nullptr ? manager_->getGameScene() : nullptr;
  if (scene != nullptr && scene->getGameMode() == kOnlineMatch) {
    // Nine tenths of the price go to the prize pool: a cost of 200 adds 180.
    scene->incPrizePool(static_cast<float>(cost) * 0.9f);
  }
}

void AbstractGlobalAbility::abilityFinish() {
  // A human's run is always booked; any other only outside replays and skipping. In a cutscene
  // such a run merely gets its button back.
  const bool book = startedByHuman_ || (!replaying() && !ActionRecorder::sharedInstance()->isSkipping());
  if (book) {
    if (MenuButtonToggleSprite* button = getToggleButton()) button->setIsEnabled(true);
    if (startedByHuman_ || !cutsceneRunning()) {
      if (abilityStore_ != nullptr && abilityStore_->getCost() >= 1) {
        // The fraction is cut off: 25 at a rate of 1.5 becomes 37. A cost below 1 is left alone,
        // and setCost applies the record's limit.
        setCost(static_cast<int>(costGrowRate_ * static_cast<float>(abilityStore_->getCost())));
      }
      if (interactionButton_ != nullptr) interactionButton_->reset(false);
      if (abilityStore_ != nullptr) {
        increaseUseCnt();
        // A cooldown of 1 locks the ability for the rest of this turn; the player's next turn
        // start brings it to 0.
        setCurrentCooldown(maxCooldown_);
      }
      adjustInteractionPrices();
    }
  }
  // The reset happens whether or not the run was booked. param1_ and the target tile are left as
  // they are, and startedByHuman_ is cleared last because the steps above read it.
  param4_ = 0;
  if (currentPlayer_ != nullptr) param3_ = currentPlayer_->getIndex();
  param2_ = -1;
  startedByHuman_ = false;
}
