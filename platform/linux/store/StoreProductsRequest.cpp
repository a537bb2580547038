#include "store/StoreProductsRequest.h"

#include "store/StoreCatalogue.h"
#include "wrapper/FrameworkWrapper.h"
#include "wrapper/StandInSettings.h"
#include "wrapper/WrapperHooks.h"

namespace dfplatform {

StoreProductsRequest::StoreProductsRequest(std::vector<std::string> productIds, Handlers handlers)
    : productIds_(std::move(productIds)), handlers_(std::move(handlers)) {}

void StoreProductsRequest::start() {
  std::weak_ptr<bool> alive = alive_;
  WrapperHooks::later([this, alive]() {
    if (!alive.expired()) answer();
  });
}

void StoreProductsRequest::answer() {
  // The handlers may end the request; they run from copies.
  const Handlers handlers = handlers_;
  if (StandInSettings::fails(StandInSettings::Service::Store)) {
    if (handlers.failed) handlers.failed("Cannot connect to the store (the store stand-in is set to fail)");
    return;
  }
  StoreProductsResponse response;
  const std::string locale = FrameworkWrapper_getCurrentLocale();
  for (const std::string& id : productIds_) {
    const StoreCatalogue::Product* product = StoreCatalogue::find(id);
    if (!product) {
      response.invalidProductIds.push_back(id);
      continue;
    }
    response.products.push_back({id, product->title, product->description, product->price, locale});
  }
  std::weak_ptr<bool> alive = alive_;
  if (handlers.response) handlers.response(response);
  if (!alive.expired() && handlers.finished) handlers.finished();
}

}  // namespace dfplatform
