/*
 * Forwards analytics requests to the backend of the named module. Each method looks the backend up
 * at once through queued, then leaves the actual call to a posted task. A module without a backend
 * is no error: its task runs and does nothing. The task shares ownership of the backend, so an
 * event queued just before disposeModule still has a living object to go to.
 */
#include "qzinternal/manager/AnalyticsManager/AnalyticsManager.h"

namespace qzbridge {

void AnalyticsManager::logEvent(const std::string& moduleId, const std::string& event) {
  // The event is captured by value because the task runs after this call has returned, when the
  // caller's string may be gone.
  queued(moduleId, [event](AnalyticsBackend& backend) { backend.logEvent(event); });
}

void AnalyticsManager::logEvent(const std::string& moduleId, const std::string& event, int value) {
  queued(moduleId, [event, value](AnalyticsBackend& backend) { backend.logEvent(event, value); });
}

void AnalyticsManager::logEventWithStringParameter(const std::string& moduleId, const std::string& event,
                                                   const std::string& parameter, const std::string& parameterValue) {
  // All three texts are copied for the same reason. The module id is not captured, since the
  // backend has already been found by then.
  queued(moduleId, [event, parameter, parameterValue](AnalyticsBackend& backend) {
    backend.logEventWithStringParameter(event, parameter, parameterValue);
  });
}

void AnalyticsManager::logEventWithIntegerParameter(const std::string& moduleId, const std::string& event,
                                                    const std::string& parameter, int parameterValue) {
  queued(moduleId, [event, parameter, parameterValue](AnalyticsBackend& backend) {
    backend.logEventWithIntegerParameter(event, parameter, parameterValue);
  });
}

void AnalyticsManager::logEventWithStringParameterAndValue(const std::string& moduleId, const std::string& event,
                                                           const std::string& parameter,
                                                           const std::string& parameterValue, int value) {
  queued(moduleId, [event, parameter, parameterValue, value](AnalyticsBackend& backend) {
    backend.logEventWithStringParameterAndValue(event, parameter, parameterValue, value);
  });
}

void AnalyticsManager::enterView(const std::string& moduleId, const std::string& view) {
  queued(moduleId, [view](AnalyticsBackend& backend) { backend.enterView(view); });
}

}  // namespace qzbridge
