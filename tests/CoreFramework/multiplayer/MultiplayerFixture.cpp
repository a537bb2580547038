/*
 * Implements the parts of the multiplayer fixture that are more than one line. It offers two ways
 * to speak as the service: fire() goes through the recording bridge, while the describe methods
 * call the manager directly, so their records exist as soon as they return. requests() looks the
 * other way and lists what the manager asked of the service.
 */
#include "MultiplayerFixture.h"

#include <algorithm>

#include "base/Director.h"
#include "qzinternal/BackendTypeRegistration.h"
#include "qzinternal/MultiplayerBridge.h"
#include "qzinternal/NativeMessageHandler.h"
#include "qzinternal/PluginConfiguration.h"
#include "qzutil/Framework.h"

namespace dftest {

void RecordingMultiplayerDelegate::onLoginSuccess(const std::string& m, qzutil::MultiplayerParticipant* p) {
  add("onLoginSuccess " + m + " " + (p ? p->getPlayerIdentifier() : std::string("null")));
}

void RecordingMultiplayerDelegate::onInvitationReceived(const std::string& m, qzutil::MultiplayerParticipant* p) {
  add("onInvitationReceived " + m + " " + (p ? p->getPlayerIdentifier() : std::string("null")));
}

std::string RecordingMultiplayerDelegate::id(qzutil::TurnbasedMatch* match) {
  return match ? match->getMatchIdentifier() : "null";
}

void MultiplayerTest::SetUp() {
  ManagerFixture::SetUp();
  // Declared after the base has set itself up, and before any test asks for the manager.
  declare({{kModule, "localmatch", {}}});
}

void MultiplayerTest::fire(int messageId, const std::vector<std::string>& arguments, const std::vector<char>& bytes) {
  bridge.fire(kService, messageId, kModule, arguments, bytes);
}

qzutil::TurnbasedMatch* MultiplayerTest::describeMatch(const std::string& matchId,
                                                       const std::vector<std::string>& participants, int activeIndex,
                                                       int state, const std::string& data) {
  // The match id, active index, state and a fixed "0" come first, and the participants follow from
  // the fifth place on. describeMatch("m1", {"p1", "p2"}) gives "m1", "0", "1", "0", "p1", "p2".
  std::vector<std::string> texts{matchId, std::to_string(activeIndex), std::to_string(state), "0"};
  texts.insert(texts.end(), participants.begin(), participants.end());
  char* bytes = nullptr;
  // Empty data is passed as a null pointer with size 0. Otherwise the bytes are a new[] copy,
  // because a manager that answers true takes them over.
  if (!data.empty()) {
    bytes = new char[data.size()];
    std::copy(data.begin(), data.end(), bytes);
  }
  // Handed over like the native-message handler does: a false answer leaves the bytes to it.
  if (!manager()->onNativeCallback(qzutil::MultiplayerManager::kCreateTurnbasedMatch, kModule, texts, data.size(),
                                   bytes)) {
    delete[] bytes;
  }
  // Looked up by id after the call, so the test gets the manager's own record.
  return manager()->getMatch(matchId);
}

void MultiplayerTest::describeParticipant(const std::string& matchId, const std::string& playerId,
                                          const std::string& participantId, const std::string& avatar) {
  // The display name is made from the player id, so "me" becomes "Name of me". No bytes are
  // passed, so there is nothing to free whatever the answer.
  manager()->onNativeCallback(qzutil::MultiplayerManager::kCreateMultiplayerParticipant, kModule,
                              {matchId, playerId, participantId, "Name of " + playerId, avatar}, 0, nullptr);
}

std::vector<std::string> MultiplayerTest::requests() const {
  std::vector<std::string> lines;
  for (const std::string& line : bridge.lines("MultiplayerManager_")) {
    // Cuts the line at its first space to get the function name; a line without arguments is kept
    // whole. Comparing full names means that only these four lifecycle calls are skipped.
    const std::string function = line.substr(0, line.find(' '));
    if (function == "MultiplayerManager_configure" || function == "MultiplayerManager_createModule" ||
        function == "MultiplayerManager_initModule" || function == "MultiplayerManager_disposeModule") {
      continue;
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace dftest
