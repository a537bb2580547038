/*
 * Carries a subtitle from its fade-in to its removal, and switches subtitles as game events
 * arrive. A request goes through showSubtitle, which takes the old subtitle off, puts the new one
 * under the HUD, runs its timing as engine actions and appends it to the list. The current slot,
 * the waiting tooltip slot and the list each hold their own reference, so one subtitle can be held
 * twice. Code that clears a slot or drops a list entry must release exactly that one reference. A
 * subtitle that leaves the screen through removeSubtitle stays listed until a later showSubtitle
 * sweeps it out.
 */
#include "ui/SubtitleManager.h"

#include <algorithm>
#include <map>

#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/ColorActions.h"
#include "actions/MoveActions.h"
#include "actions/Repeat.h"
#include "actions/Sequence.h"
#include "core/Context.h"
#include "gamedata/GameMode.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameobjects/player/Player.h"
#include "qzutil/Language.h"
#include "scenes/GameScene.h"
#include "ui/GlobalHud.h"

namespace {

constexpr float kFadeIn = 0.25f;
constexpr float kFadeOut = 0.25f;
constexpr float kLastingFadeIn = 0.5f;
constexpr float kRiseSeconds = 0.8f;
// An older subtitle climbs by its own height plus a tenth: one 40 high moves up by 44.
constexpr float kRiseShare = 1.1f;
constexpr float kReplayShowTime = 3.0f;
constexpr float kNoticeDelay = 0.5f;
constexpr float kPopupReturnDelay = 0.5f;
constexpr float kPopupReturnFade = 0.5f;

// The constructor registers for these events only, so a new case in handleEvent is reached only if
// its event is added here too.
const GameEvent kEvents[] = {
    EVENT_REPLAY_START,     EVENT_REPLAY_FINISHED, EVENT_POPUP_SHOWN, EVENT_POPUP_DISMISSED,
    EVENT_CUTSCENE_STARTED, EVENT_CUTSCENE_STOPPED, EVENT_TURN_STARTED, EVENT_TURN_ENDED,
    EVENT_TILE_TAPPED,      EVENT_INTERACTION_BUTTON_DESELECTED, EVENT_SUBTITLE_SHOW, EVENT_SELECTION_CHANGED,
    EVENT_UNLOADING_FINISHED,
};

// Detaching drops the HUD's reference, so the caller must hold one of its own across this call and
// release it afterwards.
void takeOffScreen(Subtitle* subtitle) {
  subtitle->stopAllActions();
  subtitle->removeFromParentAndCleanup(true);
}

}  // namespace

SubtitleManager* SubtitleManager::create(GlobalHud* hud) {
  auto* manager = new SubtitleManager(hud);
  manager->autorelease();
  return manager;
}

SubtitleManager::SubtitleManager(GlobalHud* hud) : hud_(hud) {
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  for (GameEvent event : kEvents) dispatcher->registerEventReceiver(this, event, 0);
}

// The timers of a subtitle call back into the manager, so none may outlive it.
SubtitleManager::~SubtitleManager() {
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  // The current subtitle is normally listed as well. The release here and the one in the loop give
  // back two separate references.
  if (current_) {
    current_->stopAllActions();
    current_->release();
  }
  for (Subtitle* subtitle : subtitles_) {
    subtitle->stopAllActions();
    subtitle->release();
  }
  if (pending_) pending_->release();
}

// Keeps at most one waiting tooltip; null empties the slot. The new reference is taken before the
// old one is dropped.
void SubtitleManager::setPending(InteractionButtonTooltip* tooltip) {
  if (tooltip == pending_) return;
  if (tooltip) tooltip->retain();
  if (pending_) pending_->release();
  pending_ = tooltip;
}

// Without a HUD or a scene this answers single player, so showSubtitle uses its one-time timing
// and onTurnStarted shows no notice.
int SubtitleManager::gameMode() const {
  GameScene* scene = hud_ ? hud_->getGameScene() : nullptr;
  return scene ? scene->getGameMode() : dunefront::GAME_MODE_SINGLE_PLAYER;
}

bool SubtitleManager::isTutorial() const {
  GameScene* scene = hud_ ? hud_->getGameScene() : nullptr;
  return scene != nullptr && scene->isTutorial();
}

void SubtitleManager::showSubtitle(const std::string& text, SubtitleType type, float showTime, float delay) {
  showSubtitle(Subtitle::createInBubble(text, type), showTime, delay);
}

void SubtitleManager::showSubtitle(Subtitle* subtitle, float showTime, float delay) {
  if (!subtitle) return;
  // The current subtitle's reference, taken first: removing the one before may drop the last
  // other reference to this one.
  subtitle->retain();
  // A tooltip pushed off by another kind of subtitle goes back to waiting. One replaced by a newer
  // tooltip does not, nor does one already being dismissed. This has to happen before
  // removeSubtitle, which empties current_.
  if (current_ && current_->getType() == SUBTITLE_TYPE_TOOLTIP && subtitle->getType() != SUBTITLE_TYPE_TOOLTIP &&
      current_->getTag() != kDismissingTag) {
    if (auto* tooltip = dynamic_cast<InteractionButtonTooltip*>(current_)) setPending(tooltip);
  }
  removeSubtitle();
  current_ = subtitle;
  if (hud_) hud_->addChild(subtitle);
  subtitle->setOpacity(0);

  // A subtitle without a show time gets no closing action, so another call has to end it.
  if (showTime < 0.0f) {
    subtitle->runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(delay),
                                                  cocos2d::FadeTo::create(kLastingFadeIn, 255), nullptr));
  } else if (gameMode() == dunefront::GAME_MODE_LOBBY_MULTIPLAYER) {
    // In the lobby the whole cycle repeats, the delay included: delay 0.5 and show time 3 give
    // rounds of 0.5 + 0.5 + 3 + 0.25 = 4.25 seconds.
    subtitle->runAction(cocos2d::RepeatForever::create(cocos2d::Sequence::create(
        cocos2d::DelayTime::create(delay), cocos2d::FadeTo::create(kLastingFadeIn, 255),
        cocos2d::DelayTime::create(showTime), cocos2d::FadeTo::create(kFadeOut, 0), nullptr)));
  } else {
    // Runs once: the replay notice, with delay 0.5 and show time 3, is gone after 0.5 + 0.25 + 3 +
    // 0.25 = 4 seconds.
    subtitle->runAction(cocos2d::Sequence::create(
        cocos2d::DelayTime::create(delay), cocos2d::FadeTo::create(kFadeIn, 255), cocos2d::DelayTime::create(showTime),
        cocos2d::FadeTo::create(kFadeOut, 0), cocos2d::CallFunc::create([this, subtitle] {
          // The check leaves a newer current subtitle alone. The list's reference keeps this one
          // alive while it is removed from inside its own action.
          if (current_ == subtitle) removeSubtitle();
        }),
        nullptr));
  }

  // Runs after the previous subtitle was detached and before the new one is listed, so the new
  // entry does not rise with the older ones.
  dropDetached();
  for (Subtitle* listed : subtitles_) {
    const float rise = listed->getContentSize().height * kRiseShare;
    if (listed->getParent()) {
      listed->runAction(cocos2d::MoveBy::create(kRiseSeconds, cocos2d::Vec2(0.0f, rise)));
    } else {
      // Off screen there is nothing to animate; the place is kept for a return.
      listed->setPositionY(listed->getPositionY() + rise);
    }
  }
  subtitles_.push_back(subtitle);
  subtitle->retain();
}

// The list is oldest first and each match overwrites keptNotice, so the first pass ends with the
// newest detached notice. The second pass rebuilds the list in the same order and releases what it
// leaves out. With notice A, text B and notice C all detached, only C stays.
void SubtitleManager::dropDetached() {
  Subtitle* keptNotice = nullptr;
  for (Subtitle* listed : subtitles_) {
    if (!listed->getParent() && listed->getType() == SUBTITLE_TYPE_WAITING_FOR_TURN) keptNotice = listed;
  }
  std::vector<Subtitle*> kept;
  kept.reserve(subtitles_.size());
  for (Subtitle* listed : subtitles_) {
    if (listed->getParent() || listed == keptNotice) {
      kept.push_back(listed);
    } else {
      listed->stopAllActions();
      listed->release();
    }
  }
  subtitles_.swap(kept);
}

void SubtitleManager::dismissSubtitle() {
  // The tag stops a second dismissal from restarting the fade, and tells showSubtitle and the
  // popup handling that this subtitle is on its way out.
  if (current_ && current_->getTag() != kDismissingTag) {
    Subtitle* fading = current_;
    fading->setTag(kDismissingTag);
    fading->stopAllActions();
    fading->runAction(cocos2d::Sequence::createWithTwoActions(cocos2d::FadeTo::create(kDismissFade, 0),
                                                              cocos2d::CallFunc::create([this, fading] {
                                                                if (current_ == fading) removeSubtitle();
                                                              })));
  }
  if (pending_) {
    InteractionButtonTooltip* tooltip = pending_;
    // Bridges the gap between two owners: emptying the slot may drop the last reference before
    // showSubtitle takes its own.
    tooltip->retain();
    setPending(nullptr);
    showSubtitle(tooltip, -1.0f, 0.0f);
    tooltip->release();
  }
}

// The slot is emptied before the subtitle is detached, and the slot's reference is released last
// because takeOffScreen still needs the object. A waiting tooltip is not brought back here;
// dismissSubtitle does that.
void SubtitleManager::removeSubtitle() {
  if (!current_) return;
  Subtitle* old = current_;
  current_ = nullptr;
  takeOffScreen(old);
  old->release();
}

// Goes straight on screen when that is empty or shows a tooltip or the turn notice. Over any other
// subtitle it waits, replacing a tooltip that was already waiting.
void SubtitleManager::showTooltip(const std::string& text, InteractionCommand command, int unitId) {
  InteractionButtonTooltip* tooltip = InteractionButtonTooltip::create(text, command, unitId);
  if (!tooltip) return;
  if (!current_ || current_->getType() == SUBTITLE_TYPE_TOOLTIP ||
      current_->getType() == SUBTITLE_TYPE_WAITING_FOR_TURN) {
    showSubtitle(tooltip, -1.0f, 0.0f);
  } else {
    setPending(tooltip);
  }
}

// A waiting tooltip is dropped without touching the subtitle on screen. Only when none waits is
// the tooltip on screen faded out; a command of -1 counts as no tooltip.
void SubtitleManager::dismissTooltip() {
  if (pending_) {
    setPending(nullptr);
  } else if (getTooltipCommand() != -1) {
    dismissSubtitle();
  }
}

InteractionCommand SubtitleManager::getTooltipCommand() const {
  if (pending_) return pending_->getInteractionCommand();
  // The cast gives null both for another kind of subtitle and for no current subtitle.
  auto* tooltip = dynamic_cast<InteractionButtonTooltip*>(current_);
  if (tooltip && !subtitles_.empty()) return tooltip->getInteractionCommand();
  return -1;
}

void SubtitleManager::resizeScreen(const cocos2d::Size& size) {
  if (current_) current_->setPositionX(size.width * 0.5f);
}

// The search starts again after each erase, which invalidates the iterators. It finds the oldest
// entry first, so firstOnly takes that one.
void SubtitleManager::removeSubtitleOfType(SubtitleType type, bool firstOnly) {
  for (;;) {
    auto it = std::find_if(subtitles_.begin(), subtitles_.end(),
                           [type](const Subtitle* listed) { return listed->getType() == type; });
    if (it == subtitles_.end()) return;
    // The erased entry's reference now belongs to this pointer and keeps the subtitle alive until
    // the last release below.
    Subtitle* listed = *it;
    subtitles_.erase(it);
    takeOffScreen(listed);
    // A current subtitle taken off the screen is no longer current: nothing would ever end it.
    if (listed == current_) {
      current_ = nullptr;
      listed->release();
    }
    listed->release();
    if (firstOnly) return;
  }
}

void SubtitleManager::showSubtitleType(SubtitleType type) {
  const bool listed = std::any_of(subtitles_.begin(), subtitles_.end(),
                                  [type](const Subtitle* subtitle) { return subtitle->getType() == type; });
  if (listed) subtitles_.front()->setVisible(true);
}

// Clears the screen at every turn start, but announces the turn only for a human player in
// pass-and-play outside the tutorial. The negative show time keeps the notice up until something
// ends it.
void SubtitleManager::onTurnStarted() {
  removeSubtitle();
  Context* root = dunefront::Utility::getApplicationContext();
  auto* player = root ? dynamic_cast<Player*>(root->get("active.player")) : nullptr;
  if (!player || player->getIsAI() || isTutorial() || gameMode() != dunefront::GAME_MODE_PASS_AND_PLAY) return;
  const std::map<std::string, std::string> params = {{"ARMYNAME", dunefront::Utility::getFactionName(player)}};
  showSubtitle(qzutil::Language::getStringWithParams(std::string("T_MULTIPLAYER_WAITING_FOR_TURN"), params),
               SUBTITLE_TYPE_WAITING_FOR_TURN, -1.0f, kNoticeDelay);
}

void SubtitleManager::handleEvent(const Message& message) {
  switch (message.getEventID()) {
    case EVENT_REPLAY_START:
      removeSubtitle();
      if (!isTutorial()) {
        showSubtitle(qzutil::Language::getString("T_SUBTITLE_REPLAY"), SUBTITLE_TYPE_REPLAY, kReplayShowTime,
                     kNoticeDelay);
      }
      break;
    case EVENT_REPLAY_FINISHED:
      dismissSubtitle();
      break;
    case EVENT_CUTSCENE_STARTED:
      // The event counts only while the HUD does not yet report a cut scene; the stop event below
      // counts only while it still does.
      if (hud_ && hud_->isCutScene()) break;
      if (current_) {
        // With its actions stopped, the hidden subtitle cannot run out or fade during the cut
        // scene.
        current_->stopAllActions();
        current_->setVisible(false);
      }
      break;
    case EVENT_CUTSCENE_STOPPED:
      if (!hud_ || !hud_->isCutScene()) break;
      for (Subtitle* listed : subtitles_) {
        listed->stopAllActions();
        listed->setVisible(true);
        listed->setOpacity(255);
      }
      removeSubtitleOfType(SUBTITLE_TYPE_REPLAY, false);
      removeSubtitleOfType(SUBTITLE_TYPE_DEFAULT, false);
      removeSubtitleOfType(SUBTITLE_TYPE_SCRIPT, false);
      showSubtitleType(SUBTITLE_TYPE_WAITING_FOR_TURN);
      // Whatever is still current after the removals by type, such as a tooltip, leaves the screen
      // too.
      if (current_) {
        current_->stopAllActions();
        current_->setOpacity(0);
        removeSubtitle();
      }
      break;
    case EVENT_TURN_STARTED:
      onTurnStarted();
      break;
    case EVENT_TURN_ENDED:
      removeSubtitle();
      break;
    case EVENT_POPUP_SHOWN:
      if (!current_) break;
      // A hidden subtitle must not time out behind the popup. One that was being dismissed has
      // just lost the action that would have removed it, so it is removed right here.
      current_->stopAllActions();
      if (current_->getTag() == kDismissingTag) {
        removeSubtitle();
      } else {
        current_->setVisible(false);
      }
      break;
    case EVENT_POPUP_DISMISSED:
      if (!current_) break;
      // The stopped timer is not restarted: the subtitle waits 0.5 seconds, is opaque after 1
      // second and then stays until it is dismissed, removed or replaced.
      current_->stopAllActions();
      current_->setVisible(true);
      current_->setOpacity(0);
      current_->runAction(cocos2d::Sequence::createWithTwoActions(cocos2d::DelayTime::create(kPopupReturnDelay),
                                                                  cocos2d::FadeTo::create(kPopupReturnFade, 255)));
      break;
    case EVENT_SELECTION_CHANGED:
      if ((hud_ && hud_->isReplay()) || dunefront::Utility::profilePlayerWatching()) break;
      removeSubtitle();
      break;
    case EVENT_SUBTITLE_SHOW:
    case EVENT_INTERACTION_BUTTON_DESELECTED:
      // Only the turn notice gives way here; replay text and tooltips stay.
      if (current_ && current_->getType() == SUBTITLE_TYPE_WAITING_FOR_TURN) dismissSubtitle();
      break;
    case EVENT_TILE_TAPPED:
      if (current_ && current_->getType() == SUBTITLE_TYPE_WAITING_FOR_TURN) dismissSubtitle();
      // A tap also unlists the oldest notice, which dropDetached might otherwise keep for a
      // return.
      removeSubtitleOfType(SUBTITLE_TYPE_WAITING_FOR_TURN, true);
      break;
    case EVENT_UNLOADING_FINISHED: {
      if (hud_ && hud_->isReplay()) break;
      const auto* interaction = dynamic_cast<const UnitInteractionMessage*>(&message);
      // A message of another type, or one without an active unit, leaves the tooltip as it is.
      if (interaction && interaction->getActiveUnit()) dismissTooltip();
      break;
    }
    default:
      break;
  }
}
