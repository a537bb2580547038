#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>

namespace {

std::string ownExecutable() {
  char path[4096];
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}

// The library names of every line of `text` that mentions a Lua runtime.
std::set<std::string> luaLibraries(const std::string& text) {
  std::set<std::string> found;
  size_t pos = 0;
  while ((pos = text.find("liblua", pos)) != std::string::npos) {
    const size_t end = text.find_first_of(" \t\n", pos);
    std::string name = text.substr(pos, end - pos);
    const size_t slash = name.rfind('/');
    if (slash != std::string::npos) name = name.substr(slash + 1);
    found.insert(name);
    pos = end;
  }
  return found;
}

// tolua++ and the engine must share one interpreter: two Lua builds in one process would
// each have their own state layout, and a value of one handed to the other corrupts both.
TEST(LuaLinking, OnlyOneLuaLibraryIsLinked) {
  const std::string exe = ownExecutable();
  ASSERT_FALSE(exe.empty());
  FILE* pipe = ::popen(("ldd '" + exe + "'").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  ASSERT_EQ(::pclose(pipe), 0) << output;

  const std::set<std::string> linked = luaLibraries(output);
  EXPECT_EQ(linked, std::set<std::string>{"liblua5.1.so.0"}) << output;
}

TEST(LuaLinking, OnlyOneLuaLibraryIsLoaded) {
  std::ifstream maps("/proc/self/maps");
  std::string text((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
  std::set<std::string> loaded;
  for (const std::string& name : luaLibraries(text)) loaded.insert(name.substr(0, name.find(".so") + 3));
  EXPECT_EQ(loaded, std::set<std::string>{"liblua5.1.so"});
}

}  // namespace
