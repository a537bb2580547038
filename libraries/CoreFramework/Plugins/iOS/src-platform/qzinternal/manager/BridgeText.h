#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace qzbridge {

// A text as an entry function receives it: null reads as the empty text; bytes that are not
// UTF-8 read as none, which no backend is stored under.
std::optional<std::string> textFromCString(const char* text);
bool isValidUtf8(const std::string& text);

// Calls function with every text read, or not at all when one of them is not UTF-8: a request
// whose texts cannot be read reaches no backend.
template <class Function, class... Texts>
void withTexts(Function&& function, Texts... texts) {
  std::apply(
      [&](auto&&... read) {
        if ((read.has_value() && ...)) function(*read...);
      },
      std::make_tuple(textFromCString(texts)...));
}

// The same for a query: fallback when a text cannot be read.
template <class Result, class Function, class... Texts>
Result answerWithTexts(Result fallback, Function&& function, Texts... texts) {
  return std::apply(
      [&](auto&&... read) -> Result {
        if ((read.has_value() && ...)) return function(*read...);
        return fallback;
      },
      std::make_tuple(textFromCString(texts)...));
}

}  // namespace qzbridge
