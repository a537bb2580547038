#pragma once

#include <map>
#include <string>

// Symbolic names of the unit template ids, for log lines and debugging sessions. The table is
// compiled in so that it still names units when the level data failed to load.
class UnitDebug {
 public:
  UnitDebug() = default;

  static std::map<int, std::string> createMap();
  static std::string getNameFromTemplate(int templateId);

 private:
  static const std::map<int, std::string> m_units;
};
