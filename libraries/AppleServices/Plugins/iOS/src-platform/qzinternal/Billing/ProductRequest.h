#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "store/StoreProductsRequest.h"

namespace qzbridge {

class BillingBackendAppStore;

// The one question the store backend asks the store about its products, at set-up. It keeps
// the products received and holds the backend until the question is answered.
class ProductRequest : public std::enable_shared_from_this<ProductRequest> {
 public:
  static std::shared_ptr<ProductRequest> createWithModuleIdentifier(const std::string& moduleId,
                                                                    const std::set<std::string>& itemData,
                                                                    bool debugLogs,
                                                                    std::shared_ptr<BillingBackendAppStore> delegate);
  ProductRequest(std::string moduleId, bool debugLogs, std::shared_ptr<BillingBackendAppStore> delegate);

  // Null when the store did not return the product.
  const dfplatform::StoreProduct* getProduct(const std::string& storeProductId) const;

 private:
  void start(const std::set<std::string>& itemData);
  void didReceiveResponse(const dfplatform::StoreProductsResponse& response);
  void requestEnded();

  std::string mModuleIdentifier;
  bool mEnableDebugLogs;
  std::map<std::string, dfplatform::StoreProduct> mItems;
  std::shared_ptr<BillingBackendAppStore> mRequestDelegate;
  std::unique_ptr<dfplatform::StoreProductsRequest> mRequest;
};

}  // namespace qzbridge
