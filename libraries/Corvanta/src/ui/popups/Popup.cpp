/*
 * Shows a modal popup: a plate put together from four sprites that grows with its content, plus
 * side buttons, an optional scrollbar and an optional grey layer. The factories run initPopup,
 * which sizes the plate and hands the content to createContentNode. show passes the popup to the
 * installed presenter, scales the plate open and starts a button refresh, while dismiss scales it
 * shut and ends in remove. replaceContentNode resizes the plate and, after a short delay, reaches
 * createContentNode again through finishSwitch. Buttons move through a life cycle kept in their
 * tags, and updateButtons drives it by sliding out the shown ones and sliding in those added
 * since. Most of the drawn parts are children of plateNode_, so moving or scaling that node
 * carries them along.
 */
#include "ui/popups/Popup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "2d/Label.h"
#include "2d/LayerColor.h"
#include "2d/Sprite.h"
#include "actions/ActionEase.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/ColorActions.h"
#include "actions/MoveActions.h"
#include "actions/Sequence.h"
#include "actions/TransformActions.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "base/Log.h"
#include "cocos2dextensions/CCScrollLayer.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "platform/FileUtils.h"
#include "qzutil/FrameworkConstants.h"
#include "qzutil/SocialGamingManager.h"
#include "SharedData.h"
#include "sound/SoundSystem.h"
#include "ui/PauseOverlay.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/buttons/components/SpriteFrameComponent.h"
#include "ui/popups/nodes/BasicSettingsNode.h"
#include "util/AdBannerManager.h"
#include "util/ButtonLayerHandler.h"
#include "util/LanguageConfig.h"

const cocos2d::Color3B Popup::TEXT_COLOR_DEFAULT(80, 70, 40);

namespace {

// Also the closing time: show and dismiss both scale the plate over this span.
constexpr float kOpenSeconds = 0.3f;
constexpr float kGreySeconds = 0.25f;
// 153 of 255, so the scene behind stays visible at 40 percent.
constexpr GLubyte kGreyOpacity = 153;
// replaceContentNode waits this long before the swap, so the old content has shrunk away when the
// new one starts to grow.
constexpr float kContentSeconds = 0.15f;
constexpr float kSwitchSeconds = 0.3f;
constexpr float kButtonPause = 0.2f;
// Used when buttons go back behind the plate. It must stay below kButtonPause: a slide of 0.1 s
// ends before showButtons runs at 0.2 s, so retired buttons have left the lists before showSide
// counts them to space out the rest.
constexpr float kSlideInSeconds = 0.1f;
constexpr float kSlideOutSeconds = 0.2f;
// Vertical scale of a middle piece on a plate that needs no growth; growPlate adds it on top of
// the scale the growth asks for.
constexpr float kRestingMiddleScale = 0.1f;
// Above this the middle piece would visibly stretch its pattern, so both pieces share the growth.
constexpr float kSplitMiddleScale = 1.25f;
// Negative, so the grey layer is drawn behind the plate, which is added to the popup at order 0.
constexpr int kGreyLayerZ = -500;
// Half the width of the widest background the grey layer must cover.
constexpr float kGreyHalfWidth = 427.0f;

// A function-local static is built on first use, so setPresenter may run before this file's other
// statics exist. Its callbacks are empty until then, which is why show and remove test them before
// calling.
Popup::Presenter& presenter() {
  static Popup::Presenter installed;
  return installed;
}

void send(GameEvent event) { GameEventDispatcher::sharedInstance()->sendMessage(Message(event, 0, 0)); }

void playSound(const char* name) { velmora::SoundSystem::sharedInstance()->playSound(name); }

// Returns null for an unknown frame, so callers must check. The anchor decides which edge stays
// put when the piece is stretched.
cocos2d::Sprite* pieceSprite(const std::string& frame, const cocos2d::Vec2& anchor) {
  cocos2d::Sprite* sprite = cocos2d::Sprite::createWithSpriteFrameName(frame);
  if (!sprite) {
    cocos2d::log("Popup: the frame %s is missing", frame.c_str());
    return nullptr;
  }
  sprite->setAnchorPoint(anchor);
  return sprite;
}

// Takes the pointer by reference so the field is cleared along with the release, and a second call
// does nothing.
void releaseNode(cocos2d::Node*& node) {
  if (node) node->release();
  node = nullptr;
}

}  // namespace

// Replaces the callbacks for every popup at once. With an empty display callback, show logs and
// leaves the popup hidden.
void Popup::setPresenter(Presenter installed) { presenter() = std::move(installed); }

// The result is autoreleased, so a caller that keeps it past the current frame must hold a
// reference. Null means initPopup failed; the half-built popup is deleted directly because nothing
// else owns it yet.
Popup* Popup::createWithNode(cocos2d::Node* content) {
  auto* popup = new Popup();
  if (!popup->initPopup(content, POPUP_SIZE_SMALL)) {
    delete popup;
    return nullptr;
  }
  popup->autorelease();
  return popup;
}

Popup* Popup::createWithNodeLarge(cocos2d::Node* content) {
  auto* popup = new Popup();
  if (!popup->initPopup(content, POPUP_SIZE_LARGE)) {
    delete popup;
    return nullptr;
  }
  popup->autorelease();
  return popup;
}

// Gives back the references taken with retain. The plate pieces and side buttons are missing here
// because they are children of plateNode_ and go with it, and the button targets are plain
// pointers that were never retained.
Popup::~Popup() {
  if (resizeListener_) {
    // The node's own dispatcher: the popup may outlive the director it was made under.
    _eventDispatcher->removeEventListener(resizeListener_);
    resizeListener_->release();
  }
  if (currentContentNode_) currentContentNode_->release();
  releaseNode(pendingContentNode_);
  if (scrollLayer_) scrollLayer_->release();
  releaseNode(scrollHandleNode_);
  if (greyLayer_) greyLayer_->release();
  releaseNode(plateNode_);
}

// The order matters: margins come from the top piece, growPlate needs the margins and the middle
// pieces, and createContentNode needs the final height to decide on a scrollbar. Returns false for
// an unknown size or a missing frame.
bool Popup::initPopup(cocos2d::Node* content, PopupSize size) {
  if (!Node::init()) return false;
  if (size != POPUP_SIZE_SMALL && size != POPUP_SIZE_LARGE) {
    cocos2d::log("Popup: unknown plate size %d", static_cast<int>(size));
    return false;
  }
  if (!content) content = cocos2d::Node::create();
  popupSize_ = size;

  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  const float banner = AdBannerManager::isBannerVisible() ? AdBannerManager::getBannerSize().height : 0.0f;

  // The suffixes are not in stacking order: 01 is the top, 04 the bottom, and 02 and 03 are the
  // two middle pieces.
  const std::string prefix = std::string("Popup") + (size == POPUP_SIZE_SMALL ? "Small" : "Large");
  plateTop_ = pieceSprite(prefix + "_01", cocos2d::Vec2(0.5f, 1.0f));
  plateBottom_ = pieceSprite(prefix + "_04", cocos2d::Vec2(0.5f, 0.0f));
  plateMiddleLower_ = pieceSprite(prefix + "_02", cocos2d::Vec2(0.5f, 0.0f));
  plateMiddleUpper_ = pieceSprite(prefix + "_03", cocos2d::Vec2(0.5f, 1.0f));
  // Checked before plateNode_ is created and retained, so a missing frame leaves no reference
  // behind.
  if (!plateTop_ || !plateBottom_ || !plateMiddleLower_ || !plateMiddleUpper_) return false;
  plateNode_ = cocos2d::Node::create();
  plateNode_->retain();

  const cocos2d::Size top = plateTop_->getContentSize();
  const cocos2d::Size bottom = plateBottom_->getContentSize();
  plateScale_ = 1.0f;
  // The smallest plate is the two end pieces alone. With a top of 100 and a bottom of 100 it is
  // 200 high, marginY_ is 40, and 120 is left for content before any growth.
  plateHeight_ = static_cast<int>(top.height + bottom.height);
  plateWidth_ = static_cast<int>(top.width);
  marginX_ = top.width * 0.1f;
  marginY_ = top.height * 0.4f;
  // The height stays 0 until growPlate has settled the plate's height below.
  contentAreaSize_ = cocos2d::Size(top.width - 2.0f * marginX_, 0.0f);

  // Puts both middle pieces in their resting state first, because growPlate may return without
  // touching them or may move just the lower one.
  for (cocos2d::Sprite* middle : {plateMiddleLower_, plateMiddleUpper_}) {
    middle->setScaleY(kRestingMiddleScale);
    middle->setPosition(static_cast<float>(plateWidth_ / 2), static_cast<float>(plateHeight_ / 2));
  }
  // Zero seconds places the pieces at once; the plate is still scaled to nothing, so there is no
  // growth to animate.
  plateHeight_ = growPlate(plateHeight_, content->getContentSize().height, 0.0f, banner, 0.0f);

  const float width = static_cast<float>(plateWidth_);
  const float height = static_cast<float>(plateHeight_);
  contentAreaSize_.height = height - 2.0f * marginY_;
  // The top piece sits one point below the plate's upper edge. replaceContentNode moves it to the
  // same offset, so the two must change together.
  plateTop_->setPosition(width / 2.0f, height - 1.0f);
  plateBottom_->setPosition(width / 2.0f, 0.0f);
  // Children of equal order are drawn in the order they were added, so the end pieces cover the
  // ends of the middle ones.
  plateNode_->addChild(plateMiddleLower_);
  plateNode_->addChild(plateMiddleUpper_);
  plateNode_->addChild(plateTop_);
  plateNode_->addChild(plateBottom_);

  // Comes after contentAreaSize_.height is set, since the content is compared with it to decide
  // whether it must scroll.
  createContentNode(content);
  mainContentNode_ = content;

  plateNode_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  // Centres the plate in the height left over by the banner, keeping the free strip at the top of
  // the window.
  plateNode_->setPosition(window.width / 2.0f, (window.height - banner) / 2.0f);
  plateNode_->setContentSize(cocos2d::Size(width, height));
  plateNode_->setIgnoreAnchorPointForPosition(false);
  // Invisible until show scales the plate up to 1.
  plateNode_->setScale(0.0f);
  addChild(plateNode_);

  // The listener captures this and is not bound to the node's life on screen, so the destructor
  // must remove it. It is retained so that the pointer is still valid then.
  resizeListener_ = _eventDispatcher->addCustomEventListener(
      qzutil::FrameworkConstants::WINDOW_RESIZE_EVENT, [this](cocos2d::EventCustom*) { resizeScreen(); });
  if (resizeListener_) resizeListener_->retain();
  return true;
}

// Returns the plate height needed for neededHeight and stretches the middle pieces to match;
// moving the top piece is left to the caller. With a base of 200, marginY_ 40 and a need of 300,
// 120 is available, extra is 184 and the result is 384, if the window allows it.
int Popup::growPlate(int baseHeight, float neededHeight, float reserve, float bannerHeight, float seconds) {
  const float available = static_cast<float>(baseHeight) - 2.0f * marginY_;
  if (neededHeight <= available) return baseHeight;
  const float windowHeight = cocos2d::Director::getInstance()->getWinSize().height;
  // The 4 points of slack outlast the cut to a whole number below, so content that fits the window
  // ends up smaller than the content area and gets no scrollbar.
  float extra = neededHeight - available + 4.0f;
  // The window sets the limit: the plate stops at the window height less banner and reserve.
  // Content that no longer fits is then given a scrollbar by createContentNode.
  if (extra + static_cast<float>(baseHeight) + reserve + bannerHeight > windowHeight) {
    extra = windowHeight - bannerHeight - reserve - static_cast<float>(baseHeight);
  }
  const float middleHeight = plateMiddleLower_->getContentSize().height;
  float scale = extra / middleHeight + kRestingMiddleScale;
  const int height = static_cast<int>(static_cast<float>(baseHeight) + extra);
  const float halfHeight = static_cast<float>(height / 2);
  // With a middle piece of 100 and an extra of 184, scale is 1.94, so each piece gets 0.97. Both
  // are placed at the plate's centre, 192, where their opposite anchors make one reach up to 289
  // and the other down to 95.
  if (scale > kSplitMiddleScale) {
    scale /= 2.0f;
    placeMiddlePiece(plateMiddleLower_, scale, halfHeight, seconds);
    placeMiddlePiece(plateMiddleUpper_, scale, halfHeight, seconds);
  } else {
    // One piece is enough. It is anchored at its lower edge, so it starts half its length below
    // the centre: for an extra of 90, scale is 1.0, the height 290, and the piece runs from 95 to
    // 195.
    placeMiddlePiece(plateMiddleLower_, scale, halfHeight - scale * middleHeight / 2.0f, seconds);
  }
  return height;
}

// Sets the piece at once for zero seconds, otherwise animates it there.
void Popup::placeMiddlePiece(cocos2d::Sprite* piece, float scaleY, float y, float seconds) {
  const cocos2d::Vec2 place(static_cast<float>(plateWidth_ / 2), y);
  if (seconds <= 0.0f) {
    piece->setScaleY(scaleY);
    piece->setPosition(place);
    return;
  }
  // replaceContentNode has just started a move to the resting state on this piece; left running,
  // it would fight with the new scale and position.
  piece->stopAllActions();
  piece->runAction(cocos2d::Spawn::create(cocos2d::ScaleTo::create(seconds, piece->getScaleX(), scaleY),
                                          cocos2d::MoveTo::create(seconds, place), nullptr));
}

// Puts new content on the plate, for initPopup and finishSwitch alike. Anything that is not a
// node, null included, becomes an empty node. plateHeight_, contentAreaSize_.height and
// heightDelta_ must already belong to the new content.
void Popup::createContentNode(cocos2d::Ref* object) {
  auto* content = dynamic_cast<cocos2d::Node*>(object);
  if (!content) content = cocos2d::Node::create();
  // The content may be the one shown now, held only by the plate.
  content->retain();
  removeContentNode();
  // The reference taken above now belongs to this field; removeContentNode or the destructor gives
  // it back.
  currentContentNode_ = content;
  const float width = static_cast<float>(plateWidth_);
  const float height = static_cast<float>(plateHeight_);
  content->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  content->setPosition(width * 0.5f, height * 0.5f);

  // A text handed over as it was made would be white, unreadable on the light plate; every
  // popup text reads in the one popup colour, tint included.
  if (auto* label = dynamic_cast<cocos2d::Label*>(content)) {
    label->setTextColor(cocos2d::Color4B(TEXT_COLOR_DEFAULT, 255));
    // The node colour multiplies the text colour, so white leaves the text colour as set.
    label->setColor(cocos2d::Color3B::WHITE);
  }
  // A settings node is put straight on the plate even when it is taller than the content area.
  const bool settings = dynamic_cast<BasicSettingsNode*>(content) != nullptr;
  if (!settings && content->getContentSize().height > contentAreaSize_.height) {
    creatScrollbar(dynamic_cast<cocos2d::Label*>(content));
  }
  // With a scroll layer, the content has been handed to it as its item. Without one, because the
  // content fits or creatScrollbar gave up, it goes directly on the plate.
  if (!scrollLayer_) {
    content->setPosition(static_cast<float>(plateWidth_ / 2), static_cast<float>(plateHeight_ / 2));
    plateNode_->addChild(content);
  }
  // creatScrollbar may have narrowed the width for a label, so it is set back to the full value
  // for the next content.
  contentAreaSize_.width = width - 2.0f * marginX_;

  // The content grows back to the scale it came with, which need not be 1.
  const float scaleX = content->getScaleX();
  const float scaleY = content->getScaleY();
  content->setScale(0.0f);
  content->runAction(cocos2d::ScaleTo::create(kContentSeconds, scaleX, scaleY));
  // Starts the content off its place and lets the move bring it back. If the plate grew by 80, it
  // starts 20 lower and rises 20 while it scales up; if the plate shrank, it comes from above.
  content->setPositionY(content->getPositionY() - heightDelta_ / 4.0f);
  content->runAction(cocos2d::MoveBy::create(kContentSeconds, cocos2d::Vec2(0.0f, heightDelta_ / 4.0f)));
  isSwitchingContent_ = false;
}

// Clears the plate of the old content and its scrollbar so createContentNode can start afresh. The
// side buttons stay.
void Popup::removeContentNode() {
  if (currentContentNode_) {
    currentContentNode_->stopAllActions();
    currentContentNode_->removeFromParentAndCleanup(true);
    currentContentNode_->release();
    currentContentNode_ = nullptr;
  }
  if (!plateNode_) return;
  // getChildByTag finds one child at a time, hence the loop. The scroll layer carries the same tag
  // and is detached here; the reference held by scrollLayer_ is given back afterwards.
  while (cocos2d::Node* part = plateNode_->getChildByTag(TAG_SCROLL)) {
    part->stopAllActions();
    part->removeFromParentAndCleanup(true);
  }
  if (scrollLayer_) {
    scrollLayer_->release();
    scrollLayer_ = nullptr;
  }
  // The handle node has no TAG_SCROLL, so the loop above does not reach it.
  if (scrollHandleNode_) {
    scrollHandleNode_->stopAllActions();
    scrollHandleNode_->removeAllChildrenWithCleanup(true);
    scrollHandleNode_->removeFromParentAndCleanup(true);
    releaseNode(scrollHandleNode_);
  }
}

// Builds the bar, the handle and the scroll layer around currentContentNode_. label is that same
// node when it is a label, else null, and a label is wrapped again to make room for the bar. If it
// returns early, scrollLayer_ stays null and the caller adds the content itself.
void Popup::creatScrollbar(cocos2d::Label* label) {
  cocos2d::Sprite* bar = pieceSprite("PopupScrollBar", cocos2d::Vec2(0.5f, 0.0f));
  cocos2d::Sprite* barTop = pieceSprite("PopupScrollBarTop", cocos2d::Vec2(0.5f, 0.5f));
  cocos2d::Sprite* barBottom = pieceSprite("PopupScrollBarBottom", cocos2d::Vec2(0.5f, 0.5f));
  cocos2d::Sprite* handle = pieceSprite("PopupScroHandle", cocos2d::Vec2(0.5f, 1.0f));
  cocos2d::Sprite* handleBottom = pieceSprite("PopupScrollHandleBottom", cocos2d::Vec2(0.5f, 1.0f));
  // Without its art the content still shows, cut by nothing, rather than not at all.
  if (!bar || !barTop || !barBottom || !handle || !handleBottom) return;
  cocos2d::Node* content = currentContentNode_;
  if (!content) return;

  const float width = static_cast<float>(plateWidth_);
  const float height = static_cast<float>(plateHeight_);
  const float x = width - marginX_;
  const float areaHeight = contentAreaSize_.height;
  const float topCap = barTop->getContentSize().height;
  const float bottomCap = barBottom->getContentSize().height;
  // The end caps are centred on the ends of the content area, so half of each is taken off the
  // bar. An area of 300 with caps of 20 gives a bar of 280, starting at 50 when marginY_ is 40.
  const float barLength = areaHeight - topCap / 2.0f - bottomCap / 2.0f;
  const float barY = marginY_ + bottomCap / 2.0f;
  bar->setScaleY(barLength / bar->getContentSize().height);
  bar->setPosition(x, barY);
  barBottom->setPosition(x, marginY_);
  barTop->setPosition(x, marginY_ + areaHeight);
  for (cocos2d::Sprite* part : {bar, barTop, barBottom}) {
    part->setOpacity(0);
    part->runAction(cocos2d::FadeIn::create(kContentSeconds));
    plateNode_->addChild(part, 0, TAG_SCROLL);
  }

  const int b = static_cast<int>(barY);
  // The handle may run a little past the bar into the caps. With the same numbers its lower limit
  // is 50 - 5 = 45 and its upper limit 330 + 8 = 338, a travel of 293.
  handleBottomY_ = static_cast<int>(static_cast<float>(b) - bottomCap / 4.0f);
  handleTopY_ = static_cast<int>(static_cast<float>(static_cast<int>(static_cast<float>(b) + barLength)) + topCap / 2.5f);

  const int barWidth = static_cast<int>(bar->getContentSize().width);
  if (label) {
    contentAreaSize_.width -= static_cast<float>(barWidth);
    const std::string font = LanguageConfig::getFontName(FONT_TYPE_BOLD);
    const bool ttf = label->getLabelType() == cocos2d::Label::LabelType::TTF;
    // The size is stored in a different place for each label type; both branches below carry it
    // over, so just the font changes.
    const float fontSize = ttf ? label->getTTFConfig().fontSize : label->getSystemFontSize();
    if (!font.empty() && cocos2d::FileUtils::getInstance()->isFileExist(font)) {
      cocos2d::TTFConfig config = label->getTTFConfig();
      config.fontFilePath = font;
      config.fontSize = fontSize;
      label->setTTFConfig(config);
    } else {
      label->setSystemFontName(font);
      label->setSystemFontSize(fontSize);
    }
    // Zero height lets the label grow downwards as the narrower width wraps it into more lines.
    // The content height is therefore read after this point.
    label->setDimensions(contentAreaSize_.width, 0.0f);
    label->setAlignment(static_cast<cocos2d::TextHAlignment>(textAlignment_), cocos2d::TextVAlignment::TOP);
    label->setTextColor(cocos2d::Color4B(TEXT_COLOR_DEFAULT, 255));
    label->setString(label->getString());
  }

  contentAreaSize_.height = height - 2.0f * marginY_;
  const float travel = static_cast<float>(handleTopY_ - handleBottomY_);
  // At least 1, since the handle length divides by it.
  const float contentHeight = std::max(content->getContentSize().height, 1.0f);
  // The handle takes the share of the travel that is visible at once: an area of 300 over content
  // of 600 and a travel of 293 gives 146.5. It never gets shorter than its own sprite.
  const float handleLength =
      std::max(contentAreaSize_.height / contentHeight * travel, handle->getContentSize().height);
  const float bottomPiece = handleBottom->getContentSize().height;
  const float bodyLength = std::max(handleLength - bottomPiece, 0.0f);
  handle->setScaleY(bodyLength / handle->getContentSize().height);
  handle->setPosition(0.0f, 0.0f);
  // Both parts hang down from the node's origin: the stretched body first, then the unstretched
  // end piece just below it.
  handleBottom->setPosition(0.0f, -bodyLength);
  scrollHandleNode_ = cocos2d::Node::create();
  scrollHandleNode_->retain();
  // contentMoved reads the handle length back from this height, so it must be the full length, end
  // piece included.
  scrollHandleNode_->setContentSize(cocos2d::Size(handle->getContentSize().width, handleLength));
  scrollHandleNode_->setPosition(x, static_cast<float>(handleTopY_));
  for (cocos2d::Sprite* part : {handle, handleBottom}) {
    part->setOpacity(0);
    part->runAction(cocos2d::FadeIn::create(kContentSeconds));
    scrollHandleNode_->addChild(part);
  }
  plateNode_->addChild(scrollHandleNode_);

  cocos2d::Node* items[] = {content};
  scrollLayer_ = CCScrollLayer::createWithItems(contentAreaSize_, kCCScrollDirectionVertical, true,
                                                static_cast<int>(marginY_), 1, items, cocos2d::Vec2::ZERO,
                                                cocos2d::Size::ZERO);
  // The content then has no parent yet, and createContentNode puts it on the plate.
  if (!scrollLayer_) return;
  scrollLayer_->retain();
  const int plateHalf = plateWidth_ / 2;
  // A label was narrowed by the bar's width, so moving it left by half of that keeps its left edge
  // in place. Other content keeps its width and moves by a quarter.
  const int scrollX = label ? plateHalf - barWidth / 2 : plateHalf - barWidth / 4;
  scrollLayer_->setPosition(static_cast<float>(scrollX), height / 2.0f + bottomPiece);
  plateNode_->addChild(scrollLayer_, 0, TAG_SCROLL);
  scrollLayer_->registerOnMovedCallback(this, static_cast<cocos2d::SEL_CallFuncO>(&Popup::contentMoved));
}

// Follows the scroll position with the handle. At r = 1 its top is at handleTopY_; at r = 0 its
// lower end touches handleBottomY_. With a top of 338, a travel of 293 and a length of 146.5, the
// node moves between 338 and 191.5.
void Popup::contentMoved(cocos2d::Ref*) {
  if (!scrollLayer_ || !scrollHandleNode_) return;
  const float r = scrollLayer_->getRelativeContentPosition();
  const float length = scrollHandleNode_->getContentSize().height;
  const float travel = static_cast<float>(handleTopY_ - handleBottomY_);
  scrollHandleNode_->setPositionY(static_cast<float>(handleTopY_) - (travel - length) * (1.0f - r));
}

// Does nothing for a popup that already has a parent or is closing. EVENT_POPUP_SHOWN goes out at
// once, EVENT_POPUP_OPENED when the plate has reached full size.
void Popup::show(bool greyOut) {
  if (getParent() || dismissing_) return;
  if (!presenter().display) {
    cocos2d::log("Popup: nothing to show popups on yet; the popup stays hidden");
    return;
  }
  presenter().display(this);
  playSound("sfx_popup_open");
  send(EVENT_GAME_PAUSED);
  send(EVENT_POPUP_SHOWN);
  if (plateNode_) {
    plateNode_->runAction(
        cocos2d::Sequence::create(cocos2d::EaseSineInOut::create(cocos2d::ScaleTo::create(kOpenSeconds, 1.0f)),
                                  cocos2d::CallFunc::create([this] { onOpened(); }), nullptr));
  }
  if (greyOut) {
    if (!greyLayer_) {
      // Created fully transparent so the fade below has somewhere to start, and retained because
      // dismiss and resizeScreen use it later.
      greyLayer_ = cocos2d::LayerColor::create(cocos2d::Color4B(0, 0, 0, 0));
      greyLayer_->setBlendFunc(cocos2d::BlendFunc::ALPHA_NON_PREMULTIPLIED);
      greyLayer_->retain();
      addChild(greyLayer_, kGreyLayerZ);
    }
    greyLayer_->runAction(cocos2d::FadeTo::create(kGreySeconds, kGreyOpacity));
  }
  // Buttons added before this call are still invisible and tagged BUTTON_NEW; this refresh slides
  // them in.
  updateButtons();
  // Paired with the removeDelegate in remove or, when the popup is taken off the screen from
  // outside, in onExit.
  qzutil::SocialGamingManager::sharedInstance()->addDelegate(this, "");
}

void Popup::onOpened() { send(EVENT_POPUP_OPENED); }

// Starts the closing; the popup leaves the screen in remove, once the plate has shrunk. Calls on a
// popup without a parent or already closing are ignored, so a button's selector may call it as
// well.
void Popup::dismiss() {
  if (dismissing_ || !getParent()) return;
  // The buttons and the back key stay dead while the plate closes: a second press would run the
  // action twice.
  dismissing_ = true;
  for (auto* side : {&leftButtons_, &rightButtons_}) {
    for (MenuButton* button : *side) button->setIsEnabled(false);
  }
  send(EVENT_POPUP_DISMISSED);
  if (plateNode_) {
    plateNode_->runAction(
        cocos2d::Sequence::create(cocos2d::EaseSineInOut::create(cocos2d::ScaleTo::create(kOpenSeconds, 0.0f)),
                                  cocos2d::CallFunc::create([this] { remove(); }), nullptr));
  }
  if (greyLayer_) greyLayer_->runAction(cocos2d::FadeTo::create(kGreySeconds, 0));
  playSound("sfx_popup_close");
  // A popup without a plate has nothing to animate.
  if (!plateNode_) remove();
}

void Popup::remove() {
  // The social-gaming manager's reference keeps the popup alive until the last step.
  retain();
  send(EVENT_GAME_UNPAUSED);
  // Taking the popup off its parent runs onExit at once; the flag tells it that the delegate is
  // dropped here, as the last step.
  removing_ = true;
  removeFromParentAndCleanup(true);
  removing_ = false;
  if (presenter().dismissed) presenter().dismissed();
  send(EVENT_POPUP_REMOVED);
  qzutil::SocialGamingManager::sharedInstance()->removeDelegate(this, "");
  release();
}

// Makes a button that is invisible and tagged BUTTON_NEW, so it appears with the next
// updateButtons. Order -1 puts it behind the plate, from where it slides out. plateNode_ must
// exist; both callers check it.
MenuButton* Popup::createButton(const std::string& normal, const std::string& pressed, const std::string& selected,
                                std::function<void(MenuButton*)> callback, const std::string& icon, float iconOffset) {
  auto* button = MenuButtonSprite::createWithFrame<MenuButtonSprite>(normal, pressed, selected, std::move(callback));
  SpriteFrameComponent* iconComponent =
      SpriteFrameComponent::createFromSpriteFrameName(button, 0, icon, icon + "Pressed", icon);
  if (iconComponent) {
    button->addButtonComponent(iconComponent);
    if (cocos2d::Sprite* sprite = iconComponent->getSprite()) sprite->setPositionX(sprite->getPositionX() + iconOffset);
  }
  button->setIgnoresBlockedUI(true);
  button->setVisible(false);
  button->setTag(BUTTON_NEW);
  button->setTouchPriority(SIDE_BUTTON_PRIORITY);
  plateNode_->addChild(button, -1);
  return button;
}

// Adds a button to the left side and returns null without a plate. The unnamed flag has no effect.
// The button stays hidden until updateButtons runs.
MenuButton* Popup::addButtonLeft(std::function<void(MenuButton*)> callback, const std::string& icon, bool) {
  if (!plateNode_) return nullptr;
  const corvanta::PopupData& data = corvanta::SharedData::sharedInstance()->getPopupData();
  auto* button = static_cast<MenuButtonSprite*>(createButton(data.leftNormalFrame, data.leftPressedFrame,
                                                             data.leftSelectedFrame, std::move(callback), icon, 10.0f));
  // The hidden place behind the plate's left edge. A button 100 wide covers 10 to 110 here and,
  // after showSide has moved it left by its width, -90 to 10, so a tenth stays tucked in. The
  // height is provisional, as showSide spreads the buttons.
  button->setPosition(button->getContentSize().width, static_cast<float>(plateHeight_ / 2));
  button->setAnchorPoint(cocos2d::Vec2(0.9f, 0.5f));
  SpriteFrameComponent* main = button->getMainFrameComponent();
  // Flips just the frame sprite; the icon is a separate component and keeps its direction.
  if (data.mirrorLeft && main && main->getSprite()) main->getSprite()->setFlippedX(true);
  leftButtons_.push_back(button);
  return button;
}

MenuButton* Popup::addButtonRight(std::function<void(MenuButton*)> callback, const std::string& icon, bool) {
  if (!plateNode_) return nullptr;
  const corvanta::PopupData& data = corvanta::SharedData::sharedInstance()->getPopupData();
  auto* button = static_cast<MenuButtonSprite*>(createButton(
      data.rightNormalFrame, data.rightPressedFrame, data.rightSelectedFrame, std::move(callback), icon, -5.0f));
  // Mirror image of the left side: on a plate 500 wide, a button of 100 covers 390 to 490 while
  // hidden and 490 to 590 once out.
  button->setPosition(static_cast<float>(plateWidth_) - button->getContentSize().width,
                      static_cast<float>(plateHeight_ / 2));
  button->setAnchorPoint(cocos2d::Vec2(0.1f, 0.5f));
  SpriteFrameComponent* main = button->getMainFrameComponent();
  if (data.mirrorRight && main && main->getSprite()) main->getSprite()->setFlippedX(true);
  rightButtons_.push_back(button);
  return button;
}

// There is one target and selector per popup, so a second call changes what an earlier OK button
// does too. The target is not retained and must outlive any press. With a null target or selector,
// a press just closes the popup.
MenuButton* Popup::addOkButton(cocos2d::Ref* target, cocos2d::SEL_CallFunc selector, bool) {
  okTarget_ = target;
  okSelector_ = selector;
  return addButtonLeft([this](MenuButton* button) { onOkClicked(button); }, "IconConfirm", true);
}

MenuButton* Popup::addCancelButton(cocos2d::Ref* target, cocos2d::SEL_CallFunc selector, bool) {
  cancelTarget_ = target;
  cancelSelector_ = selector;
  // Remembered so that the back key can act as a press on this button.
  defaultCancelButton_ =
      addButtonRight([this](MenuButton* button) { onCancelClicked(button); }, "IconCancel", true);
  return defaultCancelButton_;
}

// Runs the selector first, while the popup is still up, then closes. If the selector has already
// dismissed or removed the popup, the dismiss call returns without effect.
void Popup::onOkClicked(MenuButton* button) {
  if (dismissing_) return;
  // The selector may replace the scene; the popup must outlive the call.
  retain();
  if (button) button->setIsEnabled(false);
  if (okTarget_ && okSelector_) (okTarget_->*okSelector_)();
  dismiss();
  release();
}

// Same order as onOkClicked. button is null when the back key triggers it without a button.
void Popup::onCancelClicked(MenuButton* button) {
  if (dismissing_) return;
  retain();
  if (button) button->setIsEnabled(false);
  if (cancelTarget_ && cancelSelector_) (cancelTarget_->*cancelSelector_)();
  dismiss();
  release();
}

// The function is used just when target is set too; target is a condition and is not called
// through. It is not retained.
void Popup::setBackKeyBehaviour(std::function<void(MenuButton*)> function, cocos2d::Ref* target) {
  backKeyFunction_ = std::move(function);
  backKeyTarget_ = target;
}

// Returns true when the key is used up. The first match wins: cancel behaviour, then the custom
// function, then the cancel button on screen. With none of them the key is still swallowed, so it
// does not reach what lies below the popup.
bool Popup::handleBackKey() {
  if (PauseOverlay::getIsShown()) return false;
  if (dismissing_) return true;
  if (handleBackKeyLikeCancel_) {
    onCancelClicked(nullptr);
  } else if (backKeyTarget_ && backKeyFunction_) {
    retain();
    backKeyFunction_(nullptr);
    release();
  } else if (MenuButton* cancel = shownDefaultCancelButton()) {
    onCancelClicked(cancel);
  }
  return true;
}

// forgetButton does not clear defaultCancelButton_, so the pointer may outlive its button. It is
// looked up in the list, which compares addresses, before anything is called on it.
MenuButton* Popup::shownDefaultCancelButton() const {
  if (defaultCancelButton_ == nullptr) return nullptr;
  const bool held = std::find(rightButtons_.begin(), rightButtons_.end(), defaultCancelButton_) != rightButtons_.end();
  if (!held || !defaultCancelButton_->isVisible() || !defaultCancelButton_->getIsEnabled()) return nullptr;
  return defaultCancelButton_;
}

// Presses the first usable left button, in the order they were added. False lets the key go on
// when there is none.
bool Popup::handleConfirmKey() {
  if (PauseOverlay::getIsShown()) return false;
  if (dismissing_) return true;
  for (MenuButton* button : leftButtons_) {
    if (!button->isVisible() || !button->getIsEnabled()) continue;
    // The press may close the popup; both live until it has run.
    retain();
    button->retain();
    button->onClicked();
    button->release();
    release();
    return true;
  }
  return false;
}

// Swaps the shown buttons for those added since: hide, wait, show. One refresh runs at a time,
// guarded by canUpdateButtons_; a call during it does not start another but changes
// comingButtons_. If page B's buttons arrive 0.1 s into page A's refresh, A's are dropped and B's
// slide out at 0.2 s.
void Popup::updateButtons() {
  if (!canUpdateButtons_) {
    // Still includes the buttons the running refresh is about to show, as they keep BUTTON_NEW
    // until then; these are filtered out next.
    std::vector<MenuButton*> added = newButtons();
    added.erase(std::remove_if(added.begin(), added.end(),
                               [this](MenuButton* button) {
                                 return std::find(comingButtons_.begin(), comingButtons_.end(), button) !=
                                        comingButtons_.end();
                               }),
                added.end());
    // Asked again for the same page: the running refresh shows it.
    if (added.empty()) return;
    // The page changed again before the running refresh showed the last page's buttons: those
    // belong to a page that is gone (a confirm without its question), so that refresh shows the
    // new page's buttons instead.
    dropButtons(comingButtons_);
    comingButtons_ = std::move(added);
    return;
  }
  canUpdateButtons_ = false;
  comingButtons_ = newButtons();
  runAction(cocos2d::Sequence::create(cocos2d::CallFunc::create([this] { hideButtons(); }),
                                      cocos2d::DelayTime::create(kButtonPause),
                                      cocos2d::CallFunc::create([this] { showButtons(); }),
                                      cocos2d::CallFunc::create([this] {
                                        comingButtons_.clear();
                                        // From here on a call starts a refresh of its own again.
                                        canUpdateButtons_ = true;
                                      }),
                                      nullptr));
}

std::vector<MenuButton*> Popup::newButtons() const {
  std::vector<MenuButton*> found;
  for (const auto* side : {&leftButtons_, &rightButtons_}) {
    for (MenuButton* button : *side) {
      if (button->getTag() == BUTTON_NEW) found.push_back(button);
    }
  }
  return found;
}

void Popup::dropButtons(const std::vector<MenuButton*>& buttons) {
  for (MenuButton* button : buttons) {
    // The lists are searched before the tag is read: a button in neither list may already be gone,
    // and its pointer must not be followed.
    const bool listed = std::find(leftButtons_.begin(), leftButtons_.end(), button) != leftButtons_.end() ||
                        std::find(rightButtons_.begin(), rightButtons_.end(), button) != rightButtons_.end();
    // Only a button that never showed; a listed one is still the plate's child.
    if (listed && button->getTag() == BUTTON_NEW) forgetButton(button);
  }
}

// Inwards is to the right for the left side and to the left for the right side; showButtons uses
// the opposite signs.
void Popup::hideButtons() {
  hideSide(leftButtons_, 1.0f);
  hideSide(rightButtons_, -1.0f);
}

// Slides the visible buttons of one side behind the plate. Those tagged BUTTON_SHOWN are retired
// for good, so a page that wants to keep a button must add it again; any other visible button is
// just hidden and comes back with showSide.
void Popup::hideSide(std::vector<MenuButton*>& side, float direction) {
  // Copied: a retired button leaves the list at the end of its move, not now.
  const std::vector<MenuButton*> buttons = side;
  for (MenuButton* button : buttons) {
    // Invisible ones include the new buttons waiting for showSide, which must stay as they are.
    if (!button->isVisible()) continue;
    button->setIsEnabled(false);
    button->stopActionByTag(ACTION_SLIDE_IN);
    const cocos2d::Vec2 move(direction * button->getContentSize().width, 0.0f);
    if (button->getTag() == BUTTON_SHOWN) {
      button->setTag(BUTTON_REMOVING);
      cocos2d::Action* slide = cocos2d::Sequence::create(
          cocos2d::MoveBy::create(kSlideInSeconds, move),
          cocos2d::CallFunc::create([this, button] { forgetButton(button); }), nullptr);
      slide->setTag(ACTION_SLIDE_IN);
      button->runAction(slide);
    } else {
      button->setTag(BUTTON_HIDDEN);
      button->runAction(cocos2d::Sequence::create(cocos2d::MoveBy::create(kSlideInSeconds, move),
                                                  cocos2d::CallFunc::create([button] { button->setVisible(false); }),
                                                  nullptr));
    }
  }
}

// Takes a button out of the popup for good. The side is not passed in, so both lists are searched.
void Popup::forgetButton(MenuButton* button) {
  for (auto* side : {&leftButtons_, &rightButtons_}) {
    side->erase(std::remove(side->begin(), side->end(), button), side->end());
  }
  // The button's own action is running this; it must last until the action lets go.
  button->retain();
  button->removeAllChildrenWithCleanup(true);
  button->removeFromParentAndCleanup(true);
  button->autorelease();
}

void Popup::showButtons() {
  showSide(leftButtons_, -1.0f);
  showSide(rightButtons_, 1.0f);
}

// Spreads the side's buttons evenly, first added lowest, and slides out the hidden ones. A plate
// of 400 with three buttons gives a step of 100 and heights 100, 200 and 300. The + 1 also keeps
// an empty list from dividing by zero.
void Popup::showSide(std::vector<MenuButton*>& side, float direction) {
  const int count = static_cast<int>(side.size());
  const int step = plateHeight_ / (count + 1);
  for (int k = 1; k <= count; ++k) {
    MenuButton* button = side[static_cast<size_t>(k - 1)];
    button->setPositionY(static_cast<float>(step * k));
    if (button->isVisible()) continue;
    // A refresh can end while the plate is closing; its buttons must then stay dead like the
    // others.
    button->setIsEnabled(!dismissing_);
    button->setTouchPriority(SIDE_BUTTON_PRIORITY);
    button->setVisible(true);
    button->setTag(BUTTON_SHOWN);
    button->stopActionByTag(ACTION_SLIDE_OUT);
    cocos2d::Action* slide =
        cocos2d::MoveBy::create(kSlideOutSeconds, cocos2d::Vec2(direction * button->getContentSize().width, 0.0f));
    slide->setTag(ACTION_SLIDE_OUT);
    button->runAction(slide);
  }
}

// Changes the content of a popup in place: the plate changes size over 0.3 s, the old content
// shrinks away, and finishSwitch brings in the new one after 0.15 s. The buttons are not touched;
// the caller adds new ones and calls updateButtons.
void Popup::replaceContentNode(cocos2d::Node* content) {
  if (!plateNode_) return;
  if (!content) content = cocos2d::Node::create();
  isSwitchingContent_ = true;
  playSound("sfx_popup_switch");
  const float banner = AdBannerManager::getBannerSize().height;
  const int oldHeight = plateHeight_;
  // Starts again from the two end pieces, so the plate can shrink as well as grow.
  plateHeight_ = static_cast<int>(plateTop_->getContentSize().height + plateBottom_->getContentSize().height);

  const cocos2d::Vec2 rest(static_cast<float>(plateWidth_ / 2), static_cast<float>(plateHeight_ / 2));
  for (cocos2d::Sprite* middle : {plateMiddleLower_, plateMiddleUpper_}) {
    middle->stopAllActions();
    // growPlate replaces this move for each piece it needs; a piece it leaves alone goes back to
    // rest.
    middle->runAction(
        cocos2d::Spawn::create(cocos2d::ScaleTo::create(kSwitchSeconds, middle->getScaleX(), kRestingMiddleScale),
                               cocos2d::MoveTo::create(kSwitchSeconds, rest), nullptr));
  }
  // A short content still gets a plate that leaves room for the side buttons.
  const float needed = std::max(content->getContentSize().height, 6.0f * marginY_);
  // Keeps a strip of the window free when the plate is at its limit: 32 points for a marginY_ of
  // 40.
  const float reserve = static_cast<float>(static_cast<int>(0.8f * marginY_));
  plateHeight_ = growPlate(plateHeight_, needed, reserve, banner, kSwitchSeconds);

  const float width = static_cast<float>(plateWidth_);
  const float height = static_cast<float>(plateHeight_);
  contentAreaSize_.height = height - 2.0f * marginY_;
  // The bottom piece stays at 0, so moving the top one is enough to change the plate's length.
  plateTop_->runAction(cocos2d::MoveTo::create(kSwitchSeconds, cocos2d::Vec2(width / 2.0f, height - 1.0f)));

  // The new content size takes effect at once and would make the centred plate jump. Growing from
  // 300 to 400 gives a shift of -50: the plate is raised by 50, which leaves its lower edge where
  // it was, and then glides down 50 to be centred again.
  const float shift = static_cast<float>(oldHeight - plateHeight_) / 2.0f;
  plateNode_->setPositionY(plateNode_->getPositionY() - shift);
  plateNode_->runAction(cocos2d::MoveBy::create(kSwitchSeconds, cocos2d::Vec2(0.0f, shift)));
  plateNode_->setContentSize(cocos2d::Size(width, height));

  if (currentContentNode_) {
    currentContentNode_->runAction(cocos2d::ScaleTo::create(kContentSeconds, 0.0f));
    currentContentNode_->runAction(cocos2d::MoveBy::create(
        kContentSeconds, cocos2d::Vec2(0.0f, static_cast<float>(plateHeight_ - oldHeight) / 4.0f)));
  }
  for (cocos2d::Node* child : plateNode_->getChildren()) {
    if (child->getTag() == TAG_SCROLL) child->runAction(cocos2d::FadeOut::create(kContentSeconds));
  }
  // The handle's parts are children of an untagged node, so the loop above misses them and they
  // are faded one by one.
  if (scrollHandleNode_) {
    for (cocos2d::Node* child : scrollHandleNode_->getChildren()) {
      child->runAction(cocos2d::FadeOut::create(kContentSeconds));
    }
  }
  // createContentNode uses this for the entrance of the new content.
  heightDelta_ = static_cast<float>(plateHeight_ - oldHeight);
  // Retained before the old one is released, since both may be the same node. If two replacements
  // come within the delay, just the last content is kept.
  content->retain();
  releaseNode(pendingContentNode_);
  pendingContentNode_ = content;
  runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(kContentSeconds),
                                      cocos2d::CallFunc::create([this] { finishSwitch(); }), nullptr));
}

// Finds nothing to do when an earlier call has already brought in the latest content.
// createContentNode takes its own reference, so the pending one is given back afterwards.
void Popup::finishSwitch() {
  cocos2d::Node* content = pendingContentNode_;
  if (!content) return;
  pendingContentNode_ = nullptr;
  createContentNode(content);
  content->release();
}

void Popup::resizeScreen() {
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  if (plateNode_) plateNode_->setPosition(window.width / 2.0f, window.height / 2.0f);
  if (!greyLayer_) return;
  // A window 1000 wide gives 73, and the layer is moved right by that much. At 854 or less the
  // result is not positive, and the layer is enlarged from the origin instead.
  const float x = window.width / 2.0f - kGreyHalfWidth;
  if (x > 0.0f) {
    greyLayer_->setPositionX(x);
  } else {
    greyLayer_->setScale(1.5f);
    greyLayer_->setPosition(0.0f, 0.0f);
  }
}

// Swaps in a plate built elsewhere. It is retained first, so passing the current plate is fine,
// and null leaves the popup without one. The method neither adds the new plate to the popup nor
// takes the old one off.
void Popup::adoptPlateNode(cocos2d::Node* plate, const cocos2d::Size& contentArea) {
  if (plate) plate->retain();
  releaseNode(plateNode_);
  plateNode_ = plate;
  contentAreaSize_ = contentArea;
}

// 0 is also the answer when there is no plate.
float Popup::getPopupPositionX() const { return plateNode_ ? plateNode_->getPositionX() : 0.0f; }
float Popup::getPopupPositionY() const { return plateNode_ ? plateNode_->getPositionY() : 0.0f; }
void Popup::setPopupPositionX(float x) {
  if (plateNode_) plateNode_->setPositionX(x);
}
void Popup::setPopupPositionY(float y) {
  if (plateNode_) plateNode_->setPositionY(y);
}

// The layer is pushed before the children enter and popped in onExit after they have left, so it
// spans their whole time on screen.
void Popup::onEnter() {
  ButtonLayerHandler::sharedInstance()->pushLayer();
  Node::onEnter();
}

void Popup::onExit() {
  Node::onExit();
  ButtonLayerHandler::sharedInstance()->popLayer();
  // Taken off the screen by someone else (the notification node's own teardown): the manager's
  // reference would otherwise keep the popup alive past the engine it was made under.
  if (!removing_ && qzutil::SocialGamingManager::hasInstance()) {
    qzutil::SocialGamingManager::sharedInstance()->removeDelegate(this, "");
  }
}
