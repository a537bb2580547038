#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BridgeFixture.h"
#include "WritableDir.h"
#include "controller/AppController.h"
#include "qzinternal/manager/Backend.h"

namespace dftest {

// The store backend over the store stand-in, headless, in a private data directory: fired
// results are read back from the bridge's recorder as short texts ("success pack1 1").
class StoreBackendTest : public BridgeTest {
 protected:
  static constexpr const char* kStoreModule = "MyBilling";

  void SetUp() override;
  void TearDown() override;

  // Settings with consumable items 0.. for the ids, and the given mappings (game => store).
  static qzbridge::BackendData settings(const std::vector<std::string>& items,
                                        const std::vector<std::pair<std::string, std::string>>& mappings = {});
  // Creates and sets up the module, as the bridge does at start.
  void createStore(const qzbridge::BackendData& data);
  void disposeStore();
  // A launched controller, the store's first observer, as at the start of the game.
  void launchController();

  // The results fired since the last call, oldest first.
  std::vector<std::string> results();
  void answerPurchasesWith(const std::string& answer);

  WritableDir dataDir;
  std::unique_ptr<dfplatform::AppController> controller;

 private:
  size_t read_ = 0;
};

}  // namespace dftest
