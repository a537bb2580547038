// Walks arbitrary bytes as UTF-8 from an exact-size heap copy, so a read past the end is
// caught: every character lies inside the text, the pieces join up to the whole, and length
// and substr agree with the walk.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "plindor/util/UtfUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto bytes = std::make_unique<char[]>(size == 0 ? 1 : size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(data[i]);
  const char* begin = bytes.get();
  const char* end = begin + size;

  std::string joined;
  size_t count = 0;
  const char* stop = plindor::UtfUtil::iterateCharacters(begin, end, std::numeric_limits<size_t>::max(),
                                                         [&](const char* from, const char* to) {
                                                           if (from < begin || to > end || to <= from) __builtin_trap();
                                                           joined.append(from, to);
                                                           ++count;
                                                         });
  if (stop != end || joined.size() != size) __builtin_trap();

  const std::string text(begin, size);
  if (plindor::UtfUtil::length(text) != count) __builtin_trap();
  const size_t half = count / 2;
  if (plindor::UtfUtil::substr(text, 0, half) + plindor::UtfUtil::substr(text, half, count) != text) __builtin_trap();
  return 0;
}
