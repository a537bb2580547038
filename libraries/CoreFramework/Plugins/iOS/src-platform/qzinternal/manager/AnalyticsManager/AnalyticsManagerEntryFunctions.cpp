/*
 * Translates plain C-string calls into calls on AnalyticsManager. Creating, initialising and
 * disposing modules go through the shared entry templates, and the requests go through withTexts,
 * which hands the strings on as std::string references. Integers are not texts, so lambdas capture
 * them and put them back in their place in the argument list.
 */
#include "qzinternal/manager/AnalyticsManager/AnalyticsManagerEntryFunctions.h"

#include "qzinternal/manager/AnalyticsManager/AnalyticsManager.h"
#include "qzinternal/manager/EntryFunctions.h"

using qzbridge::AnalyticsManager;
using qzbridge::withTexts;
using Text = const std::string&;

// The id is the manager's, but nothing is ever reported back to it.
void AnalyticsManager_configure(int) { AnalyticsManager::configure(); }

bool AnalyticsManager_createModule(const char* moduleId, const char* backendClassName) {
  return qzbridge::createModuleEntry<AnalyticsManager>(moduleId, backendClassName);
}

void AnalyticsManager_initModule(const char* moduleId) { qzbridge::initModuleEntry<AnalyticsManager>(moduleId); }

void AnalyticsManager_disposeModule(const char* moduleId) { qzbridge::disposeModuleEntry<AnalyticsManager>(moduleId); }

void AnalyticsManager_logEvent(const char* moduleId, const char* event) {
  // The lambda picks the overload: logEvent has two, so its bare address would be ambiguous here.
  withTexts([](Text id, Text e) { AnalyticsManager::logEvent(id, e); }, moduleId, event);
}

void AnalyticsManager_logEventWithValue(const char* moduleId, const char* event, int value) {
  // The captured value makes this the three-argument logEvent.
  withTexts([value](Text id, Text e) { AnalyticsManager::logEvent(id, e, value); }, moduleId, event);
}

void AnalyticsManager_logEventWithStringParameter(const char* moduleId, const char* event, const char* parameter,
                                                  const char* parameterValue) {
  // This method has a single signature made up of texts only, so its address can be passed
  // directly.
  withTexts(&AnalyticsManager::logEventWithStringParameter, moduleId, event, parameter, parameterValue);
}

void AnalyticsManager_logEventWithIntegerParameter(const char* moduleId, const char* event, const char* parameter,
                                                   int parameterValue) {
  // The strings after the lambda fill id, e and p in that order. A call with "m1", "level_done",
  // "stars" and 3 becomes logEventWithIntegerParameter("m1", "level_done", "stars", 3).
  withTexts([parameterValue](Text id, Text e,
                             Text p) { AnalyticsManager::logEventWithIntegerParameter(id, e, p, parameterValue); },
            moduleId, event, parameter);
}

void AnalyticsManager_logEventWithStringParameterAndValue(const char* moduleId, const char* event,
                                                          const char* parameter, const char* parameterValue,
                                                          int value) {
  // Here v is the parameter's text and value the separate number; only the number is captured.
  withTexts([value](Text id, Text e, Text p,
                    Text v) { AnalyticsManager::logEventWithStringParameterAndValue(id, e, p, v, value); },
            moduleId, event, parameter, parameterValue);
}

void AnalyticsManager_enterView(const char* moduleId, const char* view) {
  withTexts(&AnalyticsManager::enterView, moduleId, view);
}
