// Parses arbitrary bytes as a ".strings" language file and substitutes a placeholder in every
// value, so malformed entries, stray quotes and broken escapes are exercised.
#include <cstddef>
#include <cstdint>
#include <string>

#include "qzutil/Language.h"
#include "qzutil/LanguageParserOSXStrings.h"

namespace {

class Target : public qzutil::Language {
 public:
  // Substituting a placeholder by itself must terminate and leave the text as it was.
  void store(const std::string& key, const std::string& value) {
    std::string text = convertEscapes(value) + key;
    const std::string before = text;
    replaceParams("n", "{n}", text);
    if (text != before) __builtin_trap();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Target target;
  qzutil::LanguageParserOSXStrings::parseData(reinterpret_cast<const char*>(data), size, &target,
                                              static_cast<qzutil::LanguageParser::Callback>(&Target::store));
  qzutil::LanguageParserOSXStrings::parseData(reinterpret_cast<const char*>(data), size,
                                              &qzutil::Language::sharedInstance, &qzutil::Language::parserCallback);
  // Keeps the shared table from growing across runs.
  qzutil::Language::setup(nullptr, "", qzutil::Locale::ENGLISH);
  return 0;
}
