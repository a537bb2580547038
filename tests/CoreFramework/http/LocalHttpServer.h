#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httptest {

// A tiny HTTP/1.0 server on 127.0.0.1 and a free port, one connection at a time, for as long
// as the object lives. Paths: /hello (200 "hello"), /status/<code>, /echo (200, the request
// body), /big (200, 64 KiB of 'x').
class LocalHttpServer {
 public:
  LocalHttpServer();
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  bool ok() const { return listenFd_ >= 0; }
  std::string url(const std::string& path) const;
  // From now on path answers status with body (ahead of the fixed paths).
  void route(const std::string& path, int status, const std::string& body);
  // From now on path answers 200 with `bytes` bytes of 'x' and no announced length, sent in
  // pieces for as long as the client takes them.
  void routeStream(const std::string& path, size_t bytes);
  // The bytes of streamed bodies handed to the connection so far.
  size_t streamedBytes() const;
  // The request paths served so far, in arrival order.
  std::vector<std::string> paths() const;

  static constexpr size_t kBigSize = 64 * 1024;

 private:
  void serve();
  void handle(int fd);

  int listenFd_ = -1;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<std::string> paths_;
  std::map<std::string, std::pair<int, std::string>> routes_;
  std::map<std::string, size_t> streams_;
  size_t streamed_ = 0;
};

}  // namespace httptest
