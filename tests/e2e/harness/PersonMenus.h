#pragma once

class LevelPopup;
class MenuButton;

namespace e2e {
class LaunchedRun;
}

// The menu's part of a person's road, in one place so the road follows the menu when it changes:
// what a player taps from the main menu to a campaign level's popup, and back.
namespace person {

bool atMainMenu();
// The main menu or the single-player level selection, where a single-player match leaves to.
bool atMenus();
// From the main menu: the campaign, the first side (declining the tutorial the first start
// offers), the level's button; its popup, open, or null (with the reason logged by the test).
LevelPopup* openLevelPopup(e2e::LaunchedRun& run, int levelId);
// The popup's button that starts the level, or continues it when it has a savegame.
MenuButton* playButton(LevelPopup* popup);
// From the single-player level selection to the main menu by the back key.
void backToMainMenu(e2e::LaunchedRun& run);

}  // namespace person
