/*
 * Reacts to game events on behalf of the touch HUD, then lets the shared controller handle them
 * too. Start-up subscribes to the two button-selection events on top of what the base class sets
 * up. Each incoming message first adjusts the popup flag, the unit tooltip or the stars and then
 * goes on to the base handler, with a popup that has opened as the one exception. Selecting and
 * deselecting share one id check, so a tooltip is dismissed for just the ids that can raise one.
 */
#include "platforms/mobile/ui/GlobalHudHandlerMobile.h"

#include "gamedata/UnitData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/units/Unit.h"
#include "platforms/mobile/ui/GlobalHudMobile.h"
#include "qzutil/Language.h"
#include "ui/GlobalHud.h"
#include "ui/SubtitleManager.h"

std::shared_ptr<GlobalHudHandlerMobile> GlobalHudHandlerMobile::create() {
  auto handler = std::make_shared<GlobalHudHandlerMobile>();
  if (!handler->init()) return nullptr;
  return handler;
}

bool GlobalHudHandlerMobile::init() {
  if (!GlobalHudHandler::init()) return false;
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  dispatcher->registerEventReceiver(this, EVENT_INTERACTION_BUTTON_SELECTED, 0);
  dispatcher->registerEventReceiver(this, EVENT_INTERACTION_BUTTON_DESELECTED, 0);
  return true;
}

int GlobalHudHandlerMobile::dealerTemplateFor(int buttonId) {
  // With 40 templates, id 1000 gives 0 and 1039 gives 39, while 999 and 1040 both give -1.
  const int index = buttonId - kDealerButtonBase;
  if (index < 0 || index >= static_cast<int>(dunefront::sUnitData.size())) return -1;
  return index;
}

void GlobalHudHandlerMobile::handleEvent(const Message& message) {
  GlobalHud* hud = getGlobalHud();
  // Null both when there is no HUD and when the HUD is of another type, so star calls test this
  // pointer and the rest test hud.
  auto* mobile = dynamic_cast<GlobalHudMobile*>(hud);
  switch (message.getEventID()) {
    case EVENT_POPUP_SHOWN:
    case EVENT_POPUP_DISMISSED:
      if (hud != nullptr) hud->setPopupFinishedDisplaying(false);
      break;
    case EVENT_POPUP_OPENED:
      if (hud != nullptr) hud->setPopupFinishedDisplaying(true);
      return;
    case EVENT_GAME_UNPAUSED:
      if (hud != nullptr) hud->setPopupFinishedDisplaying(true);
      break;
    case EVENT_INTERACTION_BUTTON_SELECTED: {
      const int index = dealerTemplateFor(message.getArg1());
      const auto* unitMessage = dynamic_cast<const UnitMessage*>(&message);
      // Leaves the switch rather than the method, so the base handler still gets the message.
      if (index < 0 || unitMessage == nullptr || unitMessage->getUnit() == nullptr) break;
      const dunefront::UnitData& data = dunefront::sUnitData[static_cast<size_t>(index)];
      if (SubtitleManager* subtitles = hud != nullptr ? hud->getSubtitleManager() : nullptr) {
        subtitles->showTooltip(qzutil::Language::getString(data.nameKey), message.getArg1(), unitMessage->getUnit()->getID());
      }
      const std::vector<dunefront::StarsComponentData>& stars = data.starsData;
      // Ratings come from the first entry alone; a unit without entries gets just its tooltip.
      if (!stars.empty() && mobile != nullptr) {
        mobile->showStars(stars.front().hpStars, stars.front().damageStars, stars.front().mobilityStars);
      }
      break;
    }
    case EVENT_INTERACTION_BUTTON_DESELECTED:
      if (dealerTemplateFor(message.getArg1()) < 0) break;
      if (SubtitleManager* subtitles = hud != nullptr ? hud->getSubtitleManager() : nullptr) subtitles->dismissTooltip();
      if (mobile != nullptr) mobile->hideStars();
      break;
    default:
      break;
  }
  GlobalHudHandler::handleEvent(message);
}
