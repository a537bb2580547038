/*
 * Converts between bytes and Base64 text, handing back malloc'd blocks through out. Decoding first
 * filters and checks the whole input, then sizes the block exactly and unpacks six bits per
 * symbol. Encoding packs three bytes into four symbols. Both set *out to null before looking at
 * the input, so an early return leaves no stale pointer.
 */
#include "base/Base64.h"

#include <cstdlib>
#include <string>

#include "base/Log.h"

namespace cocos2d {

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int sextet(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

bool isSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

int refuse(const char* why, unsigned char** out) {
  log("base64Decode: %s", why);
  *out = nullptr;
  return 0;
}

}  // namespace

int base64Decode(const unsigned char* in, unsigned int inLength, unsigned char** out) {
  if (out == nullptr) return 0;
  *out = nullptr;
  if (in == nullptr || inLength == 0) return 0;

  std::string symbols;
  symbols.reserve(inLength);
  unsigned padding = 0;
  for (unsigned int i = 0; i < inLength; ++i) {
    const unsigned char c = in[i];
    // Whitespace is dropped wherever it stands, even inside a group or between padding signs.
    if (isSpace(c)) continue;
    if (c == '=') {
      ++padding;
      continue;
    }
    if (padding > 0) return refuse("data after padding", out);
    if (sextet(c) < 0) return refuse("character outside the alphabet", out);
    symbols.push_back(static_cast<char>(c));
  }
  // One leftover symbol carries six bits, too few for a byte, so it is refused. Padding may be
  // left out, but if present it must fill the group: a tail of 2 needs two signs, a tail of 3
  // needs one.
  const size_t tail = symbols.size() % 4;
  if (tail == 1) return refuse("truncated group", out);
  if (padding > 2 || (padding > 0 && (tail == 0 || tail + padding != 4))) return refuse("bad padding", out);
  if (symbols.empty()) return 0;

  // A tail of 2 symbols adds one byte and a tail of 3 adds two. "TWE=" has three symbols, so the
  // length is 0 + 2.
  const size_t length = symbols.size() / 4 * 3 + (tail == 0 ? 0 : tail - 1);
  auto* bytes = static_cast<unsigned char*>(std::malloc(length));
  if (bytes == nullptr) return refuse("out of memory", out);

  size_t written = 0;
  unsigned int accumulator = 0;
  int bits = 0;
  for (const char symbol : symbols) {
    // Old bits are never masked off; they shift out at the top, and only the low 12 at most are
    // still needed. For "TWE" the count goes 6, 12 (write, 4 left), 10 (write, 2 left), giving
    // "Ma"; the last 2 bits are dropped.
    accumulator = (accumulator << 6) | static_cast<unsigned>(sextet(static_cast<unsigned char>(symbol)));
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes[written++] = static_cast<unsigned char>((accumulator >> bits) & 0xFF);
    }
  }
  *out = bytes;
  return static_cast<int>(written);
}

int base64Encode(const unsigned char* in, unsigned int inLength, char** out) {
  if (out == nullptr) return 0;
  *out = nullptr;
  if (in == nullptr || inLength == 0) return 0;

  // Rounds up to whole groups: 4 bytes give 6 / 3 * 4 = 8 symbols. The terminator is allocated on
  // top but not counted in the result.
  const size_t length = (static_cast<size_t>(inLength) + 2) / 3 * 4;
  auto* text = static_cast<char*>(std::malloc(length + 1));
  if (text == nullptr) return 0;

  size_t written = 0;
  for (unsigned int i = 0; i < inLength; i += 3) {
    const unsigned remaining = inLength - i;
    const unsigned a = in[i];
    // Absent bytes count as zero in the group, and '=' replaces the symbols that hold none of the
    // input: "M" becomes "TQ==".
    const unsigned b = remaining > 1 ? in[i + 1] : 0;
    const unsigned c = remaining > 2 ? in[i + 2] : 0;
    const unsigned group = (a << 16) | (b << 8) | c;
    text[written++] = kAlphabet[(group >> 18) & 63];
    text[written++] = kAlphabet[(group >> 12) & 63];
    text[written++] = remaining > 1 ? kAlphabet[(group >> 6) & 63] : '=';
    text[written++] = remaining > 2 ? kAlphabet[group & 63] : '=';
  }
  text[written] = '\0';
  *out = text;
  return static_cast<int>(written);
}

}  // namespace cocos2d
