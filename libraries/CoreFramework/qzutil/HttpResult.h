#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qzutil {

// A finished request: the HTTP status (0 when no answer arrived) and the body, shared between
// copies of the result.
class HttpResult {
 public:
  HttpResult() : HttpResult(0, std::vector<char>()) {}
  HttpResult(int statusCode, std::vector<char> body)
      : statusCode_(statusCode), body_(std::make_shared<std::vector<char>>(std::move(body))) {}
  HttpResult(int statusCode, std::shared_ptr<std::vector<char>> body)
      : statusCode_(statusCode), body_(body ? std::move(body) : std::make_shared<std::vector<char>>()) {}

  int getHttpStatusCode() const { return statusCode_; }
  bool successful() const { return statusCode_ >= 200 && statusCode_ <= 299; }
  bool failed() const { return !successful(); }
  const std::vector<char>& getData() const { return *body_; }
  std::string getContent() const { return std::string(body_->begin(), body_->end()); }

 private:
  int statusCode_;
  std::shared_ptr<std::vector<char>> body_;
};

}  // namespace qzutil
