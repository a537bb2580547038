/*
 * Checks matches played by two seats on one device: starting, passing turns, finishing, rematches
 * and reading the match file back. Each change goes through the service by match id and returns
 * the updated match, or nothing when refused. The service reads its file when built, so tests
 * write damaged text beforehand and build a second service to imitate a restart. The failure
 * switch is a shared setting outside the service.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "WrapperFixture.h"
#include "matches/LocalMatchService.h"
#include "platform/FileUtils.h"
#include "wrapper/StandInSettings.h"

namespace dftest {
namespace {

using dfplatform::LocalMatch;
using dfplatform::LocalMatchService;
using Settings = dfplatform::StandInSettings;

class LocalMatchServiceTest : public WrapperFixture {
 protected:
  // The switch is reset here as well, so that a test that stops early cannot leave later ones with
  // a failing service.
  void TearDown() override {
    Settings::setFails(Settings::Service::Multiplayer, false);
    WrapperFixture::TearDown();
  }
  std::string file() const { return dataDir.file("local_matches.txt"); }
  // The temporary stream closes at the end of the statement, so the text is in the file before a
  // service is built. Binary mode keeps line ends as written.
  void writeFile(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }
};

TEST_F(LocalMatchServiceTest, TwoSeatsTakeTurnsAndTheMatchSurvivesARestart) {
  // The length is given because the text contains a zero byte, at which a plain C string would
  // end. Together with the line break and the byte 0xff it checks that turn data survives the text
  // file unchanged.
  const std::string bytes("turn\0data\n\xff", 11);
  std::string id;
  {
    LocalMatchService service(file());
    // 7 + 16 * 3 is 55, the variant expected after the restart.
    std::optional<LocalMatch> started = service.start(7 + 16 * 3);
    ASSERT_TRUE(started);
    id = started->id;
    EXPECT_EQ(started->activeSeat, 0);
    EXPECT_EQ(service.localSeat(), 0);
    std::optional<LocalMatch> sent = service.sendTurn(id, bytes);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->activeSeat, 1);
    EXPECT_EQ(service.localSeat(), 1) << "the device changes hands";
  }
  LocalMatchService restarted(file());
  EXPECT_EQ(restarted.pending(), id);
  std::optional<LocalMatch> found = restarted.find(id);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->data, bytes);
  EXPECT_EQ(found->variant, 55);
  EXPECT_EQ(found->activeSeat, 1);
  EXPECT_EQ(restarted.localSeat(), 1);
}

TEST_F(LocalMatchServiceTest, FinishedMatchesTakeNoTurnsAndRematchUnderANewId) {
  LocalMatchService service(file());
  const std::string first = service.start(23)->id;
  EXPECT_FALSE(service.rematch(first)) << "a running match has no rematch";
  std::optional<LocalMatch> finished = service.finish(first, "end");
  ASSERT_TRUE(finished);
  EXPECT_EQ(finished->state, LocalMatch::kFinished);
  EXPECT_FALSE(service.sendTurn(first, "late"));
  EXPECT_FALSE(service.finish(first, "again"));
  // A finished match is no longer pending, though it can still be found for a rematch.
  EXPECT_EQ(service.pending(), "");
  std::optional<LocalMatch> again = service.rematch(first);
  ASSERT_TRUE(again);
  EXPECT_NE(again->id, first);
  EXPECT_EQ(again->variant, 23);
  EXPECT_TRUE(dfplatform::isLocalMatchId(again->id));
  EXPECT_EQ(service.pending(), again->id);
  EXPECT_FALSE(service.sendTurn("nobody", "x"));
}

TEST_F(LocalMatchServiceTest, TheFailSettingRefusesEveryRequest) {
  LocalMatchService service(file());
  const std::string id = service.start(7)->id;
  Settings::setFails(Settings::Service::Multiplayer, true);
  EXPECT_FALSE(service.start(7));
  EXPECT_FALSE(service.sendTurn(id, "x"));
  EXPECT_FALSE(service.finish(id, "x"));
  Settings::setFails(Settings::Service::Multiplayer, false);
  // The refused turn and finish must have left the data as it was after the start, which is empty.
  EXPECT_EQ(service.find(id)->data, "") << "nothing changed meanwhile";
}

TEST_F(LocalMatchServiceTest, ADamagedFileIsRefusedWithOneLineAndTheServiceStartsEmpty) {
  // Each text is rejected as a whole. In the fifth, both lines are valid alone, and it is the
  // repeated id that spoils the file.
  const char* damaged[] = {
      "match local-1 0 1 7 zz\n",               // not hex
      "match local-1 2 1 7 -\n",                // no such seat
      "match local/1 0 1 7 -\n",                // not an id
      "match local-1 0 9 7 -\n",                // no such state
      "match local-1 0 1 7 -\nmatch local-1 1 1 7 -\n",  // twice
      "next 3 4\n",
      "something else\n",
  };
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    writeFile(text);
    // Capturing starts before the service is built, because the complaint is logged during
    // loading. Exactly one line is expected, however many lines the file has.
    LogCapture log;
    LocalMatchService service(file());
    EXPECT_TRUE(service.running().empty());
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(cocos2d::FileUtils::getInstance()->isFileExist(file() + ".bak"));
    EXPECT_TRUE(service.start(7)) << "an empty service follows";
    std::remove(file().c_str());
  }
}

TEST_F(LocalMatchServiceTest, IdsAreLettersDigitsAndDashes) {
  // Ids are written into lines whose fields are split by spaces, so a space or line break inside
  // one would spoil the file.
  const struct {
    const char* id;
    bool ok;
  } cases[] = {{"local-12", true}, {"A-b-9", true}, {"", false}, {"a b", false}, {"../x", false},
               {"a/b", false},     {"a\nb", false}};
  for (const auto& c : cases) EXPECT_EQ(dfplatform::isLocalMatchId(c.id), c.ok) << c.id;
}

}  // namespace
}  // namespace dftest
