#pragma once

#include <string>

namespace qzutil {

class MoreGamesDelegate {
 public:
  virtual ~MoreGamesDelegate() {}
  virtual void onPlayButtonClicked(const std::string& moduleId) = 0;
};

}  // namespace qzutil
