/*
 * Follows avatar, quest icon and quest banner pictures from the request over the bridge to the
 * sprite in the waiting node. A test creates a player or quest through a native callback, asks it
 * for a node, and then fires the image callback with sizes and pixels. Until that arrives the node
 * shows its placeholder and, under tag 1, its indicator. The picture type ties the two halves
 * together: 0 is the avatar, 1 the icon and 2 the banner.
 */
#include <string>
#include <vector>

#include "2d/Node.h"
#include "2d/Sprite.h"
#include "SocialGamingFixture.h"
#include "renderer/Texture2D.h"

namespace dftest {
namespace {

using Callbacks = qzinternal::SocialGamingCallbacks;
using Lines = std::vector<std::string>;

// w x h RGBA pixels.
std::vector<char> pixels(int w, int h) { return std::vector<char>(static_cast<size_t>(w * h * 4), '\x7f'); }

// The content size matters because the node takes its size from the placeholder, and the picture
// is later scaled and centred by it.
cocos2d::Sprite* sizedSprite(float w, float h) {
  cocos2d::Sprite* sprite = cocos2d::Sprite::create();
  sprite->setContentSize(cocos2d::Size(w, h));
  return sprite;
}

// The picture sprite a filled node shows, or null while it waits.
cocos2d::Sprite* pictureOf(cocos2d::Node* node, cocos2d::Sprite* placeholder) {
  // A waiting node with placeholder and indicator has two children, and one whose picture failed
  // has the placeholder alone; both give null. A filled node must have dropped both.
  if (node->getChildrenCount() != 1) return nullptr;
  auto* only = dynamic_cast<cocos2d::Sprite*>(node->getChildren().at(0));
  return only == placeholder ? nullptr : only;
}

class SocialGamingPicturesTest : public SocialGamingTest {
 protected:
  // The reference decides whether a picture is asked for at all: "GC" leads to a request, an empty
  // one does not. The step delivers the callback, so the player exists before it is looked up.
  qzutil::SocialGamingPlayer* player(const std::string& reference) {
    fire(Callbacks::kCreatePlayer, {"p", "Anna", reference});
    step();
    return manager()->getPlayer("p");
  }
  qzutil::SocialGamingQuest* quest() {
    fire(Callbacks::kQuestReceived, {"q", "T", "U", "c", "0", "0", "icon-ref", "banner-ref", "0", "0", "0"});
    step();
    return manager()->getQuests("").at(0);
  }
  // Sizes travel as text and the pixels as a data block, so a test can make them disagree on
  // purpose.
  void picture(int type, const std::string& id, int w, int h, const std::vector<char>& bytes) {
    fire(Callbacks::kImageLoaded, {id, std::to_string(type), std::to_string(w), std::to_string(h)}, bytes);
    step();
  }
  // The record grows over the whole test, so a size of 1 after a second getAvatar proves that no
  // new request was made.
  Lines imageRequests() const { return bridge.lines("SocialGamingManager_requestImage"); }
};

TEST_F(SocialGamingPicturesTest, TwoAvatarsBeforeTheArrivalAskOnceAndBothAreFilled) {
  qzutil::SocialGamingPlayer* anna = player("GC");
  cocos2d::Sprite* placeholderA = sizedSprite(40, 40);
  cocos2d::Sprite* placeholderB = sizedSprite(20, 10);
  cocos2d::Node* a = anna->getAvatar(placeholderA, sizedSprite(8, 8), "");
  cocos2d::Node* b = anna->getAvatar(placeholderB, nullptr, "");
  // Both nodes must still be there after the frame that delivers the picture, so the test holds
  // references of its own until the end.
  a->retain();
  b->retain();
  EXPECT_EQ(imageRequests(), Lines{"SocialGamingManager_requestImage SocialGamingPlugin p GC 0"});
  EXPECT_NE(a->getChildByTag(1), nullptr) << "the indicator shows while the picture is asked for";
  EXPECT_EQ(a->getContentSize().width, 40.0f);

  picture(0, "p", 80, 40, pixels(80, 40));
  cocos2d::Sprite* inA = pictureOf(a, placeholderA);
  cocos2d::Sprite* inB = pictureOf(b, placeholderB);
  ASSERT_NE(inA, nullptr);
  ASSERT_NE(inB, nullptr);
  EXPECT_FLOAT_EQ(inA->getScaleX(), 0.5f);   // min(40 / 40, 40 / 80)
  EXPECT_FLOAT_EQ(inB->getScaleX(), 0.25f);  // min(10 / 40, 20 / 80)
  // Half of 40 x 40: the picture is centred in the node.
  EXPECT_EQ(inA->getPosition(), cocos2d::Vec2(20, 20));

  // Now at once, and without asking.
  cocos2d::Sprite* placeholderC = sizedSprite(40, 40);
  cocos2d::Node* c = anna->getAvatar(placeholderC, nullptr, "");
  EXPECT_NE(pictureOf(c, placeholderC), nullptr);
  EXPECT_EQ(imageRequests().size(), 1u);
  a->release();
  b->release();
}

TEST_F(SocialGamingPicturesTest, AnEmptyReferenceShowsThePlaceholderOnlyAndAsksNothing) {
  qzutil::SocialGamingPlayer* anna = player("");
  cocos2d::Sprite* placeholder = sizedSprite(30, 30);
  cocos2d::Node* node = anna->getAvatar(placeholder, sizedSprite(8, 8), "");
  ASSERT_EQ(node->getChildrenCount(), 1);
  EXPECT_EQ(node->getChildren().at(0), placeholder);
  EXPECT_EQ(placeholder->getPosition(), cocos2d::Vec2(15, 15));
  EXPECT_TRUE(imageRequests().empty());
}

// The remembered failure is particular to avatars; a quest icon that failed is requested again, as
// AFailedQuestIconIsAskedForAgain shows.
TEST_F(SocialGamingPicturesTest, AFailedPictureRemovesTheIndicatorAndIsNotAskedForAgain) {
  qzutil::SocialGamingPlayer* anna = player("GC");
  cocos2d::Sprite* placeholder = sizedSprite(30, 30);
  cocos2d::Node* node = anna->getAvatar(placeholder, sizedSprite(8, 8), "");
  node->retain();
  picture(0, "p", 0, 0, {});
  EXPECT_EQ(node->getChildByTag(1), nullptr);
  EXPECT_EQ(node->getChildrenCount(), 1) << "the placeholder stays";
  anna->getAvatar(nullptr, nullptr, "");
  EXPECT_EQ(imageRequests().size(), 1u);
  node->release();
}

// Without a placeholder the node has no size to fit the picture into, so the scale stays 1 instead
// of becoming 0.
TEST_F(SocialGamingPicturesTest, AnUnsizedNodeGetsThePictureUnscaledAtTheOrigin) {
  qzutil::SocialGamingPlayer* anna = player("GC");
  cocos2d::Node* node = anna->getAvatar(nullptr, nullptr, "");
  picture(0, "p", 16, 8, pixels(16, 8));
  ASSERT_EQ(node->getChildrenCount(), 1);
  cocos2d::Node* sprite = node->getChildren().at(0);
  EXPECT_FLOAT_EQ(sprite->getScaleX(), 1.0f);
  EXPECT_EQ(sprite->getPosition(), cocos2d::Vec2(0, 0));
}

// The bridge reports a failed photo as -1 x -1; a buffer shorter than its sizes would be read
// past its end. Neither becomes a picture: the waiting nodes lose their indicator only.
TEST_F(SocialGamingPicturesTest, PixelsThatDoNotFitTheirSizesAreRefused) {
  struct Case {
    int w, h;
    std::vector<char> bytes;
  };
  // For -1 x -1 the product -1 * -1 * 4 equals the 4 bytes given, so comparing the byte count
  // alone would accept it. 4 x 4 needs 64 bytes and gets 48. 4097 x 1 comes with exactly its 16388
  // bytes and is refused for its width.
  const Case cases[] = {
      {-1, -1, pixels(1, 1)}, {4, 4, pixels(4, 3)}, {0, 4, pixels(4, 4)}, {4097, 1, pixels(4097, 1)}, {2, 2, {}},
  };
  for (const Case& c : cases) {
    qzutil::SocialGamingPlayer* anna = player("GC");
    cocos2d::Sprite* placeholder = sizedSprite(30, 30);
    cocos2d::Node* node = anna->getAvatar(placeholder, sizedSprite(8, 8), "");
    node->retain();
    picture(0, "p", c.w, c.h, c.bytes);
    EXPECT_EQ(node->getChildByTag(1), nullptr) << c.w << "x" << c.h;
    ASSERT_EQ(node->getChildrenCount(), 1);
    EXPECT_EQ(node->getChildren().at(0), placeholder) << c.w << "x" << c.h;
    node->release();
    // A failed avatar is not asked for again, so the next case needs a new manager and a new
    // player to get a request and a waiting node.
    qzutil::SocialGamingManager::purgeInstance();
    step();
  }
}

TEST_F(SocialGamingPicturesTest, QuestIconTwiceAsksOnceAndTheThirdIsFilledAtOnce) {
  qzutil::SocialGamingQuest* q = quest();
  cocos2d::Node* first = q->getIconImage(sizedSprite(10, 10), nullptr);
  cocos2d::Node* second = q->getIconImage(nullptr, nullptr);
  first->retain();
  second->retain();
  EXPECT_EQ(imageRequests(), Lines{"SocialGamingManager_requestImage SocialGamingPlugin q icon-ref 1"});
  // One arrival fills both waiting nodes, and the quest keeps the picture, which is why the third
  // node needs no request.
  picture(1, "q", 4, 4, pixels(4, 4));
  EXPECT_EQ(first->getChildrenCount(), 1);
  EXPECT_NE(q->getIcon(), nullptr);
  EXPECT_EQ(second->getChildrenCount(), 1);
  cocos2d::Sprite* placeholder = sizedSprite(10, 10);
  cocos2d::Node* third = q->getIconImage(placeholder, nullptr);
  EXPECT_NE(pictureOf(third, placeholder), nullptr);
  EXPECT_EQ(imageRequests().size(), 1u);

  // The banner is its own picture: still asked for after the icon arrived.
  q->getBannerImage(nullptr, nullptr);
  EXPECT_EQ(imageRequests().back(), "SocialGamingManager_requestImage SocialGamingPlugin q banner-ref 2");
  picture(2, "q", 4, 4, pixels(4, 4));
  EXPECT_NE(q->getBanner(), nullptr);
  first->release();
  second->release();
}

TEST_F(SocialGamingPicturesTest, AFailedQuestIconIsAskedForAgain) {
  qzutil::SocialGamingQuest* q = quest();
  cocos2d::Node* node = q->getIconImage(sizedSprite(10, 10), sizedSprite(2, 2));
  node->retain();
  picture(1, "q", -1, -1, {});
  EXPECT_EQ(node->getChildByTag(1), nullptr);
  q->getIconImage(nullptr, nullptr);
  EXPECT_EQ(imageRequests().size(), 2u);
  node->release();
}

TEST_F(SocialGamingPicturesTest, APictureForAnUnknownOwnerOrTypeChangesNothing) {
  qzutil::SocialGamingPlayer* anna = player("GC");
  cocos2d::Node* node = anna->getAvatar(nullptr, sizedSprite(2, 2), "");
  // The pixels fit their sizes here, so the pairing of type and id is the reason nothing happens:
  // no player "other", no quest "p", and 3 is none of the types used above. The indicator stays
  // because the real picture may still come.
  for (const auto& [type, id] : std::vector<std::pair<int, std::string>>{{0, "other"}, {1, "p"}, {3, "p"}}) {
    picture(type, id, 2, 2, pixels(2, 2));
    EXPECT_NE(node->getChildByTag(1), nullptr) << type << " " << id;
  }
}

}  // namespace
}  // namespace dftest
