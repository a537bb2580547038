// The result screen's elements as they stand before the intro moves them in.
#include <algorithm>
#include <utility>

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "base/Director.h"
#include "cocos2dextensions/CustomLabel.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameobjects/player/Player.h"
#include "qzutil/Language.h"
#include "qzutil/MultiplayerManager.h"
#include "qzutil/MultiplayerParticipant.h"
#include "qzutil/TurnbasedMatch.h"
#include "scenes/MultiplayerEndScene.h"
#include "scenes/MultiplayerEndSceneNodes.h"
#include "sound/SoundSystem.h"
#include "ui/NumberLabel.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/buttons/MenuButtonSpriteWithLabel.h"
#include "ui/buttons/components/SpriteFrameComponent.h"
#include "ui/popups/nodes/EndSceneBackgroundLayer.h"
#include "util/LanguageConfig.h"

namespace {

// The side buttons are anchored at their top edge, so this is the gap from the window's top to
// that edge: in a window 320 high they hang from y 210. The replay button measures its own drop
// from the same line.
constexpr float kButtonsBelowTop = 110.0f;
// Between a player's picture and its banner, and above and below it in the header.
constexpr float kAvatarMargin = 2.0f;
// Both the statistic values and the measurements in numberWidth use this font. They have to stay
// the same, or captionSqueeze would reserve room for digits of another size.
const char* const kNumbersFont = "gfx/numbersOutlinedBig.PNG";

using mpendscene::frameSprite;
using mpendscene::textLabel;

// A missing player is looked up as fraction -1, so the banners can be named without a null check
// at each call.
std::string suffixOf(const Player* player) {
  return dunefront::Utility::getFactionSuffix(player ? player->getFractionId() : -1);
}

// Measures a number by setting it on a throwaway label that is never added to the scene. The
// result includes the label's own scale, and is 0 when no label could be made.
float numberWidth(int value) {
  NumberLabel* label = NumberLabel::create(kNumbersFont, "");
  if (!label) return 0;
  label->setValue(value);
  return label->getContentSize().width * label->getScaleX();
}

// Takes a reference of the scene's own on top of the one a parent takes in addChild, so the stored
// pointer outlives removal from the parent. Each call needs one matching release, and the node
// must not be null.
template <typename T>
T* held(T* node) {
  node->retain();
  return node;
}

// The screen's side buttons: a frame set and an icon nudged off its default place.
MenuButtonSprite* sideButton(const char* normal, const char* pressed, const char* selected, const char* icon,
                             const char* iconPressed, float shift, float iconScale, MenuButton::Callback onClick) {
  auto* button = MenuButtonSprite::createWithFrame<MenuButtonSprite>(normal, pressed, selected, std::move(onClick));
  // The normal icon is passed again as the last frame, so the selected state shows no different
  // icon. Without a component the button is still returned, just with no icon.
  if (SpriteFrameComponent* component =
          SpriteFrameComponent::createFromSpriteFrameName(button, 0, icon, iconPressed, icon)) {
    if (cocos2d::Sprite* sprite = component->getSprite()) {
      // The shift is added to the place the component has already given the icon, so it has to
      // come after the component is created.
      sprite->setPositionX(sprite->getPositionX() + shift);
      sprite->setScale(iconScale);
    }
    button->addButtonComponent(component);
  }
  // A side button takes no input until something enables it, which keeps it from being pressed
  // while it stands outside the window.
  button->setIsEnabled(false);
  return button;
}

}  // namespace

// Returns the horizontal scale for a row's caption. With a panel of 300, 60 for the width of 99999
// and 10 for that of 1, full is 168. Values 40 wide leave 188, cut to 168; values 100 wide leave
// 68, raised to 84. A widest caption of 200 then gives 0.84 and 0.42.
float MultiplayerEndScene::captionSqueeze(float panelWidth, float localValueWidth, float opponentValueWidth,
                                          float widestCaption) {
  // The caption fits between the numbers, but never below half the room that the widest numbers
  // leave, so short numbers do not make it sprawl nor long ones crush it.
  const float full = panelWidth - 12 - 2 * numberWidth(99999);
  const float values = std::max(localValueWidth, opponentValueWidth);
  // On a very narrow panel full is negative and its half is the larger of the two: -20 gives -10.
  // Ordering the bounds with min and max keeps the lower one first, which std::clamp requires.
  const float room = std::clamp(panelWidth - 12 - 2 * values - 2 * numberWidth(1), std::min(full, full / 2),
                                std::max(full, full / 2));
  // Dividing by the widest caption rather than the row's own gives rows with equally wide numbers
  // the same squeeze. Captions are never stretched, and a width of zero skips the division.
  return widestCaption > 0 ? std::clamp(room / widestCaption, 0.1f, 1.0f) : 1.0f;
}

// Builds the gold display from a stretchable middle, two caps, an icon and a number. The nodes are
// only created and anchored here; updateResourceBar gives them their places, since those depend on
// how wide the number is.
void MultiplayerEndScene::setupResourceBar() {
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  resourceBar_ = held(cocos2d::Node::create());
  barMiddle_ = held(frameSprite("CurrencyInfoMiddle"));
  barMiddle_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  barLeftCap_ = held(frameSprite("CurrencyInfoEdge"));
  // The left cap hangs from its right edge and the right cap from its left edge, so both extend
  // outwards from the ends of the middle piece and add to the width that updateResourceBar
  // computes.
  barLeftCap_->setAnchorPoint(cocos2d::Vec2(1, 0.5f));
  barRightCap_ = held(frameSprite("CurrencyInfoEdge"));
  barRightCap_->setFlippedX(true);
  barRightCap_->setAnchorPoint(cocos2d::Vec2(0, 0.5f));
  goldIcon_ = held(frameSprite("GoldIcon"));
  goldIcon_->setScale(0.65f);
  goldIcon_->setAnchorPoint(cocos2d::Vec2(1, 0.5f));
  goldLabel_ = held(NumberLabel::create("gfx/numbers.PNG", ""));
  goldLabel_->setAnchorPoint(cocos2d::Vec2(1, 0.5f));
  for (cocos2d::Node* part : std::initializer_list<cocos2d::Node*>{barMiddle_, barLeftCap_, barRightCap_, goldIcon_,
                                                                   goldLabel_}) {
    resourceBar_->addChild(part);
  }
  resourceBar_->setContentSize(barMiddle_->getContentSize());
  resourceBar_->setAnchorPoint(cocos2d::Vec2(0.5f, 0));
  // The anchor is the bottom edge, so the bar waits one full height of the middle piece above the
  // window: 320 plus 30 puts its bottom at 350. The later layout halves the content height but
  // leaves this position alone.
  resourceBar_->setPosition(window.width * 0.5f, window.height + resourceBar_->getContentSize().height);
  // The bar is built after a loss too, merely hidden, so code that uses its parts finds them in
  // either case.
  resourceBar_->setVisible(won_);
  addChild(resourceBar_, 5);

  // The balance before this screen paid out, so the flight can bring the prize in.
  const int gold = dunefront::PlayerProfile::sharedInstance()->getGold();
  int shown = gold;
  // With 500 gold in the profile and an unclaimed prize of 200, the bar starts at 300. For a
  // refund the gold spent in the match is taken off instead: 120 spent gives 380. A loss or a
  // prize already claimed shows the full 500.
  if (won_ && !prizeClaimed_) shown = refund_ ? gold - (localPlayer_ ? localPlayer_->getSpentGold() : 0) : gold - prizeGold_;
  goldLabel_->setValue(shown);
  // This must follow setValue, because the bar's width is taken from the digits now in the label.
  updateResourceBar(true);
}

// Fits the bar around the current number, and has to run again whenever a change of digits should
// change the width. It does nothing when layOut is false or the bar has not been built yet.
void MultiplayerEndScene::updateResourceBar(bool layOut) {
  if (!layOut || !resourceBar_) return;
  const float iconWidth = goldIcon_->getContentSize().width * goldIcon_->getScaleX();
  const float labelWidth = goldLabel_->getContentSize().width * goldLabel_->getScaleX();
  const float labelHeight = goldLabel_->getContentSize().height * goldLabel_->getScaleY();
  // An icon of 20 and a label of 40 need 76 with the padding, so the minimum of 80 applies.
  barWidth_ = std::max(iconWidth + labelWidth + 16, 80.0f);
  const float y = labelHeight * 0.5f;
  barLeftCap_->setPosition(0, y);
  barRightCap_->setPosition(barWidth_, y);
  barMiddle_->setPosition(barWidth_ * 0.5f, y);
  const float middleWidth = barMiddle_->getContentSize().width;
  // Only the middle piece is stretched; the caps keep their shape. The check avoids dividing by
  // zero for a frame without width.
  if (middleWidth > 0) barMiddle_->setScaleX(barWidth_ / middleWidth);
  // Icon and label are both anchored at their right edge, and the number stands left of the icon.
  // With widths 20, 40 and 80 the icon ends at 72.5 and the number at 50.5, which leaves the pair
  // roughly centred.
  goldIcon_->setPosition(barLeftCap_->getPositionX() + (iconWidth + labelWidth + barWidth_) * 0.5f + 2.5f, y + 2.4f);
  goldLabel_->setPosition(goldIcon_->getPositionX() - iconWidth - 2, y + 1.2f);
  resourceBar_->setContentSize(cocos2d::Size(barWidth_, barMiddle_->getContentSize().height * 0.5f));
}

// The banners come first because the avatar frames are placed from the banners' positions and
// widths.
void MultiplayerEndScene::createHeader() {
  setupBannerAndName();
  setupAvatarAndFlags();
}

void MultiplayerEndScene::setupBannerAndName() {
  const float window = cocos2d::Director::getInstance()->getWinSize().width;
  cocos2d::Sprite* header = backgroundLayer_->getHeader();
  // The strip is wider than the window; what stands out at each side is off screen.
  const float stripWidth = static_cast<float>(static_cast<int>(header->getContentSize().width));
  // Children of the header use its coordinates, so the window's left edge lies at this offset. A
  // strip of 600 over a window of 480 hides 60 on each side, and the banners' outer edges go to 60
  // and 540.
  const float hidden = (stripWidth - window) * 0.5f;

  leftBanner_ = held(frameSprite("NameLeft" + suffixOf(localPlayer_)));
  const float bannerY = static_cast<float>(static_cast<int>(leftBanner_->getContentSize().height));
  leftBanner_->setAnchorPoint(cocos2d::Vec2(0, 0.5f));
  leftBanner_->setPosition(hidden, bannerY);
  rightBanner_ = held(frameSprite("NameRight" + suffixOf(opponent_)));
  rightBanner_->setAnchorPoint(cocos2d::Vec2(1, 0.5f));
  rightBanner_->setPosition(stripWidth - hidden, bannerY);

  const std::string localName = localPlayer_ ? localPlayer_->getUnitName() : std::string();
  // An absent opponent gets a translated placeholder name, while an absent local player leaves the
  // banner blank.
  const std::string opponentName =
      opponent_ ? opponent_->getUnitName() : qzutil::Language::getString("T_MULTIPLAYER_PLAYER_UNKNOWN");
  const struct {
    cocos2d::Sprite* banner;
    // The table refers to the two name strings without copying them, so they must live until the
    // loop below has ended.
    const std::string& name;
    float anchorX;
  } sides[] = {{leftBanner_, localName, 0}, {rightBanner_, opponentName, 1}};
  for (const auto& side : sides) {
    const cocos2d::Size size = side.banner->getContentSize();
    cocos2d::Label* label = textLabel(side.name, FONT_TYPE_BOLD, FONT_SIZE_11);
    label->setColor(cocos2d::Color3B::BLACK);
    label->setAnchorPoint(cocos2d::Vec2(side.anchorX, 0.5f));
    // Each name starts 6 units in from its banner's outer end and runs towards the middle of the
    // screen.
    label->setPosition(side.anchorX == 0 ? 6 : size.width - 6, size.height * 0.5f);
    // A cocos2d node does not pass its opacity on to its children by default, so label and banner
    // are made transparent separately and must also be faded in separately.
    label->setOpacity(0);
    side.banner->addChild(label);
    side.banner->setOpacity(0);
    header->addChild(side.banner);
    // Left goes in before right. This is a second reference to each banner besides the one behind
    // leftBanner_ or rightBanner_, so both have to be released.
    banners_.push_back(held(side.banner));
  }
}

// Builds one framed picture at scale 0, ready to be grown. The frame is returned without an extra
// reference, so the caller has to add it to a parent or retain it.
cocos2d::Node* MultiplayerEndScene::avatarFrame(qzutil::MultiplayerParticipant* participant,
                                                 const cocos2d::Vec2& anchor, const cocos2d::Vec2& position) {
  cocos2d::Sprite* frame = frameSprite("AvatarFrame");
  frame->setAnchorPoint(anchor);
  frame->setPosition(position);
  frame->setScale(0);
  const cocos2d::Size size = frame->getContentSize();
  cocos2d::Sprite* avatar = frameSprite("Avatar");
  cocos2d::Node* picture = avatar;
  if (participant) {
    // The plain avatar sprite stays as the picture when there is no participant or getAvatar
    // returns null, so the frame is never empty.
    if (cocos2d::Node* filled = participant->getAvatar(avatar, nullptr, true)) picture = filled;
  }
  picture->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  picture->setPosition(size.width * 0.5f, size.height * 0.525f);
  // The tag lets later code find the picture in its frame, whichever node it turned out to be.
  frame->addChild(picture, 10, kAvatarTag);
  return frame;
}

// Gives the scale at which a frame fits the header with a margin above and below: a header of 50
// and a frame of 92 give 46 / 92, or 0.5. Frames are never enlarged, and one without height yields
// 1.
float MultiplayerEndScene::avatarScale() const {
  const float headerHeight = backgroundLayer_->getHeader()->getContentSize().height;
  const float frameHeight = frameSprite("AvatarFrame")->getContentSize().height;
  if (frameHeight <= 0) return 1.0f;
  return std::clamp((headerHeight - 2 * kAvatarMargin) / frameHeight, 0.1f, 1.0f);
}

void MultiplayerEndScene::setupAvatarAndFlags() {
  cocos2d::Sprite* header = backgroundLayer_->getHeader();
  const float headerHeight = header->getContentSize().height;
  // The header is one banner high, with no room above the banners: each picture stands at the
  // inner end of its side's banner, as tall as the header allows and never above its top.
  const float half = 0.5f * frameSprite("AvatarFrame")->getContentSize().height * avatarScale();
  // The frames are still at scale 0, so half comes from the size they will grow to. With a header
  // of 50 and half at 23, y stays between 23 and 27. The inner max keeps the bounds in order when
  // the frame is taller than the header.
  const float y = std::clamp(leftBanner_->getPositionY(), half, std::max(half, headerHeight - half));
  const float leftX = leftBanner_->getPositionX() + leftBanner_->getContentSize().width + kAvatarMargin;
  const float rightX = rightBanner_->getPositionX() - rightBanner_->getContentSize().width - kAvatarMargin;

  // The side of this device is the left one, whichever seat the service has on turn.
  qzutil::MultiplayerParticipant* left = match_ ? match_->getActiveParticipant() : nullptr;
  qzutil::MultiplayerParticipant* right = match_ ? match_->getNextParticipant() : nullptr;
  const std::string& localId = dunefront::PlayerProfile::sharedInstance()->getOnlineParticipantId();
  // If this device's player is the next participant, the two change places; if it is the active
  // one, or neither matches, the order stands.
  if (right && right->getPlayerIdentifier() == localId) std::swap(left, right);
  // Each frame is anchored on the side facing its banner, so it grows from there towards the
  // middle of the header.
  cocos2d::Node* leftFrame = avatarFrame(left, cocos2d::Vec2(0, 0.5f), cocos2d::Vec2(leftX, y));
  cocos2d::Node* rightFrame = avatarFrame(right, cocos2d::Vec2(1, 0.5f), cocos2d::Vec2(rightX, y));
  for (cocos2d::Node* frame : {leftFrame, rightFrame}) {
    header->addChild(frame);
    avatarFrames_.push_back(held(frame));
  }
}

// Fills the upper panel according to the result, then adds the statistics below. A win brings the
// gold pot and prize; a loss leaves those members untouched and may bring the rematch button
// instead.
void MultiplayerEndScene::createMiddleContent(Player* local, Player* opponent) {
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  cocos2d::Sprite* top = backgroundLayer_->getTopBackground();
  const float topWidth = top->getContentSize().width;
  std::string caption;
  float captionX = 0;
  if (won_) {
    caption = qzutil::Language::getString("T_MULTIPLAYER_ENDSCREEN_WON");
    goldPot_ = held(frameSprite("GoldPotBig"));
    goldPot_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    goldPot_->setScale(0);
    const cocos2d::Size pot = goldPot_->getContentSize();
    // The pot is a child of the scene, not of the panel, so its place is worked out in scene
    // coordinates. The caption is a child of the panel and uses the panel's own.
    goldPot_->setPosition(top->getPositionX() - topWidth * 0.5f + pot.width, window.height * 0.44f + pot.height * 0.5f);
    addChild(goldPot_, 3);
    prizeLabel_ = held(NumberLabel::create("gfx/numbers4.PNG", ""));
    prizeLabel_->setValue(prizeGold_);
    prizeLabel_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    prizeLabel_->setPosition(goldPot_->getPosition());
    // The prize starts invisible at ten times its size, on the spot just given to the pot, so the
    // pot must be placed first.
    prizeLabel_->setScale(10);
    prizeLabel_->setOpacity(0);
    addChild(prizeLabel_, 3);
    // A win moves the caption to two thirds of the panel, 200 of 300, to leave the left side to
    // the pot. A loss centres it.
    captionX = topWidth / 1.5f;
  } else {
    caption = qzutil::Language::getString("T_MULTIPLAYER_ENDSCREEN_LOST");
    if (canRematch()) createRematchButton();
    captionX = topWidth * 0.5f;
  }

  title_ = held(cocos2d::Node::create());
  // The caption is three copies of the same text on top of each other, tinted over white over
  // black. The tags let each copy be animated on its own.
  const struct {
    int tag;
    int z;
    cocos2d::Color3B colour;
  } layers[] = {{kTitleTinted, 20, cocos2d::Color3B(125, 120, 97)},
                {kTitleWhite, 10, cocos2d::Color3B::WHITE},
                {kTitleBlack, 5, cocos2d::Color3B::BLACK}};
  float captionWidth = 0;
  for (const auto& layer : layers) {
    cocos2d::Label* label = textLabel(caption, FONT_TYPE_BOLD, FONT_SIZE_15);
    label->setColor(layer.colour);
    label->setOpacity(0);
    captionWidth = label->getContentSize().width;
    title_->addChild(label, layer.z, layer.tag);
  }
  title_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  title_->setPositionX(captionX);
  // No caption stands wider than this word does in the same font.
  const float widest = textLabel("RWINNIN", FONT_TYPE_BOLD, FONT_SIZE_15)->getContentSize().width;
  // A caption of 200 against a reference of 150 is scaled to 0.75, while a shorter one keeps its
  // size. An empty caption has no width and skips the division.
  title_->setScale(captionWidth > 0 ? std::clamp(widest / captionWidth, 0.1f, 1.0f) : 1.0f);
  top->addChild(title_);
  setupStatistics(local, opponent);
}

void MultiplayerEndScene::setupStatistics(Player* local, Player* opponent) {
  cocos2d::Sprite* bottom = backgroundLayer_->getBottomBackground();
  const cocos2d::Size panel = bottom->getContentSize();
  const cocos2d::Size background = frameSprite("StatNumberBackground")->getContentSize();
  std::vector<cocos2d::Label*> captions;
  float widestCaption = 0;
  // All captions are measured before any row is built, because every row's squeeze depends on the
  // widest of them.
  for (const Statistic& statistic : statistics()) {
    cocos2d::Label* caption = textLabel(qzutil::Language::getString(statistic.captionKey), FONT_TYPE_BOLD, FONT_SIZE_11);
    widestCaption = std::max(widestCaption, caption->getContentSize().width);
    captions.push_back(caption);
  }
  // Captions are matched to statistics by index, so statistics() has to return the same entries in
  // the same order on each call.
  for (size_t j = 0; j < statistics().size(); ++j) {
    const Statistic& statistic = statistics()[j];
    cocos2d::Node* row = cocos2d::Node::create();
    // Rows go downwards one and a half backgrounds apart. In a panel 200 high with backgrounds of
    // 20, the first stands at 160 and the second at 130.
    row->setPosition(panel.width * 0.5f,
                     panel.height * 0.95f - 1.5f * static_cast<float>(j + 1) * background.height);
    cocos2d::Label* caption = captions[j];
    caption->setColor(cocos2d::Color3B(96, 96, 96));
    caption->setOpacity(0);
    caption->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    row->addChild(caption, 10, kRowCaption);

    cocos2d::Sprite* localBack = frameSprite("StatNumberBackground");
    localBack->setAnchorPoint(cocos2d::Vec2(1, 0.5f));
    // The row's origin is the panel's centre line. Each background is anchored at its inner edge,
    // 30 from that line, so it unfolds outwards when its horizontal scale grows from 0.
    localBack->setPosition(-30, 0);
    localBack->setScaleX(0);
    row->addChild(localBack, -10, kRowLocalBackground);
    cocos2d::Sprite* opponentBack = frameSprite("StatNumberBackground");
    opponentBack->setFlippedX(true);
    opponentBack->setAnchorPoint(cocos2d::Vec2(0, 0.5f));
    opponentBack->setPosition(30, 0);
    opponentBack->setScaleX(0);
    row->addChild(opponentBack, -10, kRowOpponentBackground);

    NumberLabel* localValue = NumberLabel::create(kNumbersFont, "");
    localValue->setValue(statistic.value(local));
    localValue->setOpacity(0);
    localValue->setAnchorPoint(cocos2d::Vec2(0, 0.5f));
    // The numbers line up with the outer ends of their backgrounds. With backgrounds 60 wide, the
    // local number starts at -89 and the opponent's ends at 90.
    localValue->setPosition(-29 - background.width, 0);
    row->addChild(localValue, 0, kRowLocalValue);
    NumberLabel* opponentValue = NumberLabel::create(kNumbersFont, "");
    opponentValue->setValue(statistic.value(opponent));
    opponentValue->setOpacity(0);
    opponentValue->setAnchorPoint(cocos2d::Vec2(1, 0.5f));
    opponentValue->setPosition(background.width + 30, 0);
    row->addChild(opponentValue, 0, kRowOpponentValue);

    // The values must be set before this, as their widths decide the room. Only the horizontal
    // scale changes, so captions keep their height.
    caption->setScaleX(captionSqueeze(panel.width, localValue->getContentSize().width,
                                      opponentValue->getContentSize().width, widestCaption));
    bottom->addChild(row);
    statisticRows_.push_back(held(row));
  }
}

// Places the side buttons just outside the window, level with where they will be seen, and then
// starts the intro. The menu button's right edge touches the left border and the lobby button's
// left edge the right one.
void MultiplayerEndScene::createBasicLayout(const cocos2d::Size& window) {
  menuButton_ = held(sideButton("ButtonLeft1", "ButtonLeftPressed1", "ButtonLeft1Select", "IconMenu", "IconMenuPressed",
                                -5, 1.0f, [this](MenuButton* b) { onMenuButtonClicked(b); }));
  menuButton_->setAnchorPoint(cocos2d::Vec2(1, 1));
  menuButton_->setPosition(0, window.height - kButtonsBelowTop);
  addChild(menuButton_, 10);
  // The replay button is for a win only; after a loss the rematch button takes its role. Both call
  // onRestartButtonClicked.
  if (won_ && canRematch()) createReplayButton();

  lobbyButton_ = held(sideButton("ButtonRight1", "ButtonRightPressed1", "ButtonRight1Select", "IconContinue",
                                 "IconContinuePressed", 8, 0.8f, [this](MenuButton* b) { onClickedMPLobby(b); }));
  lobbyButton_->setAnchorPoint(cocos2d::Vec2(0, 1));
  lobbyButton_->setPosition(window.width, window.height - kButtonsBelowTop);
  addChild(lobbyButton_, 10);
  const cocos2d::Size lobby = lobbyButton_->getContentSize();
  // The badge's frame lives in the global sheet, which a match keeps; without it the badge is its
  // count alone, which is no fault to report.
  cocos2d::SpriteFrame* badgeFrame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("PausedGamesOnline");
  openGamesBadge_ = held(badgeFrame ? cocos2d::Sprite::createWithSpriteFrame(badgeFrame) : cocos2d::Sprite::create());
  openGamesBadge_->setAnchorPoint(cocos2d::Vec2(0, 0.5f));
  openGamesBadge_->setPosition(-5, lobby.height - 5);
  openGamesBadge_->setVisible(false);
  openGamesLabel_ = held(CustomLabel::createCustomLabel(std::to_string(openGames_),
                                                        LanguageConfig::getFontName(FONT_TYPE_BLACK), 13,
                                                        cocos2d::Size::ZERO, cocos2d::TextHAlignment::CENTER,
                                                        cocos2d::TextVAlignment::CENTER));
  openGamesLabel_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  const cocos2d::Size badge = openGamesBadge_->getContentSize();
  // The empty sprite used without a frame has no size, so the count then sits right at the badge's
  // origin.
  openGamesLabel_->setPosition(badge.width * 0.5f, badge.height * 0.59f);
  openGamesBadge_->addChild(openGamesLabel_);
  // As a child of the lobby button the badge moves in with it and needs no animation of its own to
  // follow.
  lobbyButton_->addChild(openGamesBadge_, 5);

  // The callback captures this scene and goes on with the intro, so the buttons are created before
  // it is handed over, and the scene must still exist when it runs.
  backgroundLayer_->startIntroAnimation([this] { startIntroAnimation(); });
  // The check avoids asking for the shared sound system when none exists; the screen then opens
  // silently.
  if (velmora::SoundSystem::hasInstance()) {
    velmora::SoundSystem::sharedInstance()->playSoundWithDelay("sfx_endscreen_close", 0.15f);
  }
}

void MultiplayerEndScene::createReplayButton() {
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  replayButton_ = held(sideButton("ButtonRight1", "ButtonRightPressed1", "ButtonRight1Select", "IconRestart",
                                  "IconRestartPressed", 8, 0.8f, [this](MenuButton* b) { onRestartButtonClicked(b); }));
  replayButton_->setAnchorPoint(cocos2d::Vec2(0, 1));
  // The lobby button uses the same frames, so a drop of 1.25 heights leaves a quarter of a button
  // between them: with a height of 40, the tops are 50 apart and the gap is 10.
  replayButton_->setPosition(window.width,
                             window.height - kButtonsBelowTop - 1.25f * replayButton_->getContentSize().height);
  addChild(replayButton_, 10);
}

void MultiplayerEndScene::createRematchButton() {
  cocos2d::Label* label = textLabel(qzutil::Language::getString("T_MULTIPLAYER_REMATCH"), FONT_TYPE_BOLD, FONT_SIZE_1);
  label->setColor(cocos2d::Color3B(244, 236, 198));
  rematchButton_ = held(MenuButtonSpriteWithLabel::createWithFrameAndLabel<MenuButtonSpriteWithLabel>(
      "ButtonLongEdgeLeft", "ButtonLongBody", "ButtonLongEdgeLeftSelect", "ButtonLongBodySelect",
      "ButtonLongEdgeLeftPressed", "ButtonLongBodyPressed", label, [this](MenuButton* b) { onRestartButtonClicked(b); },
      cocos2d::Size::ZERO));
  cocos2d::Sprite* bottom = backgroundLayer_->getBottomBackground();
  rematchButton_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  // Only x is set, so y stays 0 and the button is centred on the lower edge of the bottom panel.
  rematchButton_->setPositionX(bottom->getContentSize().width * 0.5f);
  // It starts with no size and no input, so whatever brings it in has to both scale it up and
  // enable it.
  rematchButton_->setScale(0);
  rematchButton_->setIsEnabled(false);
  bottom->addChild(rematchButton_, 20);
}
