#pragma once

#include <functional>
#include <memory>
#include <string>

#include "qzinternal/manager/Backend.h"

namespace qzbridge {

// The platform classes a bridge can create by name. A backend class registers once, by an
// explicit call at start-up (registerBackendClasses): a static library drops initialisers no
// one references. Main thread only.
class BackendRegistry {
 public:
  // Answers the backend for the module, or null when it cannot serve it.
  using Factory = std::function<std::shared_ptr<Backend>(const std::string& moduleId, const BackendData& data)>;

  static void registerClass(const std::string& className, Factory factory);
  static void unregisterClass(const std::string& className);
  static bool isRegistered(const std::string& className);
  // Null for a name without factory or a factory answering null.
  static std::shared_ptr<Backend> create(const std::string& className, const std::string& moduleId,
                                         const BackendData& data);

  // The usual factory: a BackendClass built from (module id, data).
  template <class BackendClass>
  static void registerClass(const std::string& className) {
    registerClass(className, [](const std::string& moduleId, const BackendData& data) -> std::shared_ptr<Backend> {
      return std::make_shared<BackendClass>(moduleId, data);
    });
  }
};

// Registers every backend class this build ships; called once by registerPlugins.
void registerBackendClasses();

}  // namespace qzbridge
