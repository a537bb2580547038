#pragma once

// A player's way from the main menu into a mode, shared by the tests that walk the real program:
// what a new player meets on the way (the daily reward, the rename prompt, the campaign's
// tutorial question) is answered with taps, never with handler calls.
#include <functional>

namespace cocos2d {
class Node;
}

class LevelButton;
class LevelSelectionSceneLocalMP;
class LevelSelectionSceneSP;
class MainMenu;

namespace dftest {

// The test's hands: a tap on the middle of a node where the finger lands, and frames stepped
// until a condition holds (false after the limit).
struct MenuHands {
  std::function<void(const cocos2d::Node*)> tap;
  std::function<bool(const std::function<bool()>&, int)> stepUntil;
};

// Waits for the menu to take input, claiming a daily reward that opens on the way.
bool settleMainMenu(MenuHands& hands, MainMenu* menu);
// Campaign, then the rename prompt a new player gets on the first mode tap, confirmed as it is.
// Null when the level selection never comes.
LevelSelectionSceneSP* enterCampaign(MenuHands& hands, MainMenu* menu);
LevelSelectionSceneLocalMP* enterPassAndPlay(MenuHands& hands, MainMenu* menu);
// The first side of the faction choice; a first start's tutorial question is declined. True
// once the side's carousel takes touches.
bool chooseFirstSide(MenuHands& hands, LevelSelectionSceneSP* campaign);
// The first level of the current campaign page: its button, then Play in its popup. The level's
// button, or null when no popup opened.
LevelButton* playFirstLevel(MenuHands& hands, LevelSelectionSceneSP* campaign);

}  // namespace dftest
