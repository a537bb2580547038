/*
 * Turns the argument list into a CommandLine record or an error message. The parser handles plain
 * switches itself and looks up flags with a value in a table of handlers, each of which checks its
 * text and stores the result. Parsing stops at the first bad argument; conflicts between options
 * are checked once all have been read. The options may be partly filled when there is an error, so
 * callers must test ok() first.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

namespace dunefront {
namespace {

bool parseInt(const std::string& text, int64_t min, int64_t max, int64_t& out) {
  // Without this test an empty text would pass as 0, since strtoll stops at once on the
  // terminating zero.
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  // errno catches numbers too large for long long, and the end check catches trailing text: "12x"
  // stops at the x and is refused.
  if (errno != 0 || *end != '\0' || v < min || v > max) return false;
  out = v;
  return true;
}

bool parseUnsigned(const std::string& text, uint64_t& out) {
  // strtoull accepts a minus sign and wraps around, so "-1" would become the largest 64-bit
  // number.
  if (text.empty() || text[0] == '-') return false;
  errno = 0;
  char* end = nullptr;
  const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0') return false;
  out = v;
  return true;
}

// Splits at the first x: "640x480" gives 640 and 480, while "640x480x2" fails because "480x2" is
// not a number. Both sides must lie in 16 to 16384, and w and h are left alone unless both do.
bool parseSize(const std::string& text, int& w, int& h) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  int64_t pw = 0, ph = 0;
  if (!parseInt(text.substr(0, x), 16, 16384, pw) || !parseInt(text.substr(x + 1), 16, 16384, ph)) return false;
  w = static_cast<int>(pw);
  h = static_cast<int>(ph);
  return true;
}

// Directories are fixed against the working directory now: the engine takes any path that does
// not start with "/" for a resource name, and later readers resolve full paths again.
std::string absoluteDirectory(const std::string& dir) {
  if (dir.empty() || dir[0] == '/') return dir;
  std::error_code error;
  // From /opt/game, "../res" becomes "/opt/res". The normalising works on the text alone, so the
  // directory need not exist and symbolic links are not followed.
  const std::filesystem::path absolute = std::filesystem::absolute(dir, error);
  return error ? dir : absolute.lexically_normal().string();
}

using ValueHandler = std::function<bool(CommandLine&, const std::string&)>;

// Built on the first call and kept, so the iterators the parser gets from find stay valid. A
// handler returns false to refuse its value; it may have stored it by then, which is harmless to
// the outcome because the parser stops with an error.
const std::map<std::string, ValueHandler>& valueFlags() {
  static const std::map<std::string, ValueHandler> flags = {
      {"--frames",
       [](CommandLine& o, const std::string& v) {
         int64_t n = 0;
         // 0 is accepted and differs from leaving the flag out, which keeps frames without a
         // value.
         if (!parseInt(v, 0, INT64_MAX, n)) return false;
         o.frames = n;
         return true;
       }},
      {"--dt",
       [](CommandLine& o, const std::string& v) {
         char* end = nullptr;
         const double d = std::strtod(v.c_str(), &end);
         // strtod also reads "inf" and "nan", so the finite test is needed besides the range; a
         // NaN would pass both comparisons.
         if (v.empty() || *end != '\0' || !std::isfinite(d) || d < 0.0 || d > 10.0) return false;
         o.dt = d;
         return true;
       }},
      {"--size", [](CommandLine& o, const std::string& v) { return o.sizeGiven = parseSize(v, o.width, o.height); }},
      {"--capture",
       [](CommandLine& o, const std::string& v) {
         o.capturePath = v;
         return !v.empty();
       }},
      {"--seed",
       [](CommandLine& o, const std::string& v) {
         uint64_t s = 0;
         if (!parseUnsigned(v, s)) return false;
         o.seed = s;
         return true;
       }},
      {"--resources",
       [](CommandLine& o, const std::string& v) {
         o.resourcesDir = absoluteDirectory(v);
         return !v.empty();
       }},
      {"--data-dir",
       [](CommandLine& o, const std::string& v) {
         o.dataDir = absoluteDirectory(v);
         return !v.empty();
       }},
      {"--stats",
       [](CommandLine& o, const std::string& v) {
         o.statsPath = v;
         return !v.empty();
       }},
      {"--trace-hash",
       [](CommandLine& o, const std::string& v) {
         o.traceHashPath = v;
         return !v.empty();
       }},
      {"--record",
       [](CommandLine& o, const std::string& v) {
         o.recordPath = v;
         return !v.empty();
       }},
      {"--replay",
       [](CommandLine& o, const std::string& v) {
         o.replayPath = v;
         return !v.empty();
       }},
      {"--level",
       [](CommandLine& o, const std::string& v) {
         int64_t id = 0;
         // The upper limit makes the cast to int below lossless.
         if (!parseInt(v, 0, INT32_MAX, id)) return false;
         o.level = static_cast<int>(id);
         return true;
       }},
      {"--open",
       [](CommandLine& o, const std::string& v) {
         o.open = v;
         // Any other scene name is refused here, so a new one has to be added to this test and to
         // the help text.
         return v == "achievements";
       }},
      {"--continue",
       [](CommandLine& o, const std::string& v) {
         int64_t id = 0;
         if (!parseInt(v, 0, INT32_MAX, id)) return false;
         o.continueLevel = static_cast<int>(id);
         return true;
       }},
  };
  return flags;
}

}  // namespace

// Expects the arguments without the program name, which would be reported as unknown. A flag given
// twice keeps its last value.
CommandLineResult parseCommandLine(const std::vector<std::string>& args) {
  CommandLineResult result;
  CommandLine& o = result.options;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::string inlineValue;
    bool hasInlineValue = false;
    // Splits at the first equals sign, so "--stats=a=b" yields the value "a=b". An argument
    // without the leading dashes is left whole.
    if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      hasInlineValue = true;
    }
    if (arg == "--help" || arg == "-h") {
      // Does not end the parsing: a bad argument after --help still produces an error.
      o.help = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--no-gl") {
      o.noGl = true;
    } else if (auto it = valueFlags().find(arg); it != valueFlags().end()) {
      if (!hasInlineValue) {
        if (i + 1 >= args.size()) {
          result.error = "missing value for " + arg;
          return result;
        }
        // Moving i on keeps the loop from reading the value again as an argument of its own.
        inlineValue = args[++i];
      }
      if (!it->second(o, inlineValue)) {
        result.error = "invalid value for " + arg + ": '" + inlineValue + "'";
        return result;
      }
    } else {
      result.error = "unknown argument: '" + arg + "'";
      return result;
    }
  }
  // Checked after the loop so that the order of the flags does not matter. When several conflicts
  // apply, the last one tested supplies the message.
  if (o.headless && o.noGl) result.error = "--headless and --no-gl exclude each other";
  if (!o.replayPath.empty() && !o.recordPath.empty()) result.error = "--record and --replay exclude each other";
  // level and continueLevel are tested for being present, not for their value, so "--level 0"
  // conflicts with --open too.
  if (!o.open.empty() && (o.level || o.continueLevel)) result.error = "--open excludes --level and --continue";
  if (o.noGl && !o.capturePath.empty()) result.error = "--capture needs a rendered frame, which --no-gl never makes";
  return result;
}

std::string commandLineHelp() {
  // Nothing ties this text to the parser: a flag added to valueFlags or to the switches above must
  // be described here by hand. The 480x320 it mentions is the default held in CommandLine.
  return "Usage: dunefront [options]\n"
         "Dunefront, a turn-based war-strategy game on a hex map.\n"
         "\n"
         "  --headless          run offscreen with the real renderer (no window)\n"
         "  --no-gl             run without any GL context (null renderer)\n"
         "  --frames N          stop after N frames (default: run until the game quits)\n"
         "  --dt S              fixed time step of S seconds per frame\n"
         "  --size WxH          frame size in pixels (taller than 320 selects HD graphics); without it a\n"
         "                      window opens as it was left, or at 80% of the desktop, and offscreen\n"
         "                      runs and replays at 480x320\n"
         "  --capture FILE.png  write the last frame to FILE.png\n"
         "  --seed N            seed of the game's random numbers\n"
         "  --resources DIR     resource tree to use (default: ../res next to the executable)\n"
         "  --data-dir DIR      where the game writes; without it $DUNEFRONT_DATA_DIR, then\n"
         "                      $XDG_DATA_HOME/dunefront, then ~/.local/share/dunefront\n"
         "  --stats FILE        write frame statistics as JSON at exit\n"
         "  --trace-hash FILE   write a per-frame hash of the scene state (determinism checks)\n"
         "  --record FILE       record input events with their frame numbers\n"
         "  --replay FILE       replay recorded input events at their frames\n"
         "  --level ID          start a match of level ID in place of the menus\n"
         "  --continue ID       continue the savegame of level ID in place of the menus\n"
         "  --open achievements open the achievements scene in place of the menus\n"
         "  -h, --help          show this help\n";
}

}  // namespace dunefront
