#pragma once

#include "qzinternal/AnalyticsBridge.h"
#include "qzinternal/AnalyticsConnector.h"
#include "qzinternal/BridgeConnector.h"

namespace qzinternal {

// An analytics module whose backend is a platform class, reached through the analytics bridge.
class AnalyticsConnectorObjC : public BridgeConnector<AnalyticsConnector, AnalyticsBridge> {
 public:
  using BridgeConnector::BridgeConnector;
  void logEvent(const std::string& event) override;
  void logEvent(const std::string& event, int value) override;
  void logEvent(const std::string& event, const std::string& parameter, const std::string& value) override;
  void logEvent(const std::string& event, const std::string& parameter, int value) override;
  void logEvent(const std::string& event, const std::string& parameter, const std::string& parameterValue,
                int value) override;
  void enterView(const std::string& view) override;
};

}  // namespace qzinternal
