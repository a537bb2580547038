#pragma once

#include <string>

#include "qzinternal/manager/Backend.h"
#include "qzinternal/manager/BridgeText.h"

namespace qzbridge {

// The pieces every bridge's entry functions share. Bridge is the bridge class.

// Bytes as a data object: a positive length with a pointer is copied as is; a negative or zero
// length, or no pointer, is an empty object and nothing is read.
Data copyBytes(const unsigned char* bytes, long long length);

// The module's settings the connector collected, handed to the bridge and then released.
BackendData takeBackendData();

template <class Bridge>
bool createModuleEntry(const char* moduleId, const char* className) {
  const BackendData data = takeBackendData();
  bool created = false;
  withTexts([&](const std::string& id, const std::string& name) { created = Bridge::createModule(id, name, data); },
            moduleId, className);
  return created;
}

template <class Bridge>
void initModuleEntry(const char* moduleId) {
  withTexts([](const std::string& id) { Bridge::initModule(id); }, moduleId);
}

template <class Bridge>
void disposeModuleEntry(const char* moduleId) {
  withTexts([](const std::string& id) { Bridge::disposeModule(id); }, moduleId);
}

}  // namespace qzbridge
