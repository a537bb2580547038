#pragma once

#include <string>

#include "2d/Label.h"

namespace cocos2d {

class EventDispatcher;
class EventListenerKeyboard;
class GLView;
class TextFieldTTF;

// Lets the owner of a text field veto each step; returning true means "handled, do not do the default".
class TextFieldDelegate {
 public:
  virtual ~TextFieldDelegate() = default;
  virtual bool onTextFieldAttachWithIME(TextFieldTTF* /*sender*/) { return false; }
  virtual bool onTextFieldDetachWithIME(TextFieldTTF* /*sender*/) { return false; }
  virtual bool onTextFieldInsertText(TextFieldTTF* /*sender*/, const char* /*text*/, size_t /*length*/) {
    return false;
  }
  virtual bool onTextFieldDeleteBackward(TextFieldTTF* /*sender*/, const char* /*deleted*/, size_t /*length*/) {
    return false;
  }
};

// A label that takes typed text. While attached it receives the window's text input (and opens the
// platform's text entry); Backspace deletes the last character and Return detaches. At most one field
// is attached at a time: attaching another detaches the previous one. The placeholder shows, in its own
// colour, while the text is empty.
class TextFieldTTF : public Label {
 public:
  // The font is a TrueType file when one of that name exists, otherwise a system font.
  static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                                TextHAlignment alignment, const std::string& fontName, float fontSize);
  static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                float fontSize);
  bool initWithPlaceHolder(const std::string& placeholder, const Size& dimensions, TextHAlignment alignment,
                           const std::string& fontName, float fontSize);

  virtual bool attachWithIME();
  virtual bool detachWithIME();
  bool isAttachedWithIME() const { return attached() == this; }
  // The field that has the keyboard, or null.
  static TextFieldTTF* attached();

  // Typed text arrives here; a line break ends the entry (detaches) unless the delegate handles it.
  virtual void insertText(const char* text, size_t length);
  // Removes the last character (a whole UTF-8 sequence).
  virtual void deleteBackward();

  void setString(const std::string& text) override;
  const std::string& getString() const override { return _inputText; }
  int getCharCount() const { return _charCount; }

  virtual void setPlaceHolder(const std::string& text);
  virtual const std::string& getPlaceHolder() const { return _placeHolder; }
  virtual void setColorSpaceHolder(const Color3B& color);
  virtual void setColorSpaceHolder(const Color4B& color);
  virtual const Color4B& getColorSpaceHolder() const { return _colorSpaceHolder; }
  void setTextColor(const Color4B& color) override;
  // Shows every character as a dot.
  virtual void setSecureTextEntry(bool enabled);
  virtual bool isSecureTextEntry() const { return _secureTextEntry; }

  void setDelegate(TextFieldDelegate* delegate) { _delegate = delegate; }
  TextFieldDelegate* getDelegate() const { return _delegate; }

  void onExit() override;

 protected:
  TextFieldTTF() = default;
  ~TextFieldTTF() override;

  void refreshDisplay();
  // Lets go of the keyboard without asking the delegate (destruction must never be vetoed).
  void releaseIME();

  std::string _inputText;
  std::string _placeHolder;
  int _charCount = 0;
  Color4B _colorText = Color4B::WHITE;
  Color4B _colorSpaceHolder = Color4B(127, 127, 127, 255);
  bool _secureTextEntry = false;
  TextFieldDelegate* _delegate = nullptr;
  EventListenerKeyboard* _keyListener = nullptr;
  // Held while attached, so letting go works even while the director is being torn down.
  EventDispatcher* _keyDispatcher = nullptr;
  GLView* _imeView = nullptr;
};

}  // namespace cocos2d
