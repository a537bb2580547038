/*
 * Converts texts in both directions between the tab-separated source and the quoted .strings form.
 * TextSource::parse is strict and stops at the first bad line, while readStringsEntries accepts
 * whatever it can split. encodeStringsValue and convertStringsEscapes are a pair: a change to the
 * escapes of one needs the same change in the other.
 */
#include "StringsText.h"

#include <cstdio>
#include <set>
#include <sstream>

namespace content {

// Returns false so that parse can record the reason and leave in one statement.
bool TextSource::fail(int line, const std::string& why) {
  error_ = "line " + std::to_string(line) + ": " + why;
  return false;
}

bool isValidTextKey(const std::string& key) {
  // The bare prefix is refused: "T_" is too short, "T_A" is the shortest key that passes.
  if (key.size() < 3 || key.compare(0, 2, "T_") != 0) return false;
  for (char c : key) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

bool TextSource::parse(const std::string& bytes) {
  entries_.clear();
  error_.clear();
  std::set<std::string> seen;
  std::istringstream in(bytes);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    // Files with CRLF line ends leave a carriage return here; removing it first also lets such
    // blank lines count as empty.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    // Only the first tab separates; later tabs stay in the text.
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) return fail(lineNo, "no tab between key and text");
    TextEntry entry;
    entry.key = line.substr(0, tab);
    entry.line = lineNo;
    if (!isValidTextKey(entry.key)) return fail(lineNo, "'" + entry.key + "' is not a T_ key");
    if (!seen.insert(entry.key).second) return fail(lineNo, entry.key + " is given twice");
    const std::string raw = line.substr(tab + 1);
    for (size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] != '\\') {
        entry.text += raw[i];
        continue;
      }
      const char next = i + 1 < raw.size() ? raw[i + 1] : '\0';
      // Zero marks both an unknown escape and a backslash at the end of the line, so both are
      // refused below.
      const char decoded = next == 'n' ? '\n' : next == 't' ? '\t' : next == '\\' ? '\\' : '\0';
      if (decoded == '\0') return fail(lineNo, entry.key + ": unknown escape after a backslash");
      entry.text += decoded;
      ++i;
    }
    entries_.push_back(std::move(entry));
  }
  return true;
}

std::string encodeStringsValue(const std::string& text) {
  std::string out;
  // The unsigned type keeps UTF-8 bytes from 0x80 up out of the control character test, where a
  // signed char would be negative.
  for (unsigned char c : text) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7f || c == '"') {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04X", c);
      out += escape;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string stringsEntry(const std::string& key, const std::string& text) {
  return "\"" + key + "\" = \"" + encodeStringsValue(text) + "\";\n";
}

}  // namespace content

namespace content {

namespace {

// 'A' is 65 and gives 10; 'f' is 102, becomes 70 and gives 15. Other characters are not rejected.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  return (c >= 'a' && c <= 'z' ? c - 32 : c) - 55;
}

// Picks the length by significant bits: 0xE9 has 8 and becomes C3 A9, 0x20AC has 14 and becomes E2
// 82 AC. Zero has none and gives a single zero byte.
void appendUtf8(unsigned code, std::string& out) {
  int bits = 0;
  for (unsigned v = code; v; v >>= 1) ++bits;
  if (bits <= 7) {
    out += static_cast<char>(code);
  } else if (bits <= 11) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Anything before the first quote, such as the line break after the previous entry, is ignored.
// Fails only when there is no quote at all.
bool splitEntry(const std::string& entry, std::string& key, std::string& value) {
  const size_t q1 = entry.find('"');
  if (q1 == std::string::npos) return false;
  const size_t q2 = entry.find('"', q1 + 1);
  key = entry.substr(q1 + 1, q2 == std::string::npos ? std::string::npos : q2 - q1 - 1);
  const size_t q4 = entry.rfind('"');
  const size_t q3 = q2 == std::string::npos ? std::string::npos : entry.find('"', q2 + 1);
  if (q3 == std::string::npos) {
    value = entry.substr(0, q4);
  } else {
    value = q3 >= q4 ? "" : entry.substr(q3 + 1, q4 - q3 - 1);
  }
  return true;
}

}  // namespace

std::string convertStringsEscapes(const std::string& value) {
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\') {
      out += value[i];
      continue;
    }
    // A lone backslash at the end has nothing to escape and is kept.
    if (i + 1 == value.size()) {
      out += '\\';
      break;
    }
    const char next = value[i + 1];
    if (next == '\\') {
      out += '\\';
    } else if (next == 'n') {
      out += '\n';
    } else if (next == 't') {
      // Needs four characters after the u. They are skipped here by 4, then the escape letter and
      // the backslash by the two increments, six in total.
      out += '\t';
    } else if (next == 'u' && i + 5 < value.size()) {
      const unsigned code = ((hexValue(value[i + 2]) * 16 + hexValue(value[i + 3])) * 256 +
                             (hexValue(value[i + 4]) * 16 + hexValue(value[i + 5]))) &
                            0xFFFF;
      appendUtf8(code, out);
      i += 4;
    }
    ++i;
  }
  return out;
}

std::vector<std::pair<std::string, std::string>> readStringsEntries(const std::string& bytes) {
  std::vector<std::pair<std::string, std::string>> entries;
  std::set<std::string> seen;
  size_t start = 0;
  for (size_t pos = bytes.find(';'); pos != std::string::npos; pos = bytes.find(';', pos + 1)) {
    // A ';' inside a value, as in "a;b", does not follow a quote, so start stays put and the entry
    // goes on.
    if (pos == 0 || bytes[pos - 1] != '"') continue;
    std::string key, value;
    if (splitEntry(bytes.substr(start, pos - start), key, value) && seen.insert(key).second) {
      entries.emplace_back(key, convertStringsEscapes(value));
    }
    start = pos + 1;
  }
  return entries;
}

}  // namespace content
