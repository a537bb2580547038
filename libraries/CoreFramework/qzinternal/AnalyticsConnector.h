#pragma once

#include <string>

#include "qzinternal/AbstractBackendConnector.h"

namespace qzutil {
class AnalyticsManager;
}

namespace qzinternal {

class AnalyticsConnector : public AbstractBackendConnector<qzutil::AnalyticsManager> {
 public:
  using AbstractBackendConnector::AbstractBackendConnector;
  virtual void logEvent(const std::string& event) = 0;
  virtual void logEvent(const std::string& event, int value) = 0;
  virtual void logEvent(const std::string& event, const std::string& parameter, const std::string& value) = 0;
  virtual void logEvent(const std::string& event, const std::string& parameter, int value) = 0;
  virtual void logEvent(const std::string& event, const std::string& parameter, const std::string& parameterValue,
                        int value) = 0;
  virtual void enterView(const std::string& view) = 0;
};

// Accepts every event and drops it.
class AnalyticsBackendDummy : public AnalyticsConnector {
 public:
  explicit AnalyticsBackendDummy(const std::string& moduleId)
      : AnalyticsConnector(moduleId, "dummy", "", PlatformData()) {}
  void logEvent(const std::string&) override {}
  void logEvent(const std::string&, int) override {}
  void logEvent(const std::string&, const std::string&, const std::string&) override {}
  void logEvent(const std::string&, const std::string&, int) override {}
  void logEvent(const std::string&, const std::string&, const std::string&, int) override {}
  void enterView(const std::string&) override {}
};

}  // namespace qzinternal
