#pragma once

#include <functional>
#include <string>
#include <vector>

#include "plindor/io/Properties.h"

namespace plindor {

// Expands {key} and {key|formatter} placeholders, innermost first, from its own values, the
// external maps (in the order added) and the resolvers (in the order added). A short-lived
// helper: build one, feed it, resolve.
class TextProcessor {
 public:
  // Null when the resolver does not know the key.
  using Resolver = std::function<const std::string*(const std::string& key)>;

  void add(const std::string& key, const std::string& value);
  void add(Properties values);
  void add(Resolver resolver);
  // The map is not copied and must outlive the processor; adding it again changes nothing.
  void addExternalRef(const Properties* values);
  // The localised text database; a text equal to its key counts as unknown.
  void addTextDbResolver();

  std::string resolve(const std::string& text) const;
  std::string parseKeyWithFormatter(const std::string& token) const;
  std::string parseKey(const std::string& key) const;
  // "lc", "uc", "num", "snum"; any other name leaves the value as it is.
  std::string applyFormatter(const std::string& value, const std::string& formatter) const;
  const std::string* find(const std::string& key) const;

 private:
  // The keys whose values are being expanded, outermost first: a key met again inside its
  // own expansion is left as it stands instead of recursing without end.
  using Chain = std::vector<std::string>;

  std::string resolve(const std::string& text, Chain& chain) const;
  std::string parseKeyWithFormatter(const std::string& token, Chain& chain) const;
  std::string parseKey(const std::string& key, Chain& chain) const;

  Properties values_;
  std::vector<const Properties*> externals_;
  std::vector<Resolver> resolvers_;
};

}  // namespace plindor
