/*
 * Keeps the typed text of a field apart from what its Label shows, and routes keyboard input to
 * the one attached field. attachWithIME installs a text hook on the window and a key listener,
 * which both reach the field through g_attached and end in insertText or deleteBackward. Those ask
 * the delegate first, then change _inputText, recount _charCount and call refreshDisplay, which
 * picks placeholder, plain text or dots. releaseIME undoes the attachment, both for detachWithIME
 * and for the destructor.
 */
#include "2d/TextFieldTTF.h"

#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventKeyboard.h"
#include "base/EventListenerKeyboard.h"
#include "platform/FileUtils.h"
#include "platform/GLView.h"

namespace cocos2d {
namespace {

// A plain pointer that holds no reference; the destructor clears it through releaseIME, so it does
// not outlive the field.
TextFieldTTF* g_attached = nullptr;

int countCharacters(const std::string& text) {
  int count = 0;
  for (unsigned char c : text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted. The two bytes C3 A9 of
    // "é" therefore count as one character.
    if ((c & 0xC0) != 0x80) {
      ++count;
    }
  }
  return count;
}

}  // namespace

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                                     TextHAlignment alignment, const std::string& fontName,
                                                     float fontSize) {
  auto* field = new TextFieldTTF();
  if (field->initWithPlaceHolder(placeholder, dimensions, alignment, fontName, fontSize)) {
    field->autorelease();
    return field;
  }
  delete field;
  return nullptr;
}

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                     float fontSize) {
  return textFieldWithPlaceHolder(placeholder, Size::ZERO, TextHAlignment::LEFT, fontName, fontSize);
}

bool TextFieldTTF::initWithPlaceHolder(const std::string& placeholder, const Size& dimensions, TextHAlignment alignment,
                                       const std::string& fontName, float fontSize) {
  _placeHolder = placeholder;
  bool ready = false;
  if (!fontName.empty() && FileUtils::getInstance()->isFileExist(fontName)) {
    ready = initWithTTF(placeholder, TTFConfig(fontName, fontSize), dimensions, alignment, TextVAlignment::TOP);
  }
  // The system font is used when no such file exists and also when the file is there but the
  // TrueType setup fails.
  if (!ready) {
    ready = initWithSystemFont(placeholder, fontName, fontSize, dimensions, alignment, TextVAlignment::TOP);
  }
  if (ready) {
    refreshDisplay();
  }
  return ready;
}

TextFieldTTF::~TextFieldTTF() { releaseIME(); }

TextFieldTTF* TextFieldTTF::attached() { return g_attached; }

bool TextFieldTTF::attachWithIME() {
  if (g_attached == this) {
    return true;
  }
  // This field's delegate is asked before the current field is touched, so a veto leaves the
  // keyboard where it was.
  if (_delegate && _delegate->onTextFieldAttachWithIME(this)) {
    return false;
  }
  if (g_attached) {
    g_attached->detachWithIME();
  }
  g_attached = this;
  Director* director = Director::getInstance();
  _imeView = director->getOpenGLView();
  if (_imeView) {
    _imeView->retain();
    // The hook captures no field and looks up g_attached on each call, so it finds nothing to
    // write to once the field has let go.
    _imeView->setTextInputHook([](const std::string& text) {
      if (g_attached) {
        g_attached->insertText(text.data(), text.size());
      }
    });
    _imeView->setIMEKeyboardState(true);
  }
  _keyListener = EventListenerKeyboard::create();
  _keyListener->onKeyPressed = [](EventKeyboard::KeyCode key, Event*) {
    if (!g_attached) {
      return;
    }
    if (key == EventKeyboard::KeyCode::KEY_BACKSPACE) {
      g_attached->deleteBackward();
    } else if (key == EventKeyboard::KeyCode::KEY_ENTER || key == EventKeyboard::KeyCode::KEY_KP_ENTER) {
      // Enter takes the same path as a typed line break, so the delegate and the detaching are
      // handled in one place.
      g_attached->insertText("\n", 1);
    }
  };
  _keyListener->retain();
  _keyDispatcher = director->getEventDispatcher();
  _keyDispatcher->retain();
  _keyDispatcher->addEventListenerWithFixedPriority(_keyListener, 1);
  return true;
}

bool TextFieldTTF::detachWithIME() {
  if (g_attached != this) {
    return false;
  }
  if (_delegate && _delegate->onTextFieldDetachWithIME(this)) {
    return false;
  }
  releaseIME();
  return true;
}

void TextFieldTTF::releaseIME() {
  if (g_attached == this) {
    g_attached = nullptr;
  }
  // Each pointer is nulled once released, so a second call, such as the destructor's after a
  // detach, does nothing. The listener is removed before the dispatcher is let go.
  if (_imeView) {
    _imeView->setTextInputHook(nullptr);
    _imeView->setIMEKeyboardState(false);
    _imeView->release();
    _imeView = nullptr;
  }
  if (_keyListener) {
    _keyDispatcher->removeEventListener(_keyListener);
    _keyDispatcher->release();
    _keyDispatcher = nullptr;
    _keyListener->release();
    _keyListener = nullptr;
  }
}

void TextFieldTTF::insertText(const char* text, size_t length) {
  if (!text || length == 0) {
    return;
  }
  std::string typed(text, length);
  const std::size_t lineBreak = typed.find('\n');
  // Without a line break substr takes the whole text. For "ab\ncd", "ab" is inserted, the break
  // then detaches the field, and "cd" is not used.
  const std::string before = typed.substr(0, lineBreak);
  if (!before.empty()) {
    if (_delegate && _delegate->onTextFieldInsertText(this, before.c_str(), before.size())) {
      return;
    }
    _inputText += before;
    _charCount = countCharacters(_inputText);
    refreshDisplay();
  }
  if (lineBreak == std::string::npos) {
    return;
  }
  if (_delegate && _delegate->onTextFieldInsertText(this, "\n", 1)) {
    return;
  }
  detachWithIME();
}

void TextFieldTTF::deleteBackward() {
  if (_inputText.empty()) {
    return;
  }
  std::size_t start = _inputText.size() - 1;
  // Steps back over continuation bytes to the lead byte. For "a€" (61 E2 82 AC) start goes 3, 2,
  // 1, so three bytes are removed and "a" remains.
  while (start > 0 && (static_cast<unsigned char>(_inputText[start]) & 0xC0) == 0x80) {
    --start;
  }
  const std::string deleted = _inputText.substr(start);
  if (_delegate && _delegate->onTextFieldDeleteBackward(this, deleted.c_str(), deleted.size())) {
    return;
  }
  _inputText.erase(start);
  _charCount = countCharacters(_inputText);
  refreshDisplay();
}

void TextFieldTTF::setString(const std::string& text) {
  _inputText = text;
  _charCount = countCharacters(_inputText);
  refreshDisplay();
}

void TextFieldTTF::setPlaceHolder(const std::string& text) {
  _placeHolder = text;
  refreshDisplay();
}

void TextFieldTTF::setColorSpaceHolder(const Color3B& color) {
  setColorSpaceHolder(Color4B(color, _colorSpaceHolder.a));
}

void TextFieldTTF::setColorSpaceHolder(const Color4B& color) {
  _colorSpaceHolder = color;
  refreshDisplay();
}

void TextFieldTTF::setTextColor(const Color4B& color) {
  _colorText = color;
  refreshDisplay();
}

void TextFieldTTF::setSecureTextEntry(bool enabled) {
  _secureTextEntry = enabled;
  refreshDisplay();
}

void TextFieldTTF::refreshDisplay() {
  if (_inputText.empty()) {
    // The Label:: prefix is essential here: this class's own setTextColor and setString call
    // refreshDisplay, and would recurse without end.
    Label::setTextColor(_colorSpaceHolder);
    Label::setString(_placeHolder);
    return;
  }
  Label::setTextColor(_colorText);
  if (!_secureTextEntry) {
    Label::setString(_inputText);
    return;
  }
  std::string dots;
  // Relies on _charCount, so it must be updated before this method runs. One dot stands for one
  // character, not one byte.
  for (int i = 0; i < _charCount; ++i) {
    dots += "\xE2\x97\x8F";
  }
  Label::setString(dots);
}

void TextFieldTTF::onExit() {
  detachWithIME();
  Label::onExit();
}

}  // namespace cocos2d
