#include "qzinternal/AdConnector.h"

#include <locale>
#include <sstream>

#include "qzutil/AdManager.h"

namespace qzinternal {

namespace {

// The stream's general format: six significant digits at most and no trailing zeros, so a
// scale of 2 reads "2".
std::string scaleFactorText(float scale) {
  std::ostringstream written;
  written.imbue(std::locale::classic());
  written << scale;
  std::istringstream readBack(written.str());
  std::string word;
  if (!(readBack >> word)) return std::string();
  return word;
}

}  // namespace

const char* const AdConnector::kScaleFactorKey = "admanager.internal.cocos2d.scalefactor";

bool AdConnector::create() {
  qzutil::AdManager* manager = qzutil::AdManager::sharedInstance();
  manager->setBackendData(getModuleIdentifier(), kScaleFactorKey, scaleFactorText(qzutil::AdManager::getScaleFactor()),
                          qzutil::AdManager::kEveryPlatform);
  return AbstractBackendConnector::create();
}

}  // namespace qzinternal
