/*
 * Expands placeholders by mutual recursion: resolve() scans a text for braces and passes each
 * token on to parseKey(), which looks it up with find() and resolves the value found. The chain of
 * keys being expanded travels along as a parameter, and the public overloads start an empty one.
 * An unknown key comes back unchanged, which resolve() takes as nothing to replace.
 */
#include "plindor/util/TextProcessor.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "plindor/util/NumberFormatter.h"
#include "qzutil/Language.h"
#include "qzutil/StrUtil.h"

namespace plindor {

namespace {

// As atoi reads it (blanks, sign, digits; 0 without digits), but an out-of-range number
// saturates instead of being undefined.
int leadingInteger(const std::string& text) {
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  return static_cast<int>(
      std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void TextProcessor::add(const std::string& key, const std::string& value) { values_.put(key, value); }

void TextProcessor::add(Properties values) {
  for (const auto& entry : values) values_.put(entry.first, entry.second);
}

void TextProcessor::add(Resolver resolver) { resolvers_.push_back(std::move(resolver)); }

void TextProcessor::addExternalRef(const Properties* values) {
  if (!values || std::find(externals_.begin(), externals_.end(), values) != externals_.end()) return;
  externals_.push_back(values);
}

void TextProcessor::addTextDbResolver() {
  add([](const std::string& key) -> const std::string* {
    const std::string& text = qzutil::Language::getString(key);
    return text == key ? nullptr : &text;
  });
}

std::string TextProcessor::resolve(const std::string& text) const {
  Chain chain;
  return resolve(text, chain);
}

std::string TextProcessor::parseKeyWithFormatter(const std::string& token) const {
  Chain chain;
  return parseKeyWithFormatter(token, chain);
}

std::string TextProcessor::parseKey(const std::string& key) const {
  Chain chain;
  return parseKey(key, chain);
}

std::string TextProcessor::resolve(const std::string& text, Chain& chain) const {
  std::string result = text;
  bool replaced = false;
  size_t pos = 0;
  // Looking for a closing brace first and then back for the nearest opening one finds the
  // innermost pair. With x = 1 and a1 = B, "{a{x}}" becomes "{a1}" and then "B".
  while ((pos = result.find('}', pos)) != std::string::npos) {
    const size_t open = pos == 0 ? std::string::npos : result.rfind('{', pos - 1);
    if (open == std::string::npos) {
      ++pos;
      continue;
    }
    const std::string token = result.substr(open + 1, pos - open - 1);
    const std::string answer = parseKeyWithFormatter(token, chain);
    if (answer == token) {
      ++pos;
      continue;
    }
    result.replace(open, pos + 1 - open, answer);
    // The scan goes on behind the answer, whose own placeholders parseKey() has already expanded.
    pos = open + answer.size();
    replaced = true;
  }
  // A text in which nothing was replaced is tried as a key itself, which is how a bare id finds
  // its text. Values follow the same path: with a = b and b = c, "a" ends as "c".
  return replaced ? result : parseKey(result, chain);
}

std::string TextProcessor::parseKeyWithFormatter(const std::string& token, Chain& chain) const {
  const size_t bar = token.find('|');
  if (bar == std::string::npos) return parseKey(token, chain);
  // The formatter works on the expanded value, and on the key itself when that is unknown:
  // "{abc|uc}" then gives "ABC".
  return applyFormatter(parseKey(token.substr(0, bar), chain), token.substr(bar + 1));
}

std::string TextProcessor::parseKey(const std::string& key, Chain& chain) const {
  // With a = "{b}" and b = "{a}", expanding "{a}" meets a again inside b and ends as "{a}".
  if (std::find(chain.begin(), chain.end(), key) != chain.end()) return key;
  const std::string* found = find(key);
  if (!found) return key;
  // The value may be replaced under us by a resolver's next answer: keep a copy.
  const std::string value = *found;
  chain.push_back(key);
  std::string expanded = resolve(value, chain);
  // Only enclosing keys may block a lookup; once popped, the same key can be expanded again later
  // in the text.
  chain.pop_back();
  return expanded;
}

std::string TextProcessor::applyFormatter(const std::string& value, const std::string& formatter) const {
  if (formatter == "lc") return qzutil::StrUtil::toLower(value);
  if (formatter == "uc") return qzutil::StrUtil::toUpper(value);
  // Text behind the leading digits is dropped, so "1234 coins" is formatted as 1234.
  if (formatter == "num") return NumberFormatter::getInstance().formatNumber(int64_t{leadingInteger(value)});
  if (formatter == "snum") return NumberFormatter::getInstance().formatShortNumber(leadingInteger(value));
  return value;
}

// The first source that knows the key wins. The pointer refers to a string the source owns, so it
// must be used before that source changes.
const std::string* TextProcessor::find(const std::string& key) const {
  if (const std::string* own = values_.find(key)) return own;
  for (const Properties* external : externals_) {
    if (const std::string* found = external->find(key)) return found;
  }
  for (const Resolver& resolver : resolvers_) {
    if (const std::string* found = resolver(key)) return found;
  }
  return nullptr;
}

}  // namespace plindor
