#pragma once

#include <string>

namespace qzutil {

class ExpansionFileDelegate {
 public:
  virtual ~ExpansionFileDelegate() {}
  virtual void onExpansionFileAvailable(const std::string& moduleId, const std::string& result) = 0;
};

}  // namespace qzutil
