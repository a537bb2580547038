/*
 * Gives the match service's callbacks empty bodies, so a listener derived from this class
 * overrides just the reports it cares about and the rest do nothing. Nothing is stored, forwarded
 * or logged here, so a failure that a subclass does not take leaves no trace at this level.
 */
#pragma once

#include <string>

#include "qzutil/MultiplayerDelegate.h"

// The game's base for listeners of the match service: every report is ignored unless a
// subclass takes it.
class MyMultiplayerDelegate : public qzutil::MultiplayerDelegate {
 public:
  void onLoginSuccess(const std::string&, qzutil::MultiplayerParticipant*) override {}
  void onLoginFailed(const std::string&) override {}
  void onLogout(const std::string&) override {}
  void onResumableMatchesLoaded(const std::string&, int) override {}
  void onFailedToLoadResumableMatches(const std::string&) override {}
  void onTurnBasedMatchInitialized(const std::string&, qzutil::TurnbasedMatch*) override {}
  // Failure reports differ in shape: some carry a bool after the first string, others a second
  // string. A subclass has to repeat the exact parameter list; marking its method override lets
  // the compiler catch a slip that would otherwise leave this empty body in charge.
  void onFailedToInitializeTurnBasedMatch(const std::string&, bool) override {}
  void onRematchInitialized(const std::string&, qzutil::TurnbasedMatch*) override {}
  void onFailedToInitializeRematch(const std::string&, const std::string&) override {}
  void onResumeTurnBasedGame(const std::string&, qzutil::TurnbasedMatch*) override {}
  void onFailedToResumeTurnBasedGame(const std::string&, bool) override {}
  void onTurnDataSent(const std::string&, qzutil::TurnbasedMatch*) override {}
  void onFailedToSendTurnData(const std::string&, const std::string&) override {}
  void onFinishedMatch(const std::string&, qzutil::TurnbasedMatch*) override {}
  void onFailedToFinishMatch(const std::string&, const std::string&) override {}
  void onLeftMatch(const std::string&, qzutil::TurnbasedMatch*) override {}
  void onFailedToLeaveMatch(const std::string&, const std::string&) override {}
  void onCancelledMatch(const std::string&, qzutil::TurnbasedMatch*) override {}
  void onFailedToCancelMatch(const std::string&, const std::string&) override {}
  void onTurnbasedMatchReceived(const std::string&, qzutil::TurnbasedMatch*) override {}
  void onTurnbasedMatchRemoved(const std::string&, const std::string&) override {}
  void onInvitationReceived(const std::string&, qzutil::MultiplayerParticipant*) override {}
  void onInvitationRemoved(const std::string&, const std::string&) override {}
};
