#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dfplatform {

// A product as the store describes it to a buyer.
struct StoreProduct {
  std::string productId;
  std::string title;
  std::string description;
  double price = 0.0;
  std::string priceLocale;  // the framework's locale form, "de_DE"
};

struct StoreProductsResponse {
  std::vector<StoreProduct> products;
  std::vector<std::string> invalidProductIds;
};

// Asks the store stand-in about products. The answer comes a frame after start, on the main
// thread: the response, then finished; or, with "standin.store.fail" set, failed with a reason.
// Nothing arrives once the request is gone.
class StoreProductsRequest {
 public:
  struct Handlers {
    std::function<void(const StoreProductsResponse&)> response;
    std::function<void()> finished;
    std::function<void(const std::string& error)> failed;
  };

  StoreProductsRequest(std::vector<std::string> productIds, Handlers handlers);
  void start();

 private:
  void answer();

  std::vector<std::string> productIds_;
  Handlers handlers_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace dfplatform
