/*
 * Checks the command line parser from both sides: a table of argument lists it must accept or
 * refuse, then tests of the values it stores, its defaults, its directory handling and its help
 * text. Parsing returns a result holding either options or an error text, so tests check ok()
 * before trusting the options of a longer command line.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "app/CommandLine.h"

namespace dunefront {
namespace {

struct Case {
  std::vector<std::string> args;
  bool ok;
  // Compared only when ok is false, and as a part of the message, so wording around it may change.
  std::string errorFragment;
};

class CommandLineErrors : public testing::TestWithParam<Case> {};

TEST_P(CommandLineErrors, RefusesOrAccepts) {
  const Case& c = GetParam();
  const CommandLineResult r = parseCommandLine(c.args);
  EXPECT_EQ(r.ok(), c.ok) << r.error;
  if (!c.ok) {
    EXPECT_NE(r.error.find(c.errorFragment), std::string::npos) << r.error;
  }
}

// Numbers must be whole and in range: "12x" is refused for its tail, and 4294967296, which is
// 2^32, is refused rather than wrapped to 0 in 32 bits. Other rows pair flags that exclude each
// other, such as --record with --replay, or leave out a value at the end of the list.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineErrors,
    testing::Values(Case{{}, true, ""}, Case{{"--frames"}, false, "missing value for --frames"},
                    Case{{"--frames", "-1"}, false, "invalid value"}, Case{{"--frames", "12x"}, false, "invalid value"},
                    Case{{"--size", "480"}, false, "invalid value"}, Case{{"--size", "0x0"}, false, "invalid value"},
                    Case{{"--dt", "nan"}, false, "invalid value"}, Case{{"--dt", "-0.5"}, false, "invalid value"},
                    Case{{"--seed", "-3"}, false, "invalid value"}, Case{{"--bogus"}, false, "unknown argument"},
                    Case{{"--headless", "--no-gl"}, false, "exclude"},
                    Case{{"--record", "a", "--replay", "b"}, false, "exclude"},
                    Case{{"--capture", ""}, false, "invalid"},
                    Case{{"--no-gl", "--capture", "f.png"}, false, "--no-gl"},
                    Case{{"--level", "-1"}, false, "invalid value"}, Case{{"--level", "4294967296"}, false, "invalid"},
                    Case{{"--level"}, false, "missing value for --level"},
                    Case{{"--open", "achievements"}, true, ""}, Case{{"--open", "shop"}, false, "invalid value"},
                    Case{{"--open", "achievements", "--level", "3"}, false, "--open excludes"}));

TEST(CommandLine, ReadsEveryFlag) {
  // Mixes both spellings, "--dt=0.016" and a flag followed by its value. The seed is 2^64 − 1, the
  // largest 64-bit unsigned number, which a signed or floating-point step in between would spoil.
  // --no-gl and --replay are absent because they exclude --headless and --record.
  const CommandLineResult r =
      parseCommandLine({"--headless",  "--frames",     "60",         "--dt=0.016", "--size",
                        "960x640",     "--capture",    "out.png",    "--seed",     "18446744073709551615",
                        "--resources", "/r",           "--data-dir", "/d",         "--stats",
                        "s.json",      "--trace-hash", "t.txt",      "--record",   "in.rec"});
  ASSERT_TRUE(r.ok()) << r.error;
  const CommandLine& o = r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_FALSE(o.noGl);
  EXPECT_EQ(o.frames.value(), 60);
  EXPECT_DOUBLE_EQ(o.dt.value(), 0.016);
  EXPECT_EQ(o.width, 960);
  EXPECT_EQ(o.height, 640);
  EXPECT_EQ(o.capturePath, "out.png");
  EXPECT_EQ(o.seed.value(), 18446744073709551615ull);
  EXPECT_EQ(o.resourcesDir, "/r");
  EXPECT_EQ(o.dataDir, "/d");
  EXPECT_EQ(o.statsPath, "s.json");
  EXPECT_EQ(o.traceHashPath, "t.txt");
  EXPECT_EQ(o.recordPath, "in.rec");
  EXPECT_FALSE(o.level.has_value());
  EXPECT_EQ(parseCommandLine({"--level", "90001"}).options.level.value(), 90001);
}

TEST(CommandLine, DefaultsAndHelp) {
  const CommandLineResult r = parseCommandLine({"--help"});
  ASSERT_TRUE(r.ok());
  EXPECT_TRUE(r.options.help);
  EXPECT_EQ(r.options.width, 480);
  EXPECT_EQ(r.options.height, 320);
  EXPECT_FALSE(r.options.frames.has_value());
  // The list is kept by hand: a new flag is checked against the help only once it is added here.
  for (const char* flag : {"--headless", "--no-gl", "--frames", "--dt", "--size", "--capture", "--seed", "--resources",
                           "--data-dir", "--stats", "--trace-hash", "--record", "--replay", "--level", "--open"}) {
    EXPECT_NE(commandLineHelp().find(flag), std::string::npos) << flag;
  }
}

// A relative directory would be taken for a resource name by the engine: it is fixed against
// the working directory as it is read.
TEST(CommandLine, DirectoriesBecomeAbsolute) {
  const std::string cwd = std::filesystem::current_path().string();
  const CommandLineResult r =
      parseCommandLine({"--data-dir", "saves/../data", "--resources=res", "--capture", "x.png"});
  ASSERT_TRUE(r.ok()) << r.error;
  // "saves/.." cancels out, so the stored path is normalised as well as absolute.
  EXPECT_EQ(r.options.dataDir, cwd + "/data");
  EXPECT_EQ(r.options.resourcesDir, cwd + "/res");
  EXPECT_EQ(r.options.capturePath, "x.png") << "files other than directories stay as given";
}

TEST(CommandLine, HelpGivesTheDataDirectoryChoicesInTheirRealOrder) {
  const std::string help = commandLineHelp();
  const size_t flag = help.find("--data-dir");
  const size_t env = help.find("$DUNEFRONT_DATA_DIR");
  const size_t xdg = help.find("$XDG_DATA_HOME");
  const size_t home = help.find("~/.local/share/dunefront");
  ASSERT_NE(env, std::string::npos);
  ASSERT_NE(xdg, std::string::npos);
  ASSERT_NE(home, std::string::npos);
  // The flag has no check of its own, but none is needed: npos is the largest size_t, so a missing
  // flag would fail this comparison.
  EXPECT_LT(flag, env);
  EXPECT_LT(env, xdg);
  EXPECT_LT(xdg, home);
}

}  // namespace
}  // namespace dunefront
