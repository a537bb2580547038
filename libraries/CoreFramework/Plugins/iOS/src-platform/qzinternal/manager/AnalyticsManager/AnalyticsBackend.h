/*
 * Declares the requests that AnalyticsManager passes to a module's analytics service, in addition
 * to the setup and dispose of Backend.
 */
#pragma once

#include <string>

#include "qzinternal/manager/Backend.h"

namespace qzbridge {

// An analytics service, as the analytics bridge drives it.
class AnalyticsBackend : public Backend {
 public:
  // The bridge's queued task owns the strings passed here, so an implementation that needs them
  // after it returns must copy them.
  virtual void logEvent(const std::string& event) = 0;
  // A class that overrides only one logEvent overload hides the other from calls made through its
  // own type.
  virtual void logEvent(const std::string& event, int value) = 0;
  virtual void logEventWithStringParameter(const std::string& event, const std::string& parameter,
                                           const std::string& parameterValue) = 0;
  virtual void logEventWithIntegerParameter(const std::string& event, const std::string& parameter,
                                            int parameterValue) = 0;
  virtual void logEventWithStringParameterAndValue(const std::string& event, const std::string& parameter,
                                                   const std::string& parameterValue, int value) = 0;
  virtual void enterView(const std::string& view) = 0;
};

}  // namespace qzbridge
