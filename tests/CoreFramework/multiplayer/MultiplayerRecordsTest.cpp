/*
 * Checks the match and participant records themselves: who is active and who is next, how a match
 * finds its players through the manager, and how avatar nodes are filled. An avatar node starts
 * with a placeholder and perhaps a waiting sprite, and one request goes out for the picture. When
 * kCreateAvatar brings the bytes, the nodes handed out earlier are changed in place, so the tests
 * retain them across step(). Pictures are real PNG data made on the fly.
 */
#include <string>
#include <vector>

#include "2d/Node.h"
#include "2d/Sprite.h"
#include "MultiplayerFixture.h"
#include "TempDir.h"
#include "platform/FileUtils.h"
#include "platform/Image.h"
#include "qzutil/MultiplayerParticipant.h"
#include "qzutil/TurnbasedMatch.h"

namespace dftest {
namespace {

using Manager = qzutil::MultiplayerManager;
using Lines = std::vector<std::string>;

cocos2d::Sprite* sizedSprite(float w, float h) {
  cocos2d::Sprite* sprite = cocos2d::Sprite::create();
  sprite->setContentSize(cocos2d::Size(w, h));
  return sprite;
}

// The bytes of a w x h PNG, as a service would send a picture.
std::vector<char> pngBytes(int w, int h) {
  TempDir dir;
  // Four bytes for each pixel, so a 2 x 2 picture needs 16. The cast is applied before the factor
  // 4, which keeps that multiplication in size_t.
  std::vector<unsigned char> pixels(static_cast<size_t>(w * h) * 4, 0x7f);
  auto* image = new cocos2d::Image();
  image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), w, h, 8, false);
  const std::string path = dir.file("avatar.png");
  EXPECT_TRUE(image->saveToFile(path, false));
  // The image was made with new and never autoreleased, so this drops its only reference.
  image->release();
  const std::string bytes = cocos2d::FileUtils::getInstance()->getStringFromFile(path);
  return std::vector<char>(bytes.begin(), bytes.end());
}

// The picture sprite a filled node shows, or null while it waits.
cocos2d::Sprite* pictureOf(cocos2d::Node* node, cocos2d::Sprite* placeholder) {
  // A node that still waits can hold the placeholder and the waiting sprite, which makes two
  // children. A filled one holds the picture alone, and a lone placeholder counts as not filled.
  if (node->getChildrenCount() != 1) return nullptr;
  auto* only = dynamic_cast<cocos2d::Sprite*>(node->getChildren().at(0));
  return only == placeholder ? nullptr : only;
}

class MultiplayerRecordsTest : public MultiplayerTest {
 protected:
  Lines avatarRequests() const { return bridge.lines("MultiplayerManager_requestAvatar"); }
};

TEST_F(MultiplayerRecordsTest, ActiveAndNextParticipants) {
  struct Case {
    Lines participants;
    int index;
    std::string active;
    std::string next;
  };
  // An index outside the list means nobody is active, and the next one is then the first
  // participant, as with 5, -1 and -7. Otherwise the next one wraps round: after b at index 1
  // comes a. A single active participant has no successor, so the text is empty.
  const Case cases[] = {
      {{"a", "b"}, 1, "b", "a"},  {{"a", "b"}, 0, "a", "b"}, {{"a", "b"}, -1, "", "a"}, {{"a"}, 0, "a", ""},
      {{"a"}, 5, "", "a"},        {{}, 0, "", ""},           {{"a", "b"}, -7, "", "a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.participants) + " at " + std::to_string(c.index));
    qzutil::TurnbasedMatch* match = describeMatch("m", c.participants, c.index);
    EXPECT_EQ(match->getActiveParticipantID(), c.active);
    EXPECT_EQ(match->getNextParticipantID(), c.next);
  }
}

TEST_F(MultiplayerRecordsTest, ParticipantsOfAMatchComeThroughTheManager) {
  qzutil::TurnbasedMatch* match = describeMatch("m1", {"p1", "p2"}, 0);
  describeParticipant("m1", "me", "p1");
  EXPECT_EQ(match->getActiveParticipant(), manager()->getPlayer("me"));
  EXPECT_EQ(match->getNextParticipant(), nullptr) << "p2 was never described";
  // Describing m1 again updates the record behind the same pointer. Index 5 lies outside the two
  // participants, so nobody is active any more.
  describeMatch("m1", {"p1", "p2"}, 5);
  EXPECT_EQ(match->getActiveParticipant(), nullptr);
  bridge.answer("MultiplayerManager_getParticipantStatus", 3);
  EXPECT_EQ(match->getParticipantState("p2"), 3);
  EXPECT_EQ(bridge.lines("MultiplayerManager_getParticipantStatus"),
            Lines{"MultiplayerManager_getParticipantStatus MultiplayerPlugin m1 p2"});
}

TEST_F(MultiplayerRecordsTest, TwoAvatarsBeforeThePictureAskOnceAndBothAreFilled) {
  // Both descriptions name the same player, so the first one stays and "other-ref" is never asked
  // for.
  describeParticipant("m1", "anna", "p1", "pic-ref");
  describeParticipant("m2", "anna", "q1", "other-ref");
  qzutil::MultiplayerParticipant* inFirst = manager()->getPlayerFromParticipantId("m1", "p1");
  qzutil::MultiplayerParticipant* inSecond = manager()->getPlayerFromParticipantId("m2", "q1");
  cocos2d::Sprite* placeholderA = sizedSprite(40, 40);
  cocos2d::Sprite* placeholderB = sizedSprite(20, 10);
  cocos2d::Sprite* waiting = sizedSprite(8, 6);
  cocos2d::Node* a = inFirst->getAvatar(placeholderA, waiting, true);
  cocos2d::Node* b = inSecond->getAvatar(placeholderB, nullptr, false);
  // The nodes have no parent here. The test keeps its own references until the releases at the
  // end, so that they are still alive when the picture arrives.
  a->retain();
  b->retain();
  EXPECT_EQ(avatarRequests(), Lines{"MultiplayerManager_requestAvatar MultiplayerPlugin anna pic-ref 1"});
  // Half the placeholder plus half the waiting sprite: 20 + 4 across and 20 + 3 up.
  EXPECT_EQ(waiting->getPosition(), cocos2d::Vec2(24, 23));
  EXPECT_EQ(a->getChildrenCount(), 2);

  fire(Manager::kCreateAvatar, {"anna"}, pngBytes(80, 40));
  step();
  cocos2d::Sprite* inA = pictureOf(a, placeholderA);
  cocos2d::Sprite* inB = pictureOf(b, placeholderB);
  ASSERT_NE(inA, nullptr);
  ASSERT_NE(inB, nullptr);
  EXPECT_FLOAT_EQ(inA->getScaleX(), 0.5f);   // min(40 / 40, 40 / 80)
  EXPECT_FLOAT_EQ(inB->getScaleX(), 0.25f);  // min(10 / 40, 20 / 80)
  // The centre of the 40 x 40 placeholder, whose place the picture takes.
  EXPECT_EQ(inA->getPosition(), cocos2d::Vec2(20, 20));

  // A node asked for now shows the picture at once; an empty one gets it unscaled at its origin.
  cocos2d::Node* c = inFirst->getAvatar(nullptr, nullptr, false);
  ASSERT_EQ(c->getChildrenCount(), 1);
  EXPECT_FLOAT_EQ(c->getChildren().at(0)->getScaleX(), 1.0f);
  EXPECT_EQ(c->getChildren().at(0)->getPosition(), cocos2d::Vec2(0, 0));
  // Still the single request from the start: the participant keeps the picture and serves later
  // nodes from it.
  EXPECT_EQ(avatarRequests().size(), 1u);
  a->release();
  b->release();
}

TEST_F(MultiplayerRecordsTest, WithoutAPictureTheNodesKeepThePlaceholder) {
  describeParticipant("m1", "anna", "p1", "");
  describeParticipant("m1", "ben", "p2", "ref");
  cocos2d::Sprite* placeholder = sizedSprite(30, 30);
  cocos2d::Node* none = manager()->getPlayer("anna")->getAvatar(placeholder, sizedSprite(4, 4), false);
  EXPECT_EQ(none->getChildrenCount(), 1) << "no waiting sprite without a source";
  EXPECT_TRUE(avatarRequests().empty());

  cocos2d::Sprite* benPlaceholder = sizedSprite(30, 30);
  cocos2d::Node* ben = manager()->getPlayer("ben")->getAvatar(benPlaceholder, nullptr, false);
  ben->retain();
  // It begins like a PNG file but ends after five bytes, so it cannot be decoded.
  const std::vector<char> broken{'\x89', 'P', 'N', 'G', 'x'};
  fire(Manager::kCreateAvatar, {"ben"}, broken);
  fire(Manager::kCreateAvatar, {"nobody"}, pngBytes(2, 2));
  // The third message has no data at all. Like the broken picture and the one for an unknown
  // player, it must leave the node as it is.
  fire(Manager::kCreateAvatar, {"ben"});
  step();
  ASSERT_EQ(ben->getChildrenCount(), 1);
  EXPECT_EQ(ben->getChildren().at(0), benPlaceholder);
  ben->release();
}

}  // namespace
}  // namespace dftest
