/*
 * Asks the store for a set of products and passes what comes back to the billing manager as item
 * information. The factory builds the request and starts it; a response fills the product map and
 * fires one event per product, and the finished or failed handler then ends the request. Ending it
 * gives up the reference to the backend and tells the backend that the question is closed.
 */
#include "qzinternal/Billing/ProductRequest.h"

#include <vector>

#include "qzinternal/Billing/BillingBackendAppStore.h"
#include "qzinternal/manager/BackendDebugLog.h"
#include "qzinternal/manager/BillingManager/BillingManager.h"
#include "store/StorePrice.h"
#include "wrapper/WrapperHooks.h"

namespace qzbridge {

std::shared_ptr<ProductRequest> ProductRequest::createWithModuleIdentifier(
    const std::string& moduleId, const std::set<std::string>& itemData, bool debugLogs,
    std::shared_ptr<BillingBackendAppStore> delegate) {
  auto request = std::make_shared<ProductRequest>(moduleId, debugLogs, std::move(delegate));
  // Starting is a separate step because start calls shared_from_this, which works only once a
  // shared_ptr owns the object.
  request->start(itemData);
  return request;
}

ProductRequest::ProductRequest(std::string moduleId, bool debugLogs, std::shared_ptr<BillingBackendAppStore> delegate)
    : mModuleIdentifier(std::move(moduleId)), mEnableDebugLogs(debugLogs), mRequestDelegate(std::move(delegate)) {}

void ProductRequest::start(const std::set<std::string>& itemData) {
  // The handlers go into an object this request owns, so holding the request strongly there would
  // make a cycle. Once the request is released, a late handler does nothing.
  std::weak_ptr<ProductRequest> self = shared_from_this();
  dfplatform::StoreProductsRequest::Handlers handlers;
  handlers.response = [self](const dfplatform::StoreProductsResponse& response) {
    if (auto request = self.lock()) request->didReceiveResponse(response);
  };
  handlers.finished = [self]() {
    if (auto request = self.lock()) request->requestEnded();
  };
  handlers.failed = [self](const std::string& error) {
    if (auto request = self.lock()) {
      dfplatform::WrapperHooks::log(3, "BillingBackendAppStore(" + request->mModuleIdentifier +
                                           "): the product request failed: " + error);
      // A failure ends the request just as a finish does; the backend is told that it is over, not
      // that it failed.
      request->requestEnded();
    }
  };
  mRequest = std::make_unique<dfplatform::StoreProductsRequest>(
      std::vector<std::string>(itemData.begin(), itemData.end()), std::move(handlers));
  mRequest->start();
}

const dfplatform::StoreProduct* ProductRequest::getProduct(const std::string& storeProductId) const {
  auto found = mItems.find(storeProductId);
  return found == mItems.end() ? nullptr : &found->second;
}

void ProductRequest::didReceiveResponse(const dfplatform::StoreProductsResponse& response) {
  if (mEnableDebugLogs) {
    writeBackendDebugLog("BillingBackendAppStore(" + mModuleIdentifier + "): productsRequest:didReceiveResponse()\n");
  }
  for (const dfplatform::StoreProduct& product : response.products) {
    if (product.productId.empty()) continue;
    mItems[product.productId] = product;
    // The event carries the game's item id. Once requestEnded has given up the delegate, the
    // store's own product id is used in its place.
    const std::string gameItem =
        mRequestDelegate ? mRequestDelegate->getGameItemIdentifier(product.productId) : product.productId;
    BillingManager::fireCreateNativeItemInformation(mModuleIdentifier, gameItem, product.title,
                                                    dfplatform::formatStorePrice(product.price, product.priceLocale));
  }
  if (!response.invalidProductIds.empty()) {
    // Ids the store rejects are logged even when debug logs are off.
    std::string text = "BillingBackendAppStore(" + mModuleIdentifier + "): Received invalid product identifiers()\n";
    for (const std::string& id : response.invalidProductIds) text += "  Invalid Product Identifier: " + id + "\n";
    dfplatform::WrapperHooks::log(3, text);
  }
}

void ProductRequest::requestEnded() {
  // The backend may drop this request from productRequestFinished; keep both alive until done.
  std::shared_ptr<ProductRequest> keep = shared_from_this();
  // Moving the delegate out first makes a second end harmless: it finds null and does not notify
  // the backend again.
  std::shared_ptr<BillingBackendAppStore> delegate = std::move(mRequestDelegate);
  mRequestDelegate.reset();
  if (delegate) delegate->productRequestFinished();
}

}  // namespace qzbridge
