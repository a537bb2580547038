/*
 * Hands each event or screen view to the analytics module named by the caller. Every call follows
 * the same path: moduleForRequest() finds the connector, and the connector's overload with the
 * same arguments, less the module id, does the work. Nothing is queued or stored here, so a call
 * that finds no module is lost.
 */
#include "qzutil/AnalyticsManager.h"

namespace qzutil {

AnalyticsManager::AnalyticsManager() : AbstractManager("AnalyticsManager") { readConfiguration(); }

void AnalyticsManager::logEvent(const std::string& event, const std::string& moduleId) {
  // The module id only selects the connector and is not passed on to it.
  if (auto* module = moduleForRequest(moduleId)) module->logEvent(event);
}

void AnalyticsManager::logEvent(const std::string& event, int value, const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->logEvent(event, value);
}

void AnalyticsManager::logEvent(const std::string& event, const std::string& parameter,
                                const std::string& parameterValue, const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->logEvent(event, parameter, parameterValue);
}

void AnalyticsManager::logEvent(const std::string& event, const std::string& parameter, int parameterValue,
                                const std::string& moduleId) {
  // The number stays an int all the way, so the connector's integer overload is chosen, not the
  // text one.
  if (auto* module = moduleForRequest(moduleId)) module->logEvent(event, parameter, parameterValue);
}

void AnalyticsManager::logEvent(const std::string& event, const std::string& parameter,
                                const std::string& parameterValue, int value, const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->logEvent(event, parameter, parameterValue, value);
}

void AnalyticsManager::enterView(const std::string& view, const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->enterView(view);
}

qzinternal::AnalyticsConnector* AnalyticsManager::createDummyConnector(const std::string& moduleId) {
  return new qzinternal::AnalyticsBackendDummy(moduleId);
}

}  // namespace qzutil
