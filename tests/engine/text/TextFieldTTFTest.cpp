/*
 * Checks how TextFieldTTF edits its text, shows its placeholder, takes the keyboard and obeys its
 * delegate. At most one field is attached at a time, and that state is shared by all fields, so
 * each test that attaches one also ends the attachment. Some tests call the field directly; those
 * on the fixture send events through a headless view, which passes them on to the attached field
 * when polled.
 */
#include <gtest/gtest.h>

#include "2d/TextFieldTTF.h"
#include "TextTestSupport.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "platform/HeadlessGLView.h"
#include "platform/InputEvent.h"

namespace {

using cocos2d::Director;
using cocos2d::InputEvent;
using cocos2d::Size;
using cocos2d::TextFieldTTF;
using cocos2d::TextHAlignment;

TextFieldTTF* makeField(const std::string& placeholder = "Your name") {
  return TextFieldTTF::textFieldWithPlaceHolder(placeholder, Size(200, 0), TextHAlignment::CENTER, "GillSans", 16);
}

// The window delivers typed text and keys to whichever field is attached.
class TextFieldInput : public ::testing::Test {
 protected:
  void SetUp() override {
    previous = Director::getInstance()->getOpenGLView();
    if (previous) {
      // The extra reference keeps the old view alive while the director holds another one.
      // TearDown hands it back first and releases it afterwards, so that it cannot be destroyed in
      // between.
      previous->retain();
    }
    view = cocos2d::HeadlessGLView::create(480, 320);
    ASSERT_NE(view, nullptr);
    Director::getInstance()->setOpenGLView(view);
  }
  void TearDown() override {
    Director::getInstance()->setOpenGLView(previous);
    if (previous) {
      previous->release();
    }
  }

  // Queued events arrive during pollEvents(), so the field has changed by the time this returns.
  void type(const std::string& text) {
    view->queueEvent(InputEvent::textInput(text));
    view->pollEvents();
  }
  void press(int keyCode) {
    view->queueEvent(InputEvent::key(InputEvent::Kind::KEY_DOWN, keyCode));
    view->queueEvent(InputEvent::key(InputEvent::Kind::KEY_UP, keyCode));
    view->pollEvents();
  }

  cocos2d::HeadlessGLView* view = nullptr;
  cocos2d::GLView* previous = nullptr;
};

TEST(TextFieldTTF, ShowsThePlaceholderWhileEmpty) {
  TextFieldTTF* field = makeField();
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->getString(), "");
  EXPECT_EQ(field->getPlaceHolder(), "Your name");
  const float placeholderWidth = field->getContentSize().width;
  // While the field is empty, the text colour it reports is the placeholder's.
  EXPECT_EQ(field->getTextColor(), field->getColorSpaceHolder());

  field->setTextColor(cocos2d::Color4B(0, 0, 0, 255));
  field->setString("Al");
  EXPECT_EQ(field->getString(), "Al");
  EXPECT_EQ(field->getTextColor(), cocos2d::Color4B(0, 0, 0, 255));
  EXPECT_FLOAT_EQ(field->getContentSize().width, 200);
  // With a width of 200 the box is the same for any text. Only without dimensions does the size
  // follow the two letters.
  field->setDimensions(0, 0);
  EXPECT_LT(field->getContentSize().width, placeholderWidth);
}

TEST(TextFieldTTF, DeleteBackwardRemovesWholeCharacters) {
  TextFieldTTF* field = makeField();
  ASSERT_NE(field, nullptr);
  // The 6 bytes are three characters of 1, 2 and 3 bytes, so deleting by bytes would leave a
  // broken sequence behind.
  field->insertText("a\xC4\x9E\xE6\x97\xA5", 6);
  EXPECT_EQ(field->getCharCount(), 3);
  field->deleteBackward();
  EXPECT_EQ(field->getString(), "a\xC4\x9E");
  // Two characters are left, so the last of these three calls meets an empty field and has to
  // leave it empty.
  field->deleteBackward();
  field->deleteBackward();
  field->deleteBackward();
  EXPECT_EQ(field->getString(), "");
  EXPECT_EQ(field->getCharCount(), 0);
}

TEST(TextFieldTTF, OnlyOneFieldHasTheKeyboard) {
  TextFieldTTF* first = makeField();
  TextFieldTTF* second = makeField();
  ASSERT_TRUE(first->attachWithIME());
  EXPECT_TRUE(first->isAttachedWithIME());
  ASSERT_TRUE(second->attachWithIME());
  EXPECT_FALSE(first->isAttachedWithIME());
  EXPECT_EQ(TextFieldTTF::attached(), second);
  // A field that has lost the keyboard cannot detach, and its attempt must not take the keyboard
  // from the second one.
  EXPECT_FALSE(first->detachWithIME());
  EXPECT_TRUE(second->detachWithIME());
  EXPECT_EQ(TextFieldTTF::attached(), nullptr);
}

TEST(TextFieldTTF, AFieldDestroyedWhileAttachedLetsGo) {
  TextFieldTTF* field = makeField();
  ASSERT_NE(field, nullptr);
  // This reference carries the field past the clearing of the pool, so the release() below is the
  // one that destroys it while still attached. A pointer left in attached() would then dangle.
  field->retain();
  ASSERT_TRUE(field->attachWithIME());
  // The autorelease reference goes as at the end of a frame, the test's own one here.
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  field->release();
  EXPECT_EQ(TextFieldTTF::attached(), nullptr);
}

// Returning true from these callbacks refuses the edit.
struct VetoAll : cocos2d::TextFieldDelegate {
  bool onTextFieldInsertText(TextFieldTTF*, const char*, size_t) override { return true; }
  bool onTextFieldDeleteBackward(TextFieldTTF*, const char*, size_t) override { return true; }
};

TEST(TextFieldTTF, DelegateCanRefuseEdits) {
  TextFieldTTF* field = makeField();
  field->setString("keep");
  VetoAll veto;
  field->setDelegate(&veto);
  field->insertText("x", 1);
  field->deleteBackward();
  EXPECT_EQ(field->getString(), "keep");
}

TEST_F(TextFieldInput, TypedTextBackspaceAndReturnReachTheAttachedField) {
  TextFieldTTF* field = makeField();
  ASSERT_NE(field, nullptr);
  // No field is attached yet, so the typed text goes nowhere.
  type("ignored");
  EXPECT_EQ(field->getString(), "");

  ASSERT_TRUE(field->attachWithIME());
  type("Sel");
  type("\xC3\xA7uk");
  EXPECT_EQ(field->getString(), "Sel\xC3\xA7uk");
  press(7);  // Backspace
  press(7);
  // Two backspaces remove the last two letters and leave the two-byte character before them whole.
  EXPECT_EQ(field->getString(), "Sel\xC3\xA7");
  press(164);  // Return ends the entry
  EXPECT_FALSE(field->isAttachedWithIME());
  // After Return the field is detached, so neither text nor Backspace may change it.
  type("more");
  press(7);
  EXPECT_EQ(field->getString(), "Sel\xC3\xA7");
}

}  // namespace
