/*
 * Answers HTTP requests on the loopback address from a thread of its own. The constructor opens
 * the socket and starts serve, which accepts a connection, lets handle answer it and closes it
 * before taking the next. The routes, streams, recorded paths and byte count are shared with the
 * calling thread under mutex_. The destructor ends the accept loop and joins, so it also waits for
 * an answer still in progress.
 */
#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace httptest {

namespace {

// Collects data until the headers and the announced body are in. If the headers end at offset 60,
// the body starts at 64, and a length of 5 ends the read at 69 bytes. Without a length the headers
// suffice; if the peer closes early, whatever arrived is returned.
std::string readRequest(int fd) {
  std::string request;
  char buffer[4096];
  size_t bodyStart = std::string::npos;
  size_t expected = 0;
  for (;;) {
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    request.append(buffer, static_cast<size_t>(n));
    if (bodyStart == std::string::npos) {
      // Searches the whole text again, since the blank line may be split between two receives.
      const size_t end = request.find("\r\n\r\n");
      if (end == std::string::npos) continue;
      bodyStart = end + 4;
      const size_t length = request.find("Content-Length: ");
      // A match after the headers belongs to the body and is ignored. The 16 skips
      // "Content-Length: ".
      if (length != std::string::npos && length < end)
        expected = std::strtoul(request.c_str() + length + 16, nullptr, 10);
    }
    if (request.size() >= bodyStart + expected) break;
  }
  return request;
}

void sendAll(int fd, const std::string& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    // One send may take just part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed peer
    // into an error return instead of a SIGPIPE that would end the process.
    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<size_t>(n);
  }
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port; getsockname below reads back which one.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 16) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::close(fd);
    return;
  }
  // Set once everything has succeeded, so ok() stays false after a failure, and before the thread
  // starts, because serve reads it.
  listenFd_ = fd;
  port_ = ntohs(address.sin_port);
  thread_ = std::thread(&LocalHttpServer::serve, this);
}

LocalHttpServer::~LocalHttpServer() {
  if (listenFd_ < 0) return;
  // Wakes the blocking accept.
  ::shutdown(listenFd_, SHUT_RDWR);
  // Joining before the close keeps the descriptor valid for as long as serve may use it.
  thread_.join();
  ::close(listenFd_);
}

std::string LocalHttpServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHttpServer::route(const std::string& path, int status, const std::string& body) {
  std::lock_guard<std::mutex> lock(mutex_);
  routes_[path] = {status, body};
}

void LocalHttpServer::routeStream(const std::string& path, size_t bytes) {
  std::lock_guard<std::mutex> lock(mutex_);
  streams_[path] = bytes;
}

size_t LocalHttpServer::streamedBytes() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return streamed_;
}

std::vector<std::string> LocalHttpServer::paths() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return paths_;
}

void LocalHttpServer::serve() {
  for (;;) {
    const int fd = ::accept(listenFd_, nullptr, nullptr);
    if (fd < 0) return;
    handle(fd);
    ::close(fd);
  }
}

void LocalHttpServer::handle(int fd) {
  const std::string request = readRequest(fd);
  const size_t pathStart = request.find(' ');
  // The path lies between the first two spaces: in "GET /hello HTTP/1.0" they are at 3 and 10,
  // which leaves 6 characters from offset 4.
  const size_t pathEnd = pathStart == std::string::npos ? pathStart : request.find(' ', pathStart + 1);
  if (pathEnd == std::string::npos) return;
  const std::string path = request.substr(pathStart + 1, pathEnd - pathStart - 1);
  int status = 200;
  std::string body;
  std::pair<int, std::string> routed(0, std::string());
  size_t stream = 0;
  {
    // Held just long enough to record the path and copy the answer, so slow sending does not block
    // callers of the other methods.
    std::lock_guard<std::mutex> lock(mutex_);
    paths_.push_back(path);
    auto found = routes_.find(path);
    if (found != routes_.end()) routed = found->second;
    auto streamed = streams_.find(path);
    if (streamed != streams_.end()) stream = streamed->second;
  }
  // A stream takes precedence over a route for the same path. One registered with 0 bytes is
  // treated as no stream.
  if (stream > 0) {
    sendAll(fd, "HTTP/1.0 200 X\r\nConnection: close\r\n\r\n");
    const std::string piece(64 * 1024, 'x');
    for (size_t left = stream; left > 0;) {
      const ssize_t n = ::send(fd, piece.data(), std::min(left, piece.size()), MSG_NOSIGNAL);
      if (n <= 0) return;
      left -= static_cast<size_t>(n);
      // Locked per piece so that streamedBytes can be read during the transfer. It counts what the
      // socket accepted, which may be ahead of what the client has read.
      std::lock_guard<std::mutex> lock(mutex_);
      streamed_ += static_cast<size_t>(n);
    }
    return;
  }
  // Status 0 marks that no route was found.
  if (routed.first != 0) {
    status = routed.first;
    body = routed.second;
  } else if (path == "/hello") {
    body = "hello";
  } else if (path.rfind("/status/", 0) == 0) {
    status = std::atoi(path.c_str() + 8);
  } else if (path == "/echo") {
    const size_t end = request.find("\r\n\r\n");
    body = request.substr(end + 4);
  } else if (path == "/big") {
    body.assign(kBigSize, 'x');
  } else {
    status = 404;
  }
  sendAll(fd, "HTTP/1.0 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
                  "\r\nConnection: close\r\n\r\n" + body);
}

}  // namespace httptest
