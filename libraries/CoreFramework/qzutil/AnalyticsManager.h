/*
 * Declares the analytics service, whose logEvent overloads cover a plain event, an event with a
 * number, and an event with a named parameter, the last also with an extra number.
 */
#pragma once

#include "base/Ref.h"
#include "qzinternal/AbstractManager.h"
#include "qzinternal/AnalyticsConnector.h"

namespace qzutil {

// Forwards usage events and screen views to the configured analytics modules. It receives no
// platform results; its delegates are only kept.
class AnalyticsManager
    : public qzinternal::AbstractManager<AnalyticsManager, qzinternal::AnalyticsConnector, cocos2d::Ref> {
 public:
  AnalyticsManager();

  // In every overload the last string is the module id. With two strings the second is therefore a
  // module, not a parameter; a parameter needs its value as well.
  void logEvent(const std::string& event, const std::string& moduleId);
  void logEvent(const std::string& event, int value, const std::string& moduleId);
  void logEvent(const std::string& event, const std::string& parameter, const std::string& parameterValue,
                const std::string& moduleId);
  void logEvent(const std::string& event, const std::string& parameter, int parameterValue,
                const std::string& moduleId);
  void logEvent(const std::string& event, const std::string& parameter, const std::string& parameterValue, int value,
                const std::string& moduleId);
  void enterView(const std::string& view, const std::string& moduleId);

  qzinternal::AnalyticsConnector* createDummyConnector(const std::string& moduleId) override;
  // Required by the manager base; it ignores its input and returns false for any message.
  bool onNativeCallback(int, const std::string&, const std::vector<std::string>&, unsigned long, char*) override {
    return false;
  }
};

}  // namespace qzutil
