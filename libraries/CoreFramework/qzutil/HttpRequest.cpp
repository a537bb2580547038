/*
 * Carries out HTTP transfers whose state is shared, through one RuntimeData, by the handle and the
 * running work. A builder fills that data and gives it away in send or fetch; runTransfer then
 * performs the transfer, records its counters, tells the listeners and returns the result, which
 * send passes to the callback. The mutex guards the counters and the listener list but is not held
 * across the transfer, so progress queries and cancel work meanwhile.
 */
#include "qzutil/HttpRequest.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <vector>

#include "base/Log.h"
#include "qzutil/CurlTransfer.h"
#include "qzutil/WorkerThread.h"

namespace qzutil {

// After send, both the handle and the queued work own this, so dropping the handle neither stops
// the transfer nor frees data in use.
struct HttpRequest::RuntimeData {
  std::unique_ptr<HttpTransfer> transfer;
  TransferData counters;
  std::vector<Listener*> listeners;
  size_t bodyLimit = SIZE_MAX;
  // Recursive: a callback or listener, called with it held, may ask its own request for progress.
  mutable std::recursive_mutex mutex;
};

namespace {

bool carriesBody(HttpRequest::Method method) {
  return method == HttpRequest::Method::POST || method == HttpRequest::Method::PUT;
}

HttpResult runTransfer(HttpRequest::RuntimeData& data) {
  HttpResult result;
  if (data.transfer) {
    // No lock is held around perform; each progress report takes it briefly. Holding it throughout
    // would block getTransferData and cancel until the transfer had ended.
    result = data.transfer->perform([&data](const HttpTransferData& counters) {
      std::lock_guard<std::recursive_mutex> lock(data.mutex);
      data.counters = counters;
    });
    // Checks the limit again for a transport that does not enforce it. With a limit of 100, a body
    // of 100 bytes passes and one of 101 is replaced by an empty result.
    if (result.getData().size() > data.bodyLimit) {
      cocos2d::log("HttpRequest: an answer longer than %zu bytes is dropped", data.bodyLimit);
      result = HttpResult();
    }
  }
  // Held for the whole round, so a removeListener on another thread cannot return while the
  // listeners are being told.
  std::lock_guard<std::recursive_mutex> lock(data.mutex);
  // A listener may remove itself while being told.
  const std::vector<HttpRequest::Listener*> listeners = data.listeners;
  for (HttpRequest::Listener* listener : listeners) listener->onRequestFinished(result);
  return result;
}

// A total below 1 means there is nothing to measure against and gives 0; otherwise 50 of 200 gives
// 0.25.
float ratio(int64_t part, int64_t whole) {
  return whole >= 1 ? static_cast<float>(static_cast<double>(part) / static_cast<double>(whole)) : 0.0f;
}

}  // namespace

std::string HttpRequest::withScheme(const std::string& url) {
  if (url.empty()) return url;
  const size_t colon = url.find("://");
  const size_t firstSlash = url.find('/');
  if (colon != std::string::npos && (firstSlash == std::string::npos || colon < firstSlash)) return url;
  return "https://" + url;
}

HttpRequest::Builder::Builder(Method method, const std::string& url)
    : Builder(method, std::make_unique<CurlTransfer>(method, withScheme(url))) {}

HttpRequest::Builder::Builder(Method method, std::unique_ptr<HttpTransfer> transfer)
    : data_(std::make_shared<RuntimeData>()), expectsBody_(carriesBody(method)) {
  data_->transfer = std::move(transfer);
}

HttpRequest::Builder& HttpRequest::Builder::limitBody(size_t bytes) {
  if (data_) {
    data_->bodyLimit = bytes;
    // The transport is told too, so that it can stop early instead of collecting the whole body
    // first.
    if (data_->transfer) data_->transfer->limitBody(bytes);
  }
  return *this;
}

HttpRequest::Builder& HttpRequest::Builder::addPostParam(const std::string& name, const std::string& value) {
  if (!expectsBody_) {
    cocos2d::log("HttpRequest: form field %s ignored: this method sends no body", name.c_str());
    return *this;
  }
  if (data_ && data_->transfer) data_->transfer->addFormField(name, value);
  return *this;
}

HttpRequest::Builder& HttpRequest::Builder::addPostParam(const std::map<std::string, std::string>& params) {
  for (const auto& entry : params) addPostParam(entry.first, entry.second);
  return *this;
}

HttpRequest::Builder& HttpRequest::Builder::addPostFile(const std::string& name, const File& file) {
  if (!expectsBody_) {
    cocos2d::log("HttpRequest: file %s ignored: this method sends no body", name.c_str());
    return *this;
  }
  if (data_ && data_->transfer) data_->transfer->addFile(name, file);
  return *this;
}

HttpRequest HttpRequest::Builder::send(std::function<void(Result)> callback) {
  if (!data_) {
    cocos2d::log("HttpRequest: this request was already sent");
    return HttpRequest();
  }
  // Taking the data out leaves the builder empty, which is how a second send or fetch is
  // recognised.
  std::shared_ptr<RuntimeData> data = std::move(data_);
  data_.reset();
  WorkerThread::sharedInstance()->scheduleFunction([data, callback] {
    const Result result = runTransfer(*data);
    // The callback runs under the request's lock, so other threads asking this request for
    // progress wait until it returns.
    std::lock_guard<std::recursive_mutex> lock(data->mutex);
    if (callback) callback(result);
  });
  return HttpRequest(data);
}

// Blocks the caller until the transfer ends. No handle is given out, so no listener can be
// attached to such a request.
HttpRequest::Result HttpRequest::Builder::fetch() {
  if (!data_) {
    cocos2d::log("HttpRequest: this request was already sent");
    return Result();
  }
  std::shared_ptr<RuntimeData> data = std::move(data_);
  data_.reset();
  return runTransfer(*data);
}

void HttpRequest::addListener(Listener* listener) {
  if (!data_) return;
  std::lock_guard<std::recursive_mutex> lock(data_->mutex);
  // Duplicates are kept: a listener added twice is told twice, and removeListener drops both
  // entries. One added after the round has begun is not told.
  data_->listeners.push_back(listener);
}

void HttpRequest::removeListener(Listener* listener) {
  if (!data_) return;
  std::lock_guard<std::recursive_mutex> lock(data_->mutex);
  auto& listeners = data_->listeners;
  listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
}

HttpRequest::TransferData HttpRequest::getTransferData() const {
  if (!data_) return TransferData();
  // The counters are copied under the lock, so they all come from the same report.
  std::lock_guard<std::recursive_mutex> lock(data_->mutex);
  return data_->counters;
}

float HttpRequest::getUploadProgress() const {
  const TransferData c = getTransferData();
  // Once the answer's size is known the upload is over.
  if (c.downloadTotal > 0) return 1.0f;
  return ratio(c.uploaded, c.uploadTotal);
}

float HttpRequest::getDownloadProgress() const {
  const TransferData c = getTransferData();
  return ratio(c.downloaded, c.downloadTotal);
}

float HttpRequest::getProgress() const {
  const TransferData c = getTransferData();
  // Adds both directions, so the value can step back once the answer's size is known: 100 of 100
  // sent gives 1, and a further 50 of 300 received gives 150/400 = 0.375.
  return ratio(c.uploaded + c.downloaded, c.uploadTotal + c.downloadTotal);
}

void HttpRequest::cancel() {
  if (!data_) return;
  std::lock_guard<std::recursive_mutex> lock(data_->mutex);
  // The transfer object stays in the shared data after it has run, so a late cancel still reaches
  // a live object.
  if (data_->transfer) data_->transfer->cancel();
}

}  // namespace qzutil
