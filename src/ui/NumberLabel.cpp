/*
 * Draws an integer as a row of LabelAtlas pieces laid from right to left: groups of up to three
 * digits with separators between them. A new value goes through setValue into updateLabel, which
 * splits it, asks atlasAt for one piece after another and then resizes the node around the result.
 * Pieces are kept in atlases_ and reused between updates, so a shorter number blanks the surplus
 * instead of destroying it. An atlas file outside the table leaves the cell size at 0, and the
 * label then draws nothing.
 */
#include "ui/NumberLabel.h"

#include <cstring>

#include "2d/LabelAtlas.h"
#include "AppDelegate.h"
#include "qzutil/Language.h"

namespace {

// commaCell and pointCell are the characters to write so that the atlas, whose cells count up from
// '0', shows a comma or a point.
struct DigitAtlas {
  const char* file;
  int cellWidth;
  int cellHeight;
  char commaCell;
  char pointCell;
};

// The digit atlases end with four extra cells after "9"; which of them holds the group separator
// differs per atlas.
constexpr DigitAtlas kDigitAtlases[] = {
    {"gfx/numbers.PNG", 6, 9, '=', '<'},
    {"gfx/numbers4.PNG", 15, 23, ';', ':'},
    {"gfx/numbersOutlined.PNG", 7, 10, '=', '<'},
    {"gfx/numbersOutlinedBig.PNG", 14, 20, '=', '<'},
};

const DigitAtlas* findAtlas(const std::string& file) {
  for (const DigitAtlas& atlas : kDigitAtlases) {
    if (file == atlas.file) return &atlas;
  }
  return nullptr;
}

// Never 0 or negative, since makeAtlas and atlasAt divide by it.
float sizeFactor() { return velmora::FONT_SIZE_FACTOR_NUMBER > 0 ? velmora::FONT_SIZE_FACTOR_NUMBER : 1.0f; }

}  // namespace

NumberLabel* NumberLabel::create(const std::string& atlasFile, const std::string& fixedText) {
  auto* label = new NumberLabel();
  if (!label->initNumberLabel(atlasFile, fixedText)) {
    delete label;
    return nullptr;
  }
  label->autorelease();
  return label;
}

NumberLabel::~NumberLabel() {
  for (cocos2d::LabelAtlas* atlas : atlases_) atlas->release();
  if (fixedTextAtlas_ != nullptr) fixedTextAtlas_->release();
}

bool NumberLabel::initNumberLabel(const std::string& atlasFile, const std::string& fixedText) {
  if (!init()) return false;
  atlasFile_ = atlasFile;
  if (const DigitAtlas* known = findAtlas(atlasFile)) {
    cellWidth_ = known->cellWidth;
    cellHeight_ = known->cellHeight;
  } else {
    cocos2d::log("NumberLabel: '%s' is no known digit atlas; nothing is drawn", atlasFile.c_str());
  }
  container_ = cocos2d::Node::create();
  addChild(container_, 1);
  if (!fixedText.empty()) {
    fixedTextAtlas_ = makeAtlas(fixedText);
    if (fixedTextAtlas_ != nullptr) {
      fixedTextAtlas_->retain();
      fixedTextAtlas_->setAnchorPoint(cocos2d::Vec2(0, 0));
      addChild(fixedTextAtlas_);
    }
  }
  setValue(0);
  return true;
}

// Builds the atlas with cells enlarged by the factor and scales it back. With factor 2, a 6 by 9
// cell is cut as 12 by 18 and drawn at scale 0.5. The result is autoreleased, so callers that keep
// it must retain it.
cocos2d::LabelAtlas* NumberLabel::makeAtlas(const std::string& text) const {
  if (cellWidth_ <= 0 || cellHeight_ <= 0) return nullptr;
  const float factor = sizeFactor();
  cocos2d::LabelAtlas* atlas = cocos2d::LabelAtlas::create(text, atlasFile_, static_cast<int>(cellWidth_ * factor),
                                                           static_cast<int>(cellHeight_ * factor), '0');
  if (atlas == nullptr) {
    cocos2d::log("NumberLabel: the digit atlas '%s' cannot be loaded", atlasFile_.c_str());
    return nullptr;
  }
  atlas->setScale(1.0f / factor);
  // Content size ignores scale, so it is divided too: three 12-wide cells give 36, stored as 18,
  // the width seen on screen.
  const cocos2d::Size size = atlas->getContentSize();
  atlas->setContentSize(cocos2d::Size(size.width / factor, size.height / factor));
  return atlas;
}

// i may be at most atlases_.size(), because a new piece is appended. updateLabel uses even indices
// for digit groups and odd ones for separators.
cocos2d::LabelAtlas* NumberLabel::atlasAt(size_t i, const std::string& text) {
  if (i < atlases_.size()) {
    cocos2d::LabelAtlas* atlas = atlases_[i];
    // The same text keeps the size it was given; scaling it again would shrink it on every update.
    if (atlas->getString() == text) return atlas;
    atlas->setString(text);
    const float factor = sizeFactor();
    const cocos2d::Size size = atlas->getContentSize();
    atlas->setContentSize(cocos2d::Size(size.width / factor, size.height / factor));
    return atlas;
  }
  cocos2d::LabelAtlas* atlas = makeAtlas(text);
  if (atlas == nullptr) return nullptr;
  atlas->retain();
  atlas->setOpacity(opacity_);
  atlas->setColor(color_);
  container_->addChild(atlas);
  atlases_.push_back(atlas);
  return atlas;
}

std::string NumberLabel::separatorText() const {
  // Built once: a count-up sets a value every frame, and the key is too long to be a short string.
  static const std::string kSeparatorKey = "T_GAME_NRSEPERATOR";
  std::string text = qzutil::Language::getString(kSeparatorKey);
  const DigitAtlas* known = findAtlas(atlasFile_);
  if (known == nullptr) return text;
  for (char& c : text) {
    if (c == ',') c = known->commaCell;
    if (c == '.') c = known->pointCell;
  }
  return text;
}

void NumberLabel::setValue(int value) {
  currentValue_ = value;
  updateLabel();
}

bool NumberLabel::updateValue(int value) {
  if (value == currentValue_) return false;
  setValue(value);
  return true;
}

// Truncates first, so a count from 99.2 to 99.9 causes no redraw.
bool NumberLabel::updateValue(float value) { return updateValue(static_cast<int>(value)); }

void NumberLabel::updateLabel() {
  if (container_ == nullptr || cellWidth_ <= 0) return;
  // Negative values are never shown by the game; they draw as their magnitude's groups.
  long long v = currentValue_ < 0 ? -static_cast<long long>(currentValue_) : currentValue_;
  // x runs leftwards from 0. With 6-wide cells and a one-character separator, 1234 puts "234" at
  // -18, the separator at -22.5 and "1" at -27, so the number is 27 wide.
  float x = 0;
  size_t i = 0;
  long long previous = 0;
  do {
    std::string group = std::to_string(v % 1000);
    // Groups with more digits to their left need their zeros: 1005 gives "005" and then "1".
    if (v >= 1000 && group.size() < 3) group.insert(0, 3 - group.size(), '0');
    cocos2d::LabelAtlas* atlas = atlasAt(i, group);
    if (atlas == nullptr) return;
    x -= atlas->getContentSize().width;
    atlas->setPosition(cocos2d::Vec2(x, 0));
    if (v >= 1000) {
      cocos2d::LabelAtlas* gap = atlasAt(i + 1, separatorText());
      if (gap == nullptr) return;
      const float width = gap->getContentSize().width;
      x -= width * 0.5f;
      gap->setPosition(cocos2d::Vec2(x - width * 0.25f, 0));
      i += 2;
    } else {
      i += 1;
    }
    // The loop tests the value before the division: 1000 needs a second pass for its "1", 999 does
    // not.
    previous = v;
    v /= 1000;
  } while (previous >= 1000);
  // Going from 1000 to 999 leaves two old pieces, which are emptied here.
  for (size_t k = i; k < atlases_.size(); ++k) atlases_[k]->setString("");

  float fixedWidth = 0;
  if (fixedTextAtlas_ != nullptr) {
    fixedTextAtlas_->setVisible(currentValue_ > 0);
    if (currentValue_ > 0) fixedWidth = fixedTextAtlas_->getContentSize().width;
  }
  const cocos2d::Size size(fixedWidth - x, atlases_.front()->getContentSize().height);
  container_->setContentSize(size);
  // The pieces lie at negative x, so moving the container by the full width puts them between the
  // fixed text and the right edge.
  container_->setPositionX(size.width);
  setContentSize(size);
}

GLubyte NumberLabel::getOpacity() const { return atlases_.empty() ? 255 : atlases_.back()->getOpacity(); }

void NumberLabel::setOpacity(GLubyte opacity) {
  opacity_ = opacity;
  for (cocos2d::LabelAtlas* atlas : atlases_) atlas->setOpacity(opacity);
  if (fixedTextAtlas_ != nullptr) fixedTextAtlas_->setOpacity(opacity);
}

const cocos2d::Color3B& NumberLabel::getColor() const {
  return atlases_.empty() ? cocos2d::Color3B::WHITE : atlases_.back()->getColor();
}

void NumberLabel::setColor(const cocos2d::Color3B& color) {
  color_ = color;
  for (cocos2d::LabelAtlas* atlas : atlases_) atlas->setColor(color);
  if (fixedTextAtlas_ != nullptr) fixedTextAtlas_->setColor(color);
}
