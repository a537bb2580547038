// The splatted ground: its second texture coordinates, its layer uniforms, the refusal of a
// missing texture, and the mix of the base and the layers by the weight map's channels.
#include <gtest/gtest.h>

#include <vector>

#include "BackgroundMap/SplatterShader.h"
#include "MapPixelFixture.h"
#include "RenderFixtures.h"
#include "renderer/GLProgramState.h"
#include "renderer/Texture2D.h"

namespace {

// The four colours lie far apart, so one sampled pixel tells which texture was drawn.
const cocos2d::Color4B kSand(200, 160, 100, 255);
const cocos2d::Color4B kSandwaves(40, 90, 210, 255);
const cocos2d::Color4B kGround(20, 200, 20, 255);
const cocos2d::Color4B kGrass(250, 240, 10, 255);

class SplatterGroundPixelTest : public maptest::MapPixelFixture {
 protected:
  // The order is part of the contract: index 0 is the weight map, 1 the base texture, and 2 to 4
  // the layers chosen by the red, green and blue weights.
  std::vector<cocos2d::Texture2D*> textureSet(const cocos2d::Color4B& weights, int weightWidth = 8,
                                              int weightHeight = 8) {
    std::vector<cocos2d::Texture2D*> set = {
        rendertest::solidTexture(weightWidth, weightHeight, weights), rendertest::solidTexture(64, 64, kSand),
        rendertest::solidTexture(64, 64, kSandwaves), rendertest::solidTexture(64, 64, kGround),
        rendertest::solidTexture(64, 64, kGrass)};
    // Ground coordinates run far past 1, so the textures have to repeat. Core GLES2 repeats only
    // power-of-two sizes, which the default 8 and the 64 are.
    for (cocos2d::Texture2D* t : set) t->setTexParameters({GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT});
    return set;
  }

  // Draws a 4 x 4 tile ground from the set and returns one pixel of it, or a zero colour when no
  // sprite was made.
  cocos2d::Color4B drawnCentre(std::vector<cocos2d::Texture2D*>* set) {
    SplatterShader* ground = SplatterShader::createSplatterWithTextureSet(set, 0, 0, 4, 4, 64, 74);
    // ASSERT_NE cannot be used in a function that returns a value, so the failure is recorded here
    // and the null pointer is handled by the next line.
    EXPECT_NE(ground, nullptr);
    if (ground == nullptr) return {};
    ground->setAnchorPoint(cocos2d::Vec2::ZERO);
    ground->setScale(8);  // 8 x 8 texels over the whole window
    drawFrame(cocos2d::Color4F(0, 0, 0, 1), {ground});
    // With the anchor in the corner and a scale of 8, window pixel (48, 32) falls on texel (6, 4)
    // of the weight map.
    return pixel(48, 32);
  }
};

TEST_F(SplatterGroundPixelTest, SecondCoordinatesCoverTheMapInRepeatsOfTheBaseTexture) {
  // A 20 x 15 map at 8 weight texels per tile, tiles of 64 x 74, a 64-pixel base texture.
  std::vector<cocos2d::Texture2D*> set = textureSet(cocos2d::Color4B(0, 0, 0, 255), 160, 120);
  SplatterShader* ground = SplatterShader::createSplatterWithTextureSet(&set, 0, 0, 20, 15, 64, 74);
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(ground->getContentSize(), cocos2d::Size(160, 120));
  // Twenty tiles of 64 plus half a tile make 1312 map pixels, so su is 1312 / 64 = 20.5 repeats;
  // the weight map's width cancels out.
  const float su = (160.0f / 64) * (20 * 64 + 32) / 160;
  // Rows advance by three quarters of a tile height: 832.5 - 18.5 = 814 map pixels, so sv is 814 /
  // 64 = 12.71875 repeats.
  const float sv = (120.0f / 64) * (0.75f * 15 * 74 - 0.25f * 74) / 120;
  const cocos2d::V3F_C4B_T2F_Quad& q = ground->getSecondQuad();
  EXPECT_FLOAT_EQ(q.tl.texCoords.u, 0);
  // The quad spans one sv, but starts 14 of them down: v runs from 178.0625 at the top to
  // 190.78125 at the bottom.
  EXPECT_FLOAT_EQ(q.tl.texCoords.v, 14 * sv);
  EXPECT_FLOAT_EQ(q.bl.texCoords.u, 0);
  EXPECT_FLOAT_EQ(q.bl.texCoords.v, 15 * sv);
  EXPECT_FLOAT_EQ(q.tr.texCoords.u, su);
  EXPECT_FLOAT_EQ(q.tr.texCoords.v, 14 * sv);
  EXPECT_FLOAT_EQ(q.br.texCoords.u, su);
  EXPECT_FLOAT_EQ(q.br.texCoords.v, 15 * sv);
}

TEST_F(SplatterGroundPixelTest, LayerUniformsFollowTheTexturesBeyondTheBase) {
  std::vector<cocos2d::Texture2D*> set = textureSet(cocos2d::Color4B(0, 0, 0, 255));
  struct Case {
    size_t textures;
    size_t uniforms;  // the base texture's own sampler, then one per layer
  };
  // The count stays one below the number of textures, down to the smallest accepted set of weight
  // map and base.
  for (const Case& c : std::vector<Case>{{2, 1}, {3, 2}, {5, 4}}) {
    std::vector<cocos2d::Texture2D*> some(set.begin(), set.begin() + static_cast<long>(c.textures));
    SplatterShader* ground = SplatterShader::createSplatterWithTextureSet(&some, 0, 0, 4, 4, 64, 74);
    ASSERT_NE(ground, nullptr);
    ASSERT_NE(ground->getSplatterProgramState(), nullptr);
    EXPECT_EQ(ground->getSplatterProgramState()->getUniformCount(), c.uniforms) << c.textures << " textures";
  }
}

TEST_F(SplatterGroundPixelTest, AMissingTextureGivesNoSpriteAndALogLine) {
  std::vector<cocos2d::Texture2D*> set = textureSet(cocos2d::Color4B(0, 0, 0, 255));
  std::vector<cocos2d::Texture2D*> one = {set[0]};
  std::vector<cocos2d::Texture2D*> holed = set;
  // The log line has to name this same index, counted with the weight map as 0.
  holed[3] = nullptr;
  std::vector<cocos2d::Texture2D*> noWeights = set;
  noWeights[0] = nullptr;
  // Too few textures, a hole among the layers and a missing weight map each have to be refused
  // before a sprite exists.
  for (std::vector<cocos2d::Texture2D*>* bad : {&one, &holed, &noWeights}) {
    EXPECT_EQ(SplatterShader::createSplatterWithTextureSet(bad, 0, 0, 4, 4, 64, 74), nullptr);
  }
  EXPECT_EQ(SplatterShader::createSplatterWithTextureSet(nullptr, 0, 0, 4, 4, 64, 74), nullptr);
  EXPECT_TRUE(logs_->contains("SplatterShader: ground texture 3 is missing"));
  EXPECT_TRUE(logs_->contains("SplatterShader: a ground needs a weight map and a base texture, got 1"));
}

TEST_F(SplatterGroundPixelTest, TheWeightMapChannelsChooseTheLayers) {
  struct Case {
    const char* name;
    cocos2d::Color4B weights;
    cocos2d::Color4B expected;
  };
  // Each case gives full weight to at most one channel, so the expected colour is a pure texture
  // colour and no mix has to be computed.
  const std::vector<Case> cases = {
      {"black: bare sand", {0, 0, 0, 255}, kSand},
      {"red: sand waves", {255, 0, 0, 255}, kSandwaves},
      {"green: ground", {0, 255, 0, 255}, kGround},
      {"blue: grass", {0, 0, 255, 255}, kGrass},
  };
  for (const Case& c : cases) {
    std::vector<cocos2d::Texture2D*> set = textureSet(c.weights);
    EXPECT_TRUE(rendertest::colorNear(drawnCentre(&set), c.expected, 3)) << c.name;
  }
}

}  // namespace
