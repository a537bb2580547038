/*
 * Puts a TextfieldNode on a stage and drives it as a player would, with keys, typed text and taps,
 * then asks the engine's text field what came of it. The node gets selectors of a recorder kept in
 * the fixture, so a test can read which of them ran and with which argument. Both tests run at two
 * frame heights.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "2d/Scene.h"
#include "2d/TextFieldTTF.h"
#include "UiStage.h"
#include "base/EventKeyboard.h"
#include "ui/TextfieldNode.h"

namespace {

// The popup's side: records which selector ran with which argument.
class Answers : public cocos2d::Ref {
 public:
  void ok(cocos2d::Ref* argument) { calls.push_back({"ok", argument}); }
  void cancel(cocos2d::Ref* argument) { calls.push_back({"cancel", argument}); }
  std::vector<std::pair<std::string, cocos2d::Ref*>> calls;
};

class TextfieldNodeTest : public ::testing::TestWithParam<float> {
 protected:
  void SetUp() override { stage = std::make_unique<dftest::UiStage>(GetParam() * 1.5f, GetParam()); }
  // Members die in reverse order, which would take answers before stage. Resetting the stage here
  // lets its nodes go while the recorder they were given as target still exists.
  void TearDown() override { stage.reset(); }

  TextfieldNode* field(cocos2d::Ref* okArgument, cocos2d::Ref* cancelArgument) {
    TextfieldNode* node =
        TextfieldNode::create("T_PLAYERNAME_QUESTION", "Hallam", 240, &answers, CC_CALLFUNCO_SELECTOR(Answers::ok),
                              okArgument, CC_CALLFUNCO_SELECTOR(Answers::cancel), cancelArgument);
    node->setPosition(120, 150);
    stage->scene()->addChild(node);
    return node;
  }

  std::unique_ptr<dftest::UiStage> stage;
  Answers answers;
};

TEST_P(TextfieldNodeTest, TypesThroughTheEngineFieldAndReopensTheKeyboardOnATouch) {
  TextfieldNode* node = field(&answers, &answers);
  cocos2d::TextFieldTTF* text = node->getTextfield();
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->isAttachedWithIME());
  EXPECT_EQ(text->getString(), "Hallam");
  EXPECT_EQ(text->getPlaceHolder(), "Hallam");
  EXPECT_EQ(node->getContentSize().width, 240);
  // Title above, field at the bottom.
  EXPECT_FLOAT_EQ(text->getPositionY(), 0);

  stage->driver().keyPress(cocos2d::EventKeyboard::KeyCode::KEY_BACKSPACE);
  stage->step();
  EXPECT_EQ(text->getString(), "Halla");
  stage->driver().text("m!");
  stage->step();
  EXPECT_EQ(text->getString(), "Hallam!");

  // Closing the keyboard first makes the tap the sole reason for the field being attached again.
  text->detachWithIME();
  EXPECT_FALSE(text->isAttachedWithIME());
  stage->tap(node, {10, 10});
  EXPECT_TRUE(text->isAttachedWithIME());

  // Held, so the field can still be asked after the node left the scene.
  node->retain();
  node->removeFromParent();
  EXPECT_FALSE(text->isAttachedWithIME());
  node->release();
}

TEST_P(TextfieldNodeTest, OkAndCancelNeedTargetSelectorAndArgument) {
  // The cancel side has a target and a selector but a null argument, so onCancelClicked must stay
  // silent and one call is recorded, not two.
  TextfieldNode* node = field(&answers, nullptr);
  node->onOkClicked();
  node->onCancelClicked();
  ASSERT_EQ(answers.calls.size(), 1u);
  EXPECT_EQ(answers.calls[0].first, "ok");
  EXPECT_EQ(answers.calls[0].second, &answers);
  // Drops first the selector, then the target, with the other parts in place; neither click may
  // add to the one recorded call.
  node->setOnOkFunction(&answers, nullptr, &answers);
  node->onOkClicked();
  node->setOnOkFunction(nullptr, CC_CALLFUNCO_SELECTOR(Answers::ok), &answers);
  node->onOkClicked();
  EXPECT_EQ(answers.calls.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Frames, TextfieldNodeTest, ::testing::Values(320.0f, 640.0f));

}  // namespace
