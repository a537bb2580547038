#pragma once

#include <string>

#include "base/Ref.h"

// The C++ side of the test binding: a plain value class that scripts create and drop,
// and an engine object that C++ owns and scripts only look at.
class Counter {
 public:
  explicit Counter(int start);
  ~Counter();
  Counter(const Counter&) = delete;
  Counter& operator=(const Counter&) = delete;

  int value() const { return value_; }
  void add(int amount) { value_ += amount; }
  static int liveCount();

 private:
  int value_;
};

class Token : public cocos2d::Ref {
 public:
  explicit Token(int id);
  ~Token() override;

  int getId() const { return id_; }
  std::string label(const std::string& prefix) const { return prefix + std::to_string(id_); }
  static int destroyedCount();

 private:
  int id_;
};

int add(int a, int b);
std::string describe(Token* token);
// The token most recently made with registerToken and that id, or null.
Token* findToken(int id);
void registerToken(Token* token);
void unregisterToken(Token* token);
