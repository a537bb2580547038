/*
 * Checks how a game object places the nodes of the visual component chosen as its primary
 * drawable. The fake visual supplies fixed rotation and offsets plus two replaceable nodes, and
 * the object reads them during `setPrimaryDrawable`, so the nodes must be set up before that call.
 */
#include <gtest/gtest.h>

#include "2d/Node.h"
#include "base/AutoreleasePool.h"
#include "gameobjects/GameObject.h"
#include "gameobjects/components/BaseVisualComponent.h"

namespace {

class FakeVisual : public BaseVisualComponent {
 public:
  cocos2d::Node* getDrawable() const override { return drawable; }
  cocos2d::Node* getHighlightDrawable() const override { return highlight; }
  float getDrawableRotation() const override { return 30.0f; }
  int getDrawableOffsetX() const override { return 3; }
  int getDrawableOffsetY() const override { return -2; }

  cocos2d::Node* drawable = nullptr;
  cocos2d::Node* highlight = nullptr;
};

class PrimaryDrawableTest : public testing::Test {
 protected:
  PrimaryDrawableTest() : object(GameObject::createWithContext(nullptr)) {
    visual = ObjectComponent::createComponentForObject<FakeVisual>(object, 0, "sprite", 0);
    visual->drawable = cocos2d::Node::create();
    visual->drawable->setContentSize(cocos2d::Size(40, 20));
  }
  // Neither the object, the visual nor the nodes are retained, so the pool keeps them alive until
  // it is emptied here.
  ~PrimaryDrawableTest() override { cocos2d::PoolManager::getInstance()->getCurrentPool()->clear(); }

  GameObject* object;
  FakeVisual* visual;
};

TEST_F(PrimaryDrawableTest, PlacesTheNodesAndTakesTheDrawablesSize) {
  visual->highlight = cocos2d::Node::create();
  visual->highlight->setContentSize(cocos2d::Size(10, 8));
  visual->highlight->setPosition(1, 1);

  object->setPrimaryDrawable(visual);

  EXPECT_EQ(object->getPrimaryDrawable(), visual);
  EXPECT_FLOAT_EQ(visual->highlight->getRotation(), 20.0f);
  // Half its size is added to its own position: (1, 1) + (5, 4). The visual's offset plays no part
  // here.
  EXPECT_EQ(visual->highlight->getPosition(), cocos2d::Vec2(6, 5));
  EXPECT_EQ(visual->highlight->getColor(), cocos2d::Color3B(255, 0, 0));
  EXPECT_FLOAT_EQ(visual->drawable->getRotation(), 30.0f);
  // Half the size plus the offset: (20, 10) + (3, -2).
  EXPECT_EQ(visual->drawable->getPosition(), cocos2d::Vec2(23, 8));
  EXPECT_EQ(object->getContentSize(), cocos2d::Size(40, 20));
}

TEST_F(PrimaryDrawableTest, MissingNodesAreSkipped) {
  object->setPrimaryDrawable(visual);
  EXPECT_EQ(visual->drawable->getPosition(), cocos2d::Vec2(23, 8));

  visual->drawable = nullptr;
  object->setContentSize(cocos2d::Size(1, 1));
  object->setPrimaryDrawable(visual);
  // Without a drawable there is no size to take over, so the previous one stays.
  EXPECT_EQ(object->getContentSize(), cocos2d::Size(1, 1));
  object->setPrimaryDrawable(nullptr);
  EXPECT_EQ(object->getPrimaryDrawable(), nullptr);
}

}  // namespace
