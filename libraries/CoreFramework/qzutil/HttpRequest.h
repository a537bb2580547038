#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "qzutil/HttpResult.h"
#include "qzutil/HttpTransfer.h"

namespace qzutil {

// A request built with a Builder and run either on the framework's worker thread (send, with a
// completion callback that runs on the worker) or on the caller's thread (fetch). A callback
// that touches the game must hand its work to the main thread itself (Framework::runOnGLThread).
class HttpRequest {
 public:
  enum class Method { GET = 0, HEAD = 1, POST = 2, PUT = 3 };
  using File = HttpFile;
  using Result = HttpResult;
  using TransferData = HttpTransferData;

  class Listener {
   public:
    virtual ~Listener() = default;
    // On the thread that ran the transfer, before the completion callback.
    virtual void onRequestFinished(const Result& result) = 0;
  };

  struct RuntimeData;

  class Builder {
   public:
    // Over libcurl. A link without a scheme is sent over https.
    Builder(Method method, const std::string& url);
    // Any other transport (tests, another network layer).
    Builder(Method method, std::unique_ptr<HttpTransfer> transfer);

    Builder& addPostParam(const std::string& name, const std::string& value);
    Builder& addPostParam(const std::map<std::string, std::string>& params);
    Builder& addPostFile(const std::string& name, const File& file);
    // An answer whose body would pass this many bytes fails (status 0, no body) as soon as it
    // does, so a hostile server cannot make the program hold more.
    Builder& limitBody(size_t bytes);
    Builder& expectValidState() { return *this; }
    Builder& expectPostRequest() { return *this; }

    // Each gives up the builder's request: a second send or fetch answers an empty handle or
    // a status-0 result with a log line.
    HttpRequest send(std::function<void(Result)> callback);
    Result fetch();

   private:
    std::shared_ptr<RuntimeData> data_;
    bool expectsBody_;
  };

  static Builder get(const std::string& url) { return Builder(Method::GET, url); }
  static Builder post(const std::string& url) { return Builder(Method::POST, url); }

  // "https://" in front of a link that names no scheme; anything else unchanged.
  static std::string withScheme(const std::string& url);

  HttpRequest() = default;
  HttpRequest(std::nullptr_t) {}
  HttpRequest& operator=(std::nullptr_t) {
    data_.reset();
    return *this;
  }
  explicit operator bool() const { return data_ != nullptr; }

  // Listeners are not owned; remove one before it dies.
  void addListener(Listener* listener);
  void removeListener(Listener* listener);

  TransferData getTransferData() const;
  float getUploadProgress() const;
  float getDownloadProgress() const;
  float getProgress() const;
  void cancel();

 private:
  explicit HttpRequest(std::shared_ptr<RuntimeData> data) : data_(std::move(data)) {}

  std::shared_ptr<RuntimeData> data_;
};

}  // namespace qzutil
