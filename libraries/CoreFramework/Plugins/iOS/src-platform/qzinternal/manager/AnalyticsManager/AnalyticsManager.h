/*
 * Gives the analytics requests a static interface on top of the shared backend table and its
 * lifecycle. Everything here is static, so the table is shared by the whole process and must be
 * used from the main thread. A module has to be created before its requests reach anything.
 */
#pragma once

#include <string>

#include "qzinternal/manager/AnalyticsManager/AnalyticsBackend.h"
#include "qzinternal/manager/BackendBridge.h"

namespace qzbridge {

// The analytics manager's bridge. Analytics reports nothing back, so it keeps no receiver.
class AnalyticsManager : public BackendBridge<AnalyticsBackend> {
 public:
  // Hides the base form that takes a receiver id and passes 0 in its place. The base still empties
  // the module table and posts a dispose for each backend that was in it.
  static void configure() { BackendBridge::configure(0); }

  static void logEvent(const std::string& moduleId, const std::string& event);
  static void logEvent(const std::string& moduleId, const std::string& event, int value);
  static void logEventWithStringParameter(const std::string& moduleId, const std::string& event,
                                          const std::string& parameter, const std::string& parameterValue);
  static void logEventWithIntegerParameter(const std::string& moduleId, const std::string& event,
                                           const std::string& parameter, int parameterValue);
  static void logEventWithStringParameterAndValue(const std::string& moduleId, const std::string& event,
                                                  const std::string& parameter, const std::string& parameterValue,
                                                  int value);
  static void enterView(const std::string& moduleId, const std::string& view);
};

}  // namespace qzbridge
