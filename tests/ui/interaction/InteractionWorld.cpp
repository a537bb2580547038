/*
 * Builds a match HUD on top of the selection stage and offers the steps the interaction tests
 * share. SetUp creates the game scene, the controller, the HUD and its bar, then starts the
 * journal; TearDown undoes this and resets the global state a test may have changed. Buttons come
 * from toggle() and plain(), and giveBar() passes them on to the bar. Taps and tasks are
 * scheduled, so the helpers drain the events before a test looks at the result.
 */
#include "InteractionWorld.h"

#include <algorithm>

#include "UiStage.h"
#include "BackgroundMap/HexMap.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "core/Context.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameobjects/units/Unit.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"
#include "ui/GlobalHud.h"
#include "ui/IconScrollLayer.h"
#include "ui/IconSelectionBar.h"
#include "ui/InteractionBar.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/buttons/MenuButtonToggleSprite.h"
#include "ui/buttons/interactionButtons/InteractionButton.h"
#include "util/GlobalHudHandler.h"
#include "util/InteractionButtonHandler.h"

namespace {

// Stands in for every state of a button. SetUp registers it, so toggle() and plain() need a
// finished SetUp.
const char* const kIconFrame = "InteractionIconFixture";

}  // namespace

void InteractionWorld::SetUp() {
  SelectionWorld::SetUp();
  // A fatal assertion in the base SetUp returns from that function alone, so without this check
  // the HUD would be built on a broken stage.
  if (HasFatalFailure()) return;
  dftest::addPlainFrame(kIconFrame, cocos2d::Size(kIconWidth, kIconWidth));
  dftest::addPlainFrame("BigWing", cocos2d::Size(kWingWidth, 40));
  gameScene = GameScene::create();
  // cocos2d hands out autoreleased objects; without the retain the scene could go at the end of a
  // frame. TearDown releases it.
  gameScene->retain();
  controller = GlobalHudHandler::create();
  hud = GlobalHud::createWithContext(gameScene, context(), controller);
  ASSERT_NE(hud, nullptr);
  hud->retain();
  GameScene::globalHud_ = hud;
  scene()->addChild(hud);
  bar = hud->getInteractionBar();
  ASSERT_NE(bar, nullptr);
  handler = InteractionButtonHandler::sharedInstance();
  ASSERT_NE(handler, nullptr);
  // Listening starts last, so events sent while the HUD is built stay out of the journal.
  journal.listen({EVENT_INTERACTION_BUTTON_SELECTED, EVENT_INTERACTION_BUTTON_DESELECTED, EVENT_INTERACTION_BAR_SHOWN});
}

// Detaches the journal first, so nothing sent during the teardown is recorded. The null checks
// matter because gtest runs TearDown even after SetUp stopped early.
void InteractionWorld::TearDown() {
  journal.detach();
  InteractionButtonHandler::purgeInstance();
  ActionRecorder::sharedInstance()->setReplaying(false);
  cocos2d::Director::getInstance()->getEventDispatcher()->setEnabled(true);
  if (Context* root = dunefront::Utility::getApplicationContext()) root->setInt("cutscene.mode", 0);
  dunefront::PlayerProfile::sharedInstance()->getKeyBindings().setDefault();
  if (hud != nullptr) {
    hud->removeFromParent();
    hud->release();
  }
  // The static pointer would otherwise outlive the HUD released just above.
  GameScene::globalHud_ = nullptr;
  controller.reset();
  if (gameScene != nullptr) gameScene->release();
  SelectionWorld::TearDown();
}

std::shared_ptr<InteractionButton> InteractionWorld::toggle(int tag, int mode) {
  auto* button = MenuButtonToggleSprite::createWithFrame<MenuButtonToggleSprite>(kIconFrame, kIconFrame, kIconFrame,
                                                                                 kIconFrame, nullptr);
  button->setTag(tag);
  std::shared_ptr<InteractionButton> made = InteractionButton::create(button);
  made->setInteractionArg1(mode);
  return made;
}

std::shared_ptr<InteractionButton> InteractionWorld::plain(int tag, int mode) {
  auto* button = MenuButtonSprite::createWithFrame<MenuButtonSprite>(kIconFrame, kIconFrame, kIconFrame, nullptr);
  button->setTag(tag);
  std::shared_ptr<InteractionButton> made = InteractionButton::create(button);
  made->setInteractionArg1(mode);
  return made;
}

void InteractionWorld::giveBar(const std::vector<std::shared_ptr<InteractionButton>>& buttons) {
  bar->setupInteractionButtons(buttons);
}

void InteractionWorld::watch(Unit* unit, const std::string& name) {
  journal.watch(
      unit, name,
      {OBJECT_TASK_ENABLE_INTERACTION_MODE, OBJECT_TASK_DISABLE_INTERACTION_MODE, TASK_INTERACTION_BAR_SHOWN});
}

// Watches before the tap, so tasks caused by the selection are recorded too. Null means that no
// unit was made or that the tap selected something else.
Unit* InteractionWorld::selectedOwnUnit(const std::string& name, int x, int y) {
  Unit* unit = ownUnit(10, x, y);
  if (unit == nullptr) return nullptr;
  watch(unit, name);
  tapTile(x, y);
  drainEvents();
  return selection() == unit ? unit : nullptr;
}

// A repeated call sends no second event. The recorder changes before the message goes out, so a
// receiver that asks it sees the new state.
void InteractionWorld::setReplay(bool replay) {
  if (ActionRecorder::sharedInstance()->isReplaying() == replay) return;
  ActionRecorder::sharedInstance()->setReplaying(replay);
  GameEventDispatcher::sharedInstance()->sendMessage(
      Message(replay ? EVENT_REPLAY_START : EVENT_REPLAY_FINISHED, 0, 0));
}

void InteractionWorld::tapOutsideMap() {
  map()->scheduleTask(TaskData(TASK_TAP, TaskData::floatToParam(-5000.0f), TaskData::floatToParam(-5000.0f)));
  drainEvents();
}

int InteractionWorld::mode(Unit* unit) const { return unit->getContext()->getInt("unit.interactionmode"); }

// Sorts a local copy by x, leaving the layer's own order alone. A row without a layer gives an
// empty list.
std::vector<int> InteractionWorld::rowTags(const IconSelectionBar* row) {
  std::vector<cocos2d::Node*> icons;
  if (row->getLayer() != nullptr) icons = row->getLayer()->getItems();
  std::sort(icons.begin(), icons.end(),
            [](const cocos2d::Node* a, const cocos2d::Node* b) { return a->getPositionX() < b->getPositionX(); });
  std::vector<int> tags;
  for (const cocos2d::Node* icon : icons) tags.push_back(icon->getTag());
  return tags;
}
