/*
 * Shows a script's dialogs and subtitles and calls the Lua functions named for their answers or
 * their end. One dialog is open at a time: displayPopup keeps a reference in currentPopup, the
 * player's answer comes back through the PopupRelay, and the host clears currentPopup before it
 * calls Lua. A timed subtitle is paired with a sleep task in the host's task table, whose end
 * reports to the script. While a cut-scene is being skipped no subtitle appears, but the sleep
 * task is still created so that the script can go on.
 */
#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "base/Director.h"
#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "lua/LuaEngine.h"
#include "Popup.h"
#include "qzutil/Language.h"
#include "scenes/GameScene.h"
#include "scripts/PopupManager.h"
#include "scripts/PopupRelay.h"
#include "scripts/ScriptManager.h"
#include "scripts/ScriptPopup.h"
#include "scripts/tasks/ScriptSleep.h"
#include "ui/GlobalHud.h"
#include "ui/Subtitle.h"
#include "ui/SubtitleManager.h"
#include "util/TextLengthCalculator.h"

namespace {

// The plate's centre height that keeps it a tile's height away from the tile, on the side of the
// window with more room; inside the window whatever the room.
float plateCentreClearOf(float tileY, float tileHeight, float plateHeight, float windowHeight) {
  const float half = plateHeight / 2;
  // With a window of 600, a tile height of 50 and a plate of 200, a tile at 400 puts the centre at
  // 400 - 50 - 100 = 250, so the plate covers 150 to 350 and ends 50 short of the tile. A tile at
  // 100 gives 100 + 50 + 100 = 250 from the other side.
  const float centre = tileY > windowHeight / 2 ? tileY - tileHeight - half : tileY + tileHeight + half;
  // The plate of 200 in a window of 600 may have its centre from 100 to 500. For a plate of 800
  // the bounds would cross at 400 and -200; min and max bring both to 300, which centres the plate
  // and keeps the lower bound from exceeding the upper, as std::clamp requires.
  return std::clamp(centre, std::min(half, windowHeight / 2), std::max(windowHeight - half, windowHeight / 2));
}

// The subtitle type of the script's own lines.
constexpr int kScriptSubtitleType = 2;

SubtitleManager* hudSubtitles() {
  GlobalHud* hud = GameScene::getGlobalHud();
  return hud != nullptr ? hud->getSubtitleManager() : nullptr;
}

// Any value but 0 counts as a running cut-scene; without a context there is none.
bool inCutscene() {
  Context* context = dunefront::Utility::getApplicationContext();
  return context != nullptr && context->getInt("cutscene.mode") != 0;
}

}  // namespace

PopupRelay* PopupRelay::create(ScriptManager* host) {
  auto* relay = new PopupRelay(host);
  // The new relay belongs to the autorelease pool, so a caller that keeps it must retain it.
  relay->autorelease();
  return relay;
}

void PopupRelay::onAccept() {
  if (host_ != nullptr) host_->onPopupAccept();
}

void PopupRelay::onCancel() {
  if (host_ != nullptr) host_->onPopupCancel();
}

void ScriptManager::preparePopupText() { PopupManager::sharedInstance()->preparePopupText(); }

void ScriptManager::addPopupTextParameter(const std::string& name, const std::string& value) {
  PopupManager::sharedInstance()->addTextParameter(name, value);
}

void ScriptManager::displayPopup(const std::string& textKey, const std::string& acceptFuncname,
                                 const std::string& cancelFuncname) {
  // A request made while a dialog is open is dropped, and neither of its functions is ever called.
  if (currentPopup != nullptr) return;
  // Made at the first dialog and used again for later ones; the reference keeps it past the end of
  // the frame.
  if (popupRelay == nullptr) {
    popupRelay = PopupRelay::create(this);
    popupRelay->retain();
  }
  currentPopup = PopupManager::sharedInstance()->createPopup(
      textKey, popupRelay, static_cast<cocos2d::SEL_CallFunc>(&PopupRelay::onAccept),
      static_cast<cocos2d::SEL_CallFunc>(&PopupRelay::onCancel), acceptFuncname, cancelFuncname);
  if (currentPopup == nullptr) {
    cocos2d::log("Warning: the script popup for %s could not be built; it is not shown", textKey.c_str());
    // currentPopup is null here, so a later request is not held back by this failure.
    return;
  }
  // Held until onPopupAccept or onPopupCancel gives the reference back.
  currentPopup->retain();
  currentPopup->getPopup()->show(false);
}

void ScriptManager::displayPopupClearOf(const std::string& textKey, const std::string& acceptFuncname,
                                        const std::string& cancelFuncname, int x, int y) {
  // Noted before the call, because afterwards a dialog opened by it looks the same as one that was
  // already up, and that one must not be moved.
  const bool shownBefore = currentPopup != nullptr;
  displayPopup(textKey, acceptFuncname, cancelFuncname);
  if (shownBefore || currentPopup == nullptr) return;
  HexMap* map = HexMap::currentMap;
  if (map == nullptr || map->getTile(x, y) == nullptr) return;
  // The tile is taken from map to world space so that it can be measured against the height of the
  // window.
  const cocos2d::Vec2 tile =
      map->convertToWorldSpace(map->getPixelCoordinates(static_cast<float>(x), static_cast<float>(y)));
  Popup* popup = currentPopup->getPopup();
  const float window = cocos2d::Director::getInstance()->getWinSize().height;
  // Both heights are converted to their size on screen first: at a map scale of 0.5, a tile 80
  // high keeps the plate only 40 away.
  popup->setPopupPositionY(plateCentreClearOf(tile.y, map->getTileHeight() * map->getScale(),
                                              static_cast<float>(popup->getPlateHeight()) * popup->getPlateScale(),
                                              window));
}

void ScriptManager::onPopupAccept() {
  // An answer that comes when no dialog is open is ignored, so a second click does not run the
  // function twice.
  if (currentPopup == nullptr) return;
  // Copied out first, because the release below may destroy the popup that holds the name.
  const std::string function = currentPopup->getScriptAcceptFuncname();
  ScriptPopup* answered = currentPopup;
  currentPopup = nullptr;
  answered->release();
  // currentPopup is already clear: the function may open the next popup.
  if (!function.empty() && luaEngine != nullptr) luaEngine->executeFunction(function);
}

// Takes the same steps in the same order as onPopupAccept, but with the cancel function; an empty
// name just closes the dialog.
void ScriptManager::onPopupCancel() {
  if (currentPopup == nullptr) return;
  const std::string function = currentPopup->getScriptCancelFuncname();
  ScriptPopup* answered = currentPopup;
  currentPopup = nullptr;
  answered->release();
  if (!function.empty() && luaEngine != nullptr) luaEngine->executeFunction(function);
}

void ScriptManager::displaySubtitle(const std::string& textKey) {
  if (skippingCutscene) return;
  Subtitle* subtitle = PopupManager::sharedInstance()->createSubtitle(textKey, kScriptSubtitleType);
  // No display time is worked out here: -1 is passed where the timed variant below passes its
  // seconds.
  if (SubtitleManager* manager = hudSubtitles()) manager->showSubtitle(subtitle, -1.0f, 0.0f);
  // The event goes out only outside a cut-scene, and also when there was no HUD to show the line.
  if (!inCutscene()) GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_SUBTITLE_SHOW, -1, -1));
}

void ScriptManager::dismissSubtitle() {
  if (SubtitleManager* manager = hudSubtitles()) manager->dismissSubtitle();
}

void ScriptManager::displaySubtitleAutoWithCallback(const std::string& textKey, const std::string& callbackName,
                                                    int handle, lua_State* luaState, bool blocking) {
  // Measured on the translated text and not on the key, so the time can differ from one language
  // to another.
  const float seconds =
      TextLengthCalculator::sharedInstance()->getDisplaytimeForString(qzutil::Language::getString(textKey));
  // Uses the same prefix and counter as sleep, so the two share one row of numbers: if this call
  // takes sleep_4, the next delay of either kind is sleep_5.
  const std::string taskKey = "sleep_" + std::to_string(sleepCounter);
  if (!isTaskIdAvailable(taskKey)) {
    cocos2d::log("Warning: script task %s is already running; the subtitle %s is not timed", taskKey.c_str(),
                 textKey.c_str());
  } else {
    ScriptSleep* task = ScriptSleep::createWithDuration(
        seconds, this, &ScriptManager::onDisplaySubtitleWithCallbackFinished, callbackName, sleepCounter, handle);
    ++sleepCounter;
    // The entry and the handle must be in place before the task runs, since its end is reported by
    // key and finds nothing to finish without them.
    addTask(taskKey, task);
    if (handle != 0 && luaState != nullptr && luaEngine != nullptr) luaEngine->addHandle(handle, luaState);
    task->runSleepAction(this);
    // A blocking call keeps its task for the skip's own loop to finish.
    if (skippingCutscene && !blocking) task->instantFinish();
  }
  // Comes after the timing part on purpose: a skip leaves out the display, while the script's
  // callback or handle is still served.
  if (skippingCutscene) return;
  Subtitle* subtitle = PopupManager::sharedInstance()->createSubtitle(textKey, kScriptSubtitleType);
  if (SubtitleManager* manager = hudSubtitles()) manager->showSubtitle(subtitle, seconds, 0.0f);
  if (!inCutscene()) GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_SUBTITLE_SHOW, -1, -1));
}

void ScriptManager::onDisplaySubtitleWithCallbackFinished(int delayNumber) {
  // The number is the counter value the task was created with, which rebuilds the key it was
  // stored under.
  finishAndRemoveTask("sleep_" + std::to_string(delayNumber));
}
