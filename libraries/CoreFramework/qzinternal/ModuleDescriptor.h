#pragma once

#include <functional>
#include <string>

namespace qzinternal {

// A backend type that a manager can build modules of, with the factory that builds them.
template <class Manager, class Connector, class Delegate>
struct ModuleDescriptor {
  using Factory = std::function<Connector*(const std::string& moduleId, const std::string& backendType)>;

  ModuleDescriptor(std::string typeName, Factory makeConnector)
      : backendType(std::move(typeName)), factory(std::move(makeConnector)) {}

  std::string backendType;
  Factory factory;
};

}  // namespace qzinternal
