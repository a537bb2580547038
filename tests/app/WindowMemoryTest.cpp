// The window's size, place and full-screen choice in the user defaults: written only once the
// window keeps still, read back at the next start, and a damaged value ignored with a log line.
#include <gtest/gtest.h>

#include <dirent.h>

#include <string>

#include "LogCapture.h"
#include "WritableDir.h"
#include "app/WindowMemory.h"
#include "wrapper/UserDefaults.h"

namespace {

using dunefront::WindowMemory;
using dunefront::window_size::Placement;

class WindowMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override { dfplatform::UserDefaults::resetStandard(); }
  void TearDown() override { dfplatform::UserDefaults::resetStandard(); }
  // What the next start reads.
  std::optional<Placement> nextStart() {
    dfplatform::UserDefaults::resetStandard();
    return WindowMemory::recall();
  }
  dftest::WritableDir dir_;
};

TEST_F(WindowMemoryTest, AChangeIsWrittenOnceTheWindowKeepsStillAndReadAtTheNextStart) {
  WindowMemory memory;
  memory.begin(Placement{819, 546, 100, 100});
  // A drag: a change every 16 ms writes nothing until it stops.
  for (uint32_t t = 0; t <= 400; t += 16) {
    memory.changed(Placement{819 + static_cast<int>(t), 546, 100, 100}, 1000 + t);
    EXPECT_FALSE(memory.tick(1000 + t));
  }
  EXPECT_FALSE(nextStart().has_value()) << "nothing written during the drag";
  EXPECT_FALSE(memory.tick(1400 + WindowMemory::kQuietMs - 1));
  EXPECT_TRUE(memory.tick(1400 + WindowMemory::kQuietMs));
  EXPECT_EQ(nextStart(), (Placement{1219, 546, 100, 100}));
  // The store's write is atomic: no temporary file stays beside it.
  DIR* listing = opendir(dir_.path().c_str());
  ASSERT_NE(listing, nullptr);
  for (dirent* entry = readdir(listing); entry != nullptr; entry = readdir(listing)) {
    EXPECT_EQ(std::string(entry->d_name).find(".tmp"), std::string::npos) << entry->d_name;
  }
  closedir(listing);

  // Back where it was written: nothing waits. Full screen is a change of its own.
  memory.changed(Placement{1219, 546, 100, 100}, 3000);
  EXPECT_FALSE(memory.hasPending());
  memory.changed(Placement{1219, 546, 100, 100, true}, 3100);
  EXPECT_TRUE(memory.flush()) << "the end of the run writes what waits";
  EXPECT_EQ(nextStart(), (Placement{1219, 546, 100, 100, true}));
}

TEST_F(WindowMemoryTest, ADamagedValueIsIgnoredWithOneLogLine) {
  struct Case {
    const char* name;
    void (*damage)(dfplatform::UserDefaults&);
    std::optional<Placement> read;
    const char* line;
  };
  const Case cases[] = {
      {"a width of text", [](dfplatform::UserDefaults& s) { s.setString(WindowMemory::kWidthKey, "wide"); },
       std::nullopt, "window.width is damaged"},
      {"a negative height", [](dfplatform::UserDefaults& s) { s.setInteger(WindowMemory::kHeightKey, -546); },
       std::nullopt, "window.height is damaged"},
      {"a place of text", [](dfplatform::UserDefaults& s) { s.setString(WindowMemory::kXKey, "left"); },
       Placement{1000, 700, std::nullopt, std::nullopt, false}, "window.x is damaged"},
      {"a place beyond any desktop", [](dfplatform::UserDefaults& s) { s.setInteger(WindowMemory::kYKey, 1 << 30); },
       Placement{1000, 700, std::nullopt, std::nullopt, false}, "window.y is damaged"},
      {"a full-screen flag of a number",
       [](dfplatform::UserDefaults& s) { s.setInteger(WindowMemory::kFullscreenKey, 7); }, Placement{1000, 700, 30, 40},
       "window.fullscreen is damaged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowMemory memory;
    memory.changed(Placement{1000, 700, 30, 40}, 0);
    ASSERT_TRUE(memory.flush());
    c.damage(dfplatform::UserDefaults::standard());
    ASSERT_TRUE(dfplatform::UserDefaults::standard().synchronize());
    dftest::LogCapture log;
    EXPECT_EQ(nextStart(), c.read);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(c.line), std::string::npos) << log.lines()[0];
  }
}

TEST_F(WindowMemoryTest, NothingKeptReadsAsNothingAndLogsNothing) {
  dftest::LogCapture log;
  EXPECT_FALSE(nextStart().has_value());
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
