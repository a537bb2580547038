/*
 * Builds a descriptor by moving its by-value strings into the members, which saves a second copy.
 */
#include "qzutil/PluginDescriptor.h"

#include <utility>

namespace qzutil {

PluginDescriptor::PluginDescriptor(std::string name, std::string version, std::string disclaimerMacro)
    : name_(std::move(name)), version_(std::move(version)), disclaimerMacro_(std::move(disclaimerMacro)) {}

}  // namespace qzutil
