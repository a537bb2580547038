/*
 * Turns a running match into savegame bytes and puts edited bytes back where a resumed match of
 * that level looks for them. A test typically calls write, changes the bytes at an offset taken
 * from the section ends, stores them with putSavegame and starts a match with the resumed options.
 * The refusal count then tells from the log whether the file was turned down.
 */
#include "SavegameSupport.h"

#include <gtest/gtest.h>

#include "core/DataOutputStream.h"
#include "platform/AtomicFile.h"
#include "scenes/GameScene.h"

namespace savetest {

Written write(GameScene* scene, int version) {
  Written written;
  DataOutputStream* out = DataOutputStream::createInMemory();
  EXPECT_TRUE(scene->writeSaveGameData(out, version, &written.sectionEnds));
  // Written finds a section by its index in this list, so its offsets hold only while there is one
  // end for each of the 19 sections.
  EXPECT_EQ(written.sectionEnds.size(), 19u);
  written.bytes = out->getBytes();
  return written;
}

e2e::MatchOptions computerMatch(int levelId, int mode) {
  e2e::MatchOptions options;
  options.levelId = levelId;
  options.gameMode = mode;
  return options;
}

e2e::MatchOptions resumed(e2e::MatchOptions options) {
  options.resume = true;
  return options;
}

void putSavegame(int levelId, const std::string& bytes) {
  ASSERT_TRUE(cocos2d::AtomicFile::write(GameScene::getSavegamePath(levelId, 0), bytes));
}

int refusals(const std::vector<std::string>& lines) {
  int n = 0;
  for (const std::string& line : lines) n += line.find("refused at section") != std::string::npos ? 1 : 0;
  return n;
}

void putInt32(std::string& bytes, size_t offset, int value) {
  const auto v = static_cast<uint32_t>(value);
  // The shifts run 24, 16, 8, 0, so the highest byte comes first: 90001 is stored as 00 01 5F 91.
  // The four bytes must already exist, as the string is not grown.
  for (int i = 0; i < 4; ++i) bytes[offset + static_cast<size_t>(i)] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
}

}  // namespace savetest
