/*
 * Stands in for the native backends with classes that do no work of their own. A call goes from
 * the bridge to an override, which turns its selector and arguments into one journal line through
 * note(). Overrides that return a value then look it up in the journal, where the test put it
 * beforehand. No fake fires a callback, so a test that wants a reply has to send it itself.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "BackendJournal.h"
#include "qzinternal/manager/AdManager/AdBackend.h"
#include "qzinternal/manager/AnalyticsManager/AnalyticsBackend.h"
#include "qzinternal/manager/BillingManager/BillingBackend.h"
#include "qzinternal/manager/CloudStorageManager/CloudStorageBackend.h"
#include "qzinternal/manager/DialogManager/DialogBackend.h"
#include "qzinternal/manager/ExpansionFileManager/ExpansionFileBackend.h"
#include "qzinternal/manager/InputManager/InputBackend.h"
#include "qzinternal/manager/InterstitialManager/InterstitialBackend.h"
#include "qzinternal/manager/MoreGamesManager/MoreGamesBackend.h"
#include "qzinternal/manager/MultiplayerManager/MultiplayerBackend.h"
#include "qzinternal/manager/SocialGamingManager/SocialGamingBackend.h"
#include "qzinternal/manager/VirtualCurrencyManager/VirtualCurrencyBackend.h"

namespace dftest {

// One fake per backend kind: every selector is written to the journal; getters answer from it.
class FakeAdBackend : public qzbridge::AdBackend, public FakeBackendBase {
 public:
  using FakeBackendBase::FakeBackendBase;
  // The line starts with the module id, so for module M1 this reads "M1 setup".
  void setup() override { note("setup"); }
  void dispose() override { note("dispose"); }
  void requestAd() override { note("requestAd"); }
  // Flags are written as words, for example "M1 setAdVisibility true", while integers are written
  // as digits.
  void setAdVisibility(bool visible) override { note("setAdVisibility", visible); }
  // The question is journalled before it is answered, so a test sees it even when no answer was
  // set. Answers are stored as long long and narrowed to int here.
  int getAdWidth() override {
    note("getAdWidth");
    return static_cast<int>(answer("getAdWidth"));
  }
  int getAdHeight() override {
    note("getAdHeight");
    return static_cast<int>(answer("getAdHeight"));
  }
  void startRemoveAdButtonAnimation() override { note("startRemoveAdButtonAnimation"); }
  void stopRemoveAdButtonAnimation(bool enable) override { note("stopRemoveAdButtonAnimation", enable); }
};

// The inherited constructor stores the settings in the journal by module id alone. Fakes of
// different kinds built for the same id share that entry, and the last one built wins.
class FakeAnalyticsBackend : public qzbridge::AnalyticsBackend, public FakeBackendBase {
 public:
  using FakeBackendBase::FakeBackendBase;
  void setup() override { note("setup"); }
  void dispose() override { note("dispose"); }
  void logEvent(const std::string& event) override { note("logEvent", event); }
  // Both overloads use the selector "logEvent" and differ only in the trailing number: "M1
  // logEvent 'start'" against "M1 logEvent 'start' 3".
  void logEvent(const std::string& event, int value) override { note("logEvent", event, value); }
  // Strings are quoted and numbers are not, so the value '5' here can be told from the 5 of the
  // integer variant.
  void logEventWithStringParameter(const std::string& e, const std::string& p, const std::string& v) override {
    note("logEventWithStringParameter", e, p, v);
  }
  void logEventWithIntegerParameter(const std::string& e, const std::string& p, int v) override {
    note("logEventWithIntegerParameter", e, p, v);
  }
  // Event, parameter, string value and number follow in the order of the signature, as in "M1
  // logEventWithStringParameterAndValue 'level' 'mode' 'hard' 3".
  void logEventWithStringParameterAndValue(const std::string& e, const std::string& p, const std::string& v,
                                           int value) override {
    note("logEventWithStringParameterAndValue", e, p, v, value);
  }
  void enterView(const std::string& view) override { note("enterView", view); }
};

// A purchase or restore request leaves a line and nothing else: no purchase state is kept between
// calls.
class FakeBillingBackend : public qzbridge::BillingBackend, public FakeBackendBase {
 public:
  using FakeBackendBase::FakeBackendBase;
  void setup() override { note("setup"); }
  void dispose() override { note("dispose"); }
  void requestInAppPurchaseAvailable() override { note("requestInAppPurchaseAvailable"); }
  void requestItemInformation() override { note("requestItemInformation"); }
  void requestRestoreTransactions() override { note("requestRestoreTransactions"); }
  // An empty item name still shows, as a pair of quotes.
  void requestPurchase(const std::string& item) override { note("requestPurchase", item); }
  void consumePurchase(const std::string& item) override { note("consumePurchase", item); }
};

// Keeps no snapshots: a save followed by a load gives two journal lines and no stored data.
class FakeCloudStorageBackend : public qzbridge::CloudStorageBackend, public FakeBackendBase {
 public:
  using FakeBackendBase::FakeBackendBase;
  void setup() override { note("setup"); }
  void dispose() override { note("dispose"); }
  void login() override { note("login"); }
  void logout() override { note("logout"); }
  // Any answer other than 0 counts as true, and one that was not set reads as false.
  bool isCloudStorageAvailable() override {
    note("isCloudStorageAvailable");
    return answer("isCloudStorageAvailable") != 0;
  }
  void showSnapshots(const std::string& title, bool f1, bool f2) override { note("showSnapshots", title, f1, f2); }
  void loadSnapshots(bool f) override { note("loadSnapshots", f); }
  void openSnapshot(const std::string& id, bool f) override { note("openSnapshot", id, f); }
  // Only the length of the data is written, as in "M1 saveSnapshot 'slot' 'about' 60 bytes:5". Two
  // contents of equal length give the same line, so a test that cares about the bytes needs
  // another check.
  void saveSnapshot(const std::string& id, const std::string& description, int64_t playtime,
                    const qzbridge::Data& data) override {
    note("saveSnapshot", id, description, playtime, data);
  }
  void deleteSnapshot(const std::string& id) override { note("deleteSnapshot", id); }
  // The snapshot id comes before the conflict id. Both are quoted strings, so a swap shows only if
  // a test gives them different values.
  void resolveSnapshotConflict(const std::string& id, const std::string& conflict, const std::string& description,
                               int64_t playtime, const qzbridge::Data& data) override {
    note("resolveSnapshotConflict", id, conflict, description, playtime, data);
  }
  void requestCoverImage(const std::string& id) override { note("requestCoverImage", id); }
};

class FakeDialogBackend : public qzbridge::DialogBackend, public FakeBackendBase {
 public:
  using FakeBackendBase::FakeBackendBase;
  void setup() override { note("setup"); }
  void dispose() override { note("dispose"); }
  // The type goes into the line but not into the lookup, so one stored answer serves all dialog
  // types and all modules.
  bool requestDialog(int type) override {
    note("requestDialog", type);
    return answer("requestDialog") != 0;
  }
  // Has its own answer, separate from requestDialog: setting one leaves the other at false.
  bool checkShowDialog(int type) override {
    note("checkShowDialog", type);
    return answer("checkShowDialog") != 0;
  }
  void sendDialogButtonPressed(int button) override { note("sendDialogButtonPressed", button); }
};

class FakeExpansionFileBackend : public qzbridge::ExpansionFileBackend, public FakeBackendBase {
 public:
  using FakeBackendBase::FakeBackendBase;
  void setup() override { note("setup"); }
  void dispose() override { note("dispose"); }
  void checkForExpansionFiles() override { note("checkForExpansionFiles"); }
};

// Each update() call adds a line, so a test that steps several frames should expect the journal to
// grow with the updates it causes.
class FakeInputBackend : public qzbridge::InputBackend, public FakeBackendBase {
 public:
  using FakeBackendBase::FakeBackendBase;
  void setup() override { note("setup"); }
  void dispose() override { note("dispose"); }
  void update() override { note("update"); }
};

class FakeInterstitialBackend : public qzbridge::InterstitialBackend, public FakeBackendBase {
 public:
  using FakeBackendBase::FakeBackendBase;
  void setup() override { note("setup"); }
  void dispose() override { note("dispose"); }
  void requestInterstitial() override { note("requestInterstitial"); }
  // The answer is a fixed setting. It stays the same after showInterstitial until the test changes
  // it.
  bool isInterstitialReady() override {
    note("isInterstitialReady");
    return answer("isInterstitialReady") != 0;
  }
  // Does not look at the readiness answer, so a show call is journalled whether or not an advert
  // was reported ready.
  void showInterstitial() override { note("showInterstitial"); }
};

class FakeMoreGamesBackend : public qzbridge::MoreGamesBackend, public FakeBackendBase {
 public:
  using FakeBackendBase::FakeBackendBase;
  void setup() override { note("setup"); }
  void dispose() override { note("dispose"); }
  void displayMoreGames() override { note("displayMoreGames"); }
};

// Match state is not tracked. Calls for an unknown or finished match are journalled like any
// other.
class FakeMultiplayerBackend : public qzbridge::MultiplayerBackend, public FakeBackendBase {
 public:
  using FakeBackendBase::FakeBackendBase;
  void setup() override { note("setup"); }
  void dispose() override { note("dispose"); }
  void login() override { note("login"); }
  void logout() override { note("logout"); }
  // The 64-bit n3 is printed at full width and unsigned, so large values reach the line unchanged.
  void startTurnBasedGame(bool flag, int n1, int n2, uint64_t n3, int n4) override {
    note("startTurnBasedGame", flag, n1, n2, n3, n4);
  }
  void checkGames() override { note("checkGames"); }
  void requestResumableMatches() override { note("requestResumableMatches"); }
  void sendTurnData(const std::string& match, const std::string& participant, const qzbridge::Data& data) override {
    note("sendTurnData", match, participant, data);
  }
  void requestAvatar(const std::string& player, const std::string& avatar, bool flag) override {
    note("requestAvatar", player, avatar, flag);
  }
  // The answer does not depend on the match, so a test with two matches cannot give them different
  // results at the same time.
  bool canRematch(const std::string& match) override {
    note("canRematch", match);
    return answer("canRematch") != 0;
  }
  void requestRematch(const std::string& match) override { note("requestRematch", match); }
  // Results are flattened to one text of "id:result@rank" items joined by commas. Participants p1
  // with result 1, rank 2 and p2 with result 0, rank 1 give 'p1:1@2,p2:0@1'. No results give an
  // empty quoted text. Each entry is dereferenced, so none may be null.
  void finishTurnBasedGame(const std::string& match, const qzbridge::Data& data,
                           const qzbridge::ParticipantResults& results) override {
    std::string list;
    for (const auto& r : results) {
      // The separator goes in front of each item but the first, so the list has no trailing comma.
      if (!list.empty()) list += ",";
      list += r->participantId() + ":" + std::to_string(r->result()) + "@" + std::to_string(r->rank());
    }
    note("finishTurnBasedGame", match, data, list);
  }
  void leaveTurnBasedGame(const std::string& match) override { note("leaveTurnBasedGame", match); }
  void cancelTurnBasedGame(const std::string& match) override { note("cancelTurnBasedGame", match); }
  // An unset answer gives status 0, which a test cannot tell from a status deliberately set to 0.
  int getParticipantStatus(const std::string& match, const std::string& participant) override {
    note("getParticipantStatus", match, participant);
    return static_cast<int>(answer("getParticipantStatus"));
  }
  // Reads textAnswers rather than answers. A missing entry gives nullopt, whereas an entry set to
  // an empty string gives an empty match id, so both cases can be tested.
  std::optional<std::string> getPendingMatch() override {
    note("getPendingMatch");
    auto t = BackendJournal::get().textAnswers.find("getPendingMatch");
    if (t == BackendJournal::get().textAnswers.end()) return std::nullopt;
    return t->second;
  }
};

// Scores, contexts and scopes are 64-bit and are printed without narrowing.
class FakeSocialGamingBackend : public qzbridge::SocialGamingBackend, public FakeBackendBase {
 public:
  using FakeBackendBase::FakeBackendBase;
  void setup() override { note("setup"); }
  void dispose() override { note("dispose"); }
  void login() override { note("login"); }
  void logout() override { note("logout"); }
  void requestImage(const std::string& id, int64_t type, const std::string& reference) override {
    note("requestImage", id, type, reference);
  }
  void sendScore(const std::string& board, int64_t score) override { note("sendScore", board, score); }
  void requestScores(const std::string& board, int64_t context, int64_t scope, bool flag) override {
    note("requestScores", board, context, scope, flag);
  }
  void showLeaderboard(const std::string& board, int64_t context, int64_t scope) override {
    note("showLeaderboard", board, context, scope);
  }
  void requestAchievements() override { note("requestAchievements"); }
  // The force flag is part of the line, so a forced unlock and a plain one are different entries.
  void unlockAchievement(const std::string& id, bool force) override { note("unlockAchievement", id, force); }
  void setAchievementProgress(const std::string& id, int steps, bool force) override {
    note("setAchievementProgress", id, steps, force);
  }
  void showAchievements() override { note("showAchievements"); }
  void acceptRequest(const std::string& id) override { note("acceptRequest", id); }
  void dismissRequest(const std::string& id) override { note("dismissRequest", id); }
  // Keeps an absent payload apart from an empty one: the first is written "none", the second
  // "bytes:0". With three bytes in data1 and no data2 a line reads "M1 sendRequest 2 bytes:3 none
  // 'p2'".
  void sendRequest(int type, const std::optional<qzbridge::Data>& data1, const std::optional<qzbridge::Data>& data2,
                   const std::string& recipients) override {
    note("sendRequest", type, data1, data2, recipients);
  }
  void getRequests(bool flag) override { note("getRequests", flag); }
  void showRequests() override { note("showRequests"); }
  void showQuests(const std::string& id) override { note("showQuests", id); }
  void loadQuests() override { note("loadQuests"); }
  void acceptQuest(const std::string& id) override { note("acceptQuest", id); }
  // Both texts are journalled in call order, so the quest id is the first quoted value.
  void claimQuest(const std::string& id, const std::string& second) override { note("claimQuest", id, second); }
  void sendQuestEvent(const std::string& id, int value) override { note("sendQuestEvent", id, value); }
};

// Asking for an update changes no balance here, as the fake holds none.
class FakeVirtualCurrencyBackend : public qzbridge::VirtualCurrencyBackend, public FakeBackendBase {
 public:
  using FakeBackendBase::FakeBackendBase;
  void setup() override { note("setup"); }
  void dispose() override { note("dispose"); }
  void requestOffers() override { note("requestOffers"); }
  void requestCurrencyUpdate() override { note("requestCurrencyUpdate"); }
};

}  // namespace dftest
