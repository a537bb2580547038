/*
 * Runs HttpRequest over loopback connections, mostly against a small server inside the test
 * process. fetch() hands the result straight back, while send() leaves the request to a shared
 * worker thread, which passes the result to a callback. Tests that use send() wait on a promise
 * fulfilled by that callback, both to know when to check and to keep alive the locals it refers
 * to. Where something must happen before a request starts, the worker is first blocked by a
 * function that waits on a gate.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "LocalHttpServer.h"
#include "qzutil/HttpRequest.h"
#include "qzutil/WorkerThread.h"

using qzutil::HttpRequest;

namespace {

// A failed assertion in SetUp() skips the test body, so no test here talks to a server that did
// not start.
class HttpLocalServerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.ok()); }
  httptest::LocalHttpServer server;
};

TEST_F(HttpLocalServerTest, SentRequestsRunInOrderOnTheWorker) {
  std::mutex mutex;
  std::vector<std::pair<std::string, int>> answers;
  std::vector<std::thread::id> threads;
  std::promise<void> done;
  const std::vector<std::string> paths = {"/hello", "/status/404", "/status/204", "/hello"};
  for (size_t i = 0; i < paths.size(); ++i) {
    const bool last = i + 1 == paths.size();
    // i and last are copied because the callback can run after the loop has moved on. Only the
    // last request releases the test, which is enough as long as they finish in the order they
    // were sent.
    HttpRequest::get(server.url(paths[i])).send([&, i, last](HttpRequest::Result result) {
      {
        std::lock_guard<std::mutex> lock(mutex);
        answers.emplace_back(paths[i] + " " + result.getContent(), result.getHttpStatusCode());
        threads.push_back(std::this_thread::get_id());
      }
      if (last) done.set_value();
    });
  }
  done.get_future().wait();
  EXPECT_EQ(server.paths(), paths);
  // An answer without a body leaves just the path and the space, as in "/status/404 ". A 404
  // reaches the callback like any other answer, with its own status.
  const std::vector<std::pair<std::string, int>> expected = {
      {"/hello hello", 200}, {"/status/404 ", 404}, {"/status/204 ", 204}, {"/hello hello", 200}};
  EXPECT_EQ(answers, expected);
  for (const std::thread::id& id : threads) {
    EXPECT_NE(id, std::this_thread::get_id());
    EXPECT_EQ(id, threads.front());
  }
}

TEST_F(HttpLocalServerTest, PostCarriesFieldsAndFiles) {
  const HttpRequest::Result result = HttpRequest::post(server.url("/echo"))
                                         .addPostParam("player", "dune")
                                         .addPostFile("turn", qzutil::HttpFile{"turn.bin", "", {'T', '7'}})
                                         .fetch();
  ASSERT_TRUE(result.successful());
  const std::string body = result.getContent();
  // The echoed body is searched for fragments instead of being compared whole, because the test
  // does not know the boundary that separates the multipart fields.
  EXPECT_NE(body.find("name=\"player\""), std::string::npos);
  EXPECT_NE(body.find("dune"), std::string::npos);
  EXPECT_NE(body.find("filename=\"turn.bin\""), std::string::npos);
  EXPECT_NE(body.find("T7"), std::string::npos);
}

TEST_F(HttpLocalServerTest, DownloadReportsProgressAndListenersHearFirst) {
  // A local struct cannot use the local variables of the test around it, so it is handed pointers
  // to the mutex and the list.
  struct Recorder : HttpRequest::Listener {
    void onRequestFinished(const HttpRequest::Result& result) override {
      std::lock_guard<std::mutex> lock(*mutex);
      order->push_back("listener " + std::to_string(result.getData().size()));
    }
    std::mutex* mutex;
    std::vector<std::string>* order;
  };
  std::mutex mutex;
  std::vector<std::string> order;
  Recorder recorder;
  recorder.mutex = &mutex;
  recorder.order = &order;

  // Holding the worker lets the listener be added before the transfer begins.
  std::promise<void> gate;
  std::shared_future<void> open = gate.get_future().share();
  qzutil::WorkerThread::sharedInstance()->scheduleFunction([open] { open.wait(); });
  std::promise<void> done;
  HttpRequest request = HttpRequest::get(server.url("/big")).send([&](HttpRequest::Result) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      order.push_back("callback");
    }
    done.set_value();
  });
  request.addListener(&recorder);
  gate.set_value();
  done.get_future().wait();
  EXPECT_EQ(order,
            (std::vector<std::string>{"listener " + std::to_string(httptest::LocalHttpServer::kBigSize), "callback"}));
  EXPECT_EQ(request.getTransferData().downloaded, static_cast<int64_t>(httptest::LocalHttpServer::kBigSize));
  EXPECT_FLOAT_EQ(request.getDownloadProgress(), 1.0f);
  // The request was given the address of a local, so the listener is taken off before that local
  // goes away.
  request.removeListener(&recorder);
}

// A server may answer without end, or announce more than the caller will hold: the transfer
// stops as soon as the body passes the caller's limit, and nothing of it is kept.
TEST_F(HttpLocalServerTest, ABodyPastItsLimitStopsTheTransferAndKeepsNothing) {
  // The limit is 262144 bytes of a stream of 67108864. The last check accepts up to an eighth of
  // that, 8388608 bytes, which leaves room for what the sockets buffer but fails if the body is
  // read to its end.
  constexpr size_t kLimit = 256 * 1024;
  constexpr size_t kServed = 64 * 1024 * 1024;
  server.routeStream("/endless", kServed);
  struct Case {
    const char* path;
    size_t limit;
    bool fits;
  };
  // The limit is inclusive: a body of kBigSize bytes passes a limit of kBigSize and fails one that
  // is a single byte smaller.
  const Case cases[] = {
      {"/endless", kLimit, false},
      // Announced with its length.
      {"/big", httptest::LocalHttpServer::kBigSize - 1, false},
      {"/big", httptest::LocalHttpServer::kBigSize, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.limit));
    const HttpRequest::Result result = HttpRequest::get(server.url(c.path)).limitBody(c.limit).fetch();
    EXPECT_EQ(result.successful(), c.fits);
    EXPECT_EQ(result.getData().size(), c.fits ? httptest::LocalHttpServer::kBigSize : 0u);
  }
  // What the connection buffers is all that was sent past the limit.
  EXPECT_LT(server.streamedBytes(), kServed / 8);
}

// The gate holds the worker until cancel() has been called; without it the request might already
// have gone out. The callback still runs, with status 0, and that ends the wait.
TEST_F(HttpLocalServerTest, CancelledBeforeItRunsNeverReachesTheServer) {
  std::promise<void> gate;
  std::shared_future<void> open = gate.get_future().share();
  qzutil::WorkerThread::sharedInstance()->scheduleFunction([open] { open.wait(); });
  std::promise<int> status;
  HttpRequest request = HttpRequest::get(server.url("/hello")).send([&](HttpRequest::Result r) {
    status.set_value(r.getHttpStatusCode());
  });
  request.cancel();
  gate.set_value();
  EXPECT_EQ(status.get_future().get(), 0);
  EXPECT_TRUE(server.paths().empty());
}

TEST(HttpRefusedTest, RefusedConnectionAnswersStatusZero) {
  // A port held but not listening refuses connections, and nobody else can take it meanwhile.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  // The port stays 0, which lets bind() pick a free one; getsockname() then reads it back in
  // network byte order, hence the ntohs() below.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
  const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/hello";
  // The socket stays open until the request is over, since closing it sooner would give the port
  // back. Status 0 means that no HTTP answer came at all.
  const HttpRequest::Result result = HttpRequest::get(url).fetch();
  ::close(fd);
  EXPECT_EQ(result.getHttpStatusCode(), 0);
  EXPECT_TRUE(result.failed());
  EXPECT_TRUE(result.getData().empty());
}

}  // namespace
