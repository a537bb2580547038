/*
 * Runs HttpRequest and HttpResult against a scripted transfer, so no network is needed and the
 * results are fixed. A Builder takes ownership of a transfer and a method; sending makes the
 * transfer report its counters once and answer with the body "ok". The progress and handle tests
 * go through sendAndWait, which blocks until the result callback has run and then reads the final
 * state from the returned handle.
 */
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "qzutil/HttpRequest.h"
#include "qzutil/WorkerThread.h"

using qzutil::HttpRequest;
using qzutil::HttpTransferData;

namespace {

// A transfer that reports fixed counters and answers a fixed result.
class ScriptedTransfer : public qzutil::HttpTransfer {
 public:
  ScriptedTransfer(HttpTransferData counters, int status) : counters_(counters), status_(status) {}
  void addFormField(const std::string& name, const std::string& value) override {
    fields->push_back(name + "=" + value);
  }
  void addFile(const std::string& name, const qzutil::HttpFile& file) override {
    fields->push_back(name + ":" + file.fileName);
  }
  qzutil::HttpResult perform(const ProgressSink& progress) override {
    progress(counters_);
    return qzutil::HttpResult(status_, std::vector<char>{'o', 'k'});
  }
  void cancel() override {}

  // Held by shared_ptr so that a test can copy it before the transfer is moved into a Builder and
  // still read what was recorded afterwards.
  std::shared_ptr<std::vector<std::string>> fields = std::make_shared<std::vector<std::string>>();

 private:
  HttpTransferData counters_;
  int status_;
};

// The callback captures the local promise by reference, which holds because this function does not
// return before the promise is set. A callback that never came would hang here rather than fail.
HttpRequest sendAndWait(HttpRequest::Builder builder) {
  std::promise<void> done;
  HttpRequest request = builder.send([&done](HttpRequest::Result) { done.set_value(); });
  done.get_future().wait();
  return request;
}

TEST(HttpResultTest, SuccessIsTheTwoHundreds) {
  // The pairs sit on both sides of the range: 199 and 300 fail while 200 and 299 succeed, and 0
  // counts as a failure too.
  const std::pair<int, bool> cases[] = {{200, true},  {204, true},  {299, true}, {199, false},
                                        {300, false}, {404, false}, {0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    const qzutil::HttpResult result(c.first, std::vector<char>{'a'});
    EXPECT_EQ(result.successful(), c.second);
    EXPECT_EQ(result.failed(), !c.second);
  }
  const qzutil::HttpResult copy = qzutil::HttpResult(200, std::vector<char>{'h', 'i'});
  EXPECT_EQ(copy.getContent(), "hi");
  // A null data pointer must read as an empty body, not be dereferenced.
  EXPECT_EQ(qzutil::HttpResult(200, std::shared_ptr<std::vector<char>>()).getData().size(), 0u);
}

TEST(HttpRequestTest, ProgressFromTheCounters) {
  struct ProgressCase {
    HttpTransferData counters;
    float upload, download, total;
  };
  // The counters are upload total, uploaded, download total, downloaded. The overall value pools
  // both directions instead of averaging them: {100, 100, 400, 100} gives (100 + 100) / (100 +
  // 400) = 0.4, where an average would give 0.625. With no upload but a known download, the upload
  // counts as complete.
  const ProgressCase cases[] = {
      {{100, 50, 0, 0}, 0.5f, 0.0f, 0.5f},
      {{100, 100, 400, 100}, 1.0f, 0.25f, 0.4f},
      {{0, 0, 0, 0}, 0.0f, 0.0f, 0.0f},
      {{0, 0, 200, 200}, 1.0f, 1.0f, 1.0f},
  };
  for (const ProgressCase& c : cases) {
    HttpRequest request = sendAndWait(
        HttpRequest::Builder(HttpRequest::Method::GET, std::make_unique<ScriptedTransfer>(c.counters, 200)));
    EXPECT_FLOAT_EQ(request.getUploadProgress(), c.upload);
    EXPECT_FLOAT_EQ(request.getDownloadProgress(), c.download);
    EXPECT_FLOAT_EQ(request.getProgress(), c.total);
    EXPECT_EQ(request.getTransferData().downloaded, c.counters.downloaded);
  }
}

TEST(HttpRequestTest, EmptyHandleIsInert) {
  struct Quiet : HttpRequest::Listener {
    void onRequestFinished(const HttpRequest::Result&) override {}
  } listener;
  // A default handle and one made from nullptr must behave alike: every call is accepted and the
  // getters answer zero.
  for (HttpRequest request : {HttpRequest(), HttpRequest(nullptr)}) {
    EXPECT_FALSE(request);
    request.addListener(&listener);
    request.removeListener(&listener);
    request.cancel();
    EXPECT_EQ(request.getUploadProgress(), 0.0f);
    EXPECT_EQ(request.getDownloadProgress(), 0.0f);
    EXPECT_EQ(request.getProgress(), 0.0f);
    EXPECT_EQ(request.getTransferData().uploadTotal, 0);
  }
  HttpRequest sent = sendAndWait(
      HttpRequest::Builder(HttpRequest::Method::GET, std::make_unique<ScriptedTransfer>(HttpTransferData{}, 200)));
  EXPECT_TRUE(sent);
  sent = nullptr;
  EXPECT_FALSE(sent);
}

TEST(HttpRequestTest, BuilderSendsOnceAndFormFieldsOnlyWithABody) {
  auto transfer = std::make_unique<ScriptedTransfer>(HttpTransferData{}, 201);
  // Taken before the move below, after which the local transfer pointer is null.
  auto fields = transfer->fields;
  HttpRequest::Builder post(HttpRequest::Method::POST, std::move(transfer));
  // The parameters are given as b, a but expected as a, b, so they reach the transfer in name
  // order, with the file after them.
  post.addPostParam({{"b", "2"}, {"a", "1"}})
      .addPostFile("f", qzutil::HttpFile{"map.bin", "application/octet-stream", {}});
  EXPECT_EQ(post.fetch().getHttpStatusCode(), 201);
  EXPECT_EQ(*fields, (std::vector<std::string>{"a=1", "b=2", "f:map.bin"}));
  // A Builder sends once. After that fetch answers status 0 and send returns an empty handle.
  EXPECT_EQ(post.fetch().getHttpStatusCode(), 0);
  EXPECT_FALSE(post.send(nullptr));

  auto getTransfer = std::make_unique<ScriptedTransfer>(HttpTransferData{}, 200);
  auto getFields = getTransfer->fields;
  HttpRequest::Builder get(HttpRequest::Method::GET, std::move(getTransfer));
  get.addPostParam("ignored", "x");
  EXPECT_TRUE(getFields->empty());
}

TEST(HttpRequestTest, LinksWithoutSchemeGoOverHttps) {
  const std::pair<const char*, const char*> cases[] = {
      {"example.org/news", "https://example.org/news"}, {"example.org", "https://example.org"},
      {"http://127.0.0.1/x", "http://127.0.0.1/x"},     {"https://a.b/c?u=http://d", "https://a.b/c?u=http://d"},
      {"a.b/c?u=http://d", "https://a.b/c?u=http://d"}, {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(HttpRequest::withScheme(c.first), c.second) << c.first;
}

}  // namespace
