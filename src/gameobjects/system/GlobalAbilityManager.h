#pragma once

#include <map>
#include <vector>

#include "2d/Node.h"
#include "base/EventKeyboard.h"
#include "gameevents/IGameEventReceiver.h"

class AbstractGlobalAbility;
class GameScene;
class GlobalAbilitiesMenu;
class HexTile;

namespace cocos2d {
class Event;
class EventListenerKeyboard;
}  // namespace cocos2d

namespace dunefront {
struct AbilityData;
}

// Owns the match's global abilities, remembers the armed one, hands it the map's taps, and
// offers the mission scripts setters by ability id.
class GlobalAbilityManager : public cocos2d::Node, public IGameEventReceiver {
 public:
  // Autoreleased, or null.
  static GlobalAbilityManager* create(GameScene* scene, GlobalAbilitiesMenu* menu);
  ~GlobalAbilityManager() override;
  bool initManager(GameScene* scene, GlobalAbilitiesMenu* menu);

  virtual void onKeyReleased(cocos2d::EventKeyboard::KeyCode code, cocos2d::Event* event);
  void handleEvent(const Message& message) override;

  // Null, with a log line, for an id the match has no ability for.
  AbstractGlobalAbility* getAbilityById(int abilityId) const;
  std::map<int, AbstractGlobalAbility*> getGlobalAbilities() const { return abilities_; }
  std::vector<int> getGlobalAbilitiesOrder() const { return order_; }
  std::vector<AbstractGlobalAbility*> getGlobalAbilitiesEnabled() const;
  AbstractGlobalAbility* getActiveAbility() const { return activeAbility_; }
  GameScene* getGameScene() const { return gameScene_; }

  void setActiveAbility(AbstractGlobalAbility* ability);
  void untoggleActiveButton();
  // A map tap while an ability is armed; true when the tap is consumed.
  bool handleTargetSelection(HexTile* tile);
  bool isActive() const { return active_; }
  void setActive(bool active);

  void setAbilityBlocked(int abilityId, bool blocked);
  void setAbilityEnabled(int abilityId, bool enabled);
  void setAbilityHighlighted(int abilityId, bool highlighted);
  void setAbilityMaxUses(int abilityId, int uses);
  void setAbilityCurrentCooldown(int abilityId, int turns);
  void setAbilityMaxCooldown(int abilityId, int turns);
  void setAbilityCostGrowthRate(int abilityId, float rate);
  void setAbilityCost(int abilityId, int cost);
  void setAbilityUseCnt(int abilityId, int count);

  void adjustAbilityPrices();
  bool checkGlobalHudEnabled() const;
  bool checkAllowed() const;
  void runAbilityByID(int first, int second);
  // The key actions of the ability hotkeys, by their position in the key-action list.
  void runKeyAction(int keyAction);

 protected:
  GlobalAbilityManager() = default;
  // The ability of a record's type, autoreleased; null for a type without one.
  virtual AbstractGlobalAbility* createAbility(const dunefront::AbilityData& record);

 private:
  void armAbility(AbstractGlobalAbility* ability);

  std::map<int, AbstractGlobalAbility*> abilities_;
  std::vector<int> order_;
  GameScene* gameScene_ = nullptr;
  AbstractGlobalAbility* activeAbility_ = nullptr;
  GlobalAbilitiesMenu* menu_ = nullptr;
  bool active_ = false;
  cocos2d::EventListenerKeyboard* keyboardListener_ = nullptr;
};
