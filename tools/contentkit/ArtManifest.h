#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace content {

// One frame drawn from a shared template: its name and the finished SVG text.
struct ManifestFrame {
  std::string name;
  std::string svg;
  int line = 0;
};

// A sheet's list of frames made from shared SVG templates, so one drawing serves six facings and both
// factions. Line by line ('#' starts a comment):
//   @set key=value ...        variables for the frame lines below (a later value replaces an earlier one)
//   @load key path            variable key = the text of a file; of an SVG file only what its <defs> holds
//   @include path             reads another file of @set / @load lines here
//   NAME = template.svg [key=value ...]
// Paths are relative to the file naming them. "${key}" in a template (and in variable values, so a
// symbol library can use the palette) is replaced by the variable; an unknown key is an error.
// A name holding "{1-6}" stands for the six facings NAME_1 ... NAME_6; each gets "facing" (1..6) and
// "angle", the clockwise screen rotation that turns a drawing pointing right (direction 3) to that facing.
class ArtManifest {
 public:
  using Reader = std::function<bool(const std::string& path, std::string& bytes)>;

  explicit ArtManifest(Reader reader);

  // Fills frames(); false with error() as "file line N: ..." on the first problem.
  bool load(const std::string& path);

  const std::vector<ManifestFrame>& frames() const { return frames_; }
  const std::string& error() const { return error_; }

  // Clockwise rotation in degrees for facing 1..6 of a drawing pointing right.
  static int facingAngle(int facing);

 private:
  using Variables = std::map<std::string, std::string>;

  bool readLines(const std::string& path, bool framesAllowed, int depth);
  bool directive(const std::string& path, int line, const std::string& text, int depth);
  bool frameLine(const std::string& path, int line, const std::string& text);
  bool emit(const std::string& path, int line, const std::string& name, const std::string& tmpl, const Variables& vars);
  bool expand(const std::string& text, const Variables& vars, int depth, std::string& out, std::string& why) const;
  bool fail(const std::string& path, int line, const std::string& why);

  Reader reader_;
  Variables vars_;
  std::map<std::string, std::string> templates_;
  std::vector<ManifestFrame> frames_;
  std::string error_;
};

// "a/b/c.txt" + "../d.svg" → "a/d.svg": a path named inside a file, made relative to the folder the file
// is in; an absolute path stays absolute. Both come out without "." or ".." steps.
std::string relativeTo(const std::string& fromFile, const std::string& path);

}  // namespace content
