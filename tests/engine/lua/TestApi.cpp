/*
 * Keeps the counts and the id lookup with which binding tests can observe when C++ objects are
 * created, destroyed and found.
 */
#include "TestApi.h"

#include <map>

namespace {

int liveCounters = 0;
int destroyedTokens = 0;

std::map<int, Token*>& tokens() {
  static std::map<int, Token*> byId;
  return byId;
}

}  // namespace

Counter::Counter(int start) : value_(start) { ++liveCounters; }
Counter::~Counter() { --liveCounters; }
int Counter::liveCount() { return liveCounters; }

Token::Token(int id) : id_(id) {}
Token::~Token() { ++destroyedTokens; }
int Token::destroyedCount() { return destroyedTokens; }

int add(int a, int b) { return a + b; }

std::string describe(Token* token) {
  if (token == nullptr) return "no token";
  return "token " + std::to_string(token->getId()) + " with a description long enough to live on the heap";
}

Token* findToken(int id) {
  auto it = tokens().find(id);
  return it == tokens().end() ? nullptr : it->second;
}

// The map holds a bare pointer and does not retain it, so unregister a token before it is
// destroyed, or findToken returns a dangling pointer.
void registerToken(Token* token) { tokens()[token->getId()] = token; }
void unregisterToken(Token* token) { tokens().erase(token->getId()); }
