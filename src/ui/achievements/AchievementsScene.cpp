/*
 * Assembles the achievements screen and animates it in and out. Building follows a fixed order,
 * because the backing takes its width from the title panel and its height from the list, and the
 * scroll bar takes its length and place from the backing. The parts start out hidden,
 * introAnimation brings them up and exitAnimation fades them again. Panel, backing, list and bar
 * are retained on top of being children, and the destructor gives those references back, also for
 * a scene whose setup stopped halfway.
 */
#include "ui/achievements/AchievementsScene.h"

#include <string>

#include "2d/Label.h"
#include "2d/LayerColor.h"
#include "2d/Sprite.h"
#include "ScrollBar.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/ColorActions.h"
#include "actions/Sequence.h"
#include "base/Director.h"
#include "cocos2dextensions/CustomLabel.h"
#include "gamedata/AchievementManager.h"
#include "gamedata/BaseAchievementData.h"
#include "gamedata/Utility.h"
#include "qzutil/Language.h"
#include "ui/achievements/AchievementScrollLayer.h"
#include "util/LanguageConfig.h"

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr GLubyte kBackingOpacity = 140;
constexpr float kUnblockDelay = 0.9f;
constexpr float kPanelY = 100.0f;
constexpr float kBackingY = 69.0f;
const cocos2d::Color3B kTitleColour(80, 70, 40);
// The title plate: as wide as two entries side by side, one title line high.
const cocos2d::Size kPanelSize(357.0f, 60.0f);

cocos2d::Size window() { return cocos2d::Director::getInstance()->getWinSize(); }

// The unlocked ones among the visible, so the counter can never read more than its total.
int unlockedAmong(const std::vector<dunefront::BaseAchievementData*>& visible) {
  int unlocked = 0;
  // Entries are dereferenced without a check, so the list must hold no null.
  for (const dunefront::BaseAchievementData* entry : visible) unlocked += entry->isUnlocked() ? 1 : 0;
  return unlocked;
}

cocos2d::Label* titleLabel(const std::string& text) {
  cocos2d::Label* label = CustomLabel::createCustomLabel(
      text, LanguageConfig::getFontName(FONT_TYPE_BLACK), static_cast<float>(LanguageConfig::getFontSize(FONT_SIZE_0)),
      cocos2d::Size::ZERO, cocos2d::TextHAlignment::CENTER, cocos2d::TextVAlignment::CENTER);
  label->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  label->setScale(0.75f);
  label->setColor(kTitleColour);
  label->setOpacity(0);
  return label;
}

// Takes the pointer by reference, so it is null after the release and a second call does nothing.
template <typename T>
void releaseHeld(T*& held) {
  if (held != nullptr) held->release();
  held = nullptr;
}

}  // namespace

AchievementsScene* AchievementsScene::create() {
  auto* scene = new AchievementsScene();
  if (!scene->initAchievementsScene()) {
    delete scene;
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

// counter_ is not released: it was never retained here and lives as a child of the title panel.
AchievementsScene::~AchievementsScene() {
  releaseHeld(titlePanel_);
  releaseHeld(backing_);
  releaseHeld(list_);
  releaseHeld(scrollBar_);
}

bool AchievementsScene::initAchievementsScene() {
  // Mode 1 belongs to no level selection: the scene leads nowhere but the main menu.
  if (!initScene(static_cast<dunefront::GameMode>(1), true, false, true)) return false;
  showBackIcon(false);
  buildTitlePanel();
  const cocos2d::Size win = window();
  const cocos2d::Size panel = titlePanel_->getContentSize();

  list_ = AchievementScrollLayer::create(win.height - panel.height);
  // create then deletes the scene, and the destructor releases the title panel retained so far.
  if (list_ == nullptr) return false;
  list_->retain();
  list_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  list_->setPosition(0.5f * win.width, 0.5f * win.height - 27.0f);
  list_->setVisible(false);
  // Passing false leaves the entries' own opacity alone. That matters because show resets the
  // cells only and would not bring faded entries back.
  list_->hide(0.3f, false);
  addChild(list_, 2);

  backing_ = cocos2d::LayerColor::create(cocos2d::Color4B(30, 30, 30, kBackingOpacity), panel.width,
                                         list_->getContentSize().height + 25.0f);
  backing_->retain();
  // A layer is placed by its lower left corner, hence the half panel width taken off: in a window
  // 568 wide, 284 - 178.5 = 105.5.
  backing_->setPosition(0.5f * win.width - 0.5f * panel.width, kBackingY);
  // Overrides the 140 given in the colour until introAnimation fades back to it.
  backing_->setOpacity(0);
  addChild(backing_, 1);

  if (list_->needsScrollBar()) buildScrollBar();
  return true;
}

void AchievementsScene::buildTitlePanel() {
  titlePanel_ = cocos2d::Node::create();
  titlePanel_->retain();
  cocos2d::Size frame;
  cocos2d::Sprite* halves[2] = {cocos2d::Sprite::createWithSpriteFrameName("ShopBackground"),
                                cocos2d::Sprite::createWithSpriteFrameName("ShopBackground")};
  // The reference lets a substitute sprite replace the null inside the array, which the next loop
  // reads again.
  for (cocos2d::Sprite*& half : halves) {
    if (half == nullptr) half = cocos2d::Sprite::create();
    frame = half->getContentSize();
  }
  const cocos2d::Size panel = kPanelSize;
  titlePanel_->setContentSize(panel);
  halves[0]->setFlippedX(true);
  // Both coordinates from the width: the stretched plate stands centred on its own width.
  const float y = 0.5f * panel.width;
  for (cocos2d::Sprite* half : halves) {
    half->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    // The shop's plate frame, stretched to the panel whatever size it was drawn at.
    if (frame.width > 0.0f && frame.height > 0.0f) {
      // A missing frame leaves a size of zero, and the guard then skips the division.
      half->setScaleX(panel.width / frame.width);
      half->setScaleY(panel.height / frame.height);
    }
    half->setOpacity(150);
    half->setPosition(0.5f * panel.width, y);
    titlePanel_->addChild(half);
  }
  for (cocos2d::Node* half : titlePanel_->getChildren()) half->setOpacity(0);

  cocos2d::Label* title = titleLabel(qzutil::Language::getString("T_GAME_ACHIEVEMENTS"));
  title->setPosition(70.0f, y);
  titlePanel_->addChild(title);
  const std::vector<dunefront::BaseAchievementData*> visible =
      dunefront::AchievementManager::sharedInstance()->getFilteredAchievementData();
  // With 3 unlocked among 12 visible it reads "3/12". The text is computed once, while the panel
  // is built.
  counter_ = titleLabel(std::to_string(unlockedAmong(visible)) + "/" + std::to_string(visible.size()));
  counter_->setPosition(panel.width - 40.0f, y);
  titlePanel_->addChild(counter_);

  const cocos2d::Size win = window();
  titlePanel_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  // The panel is 60 high and centred on 100, so its lower edge is at 70. The plate and labels sit
  // 178.5 above that edge and so appear around 248.5 in the scene.
  titlePanel_->setPosition(0.5f * win.width, kPanelY);
  addChild(titlePanel_, 2);
}

void AchievementsScene::buildScrollBar() {
  scrollBar_ = ScrollBar::create(backing_->getContentSize().height + 10.0f, list_->getListLength(), 14, 13,
                                 "PopupScrollBarTop", "PopupScrollBarBottom", "PopupScrollBar", "PopupScrollHandle",
                                 "PopupScrollHandleBottom");
  // The screen goes on without a bar, which is why the other methods test the pointer before using
  // it.
  if (scrollBar_ == nullptr) return;
  scrollBar_->retain();
  const cocos2d::Size win = window();
  const float panelWidth = titlePanel_->getContentSize().width;
  // Starts from the panel's right edge. In a window 568 wide, a bar 20 wide gets x = 284 + 178.5 +
  // 2.2 = 464.7.
  scrollBar_->setPosition(0.5f * win.width + 0.5f * panelWidth + 0.11f * scrollBar_->getContentSize().width,
                          backing_->getPositionY() - 5.0f);
  fadeToRecursive(scrollBar_, 0, 0);
  AchievementScrollLayer* list = list_;
  // The callback captures a plain pointer and takes no reference, so the list must stay alive for
  // as long as the bar can call it.
  scrollBar_->moveCallback = [list](float position) { list->setContentNodePositionYPerc(position); };
  list_->setScrollBar(scrollBar_);
  addChild(scrollBar_, 2);
}

void AchievementsScene::introAnimation() {
  BaseMenuScene::introAnimation();
  fadeToRecursive(titlePanel_, 255, kFadeSeconds);
  backing_->runAction(cocos2d::FadeTo::create(kFadeSeconds, kBackingOpacity));
  list_->setVisible(true);
  list_->show(kFadeSeconds);
  if (scrollBar_ != nullptr) fadeToRecursive(scrollBar_, 255, kFadeSeconds);
  // Lowers the block count once, 0.9 s in, which is 0.6 s after the 0.3 s fades are due to end.
  // The action belongs to the scene, so the count drops only if the scene keeps running that long.
  runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(kUnblockDelay),
                                      cocos2d::CallFunc::create([] { dunefront::Utility::decrementBlockCount(); }),
                                      nullptr));
}

void AchievementsScene::exitAnimation() {
  BaseMenuScene::exitAnimation();
  fadeToRecursive(titlePanel_, 0, kFadeSeconds);
  backing_->runAction(cocos2d::FadeOut::create(kFadeSeconds));
  // hide ignores the duration and clears the cells at once; the entries inside fade over their own
  // 0.3 s. Changing kFadeSeconds here therefore does not change their pace.
  list_->hide(kFadeSeconds, true);
  if (scrollBar_ != nullptr) fadeToRecursive(scrollBar_, 0, kFadeSeconds);
}

void AchievementsScene::resizeScreen() {
  // Once the way back has been requested the parts stay where they are, and a call before panel
  // and list exist does nothing.
  if (isBackRequested() || titlePanel_ == nullptr || list_ == nullptr) return;
  const cocos2d::Size win = window();
  // The formulas repeat those used while building and must change together with them. Going from
  // 568 to 640 wide moves the panel from 284 to 320 and the backing from 105.5 to 141.5. Vertical
  // positions are left alone.
  titlePanel_->setPositionX(0.5f * win.width);
  list_->setPositionX(0.5f * win.width);
  if (backing_ != nullptr) backing_->setPositionX(0.5f * win.width - 0.5f * titlePanel_->getContentSize().width);
  if (scrollBar_ != nullptr) {
    scrollBar_->setPositionX(0.5f * win.width + 0.5f * titlePanel_->getContentSize().width +
                             0.11f * scrollBar_->getContentSize().width);
  }
}
