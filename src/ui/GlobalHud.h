#pragma once

#include "gameobjects/GameObject.h"

class GameScene;
class GlobalAbilitiesMenu;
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
  SubtitleManager* subtitleManager_ = nullptr;
};
