/*
 * Gives multiplayer tests a delegate that writes each report as a line of text and a fixture that
 * plays the service's part. Messages sent with fire() or the describe methods reach the manager,
 * whose reports gather in the delegate's events, while requests() shows the calls going out to the
 * service. Tests can thus compare both directions as plain lists of text. The delegate is
 * reference counted through cocos2d::Ref, so whoever creates it with new gives it up with
 * release().
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ManagerFixture.h"
#include "qzinternal/MultiplayerBridge.h"
#include "RecordingBridge.h"
#include "base/Ref.h"
#include "headless/HeadlessDriver.h"
#include "qzinternal/ManagerConfiguration.h"
#include "qzutil/MultiplayerManager.h"
#include "util/MyMultiplayerDelegate.h"

namespace dftest {

// Writes one line per report: the operation, the module id and what it was handed (a match by
// its id, a participant by its player id, "null" for a null pointer).
class RecordingMultiplayerDelegate : public MyMultiplayerDelegate, public cocos2d::Ref {
 public:
  // Written as the player id and not the participant id: a login of player "me" ends in "me" even
  // if the match lists that seat as "p1".
  void onLoginSuccess(const std::string& m, qzutil::MultiplayerParticipant* p) override;
  // A failed login has no player to name, so the line ends with the module id.
  void onLoginFailed(const std::string& m) override { add("onLoginFailed " + m); }
  void onLogout(const std::string& m) override { add("onLogout " + m); }
  void onResumableMatchesLoaded(const std::string& m, int count) override {
    add("onResumableMatchesLoaded " + m + " " + std::to_string(count));
  }
  void onFailedToLoadResumableMatches(const std::string& m) override { add("onFailedToLoadResumableMatches " + m); }
  void onTurnBasedMatchInitialized(const std::string& m, qzutil::TurnbasedMatch* t) override {
    add("onTurnBasedMatchInitialized " + m + " " + id(t));
  }
  // flag() brings its own leading space, so none is added here. The line reads, for example,
  // "onFailedToInitializeTurnBasedMatch MultiplayerPlugin false".
  void onFailedToInitializeTurnBasedMatch(const std::string& m, bool f) override {
    add("onFailedToInitializeTurnBasedMatch " + m + flag(f));
  }
  void onRematchInitialized(const std::string& m, qzutil::TurnbasedMatch* t) override {
    add("onRematchInitialized " + m + " " + id(t));
  }
  // Failures hand over the match id as text, where the matching success hands over the match
  // itself. Both end in the id, so expected lines are built the same way for either.
  void onFailedToInitializeRematch(const std::string& m, const std::string& t) override {
    add("onFailedToInitializeRematch " + m + " " + t);
  }
  // Goes through id(), so a null match is written as "null" and does not crash the test.
  void onResumeTurnBasedGame(const std::string& m, qzutil::TurnbasedMatch* t) override {
    add("onResumeTurnBasedGame " + m + " " + id(t));
  }
  void onFailedToResumeTurnBasedGame(const std::string& m, bool f) override {
    add("onFailedToResumeTurnBasedGame " + m + flag(f));
  }
  void onTurnDataSent(const std::string& m, qzutil::TurnbasedMatch* t) override {
    add("onTurnDataSent " + m + " " + id(t));
  }
  void onFailedToSendTurnData(const std::string& m, const std::string& t) override {
    add("onFailedToSendTurnData " + m + " " + t);
  }
  void onFinishedMatch(const std::string& m, qzutil::TurnbasedMatch* t) override {
    add("onFinishedMatch " + m + " " + id(t));
  }
  void onFailedToFinishMatch(const std::string& m, const std::string& t) override {
    add("onFailedToFinishMatch " + m + " " + t);
  }
  void onLeftMatch(const std::string& m, qzutil::TurnbasedMatch* t) override { add("onLeftMatch " + m + " " + id(t)); }
  void onFailedToLeaveMatch(const std::string& m, const std::string& t) override {
    add("onFailedToLeaveMatch " + m + " " + t);
  }
  void onCancelledMatch(const std::string& m, qzutil::TurnbasedMatch* t) override {
    add("onCancelledMatch " + m + " " + id(t));
  }
  void onFailedToCancelMatch(const std::string& m, const std::string& t) override {
    add("onFailedToCancelMatch " + m + " " + t);
  }
  void onTurnbasedMatchReceived(const std::string& m, qzutil::TurnbasedMatch* t) override {
    add("onTurnbasedMatchReceived " + m + " " + id(t));
  }
  // The id arrives as text, so the line can be written without touching a match record.
  void onTurnbasedMatchRemoved(const std::string& m, const std::string& t) override {
    add("onTurnbasedMatchRemoved " + m + " " + t);
  }
  void onInvitationReceived(const std::string& m, qzutil::MultiplayerParticipant* p) override;
  void onInvitationRemoved(const std::string& m, const std::string& t) override {
    add("onInvitationRemoved " + m + " " + t);
  }

  // Lines in the order in which the reports arrived. Nothing here empties the list, so a test
  // clears it before the part it wants to compare.
  std::vector<std::string> events;

 private:
  // The single way into events; each report adds exactly one line, so the number of lines equals
  // the number of reports.
  void add(const std::string& line) { events.push_back(line); }
  // Static, as it needs only the match; a null pointer is checked before its id is read.
  static std::string id(qzutil::TurnbasedMatch* match);
  // The leading space is part of the result, so callers append it directly to the module id.
  static std::string flag(bool f) { return f ? " true" : " false"; }
};

// The multiplayer manager on a stepped director over the recording bridge, its only module
// "MultiplayerPlugin" of the bridge type "localmatch" unless a test declares others first.
class MultiplayerTest : public ManagerFixture<qzutil::MultiplayerManager, RecordingMultiplayerDelegate, qzinternal::MultiplayerBridge> {
 protected:
  // fire() and the describe methods address this module id, so a test that declares other modules
  // can't reach them through these helpers.
  static constexpr const char* kModule = "MultiplayerPlugin";
  // The service name under which fire() hands messages to the bridge; it is also the prefix of the
  // lines that requests() collects.
  static constexpr const char* kService = "MultiplayerManager";

  // Declares the one default module after the base fixture is ready. An override has to call it
  // first, or the manager would have no module to answer for.
  void SetUp() override;

  // A message from the service, delivered at the next step.
  void fire(int messageId, const std::vector<std::string>& arguments, const std::vector<char>& bytes = {});
  // The service describing a match or a participant, delivered at once.
  qzutil::TurnbasedMatch* describeMatch(const std::string& matchId, const std::vector<std::string>& participants,
                                        int activeIndex = 0, int state = 1, const std::string& data = "");
  // The two ids serve different lookups: a login names playerId, while describeMatch lists
  // participantId. With ("m1", "me", "p1"), a login of "me" belongs to the seat "p1" in match
  // "m1".
  void describeParticipant(const std::string& matchId, const std::string& playerId, const std::string& participantId,
                           const std::string& avatar = "");
  // Bridge lines of the multiplayer service, without the lifecycle.
  std::vector<std::string> requests() const;
};

}  // namespace dftest
