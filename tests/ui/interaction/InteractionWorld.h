#pragma once

#include <memory>
#include <string>
#include <vector>

#include "SelectionWorld.h"
#include "TaskJournal.h"

class GameScene;
class GlobalHud;
class GlobalHudHandler;
class InteractionBar;
class InteractionButton;
class InteractionButtonHandler;
class MenuButton;
class Unit;

// The units of level 90001 on their map with a match HUD around them: the full HUD with its
// controller running in the scene, its interaction bar and the interaction button handler it made. Buttons are
// hand-made on real toggle and plain buttons of icon size W = 40; the wings are narrowed to 60 points, so that the bar
// may grow to 1.3 x 320 - 2 x 60 = 296 points. The journal records the watched units' mode tasks and the interaction
// events in one order.
class InteractionWorld : public SelectionWorld {
 protected:
  static constexpr float kIconWidth = 40.0f;
  static constexpr float kWingWidth = 60.0f;

  void SetUp() override;
  void TearDown() override;

  // A toggle or plain button with the tag, not yet given to the bar.
  static std::shared_ptr<InteractionButton> toggle(int tag, int mode = 0);
  static std::shared_ptr<InteractionButton> plain(int tag, int mode = 0);
  // Hands the buttons to the bar, as the HUD hands it the factory's list.
  void giveBar(const std::vector<std::shared_ptr<InteractionButton>>& buttons);
  // A unit of player 0 that is selected through a tap on its tile, watched as name.
  Unit* selectedOwnUnit(const std::string& name, int x = 3, int y = 3);
  void watch(Unit* unit, const std::string& name);
  // A recorded turn played back, as the HUD's controller and the recorder see it.
  void setReplay(bool replay);
  // A tap beside the map, which the selected unit takes as its deselection.
  void tapOutsideMap();
  int mode(Unit* unit) const;
  // Tags of a row's icons in their order on screen.
  static std::vector<int> rowTags(const class IconSelectionBar* row);
  int barShownCount() const { return static_cast<int>(journal.startingWith("event 82").size()); }

  battlefield::TaskJournal journal;
  GameScene* gameScene = nullptr;
  std::shared_ptr<GlobalHudHandler> controller;
  GlobalHud* hud = nullptr;
  InteractionBar* bar = nullptr;
  InteractionButtonHandler* handler = nullptr;
};
