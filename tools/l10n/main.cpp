// Writes l10n/<lang>.strings from the translators' KEY<TAB>text source. Every key of the key list is
// written; a key the source lacks gets its own name in brackets as a visible placeholder, so the game
// never falls back to showing a bare key and the content check can count what is still untranslated.
#include <cstdio>
#include <map>
#include <string>

#include "NameList.h"
#include "StringsText.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: stringsc <lang.txt> <keys.txt> <out.strings> <report.txt>\n");
    return 2;
  }
  const std::string sourcePath = argv[1];
  std::string bytes;
  if (!content::readWholeFile(sourcePath, bytes)) {
    std::fprintf(stderr, "stringsc: cannot read %s\n", sourcePath.c_str());
    return 1;
  }
  content::TextSource source;
  if (!source.parse(bytes)) {
    std::fprintf(stderr, "stringsc: %s: %s\n", sourcePath.c_str(), source.error().c_str());
    return 1;
  }
  content::NameList keys;
  if (!keys.load(argv[2], "texts")) {
    std::fprintf(stderr, "stringsc: %s\n", keys.error().c_str());
    return 1;
  }
  std::map<std::string, const content::TextEntry*> byKey;
  for (const content::TextEntry& entry : source.entries()) byKey[entry.key] = &entry;
  std::string out = "/* Generated from " + std::string(sourcePath.substr(sourcePath.rfind('/') + 1)) + " */\n";
  std::string report;
  for (const content::NameEntry& key : keys.entries()) {
    if (!content::isValidTextKey(key.name)) {
      std::fprintf(stderr, "stringsc: %s line %d: '%s' is not a T_ key\n", argv[2], key.line, key.name.c_str());
      return 1;
    }
    const auto found = byKey.find(key.name);
    if (found == byKey.end()) {
      out += content::stringsEntry(key.name, "[" + key.name + "]");
      report += key.family + "\t" + key.name + "\n";
      continue;
    }
    out += content::stringsEntry(key.name, found->second->text);
    byKey.erase(found);
  }
  // Texts for keys the code never asks for are dead weight and usually a typo of a real key.
  for (const auto& [key, entry] : byKey) {
    std::fprintf(stderr, "stringsc: %s line %d: %s is not in the key list\n", sourcePath.c_str(), entry->line,
                 key.c_str());
  }
  if (!byKey.empty()) return 1;
  if (!content::writeWholeFile(argv[3], out) || !content::writeWholeFile(argv[4], report)) {
    std::fprintf(stderr, "stringsc: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
