/*
 * Adapts Lua calls to ScriptManager and MissionManager. Each adapter reads its arguments from the
 * Lua stack, starting at index 2, and passes them to one of the two managers. The row tables tie
 * each adapter to its script name and argument pattern, and the BindingRows at the end expose
 * those tables. Objective texts depend on call order: prepareMissionText first, then the
 * parameters, then the creation.
 */
#include "scripts/AsyncHandle.h"
#include "scripts/MissionBindings.h"
#include "scripts/MissionManager.h"
#include "scripts/ScriptManager.h"

// Objectives, popups and subtitles. The host's operations do the work; a call without a host
// changes nothing and reads -1.

namespace dunefront {
namespace {

ScriptManager* host() { return ScriptManager::sharedInstance(); }

// Goes to MissionManager directly and so needs no host: sharedInstance creates the manager on
// first use.
int prepareMissionText(lua_State*) {
  MissionManager::sharedInstance()->prepareMissionText();
  return kNoValue;
}

// Must run before the objective that uses the parameter is created. MissionManager::createMission
// hands over the parameters pending at that moment, so a later one does not reach an existing
// objective.
int addMissionTextParameter(lua_State* L) {
  MissionManager::sharedInstance()->addTextParameter(argString(L, 2), argString(L, 3));
  return kNoValue;
}

// Passes -1 as the faction id, because this form takes none from the script;
// createMissionForFaction reads it from index 5.
int createMission(lua_State* L) {
  if (host()) host()->createMission(argInt(L, 2), argBool(L, 3), argString(L, 4), -1);
  return kNoValue;
}

int createMissionForFaction(lua_State* L) {
  if (host()) host()->createMission(argInt(L, 2), argBool(L, 3), argString(L, 4), argInt(L, 5));
  return kNoValue;
}

int getMissionStatus(lua_State* L) { return pushInt(L, host() ? host()->getMissionStatus(argInt(L, 2)) : -1); }

int setMissionStatus(lua_State* L) {
  if (host()) host()->setMissionStatus(argInt(L, 2), argInt(L, 3));
  return kNoValue;
}

int getMissionProgress(lua_State* L) { return pushInt(L, host() ? host()->getMissionProgress(argInt(L, 2)) : -1); }

int setMissionProgress(lua_State* L) {
  if (host()) host()->setMissionProgress(argInt(L, 2), argInt(L, 3));
  return kNoValue;
}

int getMaxMissionProgress(lua_State* L) {
  return pushInt(L, host() ? host()->getMaxMissionProgress(argInt(L, 2)) : -1);
}

int setMaxMissionProgress(lua_State* L) {
  if (host()) host()->setMaxMissionProgress(argInt(L, 2), argInt(L, 3));
  return kNoValue;
}

int setMissionXp(lua_State* L) {
  if (host()) host()->setMissionXp(argInt(L, 2), argInt(L, 3));
  return kNoValue;
}

// Works without a host, and an id that is not held is ignored by MissionManager.
int removeMission(lua_State* L) {
  MissionManager::sharedInstance()->removeMission(argInt(L, 2));
  return kNoValue;
}

int showMissionStatus(lua_State* L) {
  if (host()) host()->showMissionStatus(argInt(L, 2));
  return kNoValue;
}

int setMissionReverseCount(lua_State* L) {
  if (host()) host()->setMissionReverseCount(argInt(L, 2), argBool(L, 3));
  return kNoValue;
}

int setMissionInfinitCount(lua_State* L) {
  if (host()) host()->setMissionInfinitCount(argInt(L, 2), argBool(L, 3));
  return kNoValue;
}

// Stored in MissionManager rather than in an objective, so it is set once per map and is saved
// ahead of the objectives.
int setMedalReward(lua_State* L) {
  MissionManager::sharedInstance()->setMedalXPOverride(argInt(L, 2));
  return kNoValue;
}

int preparePopupText(lua_State*) {
  if (host()) host()->preparePopupText();
  return kNoValue;
}

int addPopupTextParameter(lua_State* L) {
  if (host()) host()->addPopupTextParameter(argString(L, 2), argString(L, 3));
  return kNoValue;
}

int displayPopup(lua_State* L) {
  if (host()) host()->displayPopup(argString(L, 2), argString(L, 3), argString(L, 4));
  return kNoValue;
}

int displayPopupClearOf(lua_State* L) {
  if (host()) host()->displayPopupClearOf(argString(L, 2), argString(L, 3), argString(L, 4), argInt(L, 5), argInt(L, 6));
  return kNoValue;
}

int displaySubtitle(lua_State* L) {
  if (host()) host()->displaySubtitle(argString(L, 2));
  return kNoValue;
}

int dismissSubtitle(lua_State*) {
  if (host()) host()->dismissSubtitle();
  return kNoValue;
}

// Sends handle 0 and no Lua state along with the script's second string. displaySubtitleAutoEx
// does the opposite: an empty string, a fresh handle and its own state.
int displaySubtitleAutoWithCallback(lua_State* L) {
  if (host()) host()->displaySubtitleAutoWithCallback(argString(L, 2), argString(L, 3), 0, nullptr, false);
  return kNoValue;
}

// A blocking call always waits: until the subtitle's time is up or a skip ends it.
int displaySubtitleAutoEx(lua_State* L) {
  const bool blocking = argBool(L, 3);
  // Drawn before the host check, so a non-blocking call returns a handle even when no host exists.
  const int handle = velmora::nextAsyncHandle();
  if (host()) host()->displaySubtitleAutoWithCallback(argString(L, 2), "", handle, L, blocking);
  if (!blocking) return pushInt(L, handle);
  // The sign tells the two cases apart: with handle 7, a non-blocking call returns 7 to the
  // script, while a blocking one yields -7 to whoever resumed the coroutine. lua_yield has to be
  // the function's return expression and works only inside a coroutine.
  lua_pushnumber(L, -handle);
  return lua_yield(L, 1);
}

constexpr BindingCall kClass = BindingCall::ClassFunction;
constexpr BindingExtras kRefused = BindingExtras::Refused;

// Builds the script name from the adapter's own name, so renaming an adapter also renames the
// function that scripts call.
#define DF_ROW(name, args) \
  { "ScriptManager", #name, "ScriptManager." #name, kClass, args, kRefused, false, name }
// For rows whose third field differs from the plain "ScriptManager.name" form, such as those
// ending in "()".
#define DF_NAMED_ROW(name, errorName, args) \
  { "ScriptManager", #name, errorName, kClass, args, kRefused, false, name }

// The pattern has one letter per argument, in stack order from index 2: "nbs" for createMission
// matches its argInt, argBool and argString. Change a pattern together with the reads in its
// adapter.
const BindingRow kMissionRows[] = {
    DF_ROW(prepareMissionText, ""),
    DF_ROW(addMissionTextParameter, "ss"),
    DF_ROW(createMission, "nbs"),
    DF_NAMED_ROW(createMissionForFaction, "ScriptManager.createMissionforFaction", "nbsn"),
    DF_ROW(getMissionStatus, "n"),
    DF_ROW(setMissionStatus, "nn"),
    DF_ROW(getMissionProgress, "n"),
    DF_ROW(setMissionProgress, "nn"),
    DF_ROW(getMaxMissionProgress, "n"),
    DF_ROW(setMaxMissionProgress, "nn"),
    DF_ROW(setMissionXp, "nn"),
    DF_NAMED_ROW(removeMission, "ScriptManager.removeMission()", "n"),
    DF_NAMED_ROW(showMissionStatus, "ScriptManager.showMissionStatus()", "n"),
    DF_NAMED_ROW(setMissionReverseCount, "ScriptManager.setMissionReverseCount()", "nb"),
    DF_NAMED_ROW(setMissionInfinitCount, "ScriptManager.setMissionInfinitCount()", "nb"),
};

// The further arguments of the two subtitle calls are accepted and ignored, whatever they are.
const BindingRow kPopupRows[] = {
    DF_ROW(preparePopupText, ""),   DF_ROW(addPopupTextParameter, "ss"), DF_ROW(displayPopup, "sss"),
    DF_ROW(displayPopupClearOf, "sssnn"),
    DF_ROW(displaySubtitle, "soo"), DF_ROW(dismissSubtitle, "ooo"),      DF_ROW(displaySubtitleAutoWithCallback, "ss"),
};

const BindingRow kMedalRows[] = {
    DF_ROW(setMedalReward, "n"),
};

// Written out in full because DF_ROW fixes the seventh field to false and this yielding function
// has true there.
const BindingRow kSubtitleTaskRows[] = {
    {"ScriptManager", "displaySubtitleAutoEx", "ScriptManager.displaySubtitleAutoEx", kClass, "sb", kRefused, true,
     displaySubtitleAutoEx},
};

#undef DF_ROW
#undef DF_NAMED_ROW

// Takes the array by reference, so the compiler deduces the row count and a new row needs no other
// edit.
template <size_t N>
constexpr BindingRows group(const BindingRow (&rows)[N]) {
  return {rows, N};
}

}  // namespace

// These constants are visible to other files only because MissionBindings.h declares them extern
// first; a const at namespace scope is otherwise local to its file.
const BindingRows kMissionBindings = group(kMissionRows);
const BindingRows kPopupBindings = group(kPopupRows);
const BindingRows kMedalBindings = group(kMedalRows);
const BindingRows kSubtitleTaskBindings = group(kSubtitleTaskRows);

}  // namespace dunefront
