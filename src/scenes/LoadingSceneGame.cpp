/*
 * Leads from the menus into a match: drops the menu's sounds and sheets, loads the game's, bakes
 * the ground, builds the GameScene and waits for a tap. A factory stores where the match comes
 * from, init fills the sheet lists, and update moves state_ from stage to stage, spreading long
 * stages over frames. An online match waits in kStatePreparing until match_ is set. A failed table
 * load or build leads through kStateError to a back button in place of the play button. Nodes kept
 * in members are retained here and must be released again.
 */
#include "scenes/LoadingSceneGame.h"

#include "util/InteractionButtonFactory.h"

#include <algorithm>
#include <cmath>

#include "actions/Actions.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Transition.h"
#include "AppDelegate.h"
#include "BackgroundMap/HexMap.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerKeyboard.h"
#include "base/EventListenerTouchOneByOne.h"
#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/Analytics.h"
#include "gamedata/GameMode.h"
#include "gamedata/LevelData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameobjects/components/ai/OrderScheduler.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/system/TurnHandler.h"
#include "platforms/mobile/util/ImagesLoader.h"
#include "qzutil/Language.h"
#include "qzutil/MultiplayerManager.h"
#include "qzutil/TurnbasedMatch.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingSceneMenu.h"
#include "sound/SoundSystem.h"
#include "ui/Spinner.h"
#include "ui/Subtitle.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/buttons/components/SpriteFrameComponent.h"
#include "util/AdBannerManager.h"

using dunefront::GAME_MODE_LOBBY_MULTIPLAYER;
using dunefront::GAME_MODE_ONLINE_TURN_BASED;
using dunefront::GAME_MODE_PASS_AND_PLAY;
using dunefront::GAME_MODE_SINGLE_PLAYER;

namespace {

// The fades are durations in seconds; kButtonSmall is the scale at the low point of the button's
// pulse.
constexpr float kButtonFade = 0.75f;
constexpr float kButtonSmall = 0.88f;
constexpr float kMessageFade = 0.3f;
constexpr float kSpinnerFade = 1.75f;
constexpr float kMatchFade = 1.0f;
constexpr int kButtonZOrder = 100;
constexpr int kTextZOrder = 15;
// Position and width are shares of the window: at 1000 x 500 a subtitle sits at y 90 with a width
// of 800.
constexpr float kTextY = 0.18f;
constexpr float kTextWidth = 0.8f;
constexpr float kTextFontSize = 14;

// The switch and transport icon tables of the unit orders are built from the unit table; a
// second call only adds what is missing.
void loadUnitOrderIcons() {
  InteractionButtonFactory::loadSwitchIcons();
  InteractionButtonFactory::loadTransportIcons();
}

// A queued game message or computer order goes out on the next frame; it must find the match
// whole, as it would had the match been built in one frame.
bool somethingWaitsForTheNextFrame() {
  if (GameEventDispatcher::sharedInstance()->queuedMessageCount() > 0) return true;
  const OrderScheduler* orders = OrderScheduler::existingInstance();
  // No scheduler at all counts as nothing pending.
  return orders != nullptr && orders->pendingCount() > 0;
}

// Takes the pointer by reference so that the member itself becomes null; dropping it a second time
// then does nothing.
template <typename T>
void drop(T*& node) {
  if (node == nullptr) return;
  node->release();
  node = nullptr;
}

}  // namespace

LoadingSceneGame::LoadingSceneGame() {
  startSettings_.mode = GAME_MODE_ONLINE_TURN_BASED;
  startSettings_.faction = -1;
  touchListener_ = cocos2d::EventListenerTouchOneByOne::create();
  touchListener_->retain();
  touchListener_->setSwallowTouches(true);
  touchListener_->onTouchBegan = [this](cocos2d::Touch* t, cocos2d::Event* e) { return onTouchBegan(t, e); };
  touchListener_->onTouchEnded = [this](cocos2d::Touch* t, cocos2d::Event* e) { onTouchEnded(t, e); };
  // Touches stay off until initPlayButton or initBackButton has made a button for them.
  touchListener_->setEnabled(false);
  keyListener_ = cocos2d::EventListenerKeyboard::create();
  keyListener_->retain();
  keyListener_->onKeyPressed = [this](cocos2d::EventKeyboard::KeyCode k, cocos2d::Event* e) { onKeyPressed(k, e); };
  keyListener_->onKeyReleased = [this](cocos2d::EventKeyboard::KeyCode k, cocos2d::Event* e) { onKeyReleased(k, e); };
  // Listeners with a fixed priority belong to no node, so they do not go away with the scene. The
  // destructor has to remove them, since their callbacks capture this.
  getEventDispatcher()->addEventListenerWithFixedPriority(touchListener_, 1);
  getEventDispatcher()->addEventListenerWithFixedPriority(keyListener_, 1);
}

LoadingSceneGame::~LoadingSceneGame() {
  drop(mainButton_);
  drop(updateButton_);
  drop(loadingScreenSprite_);
  drop(spinner_);
  drop(match_);
  drop(hintSubtitle_);
  drop(warningSubtitle_);
  drop(gameScene_);
  // Still set only if the scene goes away between two steps of a build; the handover and a failed
  // finish both clear it.
  drop(building_);
  releaseGroundSprites();
  getEventDispatcher()->removeEventListener(touchListener_);
  getEventDispatcher()->removeEventListener(keyListener_);
  touchListener_->release();
  keyListener_->release();
}

void LoadingSceneGame::releaseGroundSprites() {
  // Gives up this scene's hold and no more: pieces already added to the map live on through the
  // map.
  for (cocos2d::Sprite* piece : groundSprites_) piece->release();
  groundSprites_.clear();
}

namespace {

template <typename Init>
LoadingSceneGame* made(LoadingSceneGame* scene, Init init) {
  // A scene that fails can be deleted directly because it has not gone into the autorelease pool
  // yet; afterwards the pool would release it a second time.
  if (!init(scene)) {
    delete scene;
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

}  // namespace

// The constructor is protected; the factories reach it through a subclass of one line.
namespace {
struct Made : LoadingSceneGame {};
}  // namespace

LoadingSceneGame* LoadingSceneGame::create(int levelId, const StartSettings& startSettings, bool aiShow) {
  return made(new Made(), [&](LoadingSceneGame* s) { return s->initWith(levelId, startSettings, aiShow); });
}

LoadingSceneGame* LoadingSceneGame::createWithSavegame(int levelId, int slot, int mode, bool aiShow) {
  return made(new Made(), [&](LoadingSceneGame* s) { return s->initWithSavegame(levelId, slot, mode, aiShow); });
}

LoadingSceneGame* LoadingSceneGame::createWithTBMPMatch(qzutil::TurnbasedMatch* match) {
  return made(new Made(), [&](LoadingSceneGame* s) { return s->initWithTBMPMatch(match); });
}

LoadingSceneGame* LoadingSceneGame::createWithTBMPLobby() {
  return made(new Made(), [&](LoadingSceneGame* s) { return s->initWithTBMPLobby(); });
}

LoadingSceneGame* LoadingSceneGame::createWithSteamMatch(int levelId, const StartSettings& startSettings, Lobby* lobby,
                                                         bool aiShow, bool) {
  return made(new Made(),
              [&](LoadingSceneGame* s) { return s->initWithSteamMatch(levelId, startSettings, lobby, aiShow); });
}

bool LoadingSceneGame::initWith(int levelId, const StartSettings& startSettings, bool aiShow) {
  levelId_ = levelId;
  savegameSlot_ = -1;
  startSettings_ = startSettings;
  aiShow_ = aiShow;
  fromSavegame_ = false;
  return init();
}

bool LoadingSceneGame::initWithSavegame(int levelId, int slot, int mode, bool aiShow) {
  levelId_ = levelId;
  savegameSlot_ = slot;
  startSettings_.mode = mode;
  aiShow_ = aiShow;
  fromSavegame_ = true;
  return init();
}

bool LoadingSceneGame::initWithTBMPMatch(qzutil::TurnbasedMatch* match) {
  levelId_ = -1;
  savegameSlot_ = -1;
  startSettings_.mode = GAME_MODE_ONLINE_TURN_BASED;
  // With this set, buildGameScene goes to createWithTBMPSavegame for the online mode, and an error
  // speaks of loading instead of starting.
  fromSavegame_ = true;
  aiShow_ = false;
  // init comes first, so the sheet lists and subtitles exist before the match is handed on.
  if (!init()) return false;
  // No match is no failure: once the transition is over, onEnterTransitionDidFinish starts the
  // request for one.
  if (match == nullptr) return true;
  // The match is taken as if the service had just answered with it.
  if (match->isPreviousMatchData()) {
    onRematchInitialized("LoadingSceneGame", match);
  } else {
    onResumeTurnBasedGame("LoadingSceneGame", match);
  }
  return true;
}

bool LoadingSceneGame::initWithTBMPLobby() {
  levelId_ = -1;
  savegameSlot_ = -1;
  startSettings_.mode = GAME_MODE_ONLINE_TURN_BASED;
  fromSavegame_ = true;
  aiShow_ = false;
  return init();
}

bool LoadingSceneGame::initWithSteamMatch(int levelId, const StartSettings& startSettings, Lobby* lobby,
                                          bool aiShow) {
  // Kept until stepNewMatch passes it to GameScene::beginWithLevelId.
  lobby_ = lobby;
  return initWith(levelId, startSettings, aiShow);
}

bool LoadingSceneGame::init() {
  if (!LoadingScene::init()) return false;
  dunefront::PlayerProfile::sharedInstance()->save();
  const int set = AppDelegate::graphicsSet_;
  // The tileset is needed for the bake alone. update loads it before the bake and drops it after,
  // ahead of the game sheets.
  mapTextureList_ = ImagesLoader::getTilesetImages(set);
  textureUnloadList_ = ImagesLoader::getMenuImages(set);
  textureList_ = ImagesLoader::getGameImages(set);
  // Every answer of the match service reaches the scene until it exits.
  if (startSettings_.mode == GAME_MODE_ONLINE_TURN_BASED) qzutil::MultiplayerManager::sharedInstance()->addDelegate(this, "");
  initLoadingUiGame();
  return true;
}

void LoadingSceneGame::initLoadingUiGame() {
  const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
  loadingScreenSprite_ = addLoadingScreenSprite("LoadingSceneGame");
  AdBannerManager::requestAds(false);

  std::string hint;
  bool shown = false;
  if (startSettings_.mode == GAME_MODE_SINGLE_PLAYER) {
    hint = qzutil::Language::getString(dunefront::PlayerProfile::sharedInstance()->getNextHintIndex());
    shown = true;
  } else if (startSettings_.mode == GAME_MODE_ONLINE_TURN_BASED) {
    hint = qzutil::Language::getString("T_AI_WAIT");
    shown = true;
    spinner_ = Spinner::create();
    if (spinner_ != nullptr) {
      spinner_->retain();
      spinner_->setPosition(cocos2d::Vec2(win.width / 2, win.height / 2));
      addChild(spinner_, kTextZOrder);
    }
  }
  // Made even when there is nothing to show, then hidden at opacity 0, because showLoadingMessage
  // reuses it later, for instance to name the army that starts a pass-and-play match.
  hintSubtitle_ = Subtitle::createWithText(hint, 0, true, kTextFontSize, true, kTextWidth * win.width);
  if (hintSubtitle_ != nullptr) {
    hintSubtitle_->retain();
    hintSubtitle_->setPositionY(kTextY * win.height);
    hintSubtitle_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.65f));
    hintSubtitle_->setTag(kHintTag);
    hintSubtitle_->setVisible(shown);
    hintSubtitle_->setOpacity(shown ? 255 : 0);
    addChild(hintSubtitle_, kTextZOrder);
  }
  // Stays at opacity 0; showErrorMessage puts a new subtitle with the real text in its place.
  warningSubtitle_ = Subtitle::createWithWarning("dummy text", kTextFontSize, kTextWidth * win.width);
  if (warningSubtitle_ != nullptr) {
    warningSubtitle_->retain();
    warningSubtitle_->setPositionY(kTextY * win.height);
    warningSubtitle_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.65f));
    warningSubtitle_->setTag(kWarningTag);
    warningSubtitle_->setOpacity(0);
    addChild(warningSubtitle_, kTextZOrder);
  }
}

void LoadingSceneGame::onEnter() {
  LoadingScene::onEnter();
  dunefront::Analytics::enterView("LoadingSceneGame");
  playMenuMusic();
}

void LoadingSceneGame::onEnterTransitionDidFinish() {
  LoadingScene::onEnterTransitionDidFinish();
  // A scene that already took its match, or refused it, asks nothing more.
  if (startSettings_.mode == GAME_MODE_ONLINE_TURN_BASED && match_ == nullptr && state_ <= kStatePreparing) {
    startOnlineRequest();
  }
}

void LoadingSceneGame::onExit() {
  // The manager would go on calling a delegate that is gone, so the scene signs off here, but only
  // from a manager that exists.
  if (qzutil::MultiplayerManager::hasInstance()) qzutil::MultiplayerManager::sharedInstance()->removeDelegate(this, "");
  // A finished match's scene was entered by hand for its result screen and leaves with this one.
  if (showEndScene_ && gameSceneEntered_ && gameScene_ != nullptr) {
    // The flag goes first, so the scene is left once. Exit, cleanup and release follow in the
    // order in which the director lets a scene go.
    gameSceneEntered_ = false;
    gameScene_->onExit();
    gameScene_->cleanup();
    drop(gameScene_);
  }
  LoadingScene::onExit();
}

void LoadingSceneGame::update(float dt) {
  LoadingScene::update(dt);
  velmora::SoundSystem* sound = velmora::SoundSystem::sharedInstance();
  // One stage is served per frame, so even a stage with nothing to do takes a frame. A stage that
  // is not done keeps state_ and is served again on the next frame. The waiting states end in the
  // default branch, where time alone changes nothing.
  switch (state_) {
    case kStateEntered:
      state_ = kStatePreparing;
      break;
    case kStatePreparing:
      // An online match without its data stays in this state; meanwhile keyBackClicked can still
      // leave for the menus.
      if (startSettings_.mode == GAME_MODE_ONLINE_TURN_BASED && match_ == nullptr) break;
      if (startSettings_.mode == GAME_MODE_SINGLE_PLAYER) {
        dunefront::PlayerProfile::sharedInstance()->setLastPlayedLevel(levelId_);
      }
      state_ = kStateMenuSounds;
      break;
    case kStateMenuSounds:
      sound->stopBackgroundLoop();
      sound->deallocateMenuSounds();
      state_ = kStateGameSounds;
      break;
    case kStateGameSounds:
      // The returned cursor is where the next frame goes on; the stage ends when it reaches the
      // number of game sounds.
      soundCursor_ = sound->allocateGameSounds(soundCursor_, kSoundsPerFrame);
      if (soundCursor_ >= velmora::SoundSystem::gameSoundCount()) state_ = kStateMenuSheets;
      break;
    case kStateMenuSheets:
      if (doTextureUnloading()) state_ = kStateTilesetLoad;
      break;
    case kStateTilesetLoad:
      if (doMapTextureLoading()) {
        // What was loaded for the bake is what has to go after it. The unload list has a cursor of
        // its own, so it does not start at the end where the load cursor now stands.
        mapTextureUnloadList_ = mapTextureList_;
        state_ = kStateBake;
      }
      break;
    case kStateBake:
      // Has to run between loading and unloading the tileset, as the ground is made from its
      // images. There is no map yet, so the pieces wait in groundSprites_.
      doBackgroundTextureLoading(levelId_);
      state_ = kStateTilesetUnload;
      break;
    case kStateTilesetUnload:
      if (doMapTextureUnloading()) state_ = kStateGameSheets;
      break;
    case kStateGameSheets:
      if (doTextureLoading()) state_ = kStateTables;
      break;
    case kStateTables:
      if (loadTables()) {
        state_ = kStateBuild;
      } else {
        showErrorMessage(qzutil::Language::getString(fromSavegame_ ? "T_MULTIPLAYER_ERROR_LOADING"
                                                                   : "T_MULTIPLAYER_ERROR_STARTING"));
        state_ = kStateError;
      }
      break;
    case kStateBuild:
      buildGameScene();
      break;
    case kStateError:
      removeSpinner();
      initBackButton();
      fadeInButton(mainButton_, true);
      // Until this is set, taps and keys pass the button over even though it is on screen.
      buttonActive_ = true;
      state_ = kStateWaitForBack;
      break;
    default:
      break;
  }
}

bool LoadingSceneGame::loadTables() {
  using dunefront::LevelData;
  // The tile and unit tables are kept between matches and read only while empty; the animation
  // data is read on each call. The icons come after the unit table because they are built from it.
  if (dunefront::sTileCategoryData.empty() && !LevelData::loadTileData()) return false;
  if (dunefront::sUnitData.empty() && !LevelData::loadUnitData()) return false;
  loadUnitOrderIcons();
  if (!LevelData::loadAnimationData()) return false;
  return true;
}

void LoadingSceneGame::buildGameScene() {
  GameScene* scene = nullptr;
  // Saved matches are built in a single call, a new one in steps. A saved match whose mode has no
  // branch here leaves scene null and ends in the error state below.
  if (fromSavegame_) {
    if (startSettings_.mode == GAME_MODE_SINGLE_PLAYER || startSettings_.mode == GAME_MODE_PASS_AND_PLAY) {
      scene = GameScene::createWithSavegame(levelId_, savegameSlot_, aiShow_);
    } else if (startSettings_.mode == GAME_MODE_ONLINE_TURN_BASED) {
      scene = GameScene::createWithTBMPSavegame(match_);
    }
  } else {
    // False means the build needs more frames: state_ stays at kStateBuild and the next update
    // comes back here.
    if (!stepNewMatch()) return;
    // Handed over to the hold below; the autorelease pool takes this scene's own.
    scene = building_;
    building_ = nullptr;
    if (scene != nullptr) scene->autorelease();
  }
  if (scene == nullptr) {
    showErrorMessage(
        qzutil::Language::getString(fromSavegame_ ? "T_MULTIPLAYER_ERROR_LOADING" : "T_MULTIPLAYER_ERROR_STARTING"));
    state_ = kStateError;
    return;
  }
  scene->retain();
  gameScene_ = scene;
  if (HexMap* map = HexMap::currentMap) {
    // addChild takes a hold of its own, so the release that follows leaves the pieces to the map.
    // Without a current map that release lets them go.
    for (cocos2d::Sprite* piece : groundSprites_) map->addChild(piece, kGroundZOrder);
  }
  releaseGroundSprites();
  if (startSettings_.mode == GAME_MODE_PASS_AND_PLAY) {
    Context* context = dunefront::Utility::getApplicationContext();
    // The cast gives null for an empty key as well as for an object of another type, and the
    // message is then left out.
    auto* player = context != nullptr ? dynamic_cast<Player*>(context->get("active.player")) : nullptr;
    if (player != nullptr) {
      std::string text = qzutil::Language::getString("T_MULTIPLAYER_ARMY_X_STARTS");
      qzutil::Language::replaceParams("ARMYNAME", dunefront::Utility::getFactionName(player).c_str(), text);
      showLoadingMessage(text);
    }
  }
  if (startSettings_.mode == GAME_MODE_LOBBY_MULTIPLAYER) {
    // A lobby match gets no play button here, and buttonActive_ is not switched on.
    state_ = kStateLobbyWait;
    return;
  }
  initPlayButton();
  fadeInButton(mainButton_, true);
  buttonActive_ = true;
  state_ = kStateWaitForPlay;
}

// True means the work is over, for better or worse: building_ holds the finished match, or null
// after a failure, which buildGameScene turns into an error message. False asks for another frame.
bool LoadingSceneGame::stepNewMatch() {
  if (building_ == nullptr) {
    const dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(levelId_);
    if (level == nullptr) {
      cocos2d::log("LoadingSceneGame: there is no level %d", levelId_);
      return true;
    }
    if (!level->checkAgainstTemplates()) {
      cocos2d::log("LoadingSceneGame: level %d names templates the tables do not have", levelId_);
      return true;
    }
    building_ = GameScene::beginWithLevelId(levelId_, startSettings_, match_, aiShow_, lobby_);
    if (building_ == nullptr) return true;
    // The build spans several frames, so the half-built match needs a hold from this scene. It is
    // given back by drop or by the handover in buildGameScene.
    building_->retain();
    // With nothing queued the first step has the frame to itself; otherwise the build carries on
    // below at once.
    if (!somethingWaitsForTheNextFrame()) return false;
  }
  // After the last slice the next call finds no units left and goes straight to the finish. A
  // level without units does the same.
  if (building_->getUnitsLeftToPlace() > 0) {
    bool placed = false;
    // Normally one slice is placed per frame. Once something is queued, the loop goes on without a
    // pause: if a message is queued during the first of three slices and stays queued, all three
    // are placed now and the match is finished in this same frame.
    do {
      placed = building_->placeMoreUnits(kUnitsPerFrame);
    } while (!placed && somethingWaitsForTheNextFrame());
    // The match's start takes a frame of its own.
    if (!somethingWaitsForTheNextFrame()) return false;
  }
  // A failed finish leaves building_ null, which is how the caller learns of it.
  if (!building_->finishLevelBuild()) drop(building_);
  return true;
}

MenuButtonSprite* LoadingSceneGame::makeMainButton(const char* icon, const char* iconPressed, float iconX,
                                                   bool mirrored) {
  auto* button = MenuButtonSprite::createWithFrame<MenuButtonSprite>(
      "ButtonLSPlay", "ButtonLSPlayPressed", "ButtonLSPlaySelect", [this](MenuButton* b) { onButtonClicked(b); });
  if (mirrored && button->getMainFrameComponent() != nullptr) {
    if (cocos2d::Sprite* sprite = button->getMainFrameComponent()->getSprite()) sprite->setFlippedX(true);
  }
  const cocos2d::Size size = button->getContentSize();
  SpriteFrameComponent* iconComponent = SpriteFrameComponent::createFromSpriteFrameName(button, 1, icon, iconPressed, icon);
  button->addButtonComponent(iconComponent);
  if (cocos2d::Sprite* sprite = iconComponent->getSprite()) {
    // iconX is a share of the button's width. On a button 200 wide the play icon sits at x 90 and
    // the back icon, whose frame is mirrored, at x 110.
    sprite->setPosition(cocos2d::Vec2(size.width * iconX, size.height * 0.5f));
  }
  const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
  button->setPosition(cocos2d::Vec2(0.5f * win.width, 0.35f * win.height));
  button->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  button->setOpacity(0);
  // The button starts disabled and out of sight until fadeInButton shows it. It is not enabled
  // there: this scene's own listener calls its focus and click methods directly.
  button->setIsEnabled(false);
  button->setVisible(false);
  addChild(button, kButtonZOrder);
  // The hold belongs to mainButton_ and is released in the destructor.
  button->retain();
  return button;
}

void LoadingSceneGame::initPlayButton() {
  // Both init methods share mainButton_, so the first one to run decides which button the scene
  // has.
  if (mainButton_ == nullptr) mainButton_ = makeMainButton("IconPlay", "IconPlayPressed", 0.45f, false);
  touchListener_->setEnabled(true);
}

void LoadingSceneGame::initBackButton() {
  if (mainButton_ == nullptr) mainButton_ = makeMainButton("IconBack", "IconBackPressed", 0.55f, true);
  touchListener_->setEnabled(true);
}

void LoadingSceneGame::fadeInButton(MenuButtonSprite* button, bool pulse) {
  if (button == nullptr) return;
  if (spinner_ != nullptr && spinner_->isVisible()) {
    for (cocos2d::Node* child : spinner_->getChildren()) child->runAction(cocos2d::FadeOut::create(kSpinnerFade));
    // Hide makes isVisible() false at the end, so a later call does not fade the spinner again.
    // The final nullptr ends the argument list.
    spinner_->runAction(
        cocos2d::Sequence::create(cocos2d::FadeOut::create(kSpinnerFade), cocos2d::Hide::create(), nullptr));
  }
  button->setVisible(true);
  button->setOpacity(0);
  // Ends a running pulse, which would otherwise go on changing scale and opacity next to the new
  // actions.
  button->stopAllActions();
  if (pulse) {
    // One beat takes 0.75 seconds down and 0.75 back up. As the opacity has just been set to 0,
    // the first half fades in from 0 to 128; later beats swing between 255 and 128.
    auto* shrink = cocos2d::EaseSineIn::create(cocos2d::Spawn::create(
        cocos2d::ScaleTo::create(kButtonFade, kButtonSmall), cocos2d::FadeTo::create(kButtonFade, 128), nullptr));
    auto* grow = cocos2d::EaseSineOut::create(cocos2d::Spawn::create(cocos2d::ScaleTo::create(kButtonFade, 1.0f),
                                                                     cocos2d::FadeTo::create(kButtonFade, 255), nullptr));
    button->runAction(cocos2d::RepeatForever::create(cocos2d::Sequence::create(shrink, grow, nullptr)));
  } else {
    // Without a pulse the button grows once from 0.88 to full size and then stays.
    button->setScale(kButtonSmall);
    button->runAction(cocos2d::EaseSineOut::create(cocos2d::Spawn::create(
        cocos2d::ScaleTo::create(kButtonFade, 1.0f), cocos2d::FadeTo::create(kButtonFade, 255), nullptr)));
  }
}

bool LoadingSceneGame::onTouchBegan(cocos2d::Touch*, cocos2d::Event*) {
  if (buttonActive_ && mainButton_ != nullptr) mainButton_->onFocusGained();
  // The position is not looked at, so a tap anywhere counts for the button. Returning true is
  // needed to receive onTouchEnded, and with swallowing on it keeps the touch from listeners
  // further down, even while the button is inactive.
  return true;
}

void LoadingSceneGame::onTouchEnded(cocos2d::Touch*, cocos2d::Event*) {
  if (!buttonActive_ || mainButton_ == nullptr) return;
  // The click may replace this scene; the button stays alive until its focus is let go.
  MenuButtonSprite* button = mainButton_;
  button->retain();
  button->onClicked();
  button->onFocusLost(true);
  button->release();
}

// onTouchEnded reads neither of its arguments, so a key can take the same way as a tap.
void LoadingSceneGame::clickButton() { onTouchEnded(nullptr, nullptr); }

void LoadingSceneGame::onKeyPressed(cocos2d::EventKeyboard::KeyCode code, cocos2d::Event*) {
  if (dunefront::Utility::isUIBlocked() || !buttonActive_) return;
  if (code == cocos2d::EventKeyboard::KeyCode::KEY_BACK) {
    keyBackClicked();
  } else if (code == cocos2d::EventKeyboard::KeyCode::KEY_ENTER && mainButton_ != nullptr) {
    // Enter works like a finger: pressing gives the focus, releasing clicks. Back does both at
    // once on the press.
    mainButton_->onFocusGained();
  }
}

void LoadingSceneGame::onKeyReleased(cocos2d::EventKeyboard::KeyCode code, cocos2d::Event*) {
  if (code == cocos2d::EventKeyboard::KeyCode::KEY_ENTER && buttonActive_ && mainButton_ != nullptr) clickButton();
}

void LoadingSceneGame::keyBackClicked() {
  // With an active button, Back does what a tap would do, so it starts the match in
  // kStateWaitForPlay and returns to the menus in kStateWaitForBack. Without one it can only break
  // off the wait for an online match.
  if (buttonActive_ && mainButton_ != nullptr) {
    mainButton_->onFocusGained();
    clickButton();
    return;
  }
  if (state_ == kStatePreparing && startSettings_.mode == GAME_MODE_ONLINE_TURN_BASED && match_ == nullptr) {
    leaveForMenus(true, false);
  }
}

void LoadingSceneGame::onButtonClicked(MenuButton* button) {
  // Cleared before anything else, so a second tap or key during the fade does not start another
  // change of scene.
  buttonActive_ = false;
  if (startSettings_.mode != GAME_MODE_LOBBY_MULTIPLAYER && button != nullptr) {
    button->stopAllActions();
    button->runAction(cocos2d::EaseSineOut::create(cocos2d::Spawn::create(
        cocos2d::ScaleTo::create(kButtonFade, 0.0f), cocos2d::FadeTo::create(kButtonFade, 0), nullptr)));
  }
  if (state_ == kStateWaitForBack) {
    const int mode = startSettings_.mode;
    // A new match in one of these modes returns to the menu for its mode. Saved games and the
    // online mode go in through the other factory.
    if (!fromSavegame_ &&
        (mode == GAME_MODE_LOBBY_MULTIPLAYER || mode == GAME_MODE_PASS_AND_PLAY || mode == GAME_MODE_SINGLE_PLAYER)) {
      switchToScene(LoadingSceneMenu::create(mode, 0, -1, -1));
    } else {
      switchToScene(LoadingSceneMenu::createFromeMPEndscene(true, false));
    }
  } else if (state_ == kStateWaitForPlay) {
    // A match that was already over goes to its result screen instead.
    if (showEndScene_) {
      showFinishedMatch();
      return;
    }
    switchToScene(gameScene_);
  }
}

void LoadingSceneGame::switchToScene(cocos2d::Scene* scene) {
  buttonActive_ = false;
  removeSpinner();
  if (scene == nullptr) return;
  cocos2d::Director* director = cocos2d::Director::getInstance();
  // The menus replace this scene at once, while the match fades in over a second.
  if (scene != gameScene_) {
    AdBannerManager::hideBanner();
    director->replaceScene(scene);
    return;
  }
  director->replaceScene(cocos2d::TransitionFade::create(kMatchFade, scene));
  // The director swaps scenes on its next frame, and this scene still holds gameScene_, so the
  // pointer can be used after the call above.
  if (fromSavegame_ && gameScene_->getTurnHandler() != nullptr) gameScene_->getTurnHandler()->onTBMPMatchLoaded();
}

void LoadingSceneGame::showLoadingMessage(const std::string& text) {
  if (hintSubtitle_ == nullptr) return;
  hintSubtitle_->setString(text);
  // The size depends on the text, so it is worked out after the new string is set.
  hintSubtitle_->updateSize();
  hintSubtitle_->setVisible(true);
  // An earlier fade that still runs would pull the opacity the other way.
  hintSubtitle_->stopAllActions();
  hintSubtitle_->runAction(cocos2d::FadeTo::create(kMessageFade, 255));
}

void LoadingSceneGame::showErrorMessage(const std::string& text) {
  if (hintSubtitle_ != nullptr) {
    hintSubtitle_->stopAllActions();
    hintSubtitle_->runAction(cocos2d::FadeTo::create(kMessageFade, 0));
  }
  const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
  Subtitle* warning = Subtitle::createWithWarning(text, kTextFontSize, kTextWidth * win.width);
  // The old warning is removed only once its successor exists; if none can be made, the old one
  // stays in place.
  if (warning == nullptr) return;
  if (warningSubtitle_ != nullptr) {
    warningSubtitle_->removeFromParent();
    warningSubtitle_->release();
  }
  warningSubtitle_ = warning;
  // Balances the release of the old subtitle, so warningSubtitle_ owns one reference whichever
  // subtitle it points to.
  warningSubtitle_->retain();
  warningSubtitle_->setPositionY(kTextY * win.height);
  warningSubtitle_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.65f));
  warningSubtitle_->setTag(kWarningTag);
  warningSubtitle_->setOpacity(0);
  warningSubtitle_->runAction(cocos2d::FadeTo::create(kMessageFade, 255));
  addChild(warningSubtitle_, kTextZOrder);
}

void LoadingSceneGame::removeSpinner() {
  if (spinner_ == nullptr) return;
  // Takes the spinner off the screen and ends its fade; drop then gives up the scene's own hold
  // and clears the member, so a second call does nothing.
  spinner_->removeFromParentAndCleanup(true);
  drop(spinner_);
}

void LoadingSceneGame::resizeScreen() {
  // The picture is centred again on both axes; the button and the subtitles follow the new width
  // and keep their height.
  const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
  if (loadingScreenSprite_ != nullptr) loadingScreenSprite_->setPosition(cocos2d::Vec2(win.width / 2, win.height / 2));
  if (mainButton_ != nullptr) mainButton_->setPositionX(win.width / 2);
  if (hintSubtitle_ != nullptr) hintSubtitle_->setPositionX(win.width / 2);
  if (warningSubtitle_ != nullptr) warningSubtitle_->setPositionX(win.width / 2);
}

void LoadingSceneGame::calculateTileDimensions(float radius, float width) {
  // Rows of hexes that stand on a corner lie one and a half radii apart: a radius of 40 gives 60.
  rowStep_ = 1.5f * radius;
  // Half the width of a regular hex, about 0.866 of the radius. It is used as a divisor below, so
  // the radius must be above 0.
  const float d = std::sqrt(radius * radius - (radius / 2.0f) * (radius / 2.0f));
  // Apart from rounding, d cancels out and the step is the width brought down to an even number of
  // pixels: 65 gives 2 * floor(32.5) = 64. Half a step, the shift of the odd rows, is then a whole
  // pixel.
  columnStep_ = 2.0f * std::floor(d * ((width / 2.0f) / d));
}

cocos2d::Vec2 LoadingSceneGame::getPixelCoordinates(int column, int row) const {
  // Odd rows are shifted by half a column. With steps of 64 and 60, column 2 in row 3 lies at x
  // 128 + 32 = 160 and y 180. Testing for != 0 also catches negative odd rows, whose remainder is
  // -1.
  const float odd = (row % 2 != 0) ? 0.5f * columnStep_ : 0.0f;
  return cocos2d::Vec2(static_cast<float>(column) * columnStep_ + odd, static_cast<float>(row) * rowStep_);
}
