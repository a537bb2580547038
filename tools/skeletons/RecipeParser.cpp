/*
 * Turns recipe text into a SkeletonRecipe, one line at a time. parse cuts the comment, splits the
 * line into words and hands them to a Parser, which picks a handler by the first word; the handler
 * checks the words and appends to the recipe. The Parser remembers the animation opened last, so
 * statement order matters: timelines and keys go to that animation, and attachments need their
 * slot above them. The first line that fails ends the run.
 */
#include "RecipeParser.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

namespace skeletons {

namespace {

// Splits on whitespace of any kind, so indentation, tabs and the carriage return left by a CRLF
// line end all vanish. A blank line gives an empty list.
std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// Succeeds when strtod consumed the whole text: "1.5" passes, "1.5x" stops at the x and fails. The
// empty text needs its own test, because strtod would stop at once on the terminator and it would
// pass as 0. value may be overwritten even on failure.
bool number(const std::string& text, double& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return *end == '\0';
}

// Goes through number, so "3.0" is accepted as 3 while "3.5" is refused. value changes on success
// alone.
bool integer(const std::string& text, int& value) {
  double d = 0;
  if (!number(text, d) || d != static_cast<int>(d)) return false;
  value = static_cast<int>(d);
  return true;
}

// "a,b,c" → numbers; false unless there are exactly `count` of them.
bool numbers(const std::string& text, size_t count, std::vector<double>& values) {
  // box passes the same vector for each corner; without this the second corner would hold four
  // values and be refused.
  values.clear();
  std::istringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) {
    double v = 0;
    if (!number(part, v)) return false;
    values.push_back(v);
  }
  return values.size() == count;
}

// Eight hex digits in either case, without a leading '#'. The cast matters because isxdigit is
// undefined for negative char values.
bool isColour(const std::string& text) {
  if (text.size() != 8) return false;
  for (char c : text) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// Holds what must survive from one line to the next: the recipe being filled, the open animation
// and the line number. Handlers return false with the reason in why, which must arrive empty,
// since several of them read an empty why as "no specific reason yet" and answer with the usage
// text.
class Parser {
 public:
  explicit Parser(SkeletonRecipe& recipe) : recipe_(recipe) {}

  // w must hold at least one word; parse skips blank lines before calling.
  bool statement(const std::vector<std::string>& w, std::string& why) {
    const std::string& verb = w[0];
    if (verb == "bone") return bone(w, why);
    if (verb == "slot") return slot(w, why);
    if (verb == "attach") return attach(w, why);
    if (verb == "box") return box(w, why);
    // Above the first animation, event defines an event; below it, the same verb places a key, so
    // all definitions have to come first.
    if (verb == "event" && w.size() >= 2 && !animation_) return eventDefinition(w, why);
    if (verb == "animation") {
      if (w.size() != 2) return fail(why, "write 'animation NAME'");
      recipe_.animations.push_back(Animation{w[1], {}, {}, {}});
      // Retaken right after each push_back, so it points at the newest animation even if the
      // container moved its elements. Nothing else adds animations.
      animation_ = &recipe_.animations.back();
      return true;
    }
    if (!animation_) return fail(why, "'" + verb + "' needs an 'animation NAME' line above it");
    if (verb == "event") return eventKey(w, why);
    if (verb == "draworder") return drawOrder(w, why);
    static const std::map<std::string, TimelineKind> kKinds = {{"translate", TimelineKind::Translate},
                                                               {"rotate", TimelineKind::Rotate},
                                                               {"scale", TimelineKind::Scale},
                                                               {"colour", TimelineKind::Colour},
                                                               {"attachment", TimelineKind::Attachment}};
    const auto kind = kKinds.find(verb);
    if (kind == kKinds.end()) return fail(why, "unknown statement '" + verb + "'");
    return timeline(kind->second, w, why);
  }

  // The caller advances this before each statement; keys and timelines copy it so that later
  // checks can still name the source line.
  int line = 0;

 private:
  static bool fail(std::string& why, const std::string& text) {
    why = text;
    return false;
  }

  // key=value words from index `from` on; only the keys in `allowed`.
  static bool options(const std::vector<std::string>& w, size_t from, const std::vector<std::string>& allowed,
                      std::map<std::string, std::string>& out, std::string& why) {
    for (size_t i = from; i < w.size(); ++i) {
      const size_t eq = w[i].find('=');
      const std::string key = eq == std::string::npos ? w[i] : w[i].substr(0, eq);
      bool known = false;
      for (const std::string& a : allowed) known = known || a == key;
      // A word without '=' is refused even if it spells an allowed key. A key given twice keeps
      // its last value.
      if (eq == std::string::npos || !known) return fail(why, "unexpected '" + w[i] + "'");
      out[key] = w[i].substr(eq + 1);
    }
    return true;
  }

  static bool transform(std::map<std::string, std::string>& o, Transform& t, std::string& why) {
    const std::pair<const char*, double*> fields[] = {
        {"x", &t.x}, {"y", &t.y}, {"rotation", &t.rotation}, {"scaleX", &t.scaleX}, {"scaleY", &t.scaleY}};
    for (const auto& [key, target] : fields) {
      // Fields whose key is absent keep the defaults of Transform. The count test also keeps
      // operator[] from adding empty entries that number would refuse.
      if (o.count(key) && !number(o[key], *target)) return fail(why, std::string("bad number for ") + key);
    }
    return true;
  }

  bool bone(const std::vector<std::string>& w, std::string& why) {
    std::map<std::string, std::string> o;
    if (w.size() < 2 || !options(w, 2, {"parent", "x", "y", "rotation", "scaleX", "scaleY"}, o, why)) {
      // options has already filled why when it failed; an empty why means there were too few
      // words, so the usage line is shown.
      return why.empty() ? fail(why, "write 'bone NAME [parent=BONE] …'") : false;
    }
    // A missing parent reads as an empty string, which is how a root bone is marked.
    Bone b{w[1], o["parent"], {}};
    if (!transform(o, b.local, why)) return false;
    recipe_.bones.push_back(b);
    return true;
  }

  bool slot(const std::vector<std::string>& w, std::string& why) {
    std::map<std::string, std::string> o;
    if (w.size() < 3 || !options(w, 2, {"bone", "show", "colour"}, o, why) || o["bone"].empty()) {
      return why.empty() ? fail(why, "write 'slot NAME bone=BONE [show=ATTACHMENT] [colour=rrggbbaa]'") : false;
    }
    Slot s;
    s.name = w[1];
    s.bone = o["bone"];
    s.shown = o["show"];
    if (o.count("colour")) s.colour = o["colour"];
    if (!isColour(s.colour)) return fail(why, "colour must be rrggbbaa");
    recipe_.slots.push_back(s);
    return true;
  }

  // The pointer goes into recipe_.slots, so use it before another slot is appended.
  Slot* findSlot(const std::string& name) {
    for (Slot& s : recipe_.slots) {
      if (s.name == name) return &s;
    }
    return nullptr;
  }

  // The slot must already exist because the attachment is stored inside it. The region word
  // becomes the attachment's name.
  bool attach(const std::vector<std::string>& w, std::string& why) {
    std::map<std::string, std::string> o;
    if (w.size() < 3 || !options(w, 3, {"x", "y", "rotation", "scaleX", "scaleY"}, o, why)) {
      return why.empty() ? fail(why, "write 'attach SLOT REGION [x= y= rotation= scaleX= scaleY=]'") : false;
    }
    Slot* s = findSlot(w[1]);
    if (!s) return fail(why, "slot '" + w[1] + "' is not declared above");
    Attachment a;
    a.name = w[2];
    if (!transform(o, a.placement, why)) return false;
    s->attachments.push_back(a);
    return true;
  }

  bool box(const std::vector<std::string>& w, std::string& why) {
    // Six words are the verb, slot, name and three corners.
    if (w.size() < 6) return fail(why, "write 'box SLOT NAME X,Y X,Y X,Y …' (three corners or more)");
    Slot* s = findSlot(w[1]);
    if (!s) return fail(why, "slot '" + w[1] + "' is not declared above");
    Attachment a;
    a.name = w[2];
    a.boundingBox = true;
    std::vector<double> corner;
    for (size_t i = 3; i < w.size(); ++i) {
      if (!numbers(w[i], 2, corner)) return fail(why, "bad corner '" + w[i] + "'");
      // Corners are stored flat: "0,0 10,0 10,5" becomes 0, 0, 10, 0, 10, 5.
      a.vertices.insert(a.vertices.end(), corner.begin(), corner.end());
    }
    s->attachments.push_back(a);
    return true;
  }

  bool eventDefinition(const std::vector<std::string>& w, std::string& why) {
    std::map<std::string, std::string> o;
    if (!options(w, 2, {"int", "float"}, o, why)) return false;
    EventDefinition e{w[1], 0, 0};
    if (o.count("int") && !integer(o["int"], e.intValue)) return fail(why, "bad int value");
    if (o.count("float") && !number(o["float"], e.floatValue)) return fail(why, "bad float value");
    recipe_.events.push_back(e);
    return true;
  }

  // Values not given stay unset rather than 0, so the writer can tell "use the definition's value"
  // from an explicit int=0.
  bool eventKey(const std::vector<std::string>& w, std::string& why) {
    EventKey k;
    std::map<std::string, std::string> o;
    if (w.size() < 3 || !number(w[1], k.time)) return fail(why, "write 'event TIME NAME [int=N] [float=F]'");
    if (!options(w, 3, {"int", "float"}, o, why)) return false;
    k.name = w[2];
    if (o.count("int")) {
      int value = 0;
      if (!integer(o["int"], value)) return fail(why, "bad int value");
      k.intValue = value;
    }
    if (o.count("float")) {
      double value = 0;
      if (!number(o["float"], value)) return fail(why, "bad float value");
      k.floatValue = value;
    }
    k.line = line;
    animation_->events.push_back(k);
    return true;
  }

  // A time with no pairs is accepted and gives a key without offsets.
  bool drawOrder(const std::vector<std::string>& w, std::string& why) {
    DrawOrderKey k;
    if (w.size() < 2 || !number(w[1], k.time)) return fail(why, "write 'draworder TIME SLOT:OFFSET …'");
    for (size_t i = 2; i < w.size(); ++i) {
      // The last colon splits the pair, so a slot name may contain colons: "arm:left:-2" is slot
      // "arm:left" with offset -2.
      const size_t colon = w[i].rfind(':');
      int offset = 0;
      if (colon == std::string::npos || colon == 0 || !integer(w[i].substr(colon + 1), offset)) {
        return fail(why, "bad draw order offset '" + w[i] + "'");
      }
      k.offsets.emplace_back(w[i].substr(0, colon), offset);
    }
    k.line = line;
    animation_->drawOrder.push_back(k);
    return true;
  }

  // Each key splits at its first colon: for translate, "1.5:40,10" gives time 1.5 and values 40,
  // 10. The count of values is settled here, and the writer indexes them without checking again.
  // Whether times grow is left to the writer.
  bool timeline(TimelineKind kind, const std::vector<std::string>& w, std::string& why) {
    if (w.size() < 3) return fail(why, "write '" + w[0] + " TARGET TIME:VALUE …'");
    Timeline t{kind, w[1], {}, line};
    for (size_t i = 2; i < w.size(); ++i) {
      const size_t colon = w[i].find(':');
      Key k;
      if (colon == std::string::npos || !number(w[i].substr(0, colon), k.time)) {
        return fail(why, "bad key '" + w[i] + "'");
      }
      const std::string value = w[i].substr(colon + 1);
      bool ok = true;
      switch (kind) {
        case TimelineKind::Translate:
        case TimelineKind::Scale:
          ok = numbers(value, 2, k.values);
          break;
        case TimelineKind::Rotate:
          ok = numbers(value, 1, k.values);
          break;
        case TimelineKind::Colour:
          ok = isColour(value);
          k.text = value;
          break;
        case TimelineKind::Attachment:
          ok = !value.empty();
          // An empty text stands for no attachment; a key with nothing after the colon was already
          // refused above, so the two can't be confused.
          k.text = value == "none" ? "" : value;
          break;
      }
      if (!ok) return fail(why, "bad value in key '" + w[i] + "'");
      t.keys.push_back(k);
    }
    animation_->timelines.push_back(t);
    return true;
  }

  SkeletonRecipe& recipe_;
  Animation* animation_ = nullptr;
};

}  // namespace

bool RecipeParser::parse(const std::string& text, SkeletonRecipe& recipe, std::string& error) {
  // Old content is dropped first. After a failure the recipe keeps the statements read before the
  // bad line.
  recipe = SkeletonRecipe{};
  Parser parser(recipe);
  std::istringstream in(text);
  std::string raw;
  while (std::getline(in, raw)) {
    // Counted before blank lines are skipped, so messages match the line numbers of the text.
    ++parser.line;
    const size_t hash = raw.find('#');
    const std::vector<std::string> w = words(hash == std::string::npos ? raw : raw.substr(0, hash));
    if (w.empty()) continue;
    std::string why;
    if (!parser.statement(w, why)) {
      error = "line " + std::to_string(parser.line) + ": " + why;
      return false;
    }
  }
  return true;
}

}  // namespace skeletons
