/*
 * Declares the analytics calls as free functions that take only C strings and integers. Configure
 * comes first, because it empties the module table; a module is then created, initialised, used
 * and finally disposed.
 */
#pragma once

// The analytics bridge's entry functions, as AnalyticsConnectorObjC calls them: module id first.
void AnalyticsManager_configure(int receiverId);
bool AnalyticsManager_createModule(const char* moduleId, const char* backendClassName);
void AnalyticsManager_initModule(const char* moduleId);
// Requests made for this id afterwards reach no backend until a module is created under it again.
void AnalyticsManager_disposeModule(const char* moduleId);
void AnalyticsManager_logEvent(const char* moduleId, const char* event);
// Each combination of arguments has a function name of its own, where AnalyticsManager overloads
// logEvent.
void AnalyticsManager_logEventWithValue(const char* moduleId, const char* event, int value);
void AnalyticsManager_logEventWithStringParameter(const char* moduleId, const char* event, const char* parameter,
                                                  const char* parameterValue);
void AnalyticsManager_logEventWithIntegerParameter(const char* moduleId, const char* event, const char* parameter,
                                                   int parameterValue);
void AnalyticsManager_logEventWithStringParameterAndValue(const char* moduleId, const char* event,
                                                          const char* parameter, const char* parameterValue, int value);
void AnalyticsManager_enterView(const char* moduleId, const char* view);
