#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "qzutil/HttpResult.h"

namespace qzutil {

// One part of a form upload: a file name, its content type and its bytes.
struct HttpFile {
  std::string fileName;
  std::string contentType;
  std::vector<char> data;
};

// Byte counts of one transfer, in this order: to upload, uploaded, to download, downloaded.
struct HttpTransferData {
  int64_t uploadTotal = 0;
  int64_t uploaded = 0;
  int64_t downloadTotal = 0;
  int64_t downloaded = 0;
};

// What moves the bytes of one request. perform runs once, on the worker or on the caller's
// thread; cancel may be called from any thread while it runs.
class HttpTransfer {
 public:
  using ProgressSink = std::function<void(const HttpTransferData&)>;

  virtual ~HttpTransfer() = default;
  virtual void addFormField(const std::string& name, const std::string& value) = 0;
  virtual void addFile(const std::string& name, const HttpFile& file) = 0;
  // The most body bytes the answer may bring; a transfer that can stops as soon as more arrive.
  // The request drops a longer body whatever the transfer does.
  virtual void limitBody(size_t /*bytes*/) {}
  // Reports the counters through progress while it runs.
  virtual HttpResult perform(const ProgressSink& progress) = 0;
  virtual void cancel() = 0;
};

}  // namespace qzutil
