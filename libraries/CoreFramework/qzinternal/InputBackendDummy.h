#pragma once

#include "qzinternal/InputConnector.h"

namespace qzinternal {

// An input module without a controller backend: it has its key maps and its default device,
// and nothing ever connects.
class InputBackendDummy : public InputConnector {
 public:
  explicit InputBackendDummy(const std::string& moduleId) : InputConnector(moduleId, "dummy", "", PlatformData()) {}
  void update() override {}
};

}  // namespace qzinternal
