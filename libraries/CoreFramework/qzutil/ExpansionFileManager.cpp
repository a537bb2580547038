#include "qzutil/ExpansionFileManager.h"

#include "qzinternal/NativeMessageHandler.h"

namespace qzinternal {

ExpansionFileBackendDummy::ExpansionFileBackendDummy(const std::string& moduleId)
    : ExpansionFileConnector(moduleId, "dummy", "", PlatformData()) {}

void ExpansionFileBackendDummy::checkForExpansionFiles() {
  NativeMessageHandler::fireNativeCallback(qzutil::ExpansionFileManager::sharedInstance()->getReceiverId(),
                                           qzutil::ExpansionFileManager::kMessageAvailable, getModuleIdentifier(),
                                           {"0"}, 0, nullptr);
}

}  // namespace qzinternal

namespace qzutil {

ExpansionFileManager::ExpansionFileManager() : AbstractManager("ExpansionFileManager") { readConfiguration(); }

void ExpansionFileManager::checkForExpansionFiles(const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->checkForExpansionFiles();
}

qzinternal::ExpansionFileConnector* ExpansionFileManager::createDummyConnector(const std::string& moduleId) {
  return new qzinternal::ExpansionFileBackendDummy(moduleId);
}

bool ExpansionFileManager::onNativeCallback(int messageId, const std::string& moduleIdentifier,
                                            const std::vector<std::string>& arguments, unsigned long, char*) {
  if (messageId != kMessageAvailable) return false;
  const std::string moduleId = moduleIdentifier;
  const std::string result = arguments.empty() ? std::string() : arguments.front();
  deliverToDelegates(getDelegates(moduleId),
                     [&](ExpansionFileDelegate* d) { d->onExpansionFileAvailable(moduleId, result); });
  return false;
}

}  // namespace qzutil
