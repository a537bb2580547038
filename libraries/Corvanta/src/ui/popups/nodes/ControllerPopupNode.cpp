/*
 * Draws a controller picture from one base frame and three part frames laid over it, then writes
 * the control names along its left and right edges from a table. The base frame comes first
 * because its width gives the right column its place. A missing frame makes create() return null,
 * whereas a label that cannot be built is only left out.
 */
#include "ui/popups/nodes/ControllerPopupNode.h"

#include "2d/Label.h"
#include "base/Log.h"
#include "cocos2dextensions/CustomLabel.h"
#include "qzutil/Language.h"
#include "ui/popups/Popup.h"
#include "util/LanguageConfig.h"

namespace {

// Left labels begin here; right labels end at the inset from the picture's right edge.
constexpr float kLeftX = 7.0f;
constexpr float kRightInset = 5.5f;

// One label of the picture: its language keys, its column and the height of its middle line.
struct ControlName {
  const char* first;
  const char* second;  // Null: a single text; else joined by a slash.
  bool right;
  float y;
};

// The right column's four rows are 39.5 points apart, from 12 to 130.5; the left column's three
// rows share the first and last height.
const ControlName kControls[] = {
    {"T_CONTROLLER_MOVE_CAMERA", nullptr, false, 12.0f},
    {"T_CONTROLLER_MOVE_CURSOR", nullptr, false, 72.0f},
    {"T_CONTROLLER_ZOOM", nullptr, false, 130.5f},
    {"T_CONTROLLER_SPECIAL_ABILITY", nullptr, true, 12.0f},
    {"T_CONTROLLER_CONFIRM1", "T_CONTROLLER_CONFIRM2", true, 51.5f},
    {"T_CONTROLLER_MENU", "T_CONTROLLER_DESELECT1", true, 91.0f},
    {"T_CONTROLLER_END_TURN", nullptr, true, 130.5f},
};

}  // namespace

ControllerPopupNode* ControllerPopupNode::create() {
  auto* node = new ControllerPopupNode();
  if (!node->initPopup()) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

bool ControllerPopupNode::initPopup() {
  if (!initWithSpriteFrameName("Controller2")) {
    cocos2d::log("ControllerPopupNode: the frame Controller2 is missing");
    return false;
  }
  // The parts are added before the labels, so the labels are drawn over them.
  if (!createController()) return false;
  const float rightX = getContentSize().width - kRightInset;
  for (const ControlName& control : kControls) {
    std::string text = qzutil::Language::getString(control.first);
    if (control.second != nullptr) text += "/" + qzutil::Language::getString(control.second);
    cocos2d::Label* label = createLabel(text, control.right ? 2 : 0, LABEL_MAX_WIDTH);
    if (label == nullptr) continue;
    label->setPosition(control.right ? rightX : kLeftX, control.y);
    addChild(label);
  }
  return true;
}

bool ControllerPopupNode::createController() {
  // The parts are placed by the origin alone, each with its lower left corner on that of the base
  // frame. Parts added before a failure are children and go with the node.
  for (const char* frame : {"ControllerPartLeftbottomt", "ControllerPartLefttop", "ControllerPartRight"}) {
    cocos2d::Sprite* part = cocos2d::Sprite::createWithSpriteFrameName(frame);
    if (part == nullptr) {
      cocos2d::log("ControllerPopupNode: the frame %s is missing", frame);
      return false;
    }
    part->setAnchorPoint(cocos2d::Vec2::ZERO);
    part->setPosition(cocos2d::Vec2::ZERO);
    addChild(part);
  }
  return true;
}

cocos2d::Label* ControllerPopupNode::createLabel(const std::string& text, int alignment, float maxWidth) {
  cocos2d::Label* label = CustomLabel::createCustomLabel(
      text, LanguageConfig::getFontName(FONT_TYPE_BOLD), static_cast<float>(LanguageConfig::getFontSize(FONT_SIZE_1)),
      cocos2d::Size::ZERO, cocos2d::TextHAlignment::LEFT, cocos2d::TextVAlignment::CENTER);
  if (label == nullptr) return nullptr;
  label->setColor(Popup::TEXT_COLOR_DEFAULT);
  const float width = label->getContentSize().width;
  // Only the width is squeezed: a label 190 wide with a maximum of 95 gets a horizontal scale of
  // 0.5 and keeps its height.
  if (width > maxWidth && width > 0.0f) label->setScaleX(maxWidth / width);
  // The anchor picks the end that stays at the position, so a squeezed right label still ends at
  // the picture's right inset.
  const float anchorX = alignment == 1 ? 0.5f : (alignment == 2 ? 1.0f : 0.0f);
  label->setAnchorPoint(cocos2d::Vec2(anchorX, 0.5f));
  return label;
}
