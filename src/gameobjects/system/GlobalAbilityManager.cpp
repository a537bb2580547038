/*
 * Builds the match's abilities from the ability table and keeps at most one of them armed.
 * initManager fills abilities_, which holds a reference to each ability by id, and order_, which
 * keeps the table's order for the menu. Arming goes through armAbility, so that the armed pointer,
 * its id in the application context and the prices change together. Hotkeys do not arm directly: a
 * released key becomes a key action, then ability ids, then a press or reset of the ability's
 * button. Turn end, unit selection and right click only reset the armed ability's button.
 */
#include "gameobjects/system/GlobalAbilityManager.h"

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/MatchPlayers.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerKeyboard.h"
#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/AbilityData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/system/abilities/AbstractGlobalAbility.h"
#include "gameobjects/system/abilities/AirstrikeAbility.h"
#include "gameobjects/system/abilities/DropUnitAbility.h"
#include "gameobjects/system/abilities/RadarAbility.h"
#include "gameobjects/system/abilities/SpawnAbility.h"
#include "scenes/GameScene.h"
#include "platforms/mobile/ui/GlobalAbilitiesMenu.h"
#include "ui/GlobalHud.h"
#include "ui/NumberLabel.h"
#include "ui/buttons/MenuButtonToggleSprite.h"
#include "ui/buttons/components/BlockGameButtonComponent.h"
#include "ui/buttons/interactionButtons/InteractionButton.h"

namespace {

// Mirrors the armed ability's id in the application context; -1 means none is armed.
const char* const kCurrentAbilityKey = "global.ability.current";

constexpr int kKeyActionParatrooper = 11;
constexpr int kKeyActionAirstrike = 12;
constexpr int kKeyActionRadar = 13;
// runAbilityByID compares these with the abilities' identifiers. The two drop ids share one
// hotkey.
constexpr int kDropId = 82221529;
constexpr int kSecondDropId = 597123728;
constexpr int kAirstrikeId = 400017114;
constexpr int kRadarId = 1390634067;

void setCurrentAbility(int abilityId) {
  if (Context* context = dunefront::Utility::getApplicationContext()) context->setInt(kCurrentAbilityKey, abilityId);
}

}  // namespace

GlobalAbilityManager* GlobalAbilityManager::create(GameScene* scene, GlobalAbilitiesMenu* menu) {
  auto* manager = new GlobalAbilityManager();
  if (!manager->initManager(scene, menu)) {
    delete manager;
    return nullptr;
  }
  manager->autorelease();
  return manager;
}

bool GlobalAbilityManager::initManager(GameScene* scene, GlobalAbilitiesMenu* menu) {
  if (!cocos2d::Node::init()) return false;
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  dispatcher->registerEventReceiver(this, EVENT_TURN_ENDED, 100);
  dispatcher->registerEventReceiver(this, EVENT_UNIT_SELECTED, 0);
  dispatcher->registerEventReceiver(this, EVENT_RIGHT_CLICK, 0);
  // Clears whatever id an earlier match left in the application context.
  setCurrentAbility(-1);
  gameScene_ = scene;
  menu_ = menu;
  abilities_.clear();

  keyboardListener_ = cocos2d::EventListenerKeyboard::create();
  // The extra reference keeps the listener valid until the destructor removes it. A fixed-priority
  // listener is not tied to a node's life, and its callback captures this, so without that removal
  // a key could reach a destroyed manager.
  keyboardListener_->retain();
  keyboardListener_->onKeyReleased = [this](cocos2d::EventKeyboard::KeyCode code, cocos2d::Event* event) {
    onKeyReleased(code, event);
  };
  if (cocos2d::Director* director = cocos2d::Director::getInstance()) {
    director->getEventDispatcher()->addEventListenerWithFixedPriority(keyboardListener_, 1);
  }

  // A repeated id is noticed after creation: that second ability is not retained and goes with the
  // autorelease pool. For records 30, 10, 30 the map iterates as 10, 30, while order_ keeps 30,
  // 10.
  for (const dunefront::AbilityData& record : dunefront::sAbilityData) {
    AbstractGlobalAbility* ability = createAbility(record);
    if (ability == nullptr) continue;
    if (abilities_.count(record.id) != 0) {
      cocos2d::log("Ability table lists id %d twice; the second record is skipped", record.id);
      continue;
    }
    ability->retain();
    abilities_[record.id] = ability;
    order_.push_back(record.id);
  }
  return true;
}

AbstractGlobalAbility* GlobalAbilityManager::createAbility(const dunefront::AbilityData& record) {
  switch (record.type) {
    case dunefront::ABILITY_UNIT_DROP:
      return DropUnitAbility::create(record.id, this);
    case dunefront::ABILITY_AIRSTRIKE:
      return AirstrikeAbility::create(record.id, this);
    case dunefront::ABILITY_RADAR:
      return RadarAbility::create(record.id, this);
    case dunefront::ABILITY_UNIT_SPAWN:
      return SpawnAbility::create(record.id, this);
    default:
      return nullptr;
  }
}

GlobalAbilityManager::~GlobalAbilityManager() {
  activeAbility_ = nullptr;
  for (auto& entry : abilities_) {
    // The release may drop the last reference, so the two calls on the ability come first.
    entry.second->removeTaskHandler(entry.second);
    entry.second->detachManager();
    entry.second->release();
  }
  abilities_.clear();
  if (keyboardListener_ != nullptr) {
    if (cocos2d::Director* director = cocos2d::Director::getInstance()) {
      director->getEventDispatcher()->removeEventListener(keyboardListener_);
    }
    keyboardListener_->release();
  }
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
}

AbstractGlobalAbility* GlobalAbilityManager::getAbilityById(int abilityId) const {
  auto it = abilities_.find(abilityId);
  if (it != abilities_.end()) return it->second;
  cocos2d::log("No global ability with id %d in this match", abilityId);
  return nullptr;
}

// Ordered by ascending id, as the map is, not by order_. The result is a separate vector, so
// enabling or disabling abilities while walking it does not disturb the walk.
std::vector<AbstractGlobalAbility*> GlobalAbilityManager::getGlobalAbilitiesEnabled() const {
  std::vector<AbstractGlobalAbility*> enabled;
  for (const auto& entry : abilities_) {
    if (entry.second->isEnabled()) enabled.push_back(entry.second);
  }
  return enabled;
}

void GlobalAbilityManager::setActiveAbility(AbstractGlobalAbility* ability) {
  if (ability == activeAbility_) return;
  // Runs while activeAbility_ still points at the old ability, whose button has to be reset; after
  // armAbility it would reset the new one. A null ability disarms, and the ability already armed
  // changes nothing.
  untoggleActiveButton();
  armAbility(ability);
}

void GlobalAbilityManager::armAbility(AbstractGlobalAbility* ability) {
  activeAbility_ = ability;
  setCurrentAbility(ability != nullptr ? ability->getIdentifier() : -1);
  // Every ability adjusts its prices, not just the armed one, and after the switch, so
  // getActiveAbility already returns the new ability.
  for (const auto& entry : abilities_) entry.second->adjustInteractionPrices();
}

// Leaves activeAbility_ itself alone. In the tutorial the button is not reset.
void GlobalAbilityManager::untoggleActiveButton() {
  if (activeAbility_ == nullptr) return;
  if (gameScene_ != nullptr && gameScene_->isTutorial()) return;
  if (auto button = activeAbility_->getAbilityButton()) button->reset(false);
}

void GlobalAbilityManager::handleEvent(const Message& message) {
  switch (message.getEventID()) {
    case EVENT_TURN_ENDED:
    case EVENT_UNIT_SELECTED:
    case EVENT_RIGHT_CLICK:
      untoggleActiveButton();
      break;
    default:
      break;
  }
}

// With nothing armed, or when the armed ability accepts the tile, the tile-selected event goes out
// and the tap counts as consumed. A refusal disarms the ability, sends no event and returns false.
// A null tile also returns false but disarms nothing.
bool GlobalAbilityManager::handleTargetSelection(HexTile* tile) {
  if (tile == nullptr) return false;
  if (activeAbility_ != nullptr && !activeAbility_->handleTargetSelection(tile)) {
    setActiveAbility(nullptr);
    return false;
  }
  GameEventDispatcher::sharedInstance()->sendMessage(
      Message(EVENT_TILE_SELECTED, tile->getMapPositionX(), tile->getMapPositionY()));
  return true;
}

void GlobalAbilityManager::setActive(bool active) {
  if (active) {
    Context* mapContext = HexMap::currentMap != nullptr ? HexMap::currentMap->getContext() : nullptr;
    if (mapContext != nullptr) {
      // The entry may be empty or hold something other than a game object; the cast gives null for
      // both, and no tap is scheduled.
      if (auto* selected = dynamic_cast<GameObject*>(mapContext->get(Context::CONTEXT_KEY_ACTIVE_SELECTION))) {
        selected->scheduleTask(TaskData(TASK_TAP, -1, -1));
      }
    }
  } else if (activeAbility_ != nullptr) {
    // The armed ability's button is left as it stands: the drawer untoggles it itself when the
    // player closes it, but a drawer hidden by a script keeps it pressed.
    armAbility(nullptr);
  }
  active_ = active;
}

// An id without an ability is logged by getAbilityById and changes nothing; the same holds for the
// setters below.
void GlobalAbilityManager::setAbilityBlocked(int abilityId, bool blocked) {
  if (AbstractGlobalAbility* a = getAbilityById(abilityId)) a->setBlocked(blocked);
}

void GlobalAbilityManager::setAbilityEnabled(int abilityId, bool enabled) {
  AbstractGlobalAbility* a = getAbilityById(abilityId);
  if (a == nullptr) return;
  a->setEnabled(enabled);
  if (menu_ != nullptr) menu_->arrangeButtons(abilities_, order_);
}

void GlobalAbilityManager::setAbilityHighlighted(int abilityId, bool highlighted) {
  if (AbstractGlobalAbility* a = getAbilityById(abilityId)) a->setHighlighted(highlighted);
}

void GlobalAbilityManager::setAbilityMaxUses(int abilityId, int uses) {
  if (AbstractGlobalAbility* a = getAbilityById(abilityId)) a->setMaxUses(uses);
}

void GlobalAbilityManager::setAbilityCurrentCooldown(int abilityId, int turns) {
  if (AbstractGlobalAbility* a = getAbilityById(abilityId)) a->setCurrentCooldown(turns);
}

void GlobalAbilityManager::setAbilityMaxCooldown(int abilityId, int turns) {
  if (AbstractGlobalAbility* a = getAbilityById(abilityId)) a->setMaxCooldown(turns);
}

void GlobalAbilityManager::setAbilityCostGrowthRate(int abilityId, float rate) {
  if (AbstractGlobalAbility* a = getAbilityById(abilityId)) a->setCostGrowRate(rate);
}

void GlobalAbilityManager::setAbilityCost(int abilityId, int cost) {
  if (AbstractGlobalAbility* a = getAbilityById(abilityId)) a->setCost(cost);
}

void GlobalAbilityManager::setAbilityUseCnt(int abilityId, int count) {
  if (AbstractGlobalAbility* a = getAbilityById(abilityId)) a->setUseCnt(count);
}

// Shows the first child of the cost badge when the price on the label exceeds the active player's
// combined gold: with 300 gold a price of 350 gives opacity 255, a price of 300 gives 0. Buttons
// lacking a badge, a label or a badge child are passed over.
void GlobalAbilityManager::adjustAbilityPrices() {
  Player* active = MatchPlayers::activePlayer();
  if (active == nullptr) return;
  for (const auto& entry : abilities_) {
    MenuButtonToggleSprite* button = entry.second->getToggleButton();
    if (button == nullptr) continue;
    cocos2d::Node* badge = button->getChildByTag(AbstractGlobalAbility::kCostBadgeTag);
    auto* label = dynamic_cast<NumberLabel*>(button->getChildByTag(AbstractGlobalAbility::kCostLabelTag));
    if (badge == nullptr || label == nullptr || badge->getChildren().empty()) continue;
    badge->getChildren().at(0)->setOpacity(active->getCombinedGold() < label->getCurrentValue() ? 255 : 0);
  }
}

bool GlobalAbilityManager::checkGlobalHudEnabled() const {
  GlobalHud* hud = GameScene::getGlobalHud();
  if (hud == nullptr) return false;
  GlobalAbilitiesMenu* menu = hud->getGlobalAbilityMenu();
  return menu != nullptr && menu->isEnabled() && !hud->isCutScene() && !hud->isReplay();
}

// Gate for the hotkeys: a person's turn, no blocked UI, no tutorial, then the HUD's own state.
// Without an application context the tutorial test passes.
bool GlobalAbilityManager::checkAllowed() const {
  Player* active = MatchPlayers::activePlayer();
  if (active == nullptr || active->getIsAI()) return false;
  if (dunefront::Utility::isUIBlocked()) return false;
  Context* context = dunefront::Utility::getApplicationContext();
  if (context != nullptr && context->getInt("game.tutorial") != 0) return false;
  return checkGlobalHudEnabled();
}

// Works as a toggle: an active button is reset, an inactive one activated. Callers with a single
// id pass it twice. A button without a block component counts as unblocked.
void GlobalAbilityManager::runAbilityByID(int first, int second) {
  if (!checkAllowed()) return;
  for (AbstractGlobalAbility* ability : getGlobalAbilitiesEnabled()) {
    const int id = ability->getIdentifier();
    if (id != first && id != second) continue;
    auto interaction = ability->getAbilityButton();
    MenuButtonToggleSprite* button = ability->getToggleButton();
    if (interaction == nullptr || button == nullptr) continue;
    if (button->getBlockButtonComponent() != nullptr && button->getBlockButtonComponent()->isBlocked()) continue;
    if (interaction->isActive()) {
      interaction->reset(false);
    } else {
      interaction->activate(false);
    }
  }
}

void GlobalAbilityManager::runKeyAction(int keyAction) {
  switch (keyAction) {
    case kKeyActionParatrooper:
      runAbilityByID(kDropId, kSecondDropId);
      break;
    case kKeyActionAirstrike:
      runAbilityByID(kAirstrikeId, kAirstrikeId);
      break;
    case kKeyActionRadar:
      runAbilityByID(kRadarId, kRadarId);
      break;
    default:
      break;
  }
}

// Acting on release makes a held key count once. A key bound to action 12 leads to runAbilityByID
// with the airstrike id; a key whose action is none of the three does nothing.
void GlobalAbilityManager::onKeyReleased(cocos2d::EventKeyboard::KeyCode code, cocos2d::Event*) {
  runKeyAction(dunefront::PlayerProfile::sharedInstance()->getKeyBindings().getActionFor(static_cast<int>(code)));
}
