/*
 * Formats the delegate calls that need more than a one-line override, and moves messages and
 * bridge lines between the tests and the manager. Each formatter builds a detail text and passes
 * it to add(), which appends one line to events. fire() hands the native message handler its own
 * copy of the bytes, and requests() reduces the recorded bridge lines to real operations.
 */
#include "SocialGamingFixture.h"

#include <algorithm>

#include "qzutil/SocialGamingPlayer.h"
#include "qzutil/SocialGamingQuest.h"
#include "qzutil/SocialGamingRequest.h"

namespace dftest {

void RecordingSocialDelegate::onLogin(const std::string& m, qzutil::SocialGamingPlayer* player) {
  // The quotes tell a player whose name is empty or reads null from a null pointer.
  add("onLogin", m, player ? "'" + player->getPlayerName() + "'" : std::string("null"));
}

// Pairs follow the board in the order received, as in "lb Anna=12 Bert=0"; a score without a
// player prints null as the name.
void RecordingSocialDelegate::onScoresReceived(const std::string& m, const std::string& board,
                                               const std::vector<qzutil::SocialGamingScore*>& scores) {
  std::string detail = board;
  for (const auto* score : scores) {
    detail += " " + (score->player ? score->player->getPlayerName() : std::string("null")) + "=" +
              std::to_string(score->score);
  }
  add("onScoresReceived", m, detail);
}

// The count comes first, so an empty list still prints 0. An entry such as "a:1/2+" is progress 1
// of 2, unlocked; a minus marks a locked one.
void RecordingSocialDelegate::onAchievementsReceived(
    const std::string& m, const std::vector<qzutil::SocialGamingAchievement*>& achievements) {
  std::string detail = std::to_string(achievements.size());
  for (const auto* a : achievements) {
    detail += " " + a->identifier + ":" + std::to_string(a->currentProgress) + "/" + std::to_string(a->totalProgress) +
              (a->unlocked ? "+" : "-");
  }
  add("onAchievementsReceived", m, detail);
}

void RecordingSocialDelegate::onQuestsReceived(const std::string& m,
                                               const std::vector<qzutil::SocialGamingQuest*>& quests) {
  std::string detail = std::to_string(quests.size());
  for (auto* quest : quests) detail += " " + name(quest);
  add("onQuestsReceived", m, detail);
}

void RecordingSocialDelegate::add(const std::string& operation, const std::string& moduleId,
                                  const std::string& detail) {
  // An empty detail adds no trailing space, so such a line ends with the module id.
  events.push_back(operation + " " + moduleId + (detail.empty() ? "" : " " + detail));
}

std::string RecordingSocialDelegate::name(qzutil::SocialGamingRequest* request) {
  return request ? request->getIdentifier() : "null";
}

std::string RecordingSocialDelegate::name(qzutil::SocialGamingQuest* quest) {
  return quest ? quest->getQuestIdentifier() : "null";
}

// The brackets stay for an empty list, giving "[]", and a null keeps its position, as in "[r1 null
// r2]".
std::string RecordingSocialDelegate::names(const std::vector<qzutil::SocialGamingRequest*>& requests) {
  std::string text = "[";
  for (size_t i = 0; i < requests.size(); ++i) text += (i ? " " : "") + name(requests[i]);
  return text + "]";
}

void SocialGamingTest::fire(int messageId, const std::vector<std::string>& arguments, const std::vector<char>& bytes,
                            const std::string& moduleId) {
  // Straight to the handler, so in-program modules (which configure no bridge) get messages too.
  char* data = nullptr;
  if (!bytes.empty()) {
    // Delivery waits for a later step, when the caller's vector may be gone, so the bytes go into
    // a new[] array that is handed over and not deleted here. Without bytes the pointer stays null
    // and the size 0.
    data = new char[bytes.size()];
    std::copy(bytes.begin(), bytes.end(), data);
  }
  qzinternal::NativeMessageHandler::fireNativeCallback(manager()->getReceiverId(), messageId, moduleId, arguments,
                                                       bytes.size(), data);
}

std::vector<std::string> SocialGamingTest::requests() const {
  std::vector<std::string> lines;
  for (const std::string& line : bridge.lines("SocialGamingManager_")) {
    // A line without arguments has no space; find() then returns npos and substr() takes the whole
    // line.
    const std::string function = line.substr(0, line.find(' '));
    // Whole names are compared, so an operation that merely begins like one of these is still
    // listed.
    if (function == "SocialGamingManager_configure" || function == "SocialGamingManager_createModule" ||
        function == "SocialGamingManager_initModule" || function == "SocialGamingManager_disposeModule") {
      continue;
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace dftest
