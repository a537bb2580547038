#pragma once

#include <string>
#include <vector>

#include "2d/Node.h"

namespace cocos2d {
class LabelAtlas;
}

// An integer drawn from a digit atlas (equal glyph cells starting at "0"), grouped by thousands with
// the localised separator, after an optional fixed text in the same atlas.
class NumberLabel : public cocos2d::Node {
 public:
  // Autoreleased, showing 0; null when the node cannot be made.
  static NumberLabel* create(const std::string& atlasFile, const std::string& fixedText);

  virtual bool initNumberLabel(const std::string& atlasFile, const std::string& fixedText);
  virtual void updateLabel();

  void setValue(int value);
  // Redraw only on a change; true when the value changed.
  bool updateValue(int value);
  bool updateValue(float value);
  int getCurrentValue() const { return currentValue_; }
  const std::string& getAtlasFile() const { return atlasFile_; }

  // Colour and opacity live on the atlases, so every part, fixed text included, fades together.
  GLubyte getOpacity() const override;
  void setOpacity(GLubyte opacity) override;
  const cocos2d::Color3B& getColor() const override;
  void setColor(const cocos2d::Color3B& color) override;
  void setOpacityModifyRGB(bool) override {}
  bool isOpacityModifyRGB() const override { return false; }

  // The group and separator atlases in drawing order from the right; unused ones show "".
  const std::vector<cocos2d::LabelAtlas*>& getAtlases() const { return atlases_; }
  cocos2d::LabelAtlas* getFixedTextAtlas() const { return fixedTextAtlas_; }
  cocos2d::Node* getContainer() const { return container_; }

 protected:
  NumberLabel() = default;
  ~NumberLabel() override;

 private:
  cocos2d::LabelAtlas* makeAtlas(const std::string& text) const;
  // Atlas i shows text, made on first need.
  cocos2d::LabelAtlas* atlasAt(size_t i, const std::string& text);
  std::string separatorText() const;

  cocos2d::Node* container_ = nullptr;
  std::vector<cocos2d::LabelAtlas*> atlases_;
  cocos2d::LabelAtlas* fixedTextAtlas_ = nullptr;
  int currentValue_ = 0;
  // Applied to atlases made later too, so a longer number does not appear opaque mid-fade.
  GLubyte opacity_ = 255;
  cocos2d::Color3B color_ = cocos2d::Color3B::WHITE;
  std::string atlasFile_;
  int cellWidth_ = 0;
  int cellHeight_ = 0;
};
