/*
 * Builds and runs the mobile main menu: two columns of side buttons, the mode buttons in the
 * middle, the online submenu that takes their place, and the badges counting open games and news.
 * initMobileMenu() creates the buttons invisible, layoutForWindow() places them, and one of the
 * two intro methods then shows them. Between onEnter() and onExit() the menu is a multiplayer
 * delegate, and match events and a repeated request both feed openGamesCount_, which
 * updateOpenGamesLabel() turns into the badge. Starting a mode fades the menu out and, after a
 * delay, onClickedStart() hands the background to the level selection scene. Button, badge and
 * label members hold their own reference through keep(), which the destructor gives back.
 */
#include "platforms/mobile/scenes/MainMenuMobile.h"

#include <algorithm>
#include <string>
#include <vector>

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "actions/ActionEase.h"
#include "actions/Actions.h"
#include "base/Director.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "cocos2dextensions/CustomLabel.h"
#include "gamedata/GameMode.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "qzutil/DialogManager.h"
#include "qzutil/Framework.h"
#include "qzutil/FrameworkConstants.h"
#include "qzutil/Language.h"
#include "qzutil/MultiplayerManager.h"
#include "qzutil/SocialGamingManager.h"
#include "scenes/LoadingSceneGame.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneLocalMP.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneOnlineMP.h"
#include "platforms/mobile/ui/FoldingMenu.h"
#include "ui/MenuBackground.h"
#include "ui/NotificationManager.h"
#include "ui/PauseOverlay.h"
#include "ui/buttons/MainMenuButton.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/buttons/components/ScaleComponent.h"
#include "ui/buttons/components/SpriteFrameComponent.h"
#include "util/LanguageConfig.h"
#include "wrapper/StandInSettings.h"

namespace {

using dunefront::Utility;

constexpr const char* kAllModules = "";
// Names the repeating request in the scheduler; the destructor must pass the same key and target
// to stop it.
constexpr const char* kResumableKey = "MainMenuMobile::requestResumableMatches";
// The game-centre strip shares a place with its button and so lies one layer above the buttons;
// the online submenu lies above both.
constexpr int kButtonZ = 9;
constexpr int kSubmenuZ = 99;
constexpr int kGameCenterMenuZ = 10;
// Used at three nested levels: the continue button in the submenu, the badge copy on that button,
// and the label in that copy. The levels do not clash, because getChildByTag() looks at direct
// children only.
constexpr int kContinueTag = 1;
constexpr float kEdgeMargin = 10.0f;
constexpr float kColumnFade = 0.3f;
constexpr float kIntroStart = 1.0f;
constexpr float kSocialStep = 0.15f;
constexpr float kOptionStep = 0.25f;
constexpr float kModeIntroStart = 0.9f;
constexpr float kModeIntroStep = 0.05f;
constexpr float kModeFade = 0.45f;
// The submenu times are built on kStagger: 0.415 is five steps of 0.083 and kRiseSeconds is three
// and a half. The fade of 0.664 in openTBMPMenuNullptr() is eight steps, so change them together.
constexpr float kToggleSeconds = 0.415f;
constexpr float kRiseSeconds = 0.2905f;
constexpr float kStagger = 0.083f;
constexpr float kBadgeFade = 0.2f;
constexpr float kOptionIconShift = 13.0f;
constexpr float kSubmenuIconShift = -10.0f;

bool popupActive() { return NotificationManager::sharedInstance()->isActive(); }

qzutil::SocialGamingManager* socialGaming() { return qzutil::SocialGamingManager::sharedInstance(); }

// Puts a node into a member slot that owns one reference. The new value is retained before the old
// one is released, so keeping the node already in the slot cannot destroy it in between. A null
// value empties the slot.
template <typename T>
void keep(T*& slot, T* value) {
  if (value != nullptr) value->retain();
  if (slot != nullptr) slot->release();
  slot = value;
}

// Brings a button straight to its final look, whichever of scale and opacity it was hidden with.
// The side columns are built at scale 0 and the mode buttons at scale 1, both with opacity 0.
void showAtOnce(MenuButton* button) {
  if (button == nullptr) return;
  button->setScale(1.0f);
  button->setOpacity(255);
  button->setIsEnabled(true);
}

// A disabled button is left alone, so a second call does not restart the fade. It also skips the
// mode buttons that openTBMPMenuNullptr() has already disabled and shrunk behind the submenu.
void hideAway(MenuButton* button) {
  if (button == nullptr || !button->getIsEnabled()) return;
  button->setIsEnabled(false);
  button->stopAllActions();
  button->runAction(cocos2d::FadeOut::create(kModeFade));
}

cocos2d::Label* badgeLabel(const std::string& text) {
  return CustomLabel::createCustomLabel(text, LanguageConfig::getFontName(FONT_TYPE_BLACK),
                                        static_cast<float>(LanguageConfig::getFontSize(FONT_SIZE_13)),
                                        cocos2d::Size::ZERO, cocos2d::TextHAlignment::CENTER,
                                        cocos2d::TextVAlignment::CENTER);
}

}  // namespace

// Our own pages; the reserved domain keeps them from reaching anybody else's site.
const char* const MainMenuMobile::kFacebookPage = "https://facebook.example.com/dunefront";
const char* const MainMenuMobile::kYoutubePage = "https://youtube.example.com/dunefront";
const char* const MainMenuMobile::kInstagramPage = "https://instagram.example.com/dunefront";
const char* const MainMenuMobile::kGoogleplusPage = "https://plus.example.com/dunefront";

// The menu now on stage, set in onEnter() and cleared in onExit(). The news callbacks look it up
// when they fire instead of holding a menu pointer that may be dead by then.
MainMenuMobile* MainMenuMobile::currentInstance_ = nullptr;

// The menu joins the autorelease pool only after a successful init. On failure it is deleted
// directly, and the destructor gives back whatever buttons had been kept by then.
MainMenuMobile* MainMenuMobile::createMobileMenu(bool first, bool skipIntro, bool ownBackground) {
  auto* menu = new MainMenuMobile();
  if (!menu->initMobileMenu(first, skipIntro, ownBackground)) {
    delete menu;
    return nullptr;
  }
  menu->autorelease();
  return menu;
}

MainMenuMobile::~MainMenuMobile() {
  cocos2d::Director::getInstance()->getScheduler()->unschedule(kResumableKey, this);
  if (currentInstance_ == this) currentInstance_ = nullptr;
  // These are the slots filled through keep(). A new slot needs an entry here too, or its node is
  // never freed. Slots may be empty, since the strip, the online button, the news button and the
  // badges are all optional.
  for (cocos2d::Ref* held : std::vector<cocos2d::Ref*>{facebookButton_, instagramButton_, youtubeButton_, newsButton_,
                                                       settingsButton_, infoButton_, gameCenterButton_,
                                                       gameCenterMenu_, passAndPlayButton_, onlineButton_, newsBadge_, newsLabel_,
                                                       openGamesBadge_, openGamesLabel_}) {
    if (held != nullptr) held->release();
  }
}

float MainMenuMobile::sideInset() const { return dunefront::PlayerProfile::sharedInstance()->getButtonBorderWidth(); }

// Fails if the base menu or the pass-and-play button cannot be built; a missing strip or online
// button only leaves that part out. Later methods use passAndPlayButton_ on the strength of this.
bool MainMenuMobile::initMobileMenu(bool first, bool skipIntro, bool ownBackground) {
  if (!initMenu(first, skipIntro, ownBackground)) return false;
  cocos2d::Director::getInstance()->getScheduler()->schedule([this](float dt) { requestResumableMatches(dt); }, this,
                                                             kResumableInterval, false, kResumableKey);
  gameCenterActive_ = true;
  // Without a background of its own the menu can be given one later through setBackground(), which
  // moves it over from its former parent.
  if (ownBackground) {
    MenuBackground* background = MenuBackground::create(true, true);
    if (background != nullptr) {
      addChild(background, 0);
      takeBackground(background);
    }
  }
  addSocialMenu();
  addOptionsMenu();

  keep(passAndPlayButton_, MainMenuButton::createMainMenuButton(
                               qzutil::Language::getString("T_GAMEMODE_PASS_AND_PLAY"), "IconMultiPlayer", this,
                               [this](MenuButton* b) { fadeOutMenuAndStartMode(b); }));
  if (passAndPlayButton_ == nullptr) return false;
  passAndPlayButton_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  // Invisible but at full size, unlike the side columns: introAnimationStart() brings the mode
  // buttons in from below the window.
  passAndPlayButton_->setOpacity(0);
  passAndPlayButton_->setScale(1.0f);
  addChild(passAndPlayButton_, kButtonZ);
  // Online matches need a match service; without one the menu offers none.
  if (dfplatform::StandInSettings::usesLocalMatches()) addOnlineButton();
  // Comes after all the buttons are built, because none of the steps above gives them a position.
  layoutForWindow();
  return true;
}

// Failure here is not passed on to initMobileMenu(). The code that uses onlineButton_ therefore
// has to allow for null, as makeBadge() and layoutForWindow() do.
void MainMenuMobile::addOnlineButton() {
  MainMenuButton* button =
      MainMenuButton::createMainMenuButton(qzutil::Language::getString("T_GAMEMODE_ONLINE"), "IconMultiPlayer", this,
                                           [this](MenuButton* b) { openTBMPMenu(b); });
  if (button == nullptr) {
    cocos2d::log("MainMenuMobile: the online button cannot be built; the menu offers no online match");
    return;
  }
  button->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  button->setOpacity(0);
  button->setScale(1.0f);
  addChild(button, kButtonZ);
  setOnlineButton(button);
}

// Places the buttons from the visible size alone, so it can run again for another window. The
// order matters in the middle column: the online button is placed from the positions just given to
// the campaign and pass-and-play buttons.
void MainMenuMobile::layoutForWindow() {
  MainMenu::layoutForWindow();
  const cocos2d::Size win = cocos2d::Director::getInstance()->getVisibleSize();
  if (getCampaignButton() != nullptr) {
    getCampaignButton()->setPosition(cocos2d::Vec2(0.5f * win.width, 0.46f * 0.95f * win.height));
  }
  if (passAndPlayButton_ != nullptr) passAndPlayButton_->setPosition(cocos2d::Vec2(0.5f * win.width, 0.254f * win.height));
  if (onlineButton_ != nullptr && passAndPlayButton_ != nullptr && getCampaignButton() != nullptr) {
    // Under pass-and-play at the column's spacing, but never cut by the bottom edge.
    const float spacing = getCampaignButton()->getPositionY() - passAndPlayButton_->getPositionY();
    // In a window 320 high the campaign button is at 139.84 and pass-and-play at 81.28, so the
    // spacing is 58.56 and the online button would sit at 22.72. If it is 50 high, its lowest
    // allowed centre is 25 + 10 = 35, and 35 wins.
    const float lowest = 0.5f * onlineButton_->getContentSize().height + kEdgeMargin;
    onlineButton_->setPosition(passAndPlayButton_->getPositionX(),
                               std::max(passAndPlayButton_->getPositionY() - spacing, lowest));
  }
  // The columns hang from the top corners, one button height apart less a point of overlap.
  auto stack = [&win](cocos2d::Node* node, float x, int row) {
    if (node == nullptr) return;
    const float h = node->getContentSize().height;
    // Gives the centre of a row counted from 1. With a window 320 high and buttons 40 high, row 1
    // is at 310 - 39 + 20 = 291 and row 2 at 252: row 1 ends at 271 and row 2 begins at 272, the
    // one point of overlap.
    node->setPosition(cocos2d::Vec2(x, (win.height - kEdgeMargin) - row * (h - 1.0f) + h / 2.0f));
  };
  // The left column keeps at least kEdgeMargin from the edge even with no side border, while the
  // right column sits directly on the border. The x values are the outer edges of the buttons,
  // which are anchored left and right to match.
  const float left = std::max(sideInset(), kEdgeMargin);
  const float right = win.width - sideInset();
  int row = 1;
  // The row goes up for a missing button too, so its place stays empty and the others do not move
  // up.
  for (cocos2d::Node* social : {facebookButton_, youtubeButton_, instagramButton_}) stack(social, left, row++);
  row = 1;
  for (cocos2d::Node* option : {gameCenterButton_, settingsButton_, infoButton_}) stack(option, right, row++);
  // The strip takes row 1, the game-centre button's place, because the two are swapped for one
  // another.
  stack(gameCenterMenu_, right, 1);
}

// Each table row ties a frame name to its click method and to the member that will hold the
// button, so one loop builds the whole column. A further button also needs its place in
// layoutForWindow(), the intro methods, the fade-out list and the destructor.
void MainMenuMobile::addSocialMenu() {
  struct Social {
    const char* frame;
    void (MainMenuMobile::*onClick)(MenuButton*);
    MenuButtonSprite** slot;
  };
  const Social socials[] = {{"ButtonFacebook", &MainMenuMobile::onClickedFacebook, &facebookButton_},
                            {"ButtonYoutube", &MainMenuMobile::onClickedYoutube, &youtubeButton_},
                            {"ButtonInstagram", &MainMenuMobile::onClickedInstagram, &instagramButton_}};
  for (const Social& social : socials) {
    const std::string selected = std::string(social.frame) + "Selected";
    // Copied out so that the lambda holds its own method pointer. The table is a local and is gone
    // by the time the player taps.
    auto onClick = social.onClick;
    MenuButtonSprite* button = MenuButtonSprite::createWithFrame<MenuButtonSprite>(
        social.frame, selected, selected, [this, onClick](MenuButton* b) { (this->*onClick)(b); });
    keep(*social.slot, button);
    button->addButtonComponent(new ScaleComponent(button, 0));
    button->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
    button->setOpacity(0);
    button->setScale(0.0f);
    addChild(button, kButtonZ);
  }
}

void MainMenuMobile::addOptionsMenu() {
  addGameCenterMenu();
  struct Option {
    const char* icon;
    std::function<void(MenuButton*)> onClick;
    MenuButtonSprite** slot;
  };
  const Option options[] = {
      {"IconGamecenter", [this](MenuButton* b) { onClickedGameCenter(b); }, &gameCenterButton_},
      {"IconSettings", [this](MenuButton* b) { onClickedMenu(b); }, &settingsButton_},
      {"IconInfo", [this](MenuButton* b) { onClickedInfo(b); }, &infoButton_},
  };
  for (const Option& option : options) {
    MenuButtonSprite* button = MenuButtonSprite::createWithFrame<MenuButtonSprite>(
        "ButtonRight2", "ButtonRightPressed2", "ButtonRight2Select", option.onClick);
    const std::string pressed = std::string(option.icon) + "Pressed";
    // The icon is optional: if its component cannot be made, the button is still added and works
    // without one.
    if (SpriteFrameComponent* icon =
            SpriteFrameComponent::createFromSpriteFrameName(button, 0, option.icon, pressed, pressed)) {
      if (icon->getSprite() != nullptr) {
        icon->getSprite()->setPositionX(icon->getSprite()->getPositionX() + kOptionIconShift);
      }
      button->addButtonComponent(icon);
    }
    button->setAnchorPoint(cocos2d::Vec2(1.0f, 0.5f));
    button->setOpacity(0);
    button->setScale(0.0f);
    addChild(button, kButtonZ);
    keep(*option.slot, button);
  }
}

// The strip of game centre, achievements and leaderboard waits hidden on the game-centre button's
// place; a signed-in player's tap swaps the two.
void MainMenuMobile::addGameCenterMenu() {
  // The frames come in threes, one group per entry, and the callbacks follow in the same order as
  // the groups. Nine names and three callbacks make three entries; moving one means moving its
  // whole group and its callback.
  FoldingMenu* strip = FoldingMenu::create(
      {"IconGamecenter", "IconGamecenterPressed", "IconGamecenterPressed", "IconAchievements", "IconAchievementsPressed",
       "IconAchievementsPressed", "IconLeaderboard", "IconLeaderboardPressed", "IconLeaderboardPressed"},
      {[this](MenuButton* b) { onClickedGameCenter(b); }, [this](MenuButton* b) { onClickedAchievements(b); },
       [this](MenuButton* b) { onClickedLeaderboard(b); }});
  // Without the strip the menu goes on; folding and unfolding then change only the flag and the
  // button.
  if (strip == nullptr) return;
  strip->setAnchorPoint(cocos2d::Vec2(1.0f, 0.5f));
  strip->setOpacity(0);
  strip->setScale(0.0f);
  addChild(strip, kGameCenterMenuZ);
  keep(gameCenterMenu_, strip);
}

// The counterpart of unfoldGameCenter(). gameCenterUnfolded_ records which of the two is showing
// and is what the next tap decides on, so the swap should go through these two methods only.
void MainMenuMobile::foldGameCenter() {
  gameCenterUnfolded_ = false;
  if (gameCenterMenu_ != nullptr) {
    gameCenterMenu_->moveIn();
    fadeOutEaseSineOut(gameCenterMenu_, 0.0f, kColumnFade, 0.0f);
  }
  if (gameCenterButton_ != nullptr) fadeInEaseSineOut(gameCenterButton_, 0.0f, kColumnFade, 1.0f);
}

void MainMenuMobile::unfoldGameCenter() {
  gameCenterUnfolded_ = true;
  if (gameCenterMenu_ != nullptr) {
    gameCenterMenu_->moveOut();
    fadeInEaseSineOut(gameCenterMenu_, 0.0f, kColumnFade, 1.0f);
  }
  if (gameCenterButton_ != nullptr) fadeOutEaseSineOut(gameCenterButton_, 0.0f, kColumnFade, 0.0f);
}

void MainMenuMobile::onEnter() {
  MainMenu::onEnter();
  currentInstance_ = this;
  // The cast picks the delegate base of this object, whose address may differ from that of the
  // menu itself. onExit() makes the same cast so that the manager is given the pointer it was
  // registered with.
  qzutil::MultiplayerManager::sharedInstance()->addDelegate(static_cast<MyMultiplayerDelegate*>(this), kAllModules);
  // Asks at once, so the badge does not have to wait for the first scheduled request.
  requestResumableMatches(0.0f);
  if (newsButton_ != nullptr) updateNewsLabel();
}

void MainMenuMobile::onExit() {
  // Asked first so that leaving the menu does not reach for a manager when there is none.
  if (qzutil::MultiplayerManager::hasInstance()) {
    qzutil::MultiplayerManager::sharedInstance()->removeDelegate(static_cast<MyMultiplayerDelegate*>(this),
                                                                 kAllModules);
  }
  // Cleared only while it still points here: during a scene transition a newer menu can enter
  // before the old one exits, and its entry must survive.
  if (currentInstance_ == this) currentInstance_ = nullptr;
  MainMenu::onExit();
}

void MainMenuMobile::introAnimationStart(bool onlineOpen) {
  MainMenu::introAnimationStart(onlineOpen);
  // A missing button uses up no delay, so the others follow without a gap. With all four present
  // they start at 1.0, 1.15, 1.3 and 1.45 seconds.
  if (socialShown_) {
    float delay = kIntroStart;
    for (MenuButtonSprite* button : {facebookButton_, youtubeButton_, instagramButton_, newsButton_}) {
      if (button == nullptr) continue;
      fadeInEaseSineOut(button, delay, kColumnFade, 1.0f);
      delay += kSocialStep;
    }
  }
  float delay = kIntroStart;
  // After a failed login or a logout the game-centre button is left out, and settings takes over
  // the first delay.
  for (MenuButtonSprite* button :
       {gameCenterActive_ ? gameCenterButton_ : nullptr, settingsButton_, infoButton_}) {
    if (button == nullptr) continue;
    fadeInEaseSineOut(button, delay, kColumnFade, 1.0f);
    delay += kOptionStep;
  }
  delay = kModeIntroStart;
  for (MenuButtonSprite* button :
       {static_cast<MenuButtonSprite*>(getCampaignButton()), static_cast<MenuButtonSprite*>(passAndPlayButton_),
        onlineButton_}) {
    if (button == nullptr) continue;
    // The place from layoutForWindow() is remembered before the button is moved out of sight, so
    // the layout must have run by now. A button 50 high starts at -100 and is sent back to its
    // remembered height.
    const float home = button->getPositionY();
    button->setPositionY(-2.0f * button->getContentSize().height);
    buttonIntroAnimation(button, home, delay);
    delay += kModeIntroStep;
  }
}

void MainMenuMobile::introAnimationSkip() {
  for (MenuButtonSprite* button : {gameCenterButton_, settingsButton_, infoButton_, facebookButton_, youtubeButton_,
                                   instagramButton_, newsButton_}) {
    showAtOnce(button);
  }
  showAtOnce(getCampaignButton());
  showAtOnce(onlineButton_);
  showAtOnce(passAndPlayButton_);
  MainMenu::introAnimationSkip();
}

// Taken by the pass-and-play button and by the submenu's start entry. It hides the menu's own
// buttons, settles the mode and leaves the change of scene to a delayed onClickedStart().
void MainMenuMobile::fadeOutMenuAndStartMode(MenuButton* button) {
  if (popupActive()) return;
  // Read before the base call, so the decision below rests on the state at the moment of the tap.
  const bool renameShown = dunefront::PlayerProfile::sharedInstance()->getRenameShown();
  MainMenu::fadeOutMenuAndStartMode(button);
  if (!renameShown) {
    // Offered once in the profile's life, whatever the player does with it.
    dunefront::PlayerProfile::sharedInstance()->setRenameShown(true);
    // Saved at once, so the mark outlives the session. This tap ends here without starting a mode;
    // a later one finds the mark set and goes on.
    dunefront::PlayerProfile::sharedInstance()->save();
    return;
  }
  hideAway(passAndPlayButton_);
  if (onlineButton_ != nullptr && onlineButton_->getIsEnabled()) {
    hideAway(onlineButton_);
    if (openGamesBadge_ != nullptr) openGamesBadge_->runAction(cocos2d::FadeOut::create(kModeFade));
  }
  // If the start came from the online submenu, its entries are shrunk away; the mode buttons
  // behind it were hidden when it opened.
  if (cocos2d::Node* submenu = getOnlineSubmenu()) {
    for (cocos2d::Node* child : submenu->getChildren()) child->runAction(cocos2d::ScaleTo::create(kModeFade, 0.0f));
  }
  for (cocos2d::Node* node : std::vector<cocos2d::Node*>{facebookButton_, youtubeButton_, newsButton_, instagramButton_,
                                                         gameCenterMenu_, gameCenterButton_, settingsButton_,
                                                         infoButton_}) {
    fadeOutEaseSineOut(node, 0.0f, kColumnFade, 0.0f);
  }
  if (getLogo() != nullptr) getLogo()->runAction(cocos2d::FadeOut::create(kModeFade));
  // Only pass-and-play sets its mode here. For the submenu's start entry the online mode was
  // already chosen in openTBMPMenu(), and onClickedStart() reads it after the delay.
  if (button != nullptr && button == passAndPlayButton_) setSelectedMode(dunefront::GAME_MODE_PASS_AND_PLAY);
  block();
  // The wait gives the fades time to show. The action belongs to this menu, so it goes away with
  // the menu and the captured pointer does not outlive it.
  runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(kModeStartDelay),
                                      cocos2d::CallFunc::create([this] { onClickedStart(); }), nullptr));
}

// Only the online and pass-and-play modes get their scene here. With another mode, or if the scene
// cannot be created, this method changes no scene beyond what the base call has done.
void MainMenuMobile::onClickedStart() {
  MainMenu::onClickedStart();
  AbstractLevelSelectionScene* next = nullptr;
  if (getSelectedMode() == dunefront::GAME_MODE_ONLINE_TURN_BASED) {
    next = LevelSelectionSceneOnlineMP::create(false);
  } else if (getSelectedMode() == dunefront::GAME_MODE_PASS_AND_PLAY) {
    next = LevelSelectionSceneLocalMP::create(false);
  }
  if (next == nullptr) return;
  // Handed over before the scene is replaced, while this menu still holds the background.
  next->setBackground(getBackground(), false);
  cocos2d::Director::getInstance()->replaceScene(next);
}

void MainMenuMobile::setBackground(MenuBackground* background) {
  MainMenu::setBackground(background);
  if (background == nullptr) return;
  background->stopAnimations(1.5f);
  // Moved without cleanup, so the layers, the veil's fade and the tank's sound go on here.
  background->retain();
  background->removeFromParentAndCleanup(false);
  addChild(background, -100);
  background->release();
  takeBackground(background);
  background->startAnimations(1.5f);
}

void MainMenuMobile::showNextPopup() {
  MainMenu::showNextPopup();
  manageDailyPopup();
}

// The flag has to be raised before the page opens, since opening it can send the app to the
// background at once. The achievements, leaderboard, lobby login and news handlers keep the same
// order.
void MainMenuMobile::openSocialPage(const char* page) {
  if (popupActive()) return;
  PauseOverlay::setIgnoreFlag(true);
  qzutil::Framework::openURL(page);
}

void MainMenuMobile::onClickedFacebook(MenuButton*) { openSocialPage(kFacebookPage); }
void MainMenuMobile::onClickedYoutube(MenuButton*) { openSocialPage(kYoutubePage); }
void MainMenuMobile::onClickedInstagram(MenuButton*) { openSocialPage(kInstagramPage); }
void MainMenuMobile::onClickedGoogleplus(MenuButton*) { openSocialPage(kGoogleplusPage); }

// Serves both the game-centre button and the first entry of the strip, so the same handler opens
// and closes it. With no signed-in player the tap asks for a login instead.
void MainMenuMobile::onClickedGameCenter(MenuButton*) {
  if (gameCenterActive_ && socialGaming()->getActivePlayer(kAllModules) != nullptr) {
    if (gameCenterUnfolded_) {
      foldGameCenter();
    } else {
      unfoldGameCenter();
    }
    return;
  }
  socialGaming()->login(kAllModules);
}

// For a player who is not signed in, the tap only starts the login; the achievements need another
// tap afterwards. The leaderboard handler works the same way.
void MainMenuMobile::onClickedAchievements(MenuButton*) {
  if (popupActive()) return;
  PauseOverlay::setIgnoreFlag(true);
  if (socialGaming()->getActivePlayer(kAllModules) != nullptr) {
    socialGaming()->showAchievements(kAllModules);
  } else {
    socialGaming()->login(kAllModules);
  }
}

void MainMenuMobile::onClickedLeaderboard(MenuButton*) {
  if (popupActive()) return;
  PauseOverlay::setIgnoreFlag(true);
  if (socialGaming()->getActivePlayer(kAllModules) != nullptr) {
    socialGaming()->showLeaderboard(qzutil::FrameworkConstants::LEADERBOARD_XP,
                                    qzutil::SocialGamingTypes::LEADERBOARD_CONTEXT_FRIENDS,
                                    qzutil::SocialGamingTypes::LEADERBOARD_TIMESCOPE_ALL_TIME, kAllModules);
  } else {
    socialGaming()->login(kAllModules);
  }
}

void MainMenuMobile::onClickedInfo(MenuButton*) {
  if (popupActive()) return;
  qzutil::DialogManager::sharedInstance()->requestDialog(qzutil::DIALOG_REQUEST_ALWAYS, "InfoDialog");
}

void MainMenuMobile::onClickedCloudSave(MenuButton*) { cocos2d::log("MainMenu::onClickedCloudSave"); }

// Folds the strip away so that its entries do not stay open after the login is lost. Repeated
// failures stop at the first test, so the fold is not played again.
void MainMenuMobile::onLoginFailed(const std::string&) {
  if (!gameCenterActive_) return;
  if (gameCenterUnfolded_) foldGameCenter();
  gameCenterActive_ = false;
}

void MainMenuMobile::onLogout(const std::string& moduleId) {
  // Reset before the label is updated, so that updateOpenGamesLabel() takes its last branch and
  // removes the badge.
  openGamesCount_ = 0;
  onLoginFailed(moduleId);
  updateOpenGamesLabel();
}

void MainMenuMobile::onLoginSuccess(const std::string&, qzutil::MultiplayerParticipant*) {
  // The multiplayer login and the social login are separate. When the first succeeds without the
  // second, the second is requested here; when both are there, the next popup may show, unless a
  // daily one is pending or the transition is still running.
  if (socialGaming()->getActivePlayer(kAllModules) == nullptr) {
    PauseOverlay::setIgnoreFlag(true);
    socialGaming()->login(kAllModules);
  } else if (!isDailyPopupPending() && isTransitionFinished()) {
    showNextPopup();
  }
  unfoldGameCenter();
  requestResumableMatches(0.0f);
}

// The unused argument is the elapsed time the scheduler passes; direct callers give 0.
void MainMenuMobile::requestResumableMatches(float) {
  qzutil::MultiplayerManager::sharedInstance()->requestResumableMatches(kAllModules);
}

void MainMenuMobile::onResumableMatchesLoaded(const std::string&, int count) {
  // The request is repeated on a timer, so an unchanged count must end here, or the badge would
  // pulse at each answer.
  if (count == openGamesCount_) return;
  openGamesCount_ = count;
  updateOpenGamesLabel();
}

// A failed request keeps the last known count and badge; the next scheduled one asks again.
void MainMenuMobile::onFailedToLoadResumableMatches(const std::string&) {}

// Adjusts the count between two requests, as the three handlers after it do. The next loaded count
// replaces the result, so small differences do not build up.
void MainMenuMobile::onTurnbasedMatchReceived(const std::string&, qzutil::TurnbasedMatch*) {
  ++openGamesCount_;
  updateOpenGamesLabel();
}

void MainMenuMobile::onInvitationReceived(const std::string&, qzutil::MultiplayerParticipant*) {
  ++openGamesCount_;
  updateOpenGamesLabel();
}

void MainMenuMobile::onTurnbasedMatchRemoved(const std::string&, const std::string&) {
  --openGamesCount_;
  updateOpenGamesLabel();
}

void MainMenuMobile::onInvitationRemoved(const std::string&, const std::string&) {
  --openGamesCount_;
  updateOpenGamesLabel();
}

// Swells the node to 1.1 and back in two steps of 0.083 seconds. It ends at a fixed scale of 1, so
// it suits only nodes that normally stand at that size.
void MainMenuMobile::pulse(cocos2d::Node* node) {
  if (node == nullptr) return;
  node->runAction(cocos2d::Sequence::create(cocos2d::ScaleTo::create(kStagger, 1.1f),
                                            cocos2d::ScaleTo::create(kStagger, 1.0f), nullptr));
}

// Hangs a new badge on a button and stores its label in the caller's slot, replacing any earlier
// label. The badge itself is held only by the button, so the caller must keep() it. On null
// nothing was attached and the label slot is unchanged.
cocos2d::Sprite* MainMenuMobile::makeBadge(MenuButtonSprite* onButton, cocos2d::Label*& label, int count) {
  cocos2d::Sprite* badge = cocos2d::Sprite::createWithSpriteFrameName("PausedGamesOnline");
  if (badge == nullptr || onButton == nullptr) return nullptr;
  const cocos2d::Size size = badge->getContentSize();
  const cocos2d::Size button = onButton->getContentSize();
  badge->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
  // The anchor is the badge's left middle. A badge of 30 by 20 on a button of 100 by 60 is placed
  // at x 80 and y 50, so a third of it juts out on the right and its top meets the button's top.
  badge->setPosition(cocos2d::Vec2(button.width - size.width / 1.5f, button.height - size.height * 0.5f));
  keep(label, badgeLabel(std::to_string(count)));
  if (label != nullptr) {
    label->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    label->setPosition(cocos2d::Vec2(size.width * 0.5f, size.height * 0.59f));
    badge->addChild(label);
  }
  onButton->addChild(badge);
  return badge;
}

// Brings the badge in line with openGamesCount_. Going from 0 to 1 creates it, from 1 to 2 changes
// the text and pulses it, and any count below 1 fades it out. While the submenu is open, its
// continue button carries a copy that gets the new text as well.
void MainMenuMobile::updateOpenGamesLabel() {
  const std::string text = std::to_string(openGamesCount_);
  cocos2d::Node* submenu = getOnlineSubmenu();
  cocos2d::Node* continueButton = submenu != nullptr ? submenu->getChildByTag(kContinueTag) : nullptr;
  cocos2d::Node* copy = continueButton != nullptr ? continueButton->getChildByTag(kContinueTag) : nullptr;
  auto* copyLabel = copy != nullptr ? dynamic_cast<cocos2d::Label*>(copy->getChildByTag(kContinueTag)) : nullptr;
  if (openGamesCount_ >= 1 && openGamesBadge_ != nullptr) {
    if (openGamesLabel_ != nullptr) openGamesLabel_->setString(text);
    pulse(openGamesBadge_);
    if (copyLabel != nullptr) {
      copyLabel->setString(text);
      pulse(copy);
    }
  } else if (openGamesCount_ >= 1) {
    cocos2d::Sprite* badge = makeBadge(onlineButton_, openGamesLabel_, openGamesCount_);
    // Happens when there is no online button to carry the badge. The slot stays empty, so the next
    // update tries again.
    if (badge == nullptr) return;
    keep(openGamesBadge_, badge);
    badge->setOpacity(0);
    badge->runAction(cocos2d::FadeIn::create(kBadgeFade));
    if (continueButton != nullptr && copy == nullptr) {
      cocos2d::Sprite* twin = cocos2d::Sprite::createWithSpriteFrameName("PausedGamesOnline");
      twin->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
      // Positions are relative to the parent button, so the badge's place on the online button can
      // be reused on the continue button.
      twin->setPosition(badge->getPosition());
      twin->setTag(kContinueTag);
      if (cocos2d::Label* twinLabel = badgeLabel(text)) {
        twinLabel->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
        twinLabel->setPosition(openGamesLabel_->getPosition());
        twinLabel->setTag(kContinueTag);
        twin->addChild(twinLabel);
      }
      continueButton->addChild(twin);
    }
  } else if (openGamesBadge_ != nullptr) {
    // A fade-in or pulse still running would work against the fade-out.
    openGamesBadge_->stopAllActions();
    openGamesBadge_->runAction(
        cocos2d::Sequence::create(cocos2d::FadeOut::create(kBadgeFade), cocos2d::RemoveSelf::create(), nullptr));
    // Emptied at once, so a new game arriving during the fade gets a fresh badge. The old one
    // stays alive as the button's child until RemoveSelf takes it off. The cast gives the template
    // a type that a bare nullptr would not.
    keep(openGamesBadge_, static_cast<cocos2d::Sprite*>(nullptr));
  }
}

void MainMenuMobile::setOnlineButton(MenuButtonSprite* button) { keep(onlineButton_, button); }

void MainMenuMobile::setNewsButton(MenuButtonSprite* button) { keep(newsButton_, button); }

void MainMenuMobile::openTBMPMenu(MenuButton* button) {
  // The submenu's back entry calls this method too, but with its own button, so only a tap on the
  // online button itself selects the online mode.
  if (button != nullptr && button == onlineButton_) setSelectedMode(dunefront::GAME_MODE_ONLINE_TURN_BASED);
  MainMenu::openTBMPMenu(button);
}

// Switches between the mode buttons and the online submenu; whether a visible submenu is set
// decides the direction. The distance d comes from the campaign button, which must exist, and is
// used by both slides.
void MainMenuMobile::openTBMPMenuNullptr() {
  MainMenuButton* campaign = getCampaignButton();
  const float d = campaign->getPositionY() + campaign->getContentSize().height;
  block();
  requestResumableMatches(0.0f);
  std::vector<MenuButton*> modes = {campaign, passAndPlayButton_, onlineButton_};
  cocos2d::Node* submenu = getOnlineSubmenu();

  if (submenu != nullptr && submenu->isVisible()) {
    int k = 0;
    int buttons = 0;
    for (cocos2d::Node* child : submenu->getChildren()) {
      if (dynamic_cast<MenuButton*>(child) != nullptr) {
        // The entries leave in reverse order: the first child waits 0.249 seconds, the second
        // 0.166 and the third 0.083.
        const float delay = k == 0 ? 3 * kStagger : kStagger * (3 - k);
        child->runAction(cocos2d::Sequence::create(
            cocos2d::DelayTime::create(delay),
            cocos2d::Spawn::create(cocos2d::MoveBy::create(kToggleSeconds, cocos2d::Vec2(0.0f, -d)),
                                   cocos2d::FadeOut::create(kToggleSeconds), nullptr),
            nullptr));
        ++buttons;
      }
      ++k;
    }
    // Matches the slowest entry above: 0.249 of waiting plus 0.415 of sliding.
    submenu->runAction(cocos2d::FadeOut::create(0.664f));
    // Forgotten while it is still fading, so that the next call opens a new submenu and
    // updateOpenGamesLabel() no longer writes to this one.
    setOnlineSubmenu(nullptr);
    // With three entries the mode buttons return without delay; with one they wait 0.166 seconds,
    // and with none 0.249.
    const float after = buttons >= 1 ? kStagger * (3 - buttons) : 3 * kStagger;
    if (onlineButton_ != nullptr) onlineButton_->stopAllActions();
    for (MenuButton* mode : modes) {
      if (mode == nullptr) continue;
      mode->setIsEnabled(true);
      mode->runAction(cocos2d::Sequence::create(
          cocos2d::DelayTime::create(after),
          cocos2d::Spawn::create(cocos2d::ScaleTo::create(kToggleSeconds, 1.0f), cocos2d::FadeIn::create(kToggleSeconds),
                                 nullptr),
          nullptr));
    }
  } else {
    for (MenuButton* mode : modes) {
      if (mode == nullptr) continue;
      // Disabled as well as shrunk, so they take no taps under the submenu. hideAway() relies on
      // this flag to pass over them.
      mode->setIsEnabled(false);
      mode->stopAllActions();
      mode->runAction(cocos2d::Spawn::create(cocos2d::ScaleTo::create(kToggleSeconds, 0.0f),
                                             cocos2d::FadeOut::create(kToggleSeconds), nullptr));
    }
    // The node keeps its default position at the origin, so its children can use the mode buttons'
    // positions as they are.
    auto* node = cocos2d::Node::create();
    node->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    setOnlineSubmenu(node);
    addChild(node, kSubmenuZ);
    const cocos2d::Vec2 online = onlineButton_ != nullptr ? onlineButton_->getPosition() : campaign->getPosition();
    const cocos2d::Vec2 pass = passAndPlayButton_->getPosition();
    struct Entry {
      const char* text;
      const char* icon;
      std::function<void(MenuButton*)> onClick;
      cocos2d::Vec2 at;
      bool back;
    };
    // Each entry takes over the place of one mode button. The continue entry must stay first,
    // because the loop gives the tag and the badge copy to the first button.
    const Entry entries[] = {
        {"T_GAME_ONLINE_CONTINUE", "IconContinue", [this](MenuButton* b) { onClickedMPLobby(b); },
         campaign->getPosition(), false},
        {"T_GAME_ONLINE_START", "IconPlay", [this](MenuButton* b) { fadeOutMenuAndStartMode(b); }, pass, false},
        {"T_GAME_ONLINE_BACK", "IconBack", [this](MenuButton* b) { openTBMPMenu(b); }, online, true},
    };
    int k = 0;
    for (const Entry& entry : entries) {
      MainMenuButton* button = MainMenuButton::createMainMenuButton(qzutil::Language::getString(entry.text), entry.icon,
                                                                    this, entry.onClick, entry.back);
      if (button == nullptr) continue;
      button->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
      if (button->getIconSprite() != nullptr) {
        button->getIconSprite()->setPositionX(button->getIconSprite()->getPositionX() + kSubmenuIconShift);
      }
      // Starts d below its final place. With the campaign button at 140 and 50 high, d is 190: the
      // continue entry starts at -50, below the window, and rises by 190 back to 140.
      button->setPosition(entry.at - cocos2d::Vec2(0.0f, d));
      button->setOpacity(0);
      if (k == 0) {
        button->setTag(kContinueTag);
        // Copies the badge only if one is showing now. If the first open game turns up later,
        // updateOpenGamesLabel() adds the copy, finding this button by its tag.
        if (openGamesBadge_ != nullptr && openGamesLabel_ != nullptr) {
          cocos2d::Sprite* twin = cocos2d::Sprite::createWithSpriteFrameName("PausedGamesOnline");
          twin->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
          twin->setPosition(openGamesBadge_->getPosition());
          twin->setTag(kContinueTag);
          if (cocos2d::Label* twinLabel = badgeLabel(openGamesLabel_->getString())) {
            twinLabel->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
            twinLabel->setPosition(openGamesLabel_->getPosition());
            twinLabel->setTag(kContinueTag);
            twin->addChild(twinLabel);
          }
          button->addChild(twin);
        }
      }
      node->addChild(button);
      // The entries start 0.083, 0.166 and 0.249 seconds after opening, and the last one settles
      // after about 0.54.
      button->runAction(cocos2d::Sequence::create(
          cocos2d::DelayTime::create(kStagger * (k + 1)),
          cocos2d::Spawn::create(cocos2d::MoveBy::create(kRiseSeconds, cocos2d::Vec2(0.0f, d)),
                                 cocos2d::FadeIn::create(kRiseSeconds), nullptr),
          nullptr));
      ++k;
    }
  }
  MainMenu::openTBMPMenuNullptr();
}

// The lobby needs a player signed in to multiplayer; otherwise the tap only starts the login. If
// the lobby scene cannot be created, the menu stays.
void MainMenuMobile::onClickedMPLobby(MenuButton*) {
  if (popupActive()) return;
  if (qzutil::MultiplayerManager::sharedInstance()->getActivePlayer(kAllModules) != nullptr) {
    cocos2d::Scene* lobby = LoadingSceneGame::createWithTBMPLobby();
    if (lobby != nullptr) cocos2d::Director::getInstance()->replaceScene(lobby);
    return;
  }
  PauseOverlay::setIgnoreFlag(true);
  qzutil::MultiplayerManager::sharedInstance()->login(kAllModules);
}

void MainMenuMobile::updateNewsLabel() {
  // The answer may come after this menu has gone, so the callback captures nothing and asks for
  // the menu on stage. If there is none, the answer is dropped.
  qzutil::Framework::checkNewsItems(
      [](int news, int updates) {
        if (MainMenuMobile* menu = getCurrentInstance()) menu->onNewsCount(news, updates);
      },
      "", "");
}

// Follows the same three cases as the open-games badge, with news and updates added together: 2
// news and 1 update show 3, and a later total of 0 fades the badge out.
void MainMenuMobile::onNewsCount(int news, int updates) {
  if (newsButton_ == nullptr) return;
  const int n = news + updates;
  if (n >= 1 && newsBadge_ != nullptr) {
    if (newsLabel_ != nullptr) newsLabel_->setString(std::to_string(n));
    pulse(newsBadge_);
  } else if (n >= 1) {
    cocos2d::Sprite* badge = makeBadge(newsButton_, newsLabel_, n);
    if (badge == nullptr) return;
    keep(newsBadge_, badge);
    badge->setOpacity(0);
    badge->runAction(cocos2d::FadeIn::create(kBadgeFade));
  } else if (newsBadge_ != nullptr) {
    newsBadge_->stopAllActions();
    newsBadge_->runAction(
        cocos2d::Sequence::create(cocos2d::FadeOut::create(kBadgeFade), cocos2d::RemoveSelf::create(), nullptr));
    // As with the open-games badge, the slot is freed while the old badge fades, so a new count
    // can build its own.
    keep(newsBadge_, static_cast<cocos2d::Sprite*>(nullptr));
  }
}

void MainMenuMobile::onClickedNews(MenuButton*) {
  if (popupActive()) return;
  PauseOverlay::setIgnoreFlag(true);
  // The callback counts the news again, so the badge follows the new total. It too looks up the
  // menu on stage instead of holding this one.
  qzutil::Framework::showNewsPage(
      [] {
        if (MainMenuMobile* menu = getCurrentInstance()) menu->updateNewsLabel();
      },
      "", "");
}
