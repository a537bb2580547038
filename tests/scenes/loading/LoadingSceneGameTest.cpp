// Into a match of the shipped level, one step a frame, the game's sounds a few a frame; the error and back button when the
// match cannot be built; the play and back buttons' keys; the ground's piece size and the hex
// geometry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "LoadingStage.h"
#include "MatchStateHash.h"
#include "TempDir.h"
#include "BackgroundMap/HexMap.h"
#include "base/Director.h"
#include "core/DataOutputStream.h"
#include "gamedata/LevelData.h"
#include "gamedata/Utility.h"
#include "gameobjects/units/Unit.h"
#include "platform/FileUtils.h"
#include "gamedata/GameMode.h"
#include "qzutil/Language.h"
#include "qzutil/SoundEngine.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingSceneGame.h"
#include "scenes/LoadingSceneMenu.h"
#include "sound/SoundStages.h"
#include "sound/SoundSystem.h"
#include "gamedata/LevelSides.h"
#include "ui/GlobalHud.h"
#include "ui/Subtitle.h"
#include "ui/buttons/MenuButtonSprite.h"

namespace {

using Key = cocos2d::EventKeyboard::KeyCode;
using State = LoadingSceneGame::State;

constexpr int kLevel = 90001;

StartSettings singlePlayer(int levelId) {
  StartSettings settings;
  settings.mode = dunefront::GAME_MODE_SINGLE_PLAYER;
  settings.faction = dunefront::firstPlayableFaction(levelId);
  return settings;
}

class LoadingSceneGameTest : public ::testing::Test {
 protected:
  // The states the scene passed through, one entry per frame, until it rests in one of stops.
  std::vector<int> statesUntil(LoadingSceneGame* scene, std::initializer_list<int> stops, int limit = 100) {
    std::vector<int> seen;
    for (int frame = 0; frame < limit; ++frame) {
      const int state = scene->getState();
      seen.push_back(state);
      for (int stop : stops) {
        if (state == stop) return seen;
      }
      stage_.stage().step();
    }
    return seen;
  }
  loadingtest::LoadingStage stage_;
};

std::vector<int> repeated(int state, int times) { return std::vector<int>(static_cast<size_t>(times), state); }

TEST_F(LoadingSceneGameTest, ANewMatchTakesOneStepAFrameAndWaitsForPlayBehindItsScreen) {
  LoadingSceneGame* scene = LoadingSceneGame::create(kLevel, singlePlayer(kLevel), false);
  ASSERT_NE(scene, nullptr);
  scene->retain();
  stage_.run(scene);
  const std::vector<int> seen = statesUntil(scene, {State::kStateWaitForPlay, State::kStateError});
  // One sheet a frame: three menu sheets, five tile-set sheets twice, eight game sheets; the 105
  // game sounds a few a frame.
  const int soundFrames =
      (velmora::SoundSystem::gameSoundCount() + LoadingSceneGame::kSoundsPerFrame - 1) / LoadingSceneGame::kSoundsPerFrame;
  std::vector<int> expected = {0, 1, 3};
  for (auto [state, times] :
       std::vector<std::pair<int, int>>{{4, soundFrames}, {6, 3}, {20, 5}, {19, 1}, {18, 5}, {7, 8}}) {
    const std::vector<int> run = repeated(state, times);
    expected.insert(expected.end(), run.begin(), run.end());
  }
  // The match's build: its sides and map, the level's units a few a frame, then its start.
  const int units = static_cast<int>(dunefront::LevelData::getLevelDataById(kLevel)->getUnitData().size());
  const int buildFrames = 2 + (units + LoadingSceneGame::kUnitsPerFrame - 1) / LoadingSceneGame::kUnitsPerFrame;
  expected.push_back(8);
  const std::vector<int> build = repeated(9, buildFrames);
  expected.insert(expected.end(), build.begin(), build.end());
  expected.push_back(13);
  EXPECT_EQ(seen, expected);
  ASSERT_NE(scene->getGameScene(), nullptr);
  EXPECT_EQ(stage_.running(), scene) << "the match waits for the play click";
  EXPECT_TRUE(scene->isButtonActive());
  ASSERT_NE(scene->getMainButton(), nullptr);
  EXPECT_TRUE(scene->getMainButton()->isVisible());
  // Without GL nothing is baked, and it says so once.
  EXPECT_TRUE(scene->getGroundSprites().empty());
  int bakeLines = 0;
  for (const std::string& line : stage_.logs().lines()) {
    if (line.find("no GL context") != std::string::npos) ++bakeLines;
    // Every frame the match draws is in a sheet loaded behind the loading screen.
    EXPECT_EQ(line.find("is not in the sprite-frame cache"), std::string::npos) << line;
    EXPECT_EQ(line.find("no sprite frame named"), std::string::npos) << line;
  }
  EXPECT_EQ(bakeLines, 1);

  // A touch anywhere starts the match with a one-second fade; its HUD runs once it has entered.
  GameScene* match = scene->getGameScene();
  stage_.stage().tap(scene, {10, 10});
  EXPECT_FALSE(scene->isButtonActive());
  ASSERT_GE(stage_.framesUntil([&] { return stage_.running() == match; }, 90), 30);
  stage_.stage().step(2);
  EXPECT_NE(GameScene::getGlobalHud(), nullptr);
  scene->release();
}

struct BuiltMatch {
  uint64_t hash = 0;
  std::string savegame;
};

BuiltMatch describe(GameScene* match) {
  BuiltMatch built;
  built.hash = e2e::matchStateHash(HexMap::currentMap);
  DataOutputStream* out = DataOutputStream::createInMemory();
  if (match->writeSaveGameData(out, match->getSavegameVersion())) built.savegame = out->getBytes();
  return built;
}

// A level of more units than a frame places: the units come a few a frame in the level's order,
// the match stays behind the loading screen meanwhile, and what is built is the match that one
// call builds at once, to the last byte of its savegame.
TEST_F(LoadingSceneGameTest, ANewMatchIsBuiltAFewUnitsAFrameAndIsTheMatchBuiltAtOnce) {
  constexpr int kLevelOfManyUnits = 90002;
  constexpr unsigned long kSeed = 4711;
  const std::vector<dunefront::LevelDataUnit>& placed =
      dunefront::LevelData::getLevelDataById(kLevelOfManyUnits)->getUnitData();
  ASSERT_GT(placed.size(), static_cast<size_t>(2 * LoadingSceneGame::kUnitsPerFrame));
  LoadingSceneGame* scene = LoadingSceneGame::create(kLevelOfManyUnits, singlePlayer(kLevelOfManyUnits), false);
  ASSERT_NE(scene, nullptr);
  scene->retain();
  stage_.run(scene);
  ASSERT_EQ(statesUntil(scene, {State::kStateBuild}).back(), State::kStateBuild);
  dunefront::Utility::setRandomSeed(kSeed);
  std::vector<size_t> unitsAfterFrame;
  while (scene->getState() == State::kStateBuild && unitsAfterFrame.size() < 50) {
    stage_.stage().step();
    EXPECT_EQ(stage_.running(), scene);
    unitsAfterFrame.push_back(Unit::getUnitList().size());
  }
  ASSERT_EQ(scene->getState(), State::kStateWaitForPlay);
  EXPECT_GT(unitsAfterFrame.size(), 3u) << "the units were placed in one frame";
  for (size_t frame = 1; frame < unitsAfterFrame.size(); ++frame) {
    EXPECT_LE(unitsAfterFrame[frame] - unitsAfterFrame[frame - 1],
              static_cast<size_t>(LoadingSceneGame::kUnitsPerFrame))
        << frame;
  }
  // In the level's order: the registry holds every placed id once the build is over.
  for (const dunefront::LevelDataUnit& entry : placed) {
    EXPECT_NE(Unit::getUnitByID(entry.unitId), nullptr) << entry.unitId;
  }
  ASSERT_NE(scene->getGameScene(), nullptr);
  const BuiltMatch stepped = describe(scene->getGameScene());
  stage_.run(cocos2d::Scene::create());
  scene->release();
  stage_.stage().step(2);

  dunefront::Utility::setRandomSeed(kSeed);
  GameScene* atOnce =
      GameScene::createWithLevelId(kLevelOfManyUnits, singlePlayer(kLevelOfManyUnits), nullptr, false, nullptr);
  ASSERT_NE(atOnce, nullptr);
  atOnce->retain();
  // The frame that finished the loading scene's build also delivered the turn's start.
  stage_.stage().step();
  const BuiltMatch whole = describe(atOnce);
  atOnce->release();
  ASSERT_FALSE(whole.savegame.empty());
  EXPECT_EQ(stepped.hash, whole.hash);
  EXPECT_TRUE(stepped.savegame == whole.savegame) << "the savegames differ";
}

// The effects are decoded a few a frame, so that no frame of the loading screen holds them all,
// and every one is there, with the match's tracks, before the sheets start.
TEST_F(LoadingSceneGameTest, TheGameSoundsTakeSeveralFramesAndAreAllThereBeforeTheSheets) {
  // A sound system of this test's own, so that no earlier match left the effects decoded.
  velmora::SoundSystem::purgeInstance();
  velmora::SoundSystem* sound = velmora::SoundSystem::sharedInstance();
  sound->allocateGlobalSounds();
  qzutil::SoundEngine* engine = qzutil::SoundEngine::sharedInstance();
  LoadingSceneGame* scene = LoadingSceneGame::create(kLevel, singlePlayer(kLevel), false);
  ASSERT_NE(scene, nullptr);
  scene->retain();
  stage_.run(scene);
  ASSERT_EQ(statesUntil(scene, {State::kStateGameSounds}).back(), State::kStateGameSounds);
  EXPECT_TRUE(engine->getAllocatedSoundResources("gameSounds").empty());
  std::vector<size_t> decoded;  // the effects decoded after each frame of the sounds
  while (scene->getState() == State::kStateGameSounds && decoded.size() < 50) {
    stage_.stage().step();
    decoded.push_back(engine->getAllocatedSoundResources("gameSounds").size());
  }
  EXPECT_GT(decoded.size(), 1u) << "all effects decoded in one frame";
  for (size_t frame = 0; frame < decoded.size(); ++frame) {
    const size_t before = frame == 0 ? 0 : decoded[frame - 1];
    EXPECT_LE(decoded[frame] - before, static_cast<size_t>(LoadingSceneGame::kSoundsPerFrame)) << frame;
  }
  EXPECT_EQ(scene->getState(), State::kStateMenuSheets);
  const velmora::SoundPoolSpec& effects = velmora::SoundStages::game().front();
  ASSERT_EQ(effects.pool, "gameSounds");
  EXPECT_EQ(decoded.back(), effects.names.size());
  for (const velmora::SoundPoolSpec& spec : velmora::SoundStages::game()) {
    for (const std::string& name : spec.names) EXPECT_EQ(sound->getSoundMap().count(name), 1u) << name;
  }
  EXPECT_EQ(sound->getInGameTracks().size(), 5u);
  ASSERT_EQ(statesUntil(scene, {State::kStateWaitForPlay, State::kStateError}).back(), State::kStateWaitForPlay);
  EXPECT_EQ(engine->getAllocatedSoundResources("gameSounds").size(), effects.names.size());
  scene->release();
}

TEST_F(LoadingSceneGameTest, AMatchThatCannotBeBuiltShowsItsErrorAndTheBackButtonLeadsToTheMenus) {
  struct Case {
    const char* name;
    LoadingSceneGame* (*make)();
    const char* error;
    bool fromEndScreen;  // the menu scene is the one made for the end of an online match
    int menuMode;
  };
  const Case cases[] = {
      {"savegame", [] { return LoadingSceneGame::createWithSavegame(kLevel, 0, dunefront::GAME_MODE_SINGLE_PLAYER, false); },
       "T_MULTIPLAYER_ERROR_LOADING", true, dunefront::GAME_MODE_ONLINE_TURN_BASED},
      {"unknown level", [] { return LoadingSceneGame::create(424242, singlePlayer(kLevel), false); },
       "T_MULTIPLAYER_ERROR_STARTING", false, dunefront::GAME_MODE_SINGLE_PLAYER},
  };
  for (const Case& c : cases) {
    LoadingSceneGame* scene = c.make();
    ASSERT_NE(scene, nullptr) << c.name;
    scene->retain();
    stage_.run(scene);
    const std::vector<int> seen = statesUntil(scene, {State::kStateWaitForBack, State::kStateWaitForPlay});
    ASSERT_EQ(seen.back(), State::kStateWaitForBack) << c.name;
    EXPECT_EQ(seen[seen.size() - 2], State::kStateError) << c.name;
    EXPECT_EQ(scene->getGameScene(), nullptr);
    ASSERT_NE(scene->getWarningSubtitle(), nullptr);
    EXPECT_EQ(scene->getWarningSubtitle()->getString(), qzutil::Language::getString(c.error)) << c.name;
    // The back key clicks the back button.
    stage_.stage().driver().keyPress(Key::KEY_ESCAPE);
    ASSERT_GE(stage_.framesUntil([&] { return dynamic_cast<LoadingSceneMenu*>(stage_.running()) != nullptr; }, 5), 0)
        << c.name;
    auto* menu = dynamic_cast<LoadingSceneMenu*>(stage_.running());
    EXPECT_EQ(menu->isFromMultiplayerEndScene(), c.fromEndScreen) << c.name;
    EXPECT_EQ(menu->getGameMode(), c.menuMode) << c.name;
    scene->release();
  }
}

TEST_F(LoadingSceneGameTest, PassAndPlayShowsWhichArmyStartsOnlyOnceTheMatchIsBuilt) {
  StartSettings settings = singlePlayer(kLevel);
  settings.mode = dunefront::GAME_MODE_PASS_AND_PLAY;
  LoadingSceneGame* scene = LoadingSceneGame::create(kLevel, settings, false);
  scene->retain();
  stage_.run(scene);
  ASSERT_NE(scene->getHintSubtitle(), nullptr);
  EXPECT_FALSE(scene->getHintSubtitle()->isVisible());
  ASSERT_EQ(statesUntil(scene, {State::kStateBuild}).back(), State::kStateBuild);
  EXPECT_FALSE(scene->getHintSubtitle()->isVisible()) << "hidden while loading";
  ASSERT_EQ(statesUntil(scene, {State::kStateWaitForPlay, State::kStateError}).back(), State::kStateWaitForPlay);
  EXPECT_TRUE(scene->getHintSubtitle()->isVisible());
  const std::string text = scene->getHintSubtitle()->getString();
  EXPECT_EQ(text.find("{ARMYNAME}"), std::string::npos) << text;
  const std::string pattern = qzutil::Language::getString("T_MULTIPLAYER_ARMY_X_STARTS");
  const std::string head = pattern.substr(0, pattern.find("{ARMYNAME}"));
  EXPECT_EQ(text.compare(0, head.size(), head), 0) << text;
  EXPECT_GT(text.size(), pattern.size() - std::string("{ARMYNAME}").size()) << text;
  scene->release();
}

TEST_F(LoadingSceneGameTest, ADamagedSavegameEndsAtTheErrorWithOneLineAndStaysAsItWas) {
  const std::string path = GameScene::getSavegamePath(kLevel, 0);
  const std::string damaged = "not a savegame at all";
  {
    std::ofstream out(path, std::ios::binary);
    out << damaged;
  }
  LoadingSceneGame* scene = LoadingSceneGame::createWithSavegame(kLevel, 0, dunefront::GAME_MODE_SINGLE_PLAYER, false);
  scene->retain();
  stage_.run(scene);
  stage_.logs().clear();
  ASSERT_EQ(statesUntil(scene, {State::kStateWaitForBack, State::kStateWaitForPlay}).back(), State::kStateWaitForBack);
  EXPECT_EQ(scene->getWarningSubtitle()->getString(), qzutil::Language::getString("T_MULTIPLAYER_ERROR_LOADING"));
  int refusals = 0;
  for (const std::string& line : stage_.logs().lines()) {
    if (line.find("Savegame") != std::string::npos || line.find("savegame") != std::string::npos) ++refusals;
  }
  EXPECT_EQ(refusals, 1);
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
  scene->release();
}

// Music files found damaged where the match's tracks are looked up first, cut short, empty and
// not Ogg at all: one line naming each, and the match is built and starts as without music.
TEST_F(LoadingSceneGameTest, DamagedMusicGivesOneLineEachAndTheMatchStillStarts) {
  const char* resources = std::getenv("DF_RES_DIR");
  ASSERT_NE(resources, nullptr);
  const std::string shipped = dftest::readFile(std::string(resources) + "/shared/sounds/music_ingame_1.ogg");
  ASSERT_FALSE(shipped.empty());
  dftest::TempDir damaged;
  const std::vector<std::string> paths = {
      damaged.write("sounds/music_ingame_1.ogg", shipped.substr(0, shipped.size() / 2)),
      damaged.write("sounds/music_ingame_2.ogg", ""),
      damaged.write("sounds/atmo_land.ogg", "RIFF....WAVEfmt "),
  };
  cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
  const std::vector<std::string> searchPaths = files->getSearchPaths();
  files->addSearchPath(damaged.path(), true);
  LoadingSceneGame* scene = LoadingSceneGame::create(kLevel, singlePlayer(kLevel), false);
  ASSERT_NE(scene, nullptr);
  scene->retain();
  stage_.run(scene);
  ASSERT_EQ(statesUntil(scene, {State::kStateWaitForPlay, State::kStateError}).back(), State::kStateWaitForPlay);
  // The match's loop is opened as the match starts.
  GameScene* match = scene->getGameScene();
  stage_.stage().tap(scene, {10, 10});
  EXPECT_GE(stage_.framesUntil([&] { return stage_.running() == match; }, 90), 0);
  stage_.stage().step(2);
  EXPECT_NE(GameScene::getGlobalHud(), nullptr);
  std::vector<std::string> music;
  for (const std::string& line : stage_.logs().lines()) {
    if (line.find("Music player") != std::string::npos) music.push_back(line);
  }
  EXPECT_EQ(music.size(), paths.size()) << testing::PrintToString(music);
  for (const std::string& path : paths) {
    EXPECT_EQ(std::count_if(music.begin(), music.end(),
                            [&](const std::string& line) { return line.find(path) != std::string::npos; }),
              1)
        << path;
  }
  files->setSearchPaths(searchPaths);
  scene->release();
}

TEST_F(LoadingSceneGameTest, BeforeAnyButtonATouchDoesNothingAndEnterClicksTheShownButton) {
  LoadingSceneGame* scene = LoadingSceneGame::create(424242, singlePlayer(kLevel), false);
  scene->retain();
  stage_.run(scene);
  stage_.stage().tap(scene, {10, 10});
  EXPECT_EQ(scene->getMainButton(), nullptr);
  EXPECT_EQ(stage_.running(), scene);
  ASSERT_EQ(statesUntil(scene, {State::kStateWaitForBack}).back(), State::kStateWaitForBack);
  stage_.stage().driver().keyPress(Key::KEY_ENTER);
  stage_.stage().step();
  EXPECT_FALSE(scene->isButtonActive());
  ASSERT_GE(stage_.framesUntil([&] { return dynamic_cast<LoadingSceneMenu*>(stage_.running()) != nullptr; }, 5), 0);
  scene->release();
}

TEST_F(LoadingSceneGameTest, GroundPiecesAreWholePartsOfAQuarterOfTheLimitWhichIs512WithoutGl) {
  ASSERT_EQ(LoadingSceneGame::queryRenderbufferLimit(), 512);
  struct Case {
    int width, height;
    float pieceWidth, pieceHeight;
  };
  const Case cases[] = {
      {100, 80, 100, 80}, {128, 128, 128, 128}, {129, 257, 64, 85}, {1056, 647, 117, 107}, {0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const cocos2d::Vec2 piece = LoadingSceneGame::getGroundTextureSize(c.width, c.height);
    EXPECT_FLOAT_EQ(piece.x, c.pieceWidth) << c.width;
    EXPECT_FLOAT_EQ(piece.y, c.pieceHeight) << c.height;
  }
  // The sizes are a debug build's lines only.
#if defined(COCOS2D_DEBUG) && COCOS2D_DEBUG > 0
  EXPECT_TRUE(stage_.logs().contains("maxSize: 128x128"));
#else
  EXPECT_FALSE(stage_.logs().contains("maxSize: "));
#endif
}

TEST_F(LoadingSceneGameTest, TileGeometryStepsRowsByOneAndAHalfRadiiAndShiftsOddRows) {
  LoadingSceneGame* scene = LoadingSceneGame::create(kLevel, singlePlayer(kLevel), false);
  struct Case {
    float radius, width;
    int column, row;
    float x, y;
  };
  const Case cases[] = {
      {37, 64, 0, 0, 0, 0},       {37, 64, 1, 0, 64, 0},    {37, 64, 0, 1, 32, 55.5f},
      {37, 64, 2, 3, 160, 166.5f}, {37, 65, 1, 1, 96, 55.5f}, {20, 35, 1, 2, 34, 60},
  };
  for (const Case& c : cases) {
    scene->calculateTileDimensions(c.radius, c.width);
    const cocos2d::Vec2 p = scene->getPixelCoordinates(c.column, c.row);
    EXPECT_FLOAT_EQ(p.x, c.x) << c.radius << "/" << c.width << " " << c.column << "," << c.row;
    EXPECT_FLOAT_EQ(p.y, c.y) << c.radius << "/" << c.width << " " << c.column << "," << c.row;
  }
}

}  // namespace
