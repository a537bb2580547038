#pragma once

#include "gameobjects/GameObject.h"

class GameScene;
class GlobalAbilitiesMenu;
class InteractionBar;
class SubtitleManager;

// The in-game HUD of a match. Its context sits between the match's players and the application,
// so lookups from below reach "active.player". Only the link to its scene so far.
class GlobalHud : public GameObject {
 public:
  // Autoreleased, or null when initialisation fails. The scene is not retained: it owns the HUD.
  static GlobalHud* createWithScene(Context* parent, GameScene* scene);

  virtual GameScene* getGameScene() const { return gameScene_; }
  // Null until the HUD has one; the HUD keeps the menu alive.
  GlobalAbilitiesMenu* getGlobalAbilityMenu() const { return globalAbilityMenu_; }
  void setGlobalAbilityMenu(GlobalAbilitiesMenu* menu);
  // The selected unit's order buttons; null until the HUD has a bar. The HUD shows and keeps it.
  InteractionBar* getInteractionBar() const { return interactionBar_; }
  void setInteractionBar(InteractionBar* bar);
  // The HUD's subtitles, made with the HUD.
  SubtitleManager* getSubtitleManager();
  // A cutscene or a replayed turn holds the player's own controls back.
  bool isCutScene() const;
  bool isReplay() const;

 protected:
  GlobalHud() = default;
  ~GlobalHud() override;

 private:
  GameScene* gameScene_ = nullptr;
  GlobalAbilitiesMenu* globalAbilityMenu_ = nullptr;
  InteractionBar* interactionBar_ = nullptr;
  SubtitleManager* subtitleManager_ = nullptr;
};
