#pragma once

#include <string>

namespace dunefront {

// Where the game's analytics reports end up: the framework's analytics manager in the game,
// a recorder in tests.
class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;
  virtual void enterView(const std::string& view) = 0;
  virtual void logEvent(const std::string& event, const std::string& parameter, int value) = 0;
};

}  // namespace dunefront
