#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "qzutil/HttpRequest.h"

namespace qzutil {

// An HTTP transfer over libcurl: form fields and files make a multipart body. Redirects are
// followed; nothing is read from or written to disk.
class CurlTransfer : public HttpTransfer {
 public:
  CurlTransfer(HttpRequest::Method method, std::string url);

  void addFormField(const std::string& name, const std::string& value) override;
  void addFile(const std::string& name, const HttpFile& file) override;
  void limitBody(size_t bytes) override { bodyLimit_ = bytes; }
  HttpResult perform(const ProgressSink& progress) override;
  void cancel() override { cancelled_ = true; }

 private:
  struct Field {
    std::string name;
    std::string value;
  };
  struct FilePart {
    std::string name;
    HttpFile file;
  };

  HttpRequest::Method method_;
  std::string url_;
  std::vector<Field> fields_;
  std::vector<FilePart> files_;
  size_t bodyLimit_ = SIZE_MAX;
  std::atomic<bool> cancelled_{false};
};

}  // namespace qzutil
