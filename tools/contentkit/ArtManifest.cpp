/*
 * Turns a manifest into finished SVG texts, reading every file through the reader given to the
 * constructor. The text is worked through from top to bottom: directives change the shared
 * variables, and a frame line expands its template at once with the variables as they stand then.
 * A directive therefore affects only the frames below it. Template texts are kept for the length
 * of one load. The first problem is put into the error text and passed up as false through every
 * level.
 */
#include "ArtManifest.h"

#include <filesystem>
#include <set>
#include <sstream>

#include "NameList.h"

namespace content {

namespace {

// The manifest itself is depth 0, so four levels of includes may nest below it. The limit also
// ends a file that includes itself.
constexpr int kMaxIncludeDepth = 4;
constexpr int kMaxExpandDepth = 8;
const char* const kFacingPattern = "{1-6}";

// Keeping keys to ASCII letters, digits and '_' means none can hold the '}' at which expand ends a
// reference.
bool validKey(const std::string& key) {
  if (key.empty()) return false;
  for (char c : key) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

// "k=v k2=v2" → pairs; false on a token without '=' or with a bad key.
bool parseAssignments(const std::string& text, std::map<std::string, std::string>& into, std::string& why) {
  std::istringstream in(text);
  std::string token;
  while (in >> token) {
    const size_t eq = token.find('=');
    const std::string key = eq == std::string::npos ? token : token.substr(0, eq);
    if (eq == std::string::npos || !validKey(key)) {
      why = "'" + token + "' is not key=value";
      return false;
    }
    // Splits at the first '=' only, so "a=b=c" sets a to "b=c", and "a=" sets an empty value. A
    // repeated key takes the last value.
    into[key] = token.substr(eq + 1);
  }
  return true;
}

// A symbol library is an SVG file so it can be opened and checked on its own; frames only want its <defs>.
std::string defsOf(const std::string& text) {
  const size_t open = text.find("<defs>");
  const size_t close = text.find("</defs>");
  // Without a plain <defs> pair the whole text is used, which lets @load take files that are not
  // SVG.
  if (open == std::string::npos || close == std::string::npos || close < open) return text;
  return text.substr(open + 6, close - open - 6);
}

}  // namespace

std::string relativeTo(const std::string& fromFile, const std::string& path) {
  if (!path.empty() && path[0] == '/') return std::filesystem::path(path).lexically_normal().string();
  const std::filesystem::path folder = std::filesystem::path(fromFile).parent_path();
  return (folder / path).lexically_normal().string();
}

// Facing 1 gives 180, facing 4 gives 360 % 360 = 0 and facing 6 gives 480 % 360 = 120.
int ArtManifest::facingAngle(int facing) { return (180 + 60 * (facing - 1)) % 360; }

ArtManifest::ArtManifest(Reader reader) : reader_(std::move(reader)) {}

bool ArtManifest::fail(const std::string& path, int line, const std::string& why) {
  error_ = line > 0 ? path + " line " + std::to_string(line) + ": " + why : path + ": " + why;
  return false;
}

bool ArtManifest::load(const std::string& path) {
  vars_.clear();
  templates_.clear();
  frames_.clear();
  error_.clear();
  if (!readLines(path, true, 0)) return false;
  // Checked after reading, when "{1-6}" names have become single names, so a pattern that collides
  // with a name written out in full is found too. Included files hold no frames, so every line
  // number here belongs to path.
  std::set<std::string> seen;
  for (const ManifestFrame& frame : frames_) {
    if (!seen.insert(frame.name).second) return fail(path, frame.line, "'" + frame.name + "' is drawn twice");
  }
  return true;
}

// Serves the manifest and its includes alike. An include writes into the same variables, so its
// settings hold for the lines after the @include.
bool ArtManifest::readLines(const std::string& path, bool framesAllowed, int depth) {
  std::string bytes;
  if (!reader_(path, bytes)) return fail(path, 0, "cannot read it");
  for (const TableLine& row : tableLines(bytes)) {
    const int lineNo = row.number;
    const std::string& line = row.text;
    // Indexing is fine here because tableLines drops empty lines.
    if (line[0] == '@') {
      if (!directive(path, lineNo, line, depth)) return false;
      continue;
    }
    if (!framesAllowed) return fail(path, lineNo, "an included file holds only @set, @load and @include lines");
    if (!frameLine(path, lineNo, line)) return false;
  }
  return true;
}

bool ArtManifest::directive(const std::string& path, int line, const std::string& text, int depth) {
  const size_t space = text.find_first_of(" \t");
  const std::string word = text.substr(0, space);
  const std::string rest = space == std::string::npos ? "" : trim(text.substr(space));
  std::string why;
  if (word == "@set") {
    if (rest.empty() || !parseAssignments(rest, vars_, why)) return fail(path, line, why.empty() ? "empty @set" : why);
    return true;
  }
  if (word == "@load") {
    std::istringstream in(rest);
    std::string key, file, extra;
    in >> key >> file >> extra;
    // A third word lands in extra, so a path containing a blank is refused.
    if (!validKey(key) || file.empty() || !extra.empty()) return fail(path, line, "write @load key path");
    std::string bytes;
    const std::string full = relativeTo(path, file);
    if (!reader_(full, bytes)) return fail(path, line, "cannot read " + full);
    // Stored unexpanded: any "${key}" inside is resolved per frame, with that frame's variables.
    vars_[key] = defsOf(bytes);
    return true;
  }
  if (word == "@include") {
    if (rest.empty()) return fail(path, line, "@include needs a path");
    if (depth >= kMaxIncludeDepth) return fail(path, line, "includes nest too deeply");
    return readLines(relativeTo(path, rest), false, depth + 1);
  }
  return fail(path, line, "unknown directive '" + word + "'");
}

bool ArtManifest::frameLine(const std::string& path, int line, const std::string& text) {
  // The blanks around '=' matter: they set the name apart from the template and leave "key=value"
  // pairs alone.
  const size_t eq = text.find(" = ");
  if (eq == std::string::npos) return fail(path, line, "write NAME = template.svg [key=value ...]");
  const std::string name = trim(text.substr(0, eq));
  std::istringstream in(text.substr(eq + 3));
  std::string tmpl;
  in >> tmpl;
  std::string rest;
  std::getline(in, rest);
  if (name.empty() || tmpl.empty()) return fail(path, line, "a frame needs a name and a template");
  // Works on a copy so that this line's assignments override the @set values without reaching
  // later frames.
  Variables vars = vars_;
  std::string why;
  if (!parseAssignments(rest, vars, why)) return fail(path, line, why);
  const std::string full = relativeTo(path, tmpl);
  // Keyed by the normalised path, so different spellings of one path share a single read.
  if (templates_.count(full) == 0) {
    std::string bytes;
    if (!reader_(full, bytes)) return fail(path, line, "cannot read " + full);
    templates_[full] = bytes;
  }
  const size_t pattern = name.find(kFacingPattern);
  if (pattern == std::string::npos) return emit(path, line, name, templates_[full], vars);
  for (int facing = 1; facing <= 6; ++facing) {
    std::string one = name;
    one.replace(pattern, std::string(kFacingPattern).size(), std::to_string(facing));
    // Set after the line's own assignments, so "facing" and "angle" given by hand are replaced for
    // a pattern name.
    vars["facing"] = std::to_string(facing);
    vars["angle"] = std::to_string(facingAngle(facing));
    if (!emit(path, line, one, templates_[full], vars)) return false;
  }
  return true;
}

bool ArtManifest::emit(const std::string& path, int line, const std::string& name, const std::string& tmpl,
                       const Variables& vars) {
  Variables own = vars;
  // Set last, so "${name}" gives the frame's final name whatever the manifest assigned.
  own["name"] = name;
  std::string svg, why;
  if (!expand(tmpl, own, 0, svg, why)) return fail(path, line, name + ": " + why);
  frames_.push_back(ManifestFrame{name, svg, line});
  return true;
}

// Copies the text between references and expands each value by itself before appending it. With k
// = "x${m}" and m = "1", "a${k}b" becomes "ax1b".
bool ArtManifest::expand(const std::string& text, const Variables& vars, int depth, std::string& out,
                         std::string& why) const {
  // The template is depth 0 and values may nest down to depth 8. A reference loop gets past that
  // and stops here, as does a longer chain without a loop.
  if (depth > kMaxExpandDepth) {
    why = "variables refer to each other in a loop";
    return false;
  }
  out.clear();
  size_t at = 0;
  while (true) {
    const size_t open = text.find("${", at);
    if (open == std::string::npos) break;
    const size_t close = text.find('}', open);
    if (close == std::string::npos) {
      why = "unclosed ${";
      return false;
    }
    out.append(text, at, open - at);
    const std::string key = text.substr(open + 2, close - open - 2);
    const auto found = vars.find(key);
    if (found == vars.end()) {
      why = "no variable '" + key + "'";
      return false;
    }
    std::string value;
    if (!expand(found->second, vars, depth + 1, value, why)) return false;
    out += value;
    at = close + 1;
  }
  out.append(text, at, std::string::npos);
  return true;
}

}  // namespace content
