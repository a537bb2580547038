#include "qzutil/CurlTransfer.h"

#include <curl/curl.h>

#include <mutex>

#include "base/Log.h"

namespace qzutil {

namespace {

constexpr long kConnectTimeoutSeconds = 15;
// A stalled server must not hold the worker (and so the program's exit) for ever.
constexpr long kStallBytesPerSecond = 1;
constexpr long kStallSeconds = 30;

struct CallContext {
  std::vector<char>* body;
  const HttpTransfer::ProgressSink* progress;
  const std::atomic<bool>* cancelled;
  size_t bodyLimit;
  bool overLimit = false;
};

size_t onBody(char* bytes, size_t size, size_t count, void* user) {
  auto* context = static_cast<CallContext*>(user);
  const size_t n = size * count;
  // Anything short of n stops the transfer: no byte past the limit is kept.
  if (n > context->bodyLimit - context->body->size()) {
    context->overLimit = true;
    return 0;
  }
  context->body->insert(context->body->end(), bytes, bytes + n);
  return n;
}

int onProgress(void* user, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t uploadTotal,
               curl_off_t uploaded) {
  auto* context = static_cast<CallContext*>(user);
  if (*context->progress) {
    HttpTransferData counters;
    counters.uploadTotal = uploadTotal;
    counters.uploaded = uploaded;
    counters.downloadTotal = downloadTotal;
    counters.downloaded = downloaded;
    (*context->progress)(counters);
  }
  // Non-zero aborts the transfer.
  return context->cancelled->load() ? 1 : 0;
}

void initialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

CurlTransfer::CurlTransfer(HttpRequest::Method method, std::string url) : method_(method), url_(std::move(url)) {}

void CurlTransfer::addFormField(const std::string& name, const std::string& value) { fields_.push_back({name, value}); }

void CurlTransfer::addFile(const std::string& name, const HttpFile& file) { files_.push_back({name, file}); }

HttpResult CurlTransfer::perform(const ProgressSink& progress) {
  if (cancelled_) return HttpResult();
  initialiseCurlOnce();
  CURL* curl = curl_easy_init();
  if (!curl) {
    cocos2d::log("HttpRequest: could not create a transfer for %s", url_.c_str());
    return HttpResult();
  }
  std::vector<char> body;
  CallContext context{&body, &progress, &cancelled_, bodyLimit_};
  curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, kStallBytesPerSecond);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &context);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &context);
  // An answer that announces a longer body is refused before its first byte.
  if (bodyLimit_ != SIZE_MAX) curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(bodyLimit_));

  curl_mime* mime = nullptr;
  if (method_ == HttpRequest::Method::HEAD) curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  if (method_ == HttpRequest::Method::POST || method_ == HttpRequest::Method::PUT) {
    mime = curl_mime_init(curl);
    for (const Field& field : fields_) {
      curl_mimepart* part = curl_mime_addpart(mime);
      curl_mime_name(part, field.name.c_str());
      curl_mime_data(part, field.value.data(), field.value.size());
    }
    for (const FilePart& filePart : files_) {
      curl_mimepart* part = curl_mime_addpart(mime);
      curl_mime_name(part, filePart.name.c_str());
      curl_mime_data(part, filePart.file.data.data(), filePart.file.data.size());
      if (!filePart.file.fileName.empty()) curl_mime_filename(part, filePart.file.fileName.c_str());
      if (!filePart.file.contentType.empty()) curl_mime_type(part, filePart.file.contentType.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime);
    if (method_ == HttpRequest::Method::PUT) curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
  }

  const CURLcode code = curl_easy_perform(curl);
  long status = 0;
  if (code == CURLE_OK) {
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  } else if (context.overLimit || code == CURLE_FILESIZE_EXCEEDED) {
    cocos2d::log("HttpRequest: the answer of %s is longer than %zu bytes; the transfer stopped", url_.c_str(),
                 bodyLimit_);
    body = std::vector<char>();
  } else {
    cocos2d::log("HttpRequest: %s failed: %s", url_.c_str(), curl_easy_strerror(code));
    body.clear();
  }
  curl_easy_cleanup(curl);
  curl_mime_free(mime);
  return HttpResult(static_cast<int>(status), std::move(body));
}

}  // namespace qzutil
