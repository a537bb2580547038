#include "qzinternal/AnalyticsConnectorObjC.h"

#include "qzinternal/manager/AnalyticsManager/AnalyticsManagerEntryFunctions.h"
#include "qzutil/AnalyticsManager.h"

namespace qzinternal {

// The platform's analytics bridge; tests swap in a recording table.
AnalyticsBridge& AnalyticsBridge::current() {
  static AnalyticsBridge table{&AnalyticsManager_configure,
                               &AnalyticsManager_createModule,
                               &AnalyticsManager_initModule,
                               &AnalyticsManager_disposeModule,
                               &AnalyticsManager_logEvent,
                               &AnalyticsManager_logEventWithValue,
                               &AnalyticsManager_logEventWithStringParameter,
                               &AnalyticsManager_logEventWithIntegerParameter,
                               &AnalyticsManager_logEventWithStringParameterAndValue,
                               &AnalyticsManager_enterView};
  return table;
}

bool AnalyticsBridge::isBound() const {
  return hasBridgeLifecycle(*this) && logEvent && logEventWithValue && logEventWithStringParameter &&
         logEventWithIntegerParameter && logEventWithStringParameterAndValue && enterView;
}

void AnalyticsConnectorObjC::logEvent(const std::string& event) { call(&AnalyticsBridge::logEvent, event.c_str()); }

void AnalyticsConnectorObjC::logEvent(const std::string& event, int value) {
  call(&AnalyticsBridge::logEventWithValue, event.c_str(), value);
}

void AnalyticsConnectorObjC::logEvent(const std::string& event, const std::string& parameter,
                                      const std::string& value) {
  call(&AnalyticsBridge::logEventWithStringParameter, event.c_str(), parameter.c_str(), value.c_str());
}

void AnalyticsConnectorObjC::logEvent(const std::string& event, const std::string& parameter, int value) {
  call(&AnalyticsBridge::logEventWithIntegerParameter, event.c_str(), parameter.c_str(), value);
}

void AnalyticsConnectorObjC::logEvent(const std::string& event, const std::string& parameter,
                                      const std::string& parameterValue, int value) {
  call(&AnalyticsBridge::logEventWithStringParameterAndValue, event.c_str(), parameter.c_str(), parameterValue.c_str(),
       value);
}

void AnalyticsConnectorObjC::enterView(const std::string& view) { call(&AnalyticsBridge::enterView, view.c_str()); }

}  // namespace qzinternal
