/*
 * Produces an upper-case random UUID, preferring the kernel's ready-made text and otherwise
 * formatting random bytes itself. isUpperCaseUuid is both the public check and the test that
 * decides whether the kernel's text is used.
 */
#include "wrapper/RandomUuid.h"

#include <sys/random.h>

#include <cctype>
#include <cstdio>
#include <fstream>

namespace dfplatform {

namespace {

std::string fromKernel() {
  std::ifstream in("/proc/sys/kernel/random/uuid");
  std::string text;
  std::getline(in, text);
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // An unreadable source leaves text empty, which fails the check, and the empty result sends
  // randomUuid to the other source.
  return isUpperCaseUuid(text) ? text : std::string();
}

std::string fromRandomBytes() {
  unsigned char bytes[16] = {};
  size_t filled = 0;
  while (filled < sizeof bytes) {
    // getrandom may deliver fewer bytes than asked, so each round requests only the rest.
    const ssize_t got = getrandom(bytes + filled, sizeof bytes - filled, 0);
    if (got <= 0) break;
    filled += static_cast<size_t>(got);
  }
  // The high four bits become version 4: 0xAB turns into 0x4B.
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
  // The top two bits become the variant 10: 0xFF turns into 0xBF.
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
  char text[37] = {};
  std::snprintf(text, sizeof text, "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", bytes[0],
                bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
  return text;
}

}  // namespace

std::string randomUuid() {
  const std::string kernel = fromKernel();
  return kernel.empty() ? fromRandomBytes() : kernel;
}

bool isUpperCaseUuid(const std::string& text) {
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (c != '-') return false;
    } else if (!std::isdigit(static_cast<unsigned char>(c)) && !(c >= 'A' && c <= 'F')) {
      return false;
    }
  }
  return true;
}

}  // namespace dfplatform
