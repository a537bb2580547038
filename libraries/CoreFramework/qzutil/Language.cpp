#include "qzutil/Language.h"

#include <cstdarg>

namespace qzutil {

Language Language::sharedInstance;

void Language::setup(LanguageParser* parser, const std::string& directory, const Locale& locale) {
  sharedInstance.table_.clear();
  if (!parser) return;
  parser->parseLanguageFile(directory, locale, Locale::ENGLISH, &sharedInstance, &Language::parserCallback);
}

void Language::parserCallback(const std::string& key, const std::string& value) {
  table_.emplace(key, convertEscapes(value));
}

const std::string& Language::getString(const std::string& key) {
  auto found = sharedInstance.table_.find(key);
  return found == sharedInstance.table_.end() ? key : found->second;
}

std::string Language::getStringWithParams(const char* key, ...) {
  if (!key) return std::string();
  auto found = sharedInstance.table_.find(key);
  if (found == sharedInstance.table_.end()) return key;
  std::string text = found->second;
  va_list args;
  va_start(args, key);
  while (const char* name = va_arg(args, const char*)) {
    const char* value = va_arg(args, const char*);
    replaceParams(name, value ? value : "", text);
  }
  va_end(args);
  return text;
}

std::string Language::getStringWithParams(const std::string& key, const std::map<std::string, std::string>& params) {
  auto found = sharedInstance.table_.find(key);
  if (found == sharedInstance.table_.end()) return key;
  std::string text = found->second;
  for (const auto& [name, value] : params) replaceParams(name.c_str(), value.c_str(), text);
  return text;
}

void Language::replaceParams(const char* name, const char* value, std::string& text) {
  if (!name || !value) return;
  const std::string placeholder = std::string("{") + name + "}";
  const std::string replacement = value;
  size_t pos = 0;
  while ((pos = text.find(placeholder, pos)) != std::string::npos) {
    text.replace(pos, placeholder.size(), replacement);
    pos += replacement.size();
  }
}

std::string Language::convertEscapes(const std::string& value) {
  std::string out;
  out.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c != '\\' || i + 1 == value.size()) {
      out.push_back(c);
      continue;
    }
    const char next = value[++i];
    if (next == '\\') {
      out.push_back('\\');
    } else if (next == 'n') {
      out.push_back('\n');
    } else if (next == 't') {
      out.push_back('\t');
    } else if (next == 'u' && i + 4 < value.size()) {
      const unsigned int code =
          static_cast<unsigned int>(((charToInt(value[i + 1]) * 16 + charToInt(value[i + 2])) * 256 +
                                     charToInt(value[i + 3]) * 16 + charToInt(value[i + 4])) &
                                    0xFFFF);
      addUTFSequence(code, out);
      i += 4;
    }
    // Any other escaped character is dropped together with its backslash; so is a "\u" that
    // lacks its four digits, which would otherwise read past the value.
  }
  return out;
}

int charToInt(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  return static_cast<unsigned char>(upper) - 55;
}

void addUTFSequence(unsigned int code, std::string& out) {
  code &= 0xFFFF;
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

bool isBitSet(int value, int n) { return n >= 1 && n <= 32 && ((static_cast<unsigned>(value) >> (n - 1)) & 1u); }

int setBit(int value, int n) {
  if (n < 1 || n > 32) return value;
  return static_cast<int>(static_cast<unsigned>(value) | (1u << (n - 1)));
}

}  // namespace qzutil
