#pragma once

#include <map>
#include <string>

#include "qzutil/LanguageParser.h"
#include "qzutil/Locale.h"

namespace qzutil {

// The texts the player sees, by "T_" key, filled once at launch from the language file of the
// device's locale. A key without a text answers with the key itself.
class Language {
 public:
  // Empties the table and fills it through parser; the caller keeps the parser.
  static void setup(LanguageParser* parser, const std::string& directory, const Locale& locale);

  // The first occurrence of a key wins.
  void parserCallback(const std::string& key, const std::string& value);

  static const std::string& getString(const std::string& key);
  // Pairs of (name, value) texts closed by a null name; a missing key is returned unchanged.
  static std::string getStringWithParams(const char* key, ...);
  static std::string getStringWithParams(const std::string& key, const std::map<std::string, std::string>& params);
  // Replaces every "{name}" in text by value; inserted text is not searched again.
  static void replaceParams(const char* name, const char* value, std::string& text);
  static std::string convertEscapes(const std::string& value);

  static size_t size() { return sharedInstance.table_.size(); }

  static Language sharedInstance;

 private:
  std::map<std::string, std::string> table_;
};

// Hexadecimal digit value; letters map through their upper-case code minus 55, unchecked.
int charToInt(char c);
// Appends the UTF-8 form of a 16-bit code.
void addUTFSequence(unsigned int code, std::string& out);
// Bit n counted from 1.
bool isBitSet(int value, int n);
int setBit(int value, int n);

}  // namespace qzutil
