/*
 * Sends the ended turn of an online match to the match service and turns the outcome into what the
 * overlay shows. sendTurnData opens a wait by setting sendPending_; a confirmation, a reported
 * failure or the timeout closes it, and whatever arrives afterwards is ignored. Either outcome
 * sets turnDataDone_ and leads to enablePlayButton if the overlay is still up, so the player can
 * leave the match in both cases. On the receiving side, onTBMPMatchLoaded makes the switch that
 * the sender left undone.
 */
#include "actions/ActionInstant.h"
#include "actions/CallFunc.h"
#include "actions/ColorActions.h"
#include "actions/Sequence.h"
#include "base/Data.h"
#include "base/Director.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "gamedata/GameMode.h"
#include "gamedata/Utility.h"
#include "gameobjects/system/TurnHandler.h"
#include "platform/FileUtils.h"
#include "qzutil/Language.h"
#include "qzutil/MultiplayerManager.h"
#include "qzutil/TurnbasedMatch.h"
#include "scenes/GameScene.h"
#include "ui/FullscreenOverlay.h"
#include "ui/Subtitle.h"

namespace {

constexpr float kCheckInterval = 1.0f;
constexpr float kWarningFade = 0.3f;
constexpr float kWarningFontSize = 14.0f;
constexpr float kWarningHeight = 0.125f;
constexpr int kOverlayChildZ = 100;
// The service's match states in which the sender's turn is over and the match file holds it.
constexpr int kMatchStateTurnSent = 2;
constexpr int kMatchStateTurnReceived = 4;

}  // namespace

// Empty without a scene or match data, which sendTurnData treats as a failed send.
std::string TurnHandler::matchId() const {
  qzutil::TurnbasedMatch* match = gameScene_ ? gameScene_->getTBMPMatchData() : nullptr;
  return match ? match->getMatchIdentifier() : std::string();
}

void TurnHandler::onTBMPMatchLoaded() {
  if (gameMode() != dunefront::GAME_MODE_ONLINE_TURN_BASED) return;
  qzutil::TurnbasedMatch* match = gameScene_->getTBMPMatchData();
  if (!match) return;
  const int state = match->getGameState();
  if (state != kMatchStateTurnSent && state != kMatchStateTurnReceived) return;
  // The file still names its sender as current. If side 0 sent it, side 1's device finds a current
  // player other than its own and switches to index 1; side 0's own device finds itself and stays
  // put.
  if (getCurrentPlayer() != gameScene_->getProfilePlayer()) switchPlayer();
}

void TurnHandler::sendTurnData(bool scheduleTimeoutCheck, const std::string& participantId) {
  const std::string id = matchId();
  sendWait_ = 0.0f;
  // Set before anything can fail, because onFailedToSendTurnData ignores a failure when no send is
  // pending.
  sendPending_ = true;
  if (scheduleTimeoutCheck) {
    cocos2d::Director::getInstance()->getScheduler()->schedule(
        CC_SCHEDULE_SELECTOR(TurnHandler::checkSendTurnDataTimeout), this, kCheckInterval, false);
  }
  // The id comes from the service; the file name is built from it by the one helper that
  // makes any match id safe as a file name.
  const std::string path = dunefront::Utility::getTBMPSavegameFilepath(id);
  // Reads back the file that schedulePlayerSwitch had the scene save just before, so the save has
  // to come first.
  const cocos2d::Data bytes = cocos2d::FileUtils::getInstance()->getDataFromFile(path);
  if (id.empty() || bytes.isNull()) {
    cocos2d::log("TurnHandler: the match file of match '%s' cannot be read; the turn was not sent", id.c_str());
    failTurnData("unreadable match file");
    return;
  }
  qzutil::MultiplayerManager::sharedInstance()->sendTurnData(
      id, participantId, bytes.getSize(), reinterpret_cast<const char*>(bytes.getBytes()), std::string());
}

void TurnHandler::checkSendTurnDataTimeout(float dt) {
  if (!sendPending_) return;
  // The check runs about once a second, so the wait ends on the first tick that brings the sum to
  // 10 s or more.
  sendWait_ += dt;
  if (sendWait_ < kSendTimeoutSeconds) return;
  cocos2d::log("TurnHandler: no answer from the match service after %.0f s; the turn counts as not sent",
               static_cast<double>(kSendTimeoutSeconds));
  failTurnData("no answer");
}

// Local failures take the same path as the service's own. The reason text is not read there, so
// callers log the details first.
void TurnHandler::failTurnData(const std::string& why) { onFailedToSendTurnData("TurnHandler", why); }

void TurnHandler::onTurnDataSent(const std::string& /*moduleId*/, qzutil::TurnbasedMatch* match) {
  // A confirmation for another match (or a late one after a timeout) says nothing about ours.
  if (!sendPending_ || !match || match->getMatchIdentifier() != matchId()) return;
  sendPending_ = false;
  cocos2d::Director::getInstance()->getScheduler()->unschedule(
      CC_SCHEDULE_SELECTOR(TurnHandler::checkSendTurnDataTimeout), this);
  // The local copy goes only after the confirmation; until then it is what a new attempt would
  // send.
  dunefront::Utility::removeTBMPSavegame(match->getMatchIdentifier());
  // The send is settled by now; without the overlay there is just no text or button to update.
  if (!overlayShown_) return;
  topSubtitle_->setString(qzutil::Language::getString("T_MULTIPLAYER_TURNDATA_SUCCESS"));
  turnDataDone_ = true;
  enablePlayButton();
}

void TurnHandler::onFailedToSendTurnData(const std::string& /*moduleId*/, const std::string& /*text*/) {
  if (!sendPending_) return;
  sendPending_ = false;
  cocos2d::Director::getInstance()->getScheduler()->unschedule(
      CC_SCHEDULE_SELECTOR(TurnHandler::checkSendTurnDataTimeout), this);
  // The match file stays, so the turn can be sent again when the match is resumed.
  if (!overlayShown_) return;
  // Done here means answered, not delivered: without it the button would stay hidden and the
  // player would be stuck on the overlay.
  turnDataDone_ = true;
  topSubtitle_->stopAllActions();
  topSubtitle_->runAction(
      cocos2d::Sequence::create(cocos2d::FadeTo::create(kWarningFade, 0), cocos2d::Hide::create(), nullptr));
  bottomSubtitle_->stopAllActions();
  // The button follows the bottom line's fade, 0.3 s later. Since the step runs on the subtitle,
  // stopCallbacks cancels it along with the subtitle's other actions.
  bottomSubtitle_->runAction(
      cocos2d::Sequence::create(cocos2d::FadeTo::create(kWarningFade, 0), cocos2d::Hide::create(),
                                cocos2d::CallFunc::create([this] { enablePlayButton(); }), nullptr));
  const float width = cocos2d::Director::getInstance()->getWinSize().width * 0.8f;
  Subtitle* warning = Subtitle::createWithWarning(qzutil::Language::getString("T_MULTIPLAYER_TURNDATA_FAILURE"),
                                                  kWarningFontSize, width);
  // The button's step is already running, so a missing warning does not hold it back.
  if (!warning) return;
  const cocos2d::Size size = switchOverlay_->getContentSize();
  // At 0.125 the warning sits midway between the two lines at 0.175 and 0.075, and fades in while
  // they fade out.
  warning->setPosition(cocos2d::Vec2(size.width * 0.5f, size.height * kWarningHeight));
  warning->setOpacity(0);
  switchOverlay_->addChild(warning, kOverlayChildZ);
  warning->runAction(cocos2d::FadeTo::create(kWarningFade, 255));
}
