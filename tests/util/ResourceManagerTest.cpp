// The skeleton-data and shader cache: keys, atlas fallbacks, definition blocks, purges.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "LogCapture.h"
#include "SkeletonFixture.h"
#include "TempDir.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "platform/FileUtils.h"
#include "platform/sdl/GLViewSDL.h"
#include "renderer/GLProgram.h"
#include "renderer/GLStateCache.h"
#include "spine/CCSpineSkeletonData.h"
#include "spine/CCSpineSkeletonNode.h"
#include "util/ResourceManager.h"

namespace {

using velmora::ResourceManager;

// The slot shows attachment "r", which must match the region in the "r 4x4" atlas text that
// writeSkeleton passes along, so change the two together.
const char* kRecipe = "bone root\nslot s bone=root show=r\nattach s r\nanimation a\n  rotate root 0:0 1:10\n";

// Files under "gfx/" and "shaders/" of a folder put first in the search paths.
class ResourceManagerTest : public ::testing::Test {
 protected:
  // The link makes "gfx/" in the root an alias of the fixture's folder, so a skeleton written at
  // any time during a test can be found as "gfx/<name>.json" at once. The old search paths are
  // copied before the root goes in front of them, since TearDown puts that copy back.
  void SetUp() override {
    std::filesystem::create_directory_symlink(skeletons.dir(), root.file("gfx"));
    searchPaths = cocos2d::FileUtils::getInstance()->getSearchPaths();
    cocos2d::FileUtils::getInstance()->addSearchPath(root.path(), true);
    cache = ResourceManager::sharedInstance();
  }
  // Both the cache and FileUtils outlive a test, so loaded data, search paths and remembered
  // lookups that lead into this test's temporary folders are dropped here before the next test
  // starts.
  void TearDown() override {
    ResourceManager::purgeInstance();
    cocos2d::FileUtils::getInstance()->setSearchPaths(searchPaths);
    cocos2d::FileUtils::getInstance()->purgeCachedEntries();
  }
  // An assertion that fails in here returns from this helper only; the calling test carries on
  // with its next line.
  void writeSkeleton(const std::string& name, const std::string& atlas = "") {
    ASSERT_TRUE(skeletons.write(name, kRecipe, "r 4x4\n", {}, atlas)) << skeletons.error();
  }

  dftest::TempDir root;
  spinetest::SkeletonFixture skeletons;
  std::vector<std::string> searchPaths;
  ResourceManager* cache = nullptr;
};

// The second call names an atlas that does exist and still gets the first pointer: only the file
// name is the key, and the atlas argument matters just when something has to be loaded. The count
// of 2 also shows that a hit adds no reference for the caller.
TEST_F(ResourceManagerTest, ASkeletonIsLoadedOnceUnderItsFileNameWhateverAtlasLaterCallsName) {
  writeSkeleton("Storm");
  writeSkeleton("Other");
  spine::CCSpineSkeletonData* first = cache->findSpineSkeleton("Storm.json", "");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(cache->findSpineSkeleton("Storm.json", "Other.txt"), first);
  EXPECT_EQ(first->getReferenceCount(), 2);  // the cache's and the autorelease pool's
}

// The atlas is written as "Smoke1", so neither the requested Nowhere.txt nor a plain Smoke.txt is
// there, and the lookup has to arrive at base name plus "1".
TEST_F(ResourceManagerTest, AMissingAtlasFallsBackToTheBaseNameWithTheDigitOne) {
  writeSkeleton("Smoke", "Smoke1");
  EXPECT_NE(cache->findSpineSkeleton("Smoke.json", "Nowhere.txt"), nullptr);
  writeSkeleton("Bare", "Bare1");
  // The copy gives the extensionless key a skeleton file to open, leaving the atlas name as the
  // part under test.
  std::filesystem::copy_file(skeletons.path("Bare.json"), skeletons.path("Bare"));
  // Without a "." the whole name is the base name.
  EXPECT_NE(cache->findSpineSkeleton("Bare", ""), nullptr);
}

// Each failure is followed by a success under the same key where the input was repaired: a
// remembered null for "Late.json" or "k" would make the second call fail.
TEST_F(ResourceManagerTest, WhatCannotBeLoadedGivesNullCachesNothingAndIsTriedAgain) {
  EXPECT_EQ(cache->findSpineSkeleton("Late.json", ""), nullptr);
  writeSkeleton("Late");
  EXPECT_NE(cache->findSpineSkeleton("Late.json", ""), nullptr);
  ASSERT_TRUE(skeletons.writeAtlas("Broken", "r 4x4\n"));
  // The atlas is readable, so the failure must come from the cut-off JSON. The temporary stream
  // closes at the end of the statement, which puts the text on disk before the lookup.
  std::ofstream(skeletons.path("Broken.json")) << "{";
  dftest::LogCapture logs;
  EXPECT_EQ(cache->findSpineSkeleton("Broken.json", ""), nullptr);
  EXPECT_TRUE(logs.contains("Error reading skeleton 'gfx/Broken.json'"));
  // Here the caller picks the key and gives paths including "gfx/", whereas findSpineSkeleton
  // takes names relative to that folder.
  EXPECT_EQ(cache->loadSpineSkeleton("k", "gfx/Late.json", "gfx/none.txt"), nullptr);
  EXPECT_NE(cache->loadSpineSkeleton("k", "gfx/Late.json", "gfx/Late.txt"), nullptr);
}

// Works through reference counts: an unforced purge spares data that something besides the cache
// holds, a forced one gives up the cache's reference regardless.
TEST_F(ResourceManagerTest, APurgeKeepsWhatNodesHoldUnlessForcedAndAFindReloadsUnderTheOldKey) {
  writeSkeleton("Held");
  writeSkeleton("Loose");
  spine::CCSpineSkeletonData* held = cache->findSpineSkeleton("Held.json", "");
  ASSERT_NE(cache->findSpineSkeleton("Loose.json", ""), nullptr);
  spine::CCSpineSkeletonNode* node = spine::CCSpineSkeletonNode::createWithData(held);
  node->retain();
  // Emptying the pool removes its references, leaving "Held" with two (cache and node) and "Loose"
  // with the cache's alone. Without this step the pool would still count as a holder of both. The
  // node survives through the retain above.
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  cache->clearNonRequiredResources(false);
  EXPECT_EQ(cache->findSpineSkeleton("Held.json", ""), held);
  EXPECT_EQ(held->getReferenceCount(), 2);  // the cache's and the node's
  cache->clearNonRequiredResources(true);
  EXPECT_EQ(held->getReferenceCount(), 1);
  spine::CCSpineSkeletonData* reloaded = cache->findSpineSkeleton("Held.json", "");
  ASSERT_NE(reloaded, nullptr);
  // The node keeps the old data alive, so the new object cannot have landed at the same address
  // and the comparison means something.
  EXPECT_NE(reloaded, held);
  EXPECT_EQ(node->getSkeletonData(), held);
  // This drops the node's last reference and with it the last one on the old data; held must not
  // be used below.
  node->release();
  // The reloaded data outlives its removal because the autorelease pool still has a reference from
  // the load, so it can be added again under another key. No file is called "mine", so the final
  // find can only be answered from the cache.
  cache->removeSpineSkeleton("Held.json");
  cache->addSpineSkeleton("mine", reloaded);
  EXPECT_EQ(cache->findSpineSkeleton("mine", ""), reloaded);
}

TEST(ResourceManagerDefinitions, EachItemBecomesADefineLineBeforeLineOne) {
  const struct {
    const char* definitions;
    const char* block;
  } cases[] = {
      {"", "#line 1\n"},
      {"RED", "#define RED 1\n#line 1\n"},
      {"SIZE=4;RED", "#define SIZE\t4\n#define RED 1\n#line 1\n"},
      {"A=x=y", "#define A\tx=y\n#line 1\n"},
      {"RED;", "#define RED 1\n#line 1\n"},
      {";RED", "#define  1\n#define RED 1\n#line 1\n"},
      {"A;;B", "#define A 1\n#define  1\n#define B 1\n#line 1\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(ResourceManager::definitionBlock(c.definitions), c.block) << c.definitions;
}

// Programs need a GL context for their trial compile; the process gets one offscreen window.
class ResourceManagerShaders : public ResourceManagerTest {
 protected:
  // The static initialiser runs once per process, and a failed window is remembered as null, so
  // later tests skip without trying again. The view is retained because the pool would otherwise
  // release it.
  void SetUp() override {
    static cocos2d::GLViewSDL* view = [] {
      cocos2d::GLViewSDL* v = cocos2d::GLViewSDL::create("cache tests", 32, 32, cocos2d::GLViewSDL::Mode::OFFSCREEN);
      if (v) {
        v->retain();
        cocos2d::Director::getInstance()->setOpenGLView(v);
      }
      return v;
    }();
    if (!view || !cocos2d::GLContext::isAvailable()) GTEST_SKIP() << "no offscreen GL context";
    ResourceManagerTest::SetUp();
    // The source uses CC_MVPMatrix undeclared, relying on the uniforms GLProgram puts ahead of
    // each shader.
    root.write("shaders/tint.vert",
               "attribute vec4 a_position;\nattribute vec4 a_color;\nvarying vec4 v_color;\n"
               "void main() {\n  gl_Position = CC_MVPMatrix * a_position;\n  v_color = a_color;\n}\n");
    root.write("shaders/tint.frag",
               "varying vec4 v_color;\nvoid main() {\n#ifdef RED\n  gl_FragColor = vec4(1.0, 0.0, 0.0, 1.0);\n"
               "#else\n  gl_FragColor = v_color;\n#endif\n}\n");
    root.write("shaders/needs.vert", "attribute vec4 a_position;\nvoid main() { gl_Position = a_position; }\n");
    // COLOUR is declared nowhere, so this pair builds only when the key's definitions supply it.
    root.write("shaders/needs.frag", "void main() { gl_FragColor = COLOUR; }\n");
    root.write("shaders/broken.vert", "attribute vec4 a_position;\nvoid main() { gl_Position = a_position; }\n");
    root.write("shaders/broken.frag", "void main() { gl_FragColor = undefinedThing; }\n");
  }
};

TEST_F(ResourceManagerShaders, ANameAndItsVariantsAreDistinctProgramsFromTheSameFiles) {
  cocos2d::GLProgram* plain = cache->findShader("tint");
  cocos2d::GLProgram* red = cache->findShader("tint#RED");
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(red, nullptr);
  EXPECT_NE(plain, red);
  EXPECT_EQ(cache->findShader("tint"), plain);
  // The plain variant reads v_color, which keeps a_color active; under RED nothing reads it and a
  // linker may drop it. Location 0 is the engine's fixed slot for positions.
  EXPECT_GE(plain->getAttribLocation("a_color"), 0);
  EXPECT_EQ(plain->getAttribLocation("a_position"), 0);
}

TEST_F(ResourceManagerShaders, AVariantThatNeedsItsDefinitionsBuilds) {
  EXPECT_NE(cache->findShader("needs#COLOUR=vec4(1.0)"), nullptr);
}

// "tint#A;;B" fails through its empty middle item, whose "#define  1" has no valid macro name.
// "needs" fails for want of COLOUR.
TEST_F(ResourceManagerShaders, FailuresGiveNullWithTheShaderLogAndCacheNothing) {
  const struct {
    const char* key;
    const char* logged;
  } cases[] = {
      {"tint#A;;B", "ShaderLog: "},
      {"broken", "ShaderLog: "},
      {"absent", "ShaderLog: cannot read shaders/absent.vert"},
      {"needs", "ShaderLog: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    dftest::LogCapture logs;
    EXPECT_EQ(cache->findShader(c.key), nullptr);
    EXPECT_TRUE(logs.contains(c.logged));
  }
  root.write("shaders/absent.vert", "attribute vec4 a_position;\nvoid main() { gl_Position = a_position; }\n");
  root.write("shaders/absent.frag", "void main() { gl_FragColor = vec4(1.0); }\n");
  // The files appeared after a failed lookup, so remembered entries are cleared to make FileUtils
  // search again.
  cocos2d::FileUtils::getInstance()->purgeCachedEntries();
  EXPECT_NE(cache->findShader("absent"), nullptr);
}

TEST_F(ResourceManagerShaders, APurgeDropsProgramsOnlyTheCacheHolds) {
  cocos2d::GLProgram* kept = cache->findShader("tint");
  ASSERT_NE(kept, nullptr);
  kept->retain();
  ASSERT_NE(cache->findShader("tint#RED"), nullptr);
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  cache->clearNonRequiredResources(false);
  EXPECT_EQ(cache->findShader("tint"), kept);
  // Unlike the unforced purge, cleanup gives up the cache's reference even to a program held
  // elsewhere, leaving only the test's own retain.
  cache->cleanup();
  EXPECT_EQ(kept->getReferenceCount(), 1);
  kept->release();
}

}  // namespace
