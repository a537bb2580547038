// The interface functions of mission scripts: the events they send, the markers, the tappable
// tiles, the abilities, the game end and their argument errors.
#include <string>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "CutsceneMatch.h"
#include "EventSpy.h"
#include "TaskJournal.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/SwitchComponent.h"
#include "gameobjects/components/logic/MapControlComponent.h"
#include "gameobjects/system/GlobalAbilityManager.h"
#include "gameobjects/system/SwitchUnit.h"
#include "gameobjects/system/abilities/AbstractGlobalAbility.h"
#include "gameobjects/units/Unit.h"
#include "scenes/GameScene.h"
#include "scripts/ScriptManager.h"
#include "platforms/mobile/ui/GlobalAbilitiesMenu.h"
#include "ui/GlobalHud.h"

namespace {

using namespace level90001;
using scenetest::EventSpy;

// Calls the script host's Lua interface and compares the effects with tables of expected results.
// For the calls that only send events, `sentBy` runs the code under a spy and returns what was
// sent as `Sent` rows, which are compared whole, so that a missing, extra or reordered event
// fails. The other tests read the effect from the object it lands on: a tile's marker, a unit's
// tasks, the current selection, the ability menu or a switch. Argument errors are read from the
// log.
struct Sent {
  int event, arg1, arg2;
  bool operator==(const Sent& o) const { return event == o.event && arg1 == o.arg1 && arg2 == o.arg2; }
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, so a row
// prints as event(arg1, arg2) and not as raw bytes.
void PrintTo(const Sent& s, std::ostream* os) { *os << s.event << "(" << s.arg1 << ", " << s.arg2 << ")"; }

// The spy reports only events of this list. An empty result therefore means that none of these was
// sent; a new interface event has to be added here before a test can see it.
const std::vector<GameEvent> kInterfaceEvents = {
    EVENT_END_TURN_BUTTON_ENABLE,         EVENT_END_TURN_BUTTON_DISABLE,
    EVENT_SKIP_CUTSCENE_BUTTON_ENABLE,    EVENT_SKIP_CUTSCENE_BUTTON_DISABLE,
    EVENT_SKIP_REPLAY_BUTTON_ENABLE,      EVENT_SKIP_REPLAY_BUTTON_DISABLE,
    EVENT_END_TURN_BUTTON_HIGHLIGHT_START, EVENT_END_TURN_BUTTON_HIGHLIGHT_STOP,
    EVENT_INTERACTION_BUTTON_ENABLE,      EVENT_INTERACTION_BUTTON_DISABLE,
    EVENT_ALL_INTERACTION_BUTTONS_ENABLE, EVENT_ALL_INTERACTION_BUTTONS_DISABLE,
    EVENT_INTERACTION_BUTTON_HIGHLIGHT_START, EVENT_INTERACTION_BUTTON_HIGHLIGHT_STOP,
    EVENT_GAME_OVER,
};

class ScriptInterface : public CutsceneMatch {
 protected:
  std::vector<Sent> sentBy(const std::string& code) {
    // The spy must exist before the code runs and goes away with this call, so only events sent
    // during the call itself are collected; one sent in a later frame would be missed.
    EventSpy spy(kInterfaceEvents, -1000);
    EXPECT_EQ(lua(code), 0) << code;
    std::vector<Sent> sent;
    for (const EventSpy::Seen& s : spy.seen) sent.push_back({s.event, s.arg1, s.arg2});
    return sent;
  }
  // The context key that the end-of-game functions depend on: at 0 they send nothing, at 1
  // `endGame` sends its event.
  static void setGameState(int state) { dunefront::Utility::getApplicationContext()->setInt("game.state", state); }
};

TEST_F(ScriptInterface, EachRowSendsItsEventWithItsArguments) {
  struct Case {
    const char* call;
    std::vector<Sent> sent;
  };
  // The rows also fix how optional arguments are read. A second argument that is missing or no
  // number becomes -1, 42.7 is cut to 42, and surplus arguments are ignored. The calls for all
  // buttons pass their optional argument second, with 0 in first place. A button id of -1 sends
  // nothing.
  const Case cases[] = {
      {"enableEndTurnButton()", {{EVENT_END_TURN_BUTTON_ENABLE, 0, 0}}},
      {"disableEndTurnButton()", {{EVENT_END_TURN_BUTTON_DISABLE, 0, 0}}},
      {"enableSkipCutsceneButton()", {{EVENT_SKIP_CUTSCENE_BUTTON_ENABLE, 0, 0}}},
      {"disableSkipCutsceneButton()", {{EVENT_SKIP_CUTSCENE_BUTTON_DISABLE, 0, 0}}},
      {"enableSkipReplayButton()", {{EVENT_SKIP_REPLAY_BUTTON_ENABLE, 0, 0}}},
      {"disableSkipReplayButton()", {{EVENT_SKIP_REPLAY_BUTTON_DISABLE, 0, 0}}},
      {"startHighlightingEndTurnButton()", {{EVENT_END_TURN_BUTTON_HIGHLIGHT_START, 0, 0}}},
      {"stopHighlightingEndTurnButton()", {{EVENT_END_TURN_BUTTON_HIGHLIGHT_STOP, 0, 0}}},
      {"enableInteractionButton(16)", {{EVENT_INTERACTION_BUTTON_ENABLE, 16, -1}}},
      {"enableInteractionButton(16, 42)", {{EVENT_INTERACTION_BUTTON_ENABLE, 16, 42}}},
      {"enableInteractionButton(16, 'x')", {{EVENT_INTERACTION_BUTTON_ENABLE, 16, -1}}},
      {"disableInteractionButton(16, 42.7, 'more')", {{EVENT_INTERACTION_BUTTON_DISABLE, 16, 42}}},
      {"enableAllInteractionButtons()", {{EVENT_ALL_INTERACTION_BUTTONS_ENABLE, 0, -1}}},
      {"disableAllInteractionButtons(7)", {{EVENT_ALL_INTERACTION_BUTTONS_DISABLE, 0, 7}}},
      {"startHighlightingInteractionButton(5)", {{EVENT_INTERACTION_BUTTON_HIGHLIGHT_START, 5, 0}}},
      {"stopHighlightingInteractionButton(5)", {{EVENT_INTERACTION_BUTTON_HIGHLIGHT_STOP, 5, 0}}},
      {"startHighlightingInteractionButton(-1)", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    EXPECT_EQ(sentBy(std::string("ScriptManager:") + c.call), c.sent);
  }
}

TEST_F(ScriptInterface, TheGameEndsOnlyWhileItRuns) {
  // First with the game not running: neither function may send anything.
  setGameState(0);
  EXPECT_TRUE(sentBy("ScriptManager:endGame() ScriptManager:endMultiplayerGame(0)").empty());
  setGameState(1);
  // No player of that index or faction: nothing.
  EXPECT_TRUE(sentBy("ScriptManager:endMultiplayerGame(9) ScriptManager:endMultiplayerGameByFaction(-7)").empty());
  EXPECT_EQ(sentBy("ScriptManager:endGame()"), (std::vector<Sent>{{EVENT_GAME_OVER, 1, 0}}));
}

TEST_F(ScriptInterface, MarkersTakeTheirLayersFromTheFlags) {
  HexMap* map = HexMap::currentMap;
  HexTile* tile = map->getTile(2, 3);
  ASSERT_NE(tile, nullptr);
  struct Case {
    const char* args;
    bool objectLayer;
    int layer;
  };
  // Only a boolean false as third argument selects layer 8; leaving it out or passing 'x' gives
  // layer 2. Likewise only a boolean true as fourth argument moves the marker to the object layer,
  // so the 1 in the last row leaves it on the map.
  const Case cases[] = {
      {"2, 3", false, 2},          {"2, 3, 'x'", false, 2},        {"2, 3, false", false, 8},
      {"2, 3, true, true", true, 2}, {"2, 3, false, 1, 'more'", false, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    ASSERT_EQ(lua(std::string("ScriptManager:showMarkerAt(") + c.args + ")"), 0);
    cocos2d::Node* marker = tile->getHighlightMarker();
    ASSERT_NE(marker, nullptr);
    // The object layer is recognised by its parent: a marker on it hangs under a node other than
    // the map.
    EXPECT_EQ(marker->getParent() != map, c.objectLayer);
    EXPECT_EQ(marker->getLocalZOrder(), map->calculateZOrderForTile(2, 3, c.layer));
    // Clears the tile, so that the next row cannot pass on the marker of the previous one.
    tile->removeHighlightMarker();
  }
  lua("ScriptManager:showScaledMarkerAt(2, 3, 1.5) ScriptManager:showMarkerAt(99, 99)");
  ASSERT_NE(tile->getHighlightMarker(), nullptr);
  EXPECT_FLOAT_EQ(tile->getHighlightMarker()->getScaleX(), 1.5f);
  lua("ScriptManager:removeAllMarkers()");
  // The removal is given 30 frames before the tile is checked.
  step(30);
  EXPECT_EQ(tile->getHighlightMarker(), nullptr);
}

TEST_F(ScriptInterface, AMarkerRevealsAHiddenEnemyButNotAnOwnUnit) {
  Unit* enemy = unit(kComputerUnit);
  Unit* own = unit(kInfantry);
  battlefield::TaskJournal journal;
  // Each journal records only the uncamouflage task of its unit, so the counts below are not
  // disturbed by other tasks.
  journal.watch(enemy, "enemy", {TASK_UNCAMOUFLAGE});
  journal.watch(own, "own", {TASK_UNCAMOUFLAGE});
  for (Unit* u : {enemy, own}) {
    // Both units are camouflaged in the same way, so the side they belong to is what makes the
    // difference.
    u->setIsCamouflaged(true);
    lua("ScriptManager:showMarkerAt(" + std::to_string(u->getMapPositionX()) + ", " +
        std::to_string(u->getMapPositionY()) + ")");
  }
  // No frame has been stepped since the calls, so the task must reach the enemy during the marker
  // call itself.
  EXPECT_EQ(journal.startingWith("enemy").size(), 1u);
  EXPECT_TRUE(journal.startingWith("own").empty());
  // Detached while the journal and the watched units still exist.
  journal.detach();
}

TEST_F(ScriptInterface, OnlyTheScriptsTilesTakeTapsUntilAllAreFreed) {
  HexMap* map = HexMap::currentMap;
  auto tap = [&](int x, int y) {
    // A tap is given in world coordinates, so the tile is turned into map pixels and then into
    // world space. The two floats travel packed into the task's parameters.
    const cocos2d::Vec2 point = map->convertToWorldSpace(map->getPixelCoordinates(static_cast<float>(x), static_cast<float>(y)));
    map->scheduleTask(TaskData(TASK_TAP, TaskData::floatToParam(point.x), TaskData::floatToParam(point.y)));
  };
  auto selection = [] {
    // The cast yields null both when nothing is selected and when the selection is not a unit.
    return dynamic_cast<Unit*>(dunefront::Utility::getApplicationContext()->get(Context::CONTEXT_KEY_ACTIVE_SELECTION));
  };
  Unit* infantry = unit(kInfantry);
  const int x = infantry->getMapPositionX();
  const int y = infantry->getMapPositionY();
  lua("ScriptManager:disableAllTilesExcept(3, 4) ScriptManager:enableAdditionalTile(5, 4)");
  // Despite its name the count is of the tiles that still take taps: one from
  // `disableAllTilesExcept` and one from `enableAdditionalTile`. Zero, as after `enableAllTiles`,
  // means that there is no restriction.
  EXPECT_EQ(map->getMapControlComponent()->getAnzBlockingTiles(), 2);
  tap(x, y);
  EXPECT_EQ(selection(), nullptr);
  // Adding the infantry's own tile makes the very tap that was ignored above select it.
  lua("ScriptManager:enableAdditionalTile(" + std::to_string(x) + ", " + std::to_string(y) + ")");
  tap(x, y);
  EXPECT_EQ(selection(), infantry);
  tap(x, y);
  lua("ScriptManager:enableAllTiles()");
  EXPECT_EQ(map->getMapControlComponent()->getAnzBlockingTiles(), 0);
  Unit* tank = unit(kTank);
  // The tank's tile was never put on the list, so this selection proves that the restriction is
  // lifted.
  tap(tank->getMapPositionX(), tank->getMapPositionY());
  EXPECT_EQ(selection(), tank);
}

TEST_F(ScriptInterface, AbilityRowsReachTheManagerAndTheMenu) {
  GlobalAbilitiesMenu* menu = GlobalAbilitiesMenu::create();
  // The script functions reach the menu through the global HUD, so it has to be installed there
  // before the first call.
  GameScene::getGlobalHud()->setGlobalAbilityMenu(menu);
  const auto abilities = menu->getGlobalAbilityManager()->getGlobalAbilities();
  // The first entry is dereferenced below, which needs a map that is not empty.
  ASSERT_FALSE(abilities.empty());
  const int id = abilities.begin()->first;
  AbstractGlobalAbility* ability = abilities.begin()->second;
  const std::string call = "ScriptManager:setCostGrowthRateGlobalAbility(" + std::to_string(id) + ", 1.5)";
  lua(call);
  EXPECT_EQ(ability->getCostGrowRate(), 1.0f);
  // An id the manager does not know changes nothing.
  lua("ScriptManager:setCostGrowthRateGlobalAbility(999, 7)");
  EXPECT_EQ(ability->getCostGrowRate(), 1.0f);

  lua("ScriptManager:startHighlightingGlobalAbilityMenu()");
  EXPECT_TRUE(menu->isHighlighted());
  lua("ScriptManager:disableGlobalAbilityMenu()");
  // Disabling also hides the menu, and with it any later attempt to open it is ignored until it is
  // enabled.
  EXPECT_FALSE(menu->isEnabled());
  EXPECT_FALSE(menu->isShown());
  // A disabled menu does not open; once blocked it neither opens nor closes.
  lua("ScriptManager:openGlobalAbilityMenu()");
  EXPECT_FALSE(menu->isShown());
  // No open call is needed: the menu is shown again once enabled. The block then comes before the
  // close, so the close has no effect.
  lua("ScriptManager:enableGlobalAbilityMenu() ScriptManager:blockGlobalAbilityMenu() ScriptManager:closeGlobalAbilityMenu()");
  EXPECT_TRUE(menu->isShown());
  EXPECT_TRUE(menu->isBlocked());
  // Lifts the block directly on the host; the same close call that failed before now works.
  host()->unblockGlobalAbilityMenu();
  lua("ScriptManager:closeGlobalAbilityMenu()");
  EXPECT_FALSE(menu->isShown());
}

TEST_F(ScriptInterface, ASwitchButtonLosesItsHeldBackState) {
  Unit* tank = unit(kTank);
  std::vector<SwitchComponent*> switches;
  // Two switches on one unit, to show that the call reaches each of them and does not stop at the
  // first.
  for (int i = 0; i < 2; ++i) {
    SwitchComponent* sw = SwitchComponent::createSwitchComponent(tank, SwitchUnit{}, 0, "switch", i);
    ASSERT_NE(sw, nullptr);
    // Starts with all eight low bits set, so that any bit cleared by the call shows up.
    sw->setAllowedState(0xff);
    tank->addSwitchComp(sw);
    tank->addObjectComponent(sw);
    switches.push_back(sw);
  }
  // The second call names an id without a unit and must pass without an error or a change to the
  // switches.
  lua("ScriptManager:activateSwitchButton(" + std::to_string(kTank) + ") ScriptManager:activateSwitchButton(999)");
  // Only the bit of value 8 is cleared: 0xff becomes 0xf7, and the other states stay allowed.
  for (SwitchComponent* sw : switches) EXPECT_EQ(sw->getAllowedState(), 0xff & ~8);
}

TEST_F(ScriptInterface, PlaceholdersTakeAnythingAndChangeNothing) {
  // The placeholders check no argument types: a string, a number and a table are all accepted.
  EXPECT_TRUE(holds("ScriptManager:isMouseControl('any', 1, {}) == false"));
  // With no arguments the call gives back `ScriptManager`, the self that Lua's colon syntax passes
  // first. With arguments, as in the next line, it gives back the last one, here 3.
  EXPECT_TRUE(holds("ScriptManager:hideControllerButton() == ScriptManager"));
  EXPECT_TRUE(holds("ScriptManager:showControllerButtonAtTile('x', {}, 3) == 3"));
  EXPECT_TRUE(holds("ScriptManager:openShop() == ScriptManager"));
  // Returns its argument like the calls above, but it does take effect, as the following check
  // shows. 0.25 has an exact binary form, so the comparison with == is reliable.
  EXPECT_TRUE(holds("ScriptManager:setAnimationSpeed(0.25) == 0.25"));
  EXPECT_FLOAT_EQ(animationSpeed(), 0.25f);
}

TEST_F(ScriptInterface, TheIrregularErrorTextsNameWhatTheyAlwaysNamed) {
  struct Case {
    const char* call;
    const char* text;
  };
  // In the first nine rows the text differs from the function called, down to the spelling
  // 'disalbe'; in the last three both agree. The expected strings must keep these spellings. The
  // calls fail in three ways: a wrong type, a missing argument and one too many.
  const Case cases[] = {
      {"endMultiplayerGameByFaction('x')", "ScriptManager.endMultiplayerGameFaction"},
      {"blockInteractionButton('x')", "ScriptManager.blockButton"},
      {"disableGlobalAbilityButton('x')", "ScriptManager.disalbeGlobalAbilityButton"},
      {"setMaxUsesGlobalAbility(1, 'x')", "ScriptManager.setMaxUsesGlobalAbilityButton"},
      {"setCurrentCooldownGlobalAbility(1)", "ScriptManager.setCurrentCooldownGlobalAbilityButton"},
      {"setMaxCooldownGlobalAbility(1, {})", "ScriptManager.setMaxCooldownGlobalAbilityButton"},
      {"setCostGrowthRateGlobalAbility(1, 2, 3)", "ScriptManager.setCostGrowthRateGlobalAbilityButton"},
      {"setCostGlobalAbility()", "ScriptManager.setCostGlobalAbilityButton"},
      {"setUseCntGlobalAbility('a', 'b')", "ScriptManager.setUseCntGlobalAbilityButton"},
      {"showFingerAtTile(1, 2)", "ScriptManager.showFingerAtTile"},
      {"blockUI(1)", "ScriptManager.blockUI"},
      {"enableAllInteractionButtons(1, 2)", "ScriptManager.enableAllInteractionButtons"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    EXPECT_FALSE(start(std::string("ScriptManager:") + c.call));
    // The texts differ from row to row and are matched up to the closing quote, so an error logged
    // by an earlier row cannot satisfy a later one.
    EXPECT_TRUE(logHas(std::string("error in function '") + c.text + "'."));
  }
}

}  // namespace
