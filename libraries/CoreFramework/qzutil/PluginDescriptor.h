#pragma once

#include <string>

namespace qzutil {

// One package of the build (engine, framework, sound engine, service plug-ins) with the
// localisation key of the disclaimer that the information text must show for it.
class PluginDescriptor {
 public:
  PluginDescriptor(std::string name, std::string version, std::string disclaimerMacro);

  std::string getPluginName() const { return name_; }
  std::string getPluginVersion() const { return version_; }
  std::string getDisclaimerMacro() const { return disclaimerMacro_; }

 private:
  std::string name_;
  std::string version_;
  std::string disclaimerMacro_;
};

}  // namespace qzutil
