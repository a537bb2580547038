/*
 * Adapts plain C arguments to the static functions of SocialGamingManager. The setup functions go
 * through the shared entry templates, and the operations go through withTexts, which takes a
 * callable followed by the C strings to be handed to it as std::string references. Where an
 * operation takes only texts, its address is passed directly; where it also takes numbers or
 * flags, a lambda captures those and puts them back in the operation's argument order. Nothing is
 * returned to the caller except by createModule, so results come back as the manager's events.
 */
#include "qzinternal/manager/SocialGamingManager/SocialGamingManagerEntryFunctions.h"

#include <optional>

#include "qzinternal/manager/EntryFunctions.h"
#include "qzinternal/manager/SocialGamingManager/SocialGamingManager.h"

using qzbridge::SocialGamingManager;
using qzbridge::withTexts;
using Text = const std::string&;

namespace {

// Turns a pointer and length pair into an optional buffer. A null pointer with length 5 gives
// nullopt, and so does a valid pointer with length 0; a valid pointer with length 3 gives the
// three bytes through copyBytes.
std::optional<qzbridge::Data> requestBuffer(const unsigned char* bytes, int length) {
  // Both tests come before the copy, so copyBytes never gets a null pointer, a zero length or a
  // negative one.
  if (!bytes || length < 1) return std::nullopt;
  return qzbridge::copyBytes(bytes, length);
}

}  // namespace

// The one entry without a module id: the receiver is set for the manager's bridge as a whole, not
// for a single module.
void SocialGamingManager_configure(int receiverId) { SocialGamingManager::configure(receiverId); }

// The template argument selects the bridge, so the module is created for SocialGamingManager and
// not for another manager that uses the same templates.
bool SocialGamingManager_createModule(const char* moduleId, const char* backendClassName) {
  return qzbridge::createModuleEntry<SocialGamingManager>(moduleId, backendClassName);
}

void SocialGamingManager_initModule(const char* moduleId) { qzbridge::initModuleEntry<SocialGamingManager>(moduleId); }

void SocialGamingManager_disposeModule(const char* moduleId) {
  qzbridge::disposeModuleEntry<SocialGamingManager>(moduleId);
}

// The operation takes a single text, so its address serves as the callable and no lambda is
// needed.
void SocialGamingManager_login(const char* moduleId) { withTexts(&SocialGamingManager::login, moduleId); }

void SocialGamingManager_logout(const char* moduleId) { withTexts(&SocialGamingManager::logout, moduleId); }

void SocialGamingManager_requestImage(const char* moduleId, const char* identifier, int imageRequestType,
                                      const char* imageReference) {
  // The type sits between two texts in the operation's signature, but withTexts is given texts
  // only. The lambda therefore captures the number and puts it back in third place.
  withTexts(
      [imageRequestType](Text id, Text name, Text reference) {
        SocialGamingManager::requestImage(id, name, imageRequestType, reference);
      },
      moduleId, identifier, imageReference);
}

void SocialGamingManager_sendScore(const char* moduleId, const char* leaderboardId, uint64_t score) {
  withTexts([score](Text id, Text board) { SocialGamingManager::sendScore(id, board, score); }, moduleId,
            leaderboardId);
}

void SocialGamingManager_requestScores(const char* moduleId, const char* leaderboardId, int context, int timeScope,
                                       bool flag) {
  // Captures by value, so the lambda holds its own copies of both numbers and the flag.
  withTexts([=](Text id, Text board) { SocialGamingManager::requestScores(id, board, context, timeScope, flag); },
            moduleId, leaderboardId);
}

void SocialGamingManager_showLeaderboard(const char* moduleId, const char* leaderboardId, int context, int timeScope) {
  withTexts([=](Text id, Text board) { SocialGamingManager::showLeaderboard(id, board, context, timeScope); }, moduleId,
            leaderboardId);
}

void SocialGamingManager_requestAchievements(const char* moduleId) {
  withTexts(&SocialGamingManager::requestAchievements, moduleId);
}

void SocialGamingManager_unlockAchievement(const char* moduleId, const char* achievementId, bool force) {
  withTexts([force](Text id, Text achievement) { SocialGamingManager::unlockAchievement(id, achievement, force); },
            moduleId, achievementId);
}

void SocialGamingManager_setAchievementProgress(const char* moduleId, const char* achievementId, int steps,
                                                bool force) {
  withTexts(
      [=](Text id, Text achievement) { SocialGamingManager::setAchievementProgress(id, achievement, steps, force); },
      moduleId, achievementId);
}

void SocialGamingManager_showAchievements(const char* moduleId) {
  withTexts(&SocialGamingManager::showAchievements, moduleId);
}

void SocialGamingManager_acceptRequest(const char* moduleId, const char* requestId) {
  withTexts(&SocialGamingManager::acceptRequest, moduleId, requestId);
}

void SocialGamingManager_dismissRequest(const char* moduleId, const char* requestId) {
  withTexts(&SocialGamingManager::dismissRequest, moduleId, requestId);
}

// Each length comes before its bytes here, the reverse of requestBuffer's parameters; keep the two
// pairs from being crossed when editing.
void SocialGamingManager_sendRequest(const char* moduleId, int requestType, int length1, const unsigned char* bytes1,
                                     int length2, const unsigned char* bytes2, const char* recipients) {
  // Captures by reference, which is valid only while this function is still running. The callable
  // must not be stored or queued with these captures; the buffers are turned into optionals inside
  // it.
  withTexts(
      [&](Text id, Text to) {
        SocialGamingManager::sendRequest(id, requestType, requestBuffer(bytes1, length1),
                                         requestBuffer(bytes2, length2), to);
      },
      moduleId, recipients);
}

void SocialGamingManager_getRequests(const char* moduleId, bool flag) {
  withTexts([flag](Text id) { SocialGamingManager::getRequests(id, flag); }, moduleId);
}

void SocialGamingManager_showRequests(const char* moduleId) { withTexts(&SocialGamingManager::showRequests, moduleId); }

void SocialGamingManager_showQuests(const char* moduleId, const char* questId) {
  withTexts(&SocialGamingManager::showQuests, moduleId, questId);
}

void SocialGamingManager_loadQuests(const char* moduleId) { withTexts(&SocialGamingManager::loadQuests, moduleId); }

void SocialGamingManager_acceptQuest(const char* moduleId, const char* questId) {
  withTexts(&SocialGamingManager::acceptQuest, moduleId, questId);
}

void SocialGamingManager_claimQuest(const char* moduleId, const char* questId, const char* secondId) {
  withTexts(&SocialGamingManager::claimQuest, moduleId, questId, secondId);
}

void SocialGamingManager_sendQuestEvent(const char* moduleId, const char* eventId, int value) {
  withTexts([value](Text id, Text event) { SocialGamingManager::sendQuestEvent(id, event, value); }, moduleId, eventId);
}

// Takes the call and drops it: no operation on the manager is reached and no event follows. Only
// the int variant above has an operation behind it.
void SocialGamingManager_sendStringQuestEvent(const char*, const char*, const char*) {}

void SocialGamingManager_sendFloatQuestEvent(const char*, const char*, float) {}
