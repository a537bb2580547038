// The online side of the game loading scene: asking the match service for a match, storing what
// it answers as the match file, the versus screen, the update screen and a finished match's way
// to its result screen.
#include <functional>

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "actions/Actions.h"
#include "base/Director.h"
#include "base/EventListenerTouchOneByOne.h"
#include "base/Log.h"
#include "cocos2dextensions/CustomLabel.h"
#include "gamedata/Analytics.h"
#include "gamedata/CampaignData.h"
#include "gamedata/GameMode.h"
#include "gamedata/LevelData.h"
#include "gamedata/OnlineMapConfig.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "platform/AtomicFile.h"
#include "platform/FileUtils.h"
#include "qzutil/Framework.h"
#include "qzutil/Language.h"
#include "qzutil/MultiplayerManager.h"
#include "qzutil/MultiplayerParticipant.h"
#include "qzutil/TurnbasedMatch.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingSceneGame.h"
#include "scenes/LoadingSceneMenu.h"
#include "scenes/MatchDataHeader.h"
#include "scenes/MultiplayerEndScene.h"
#include "ui/PauseOverlay.h"
#include "ui/Spinner.h"
#include "ui/Subtitle.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/buttons/components/SpriteFrameComponent.h"
#include "util/AdBannerManager.h"
#include "util/LanguageConfig.h"
#include "wrapper/StandInSettings.h"

using dunefront::GAME_MODE_ONLINE_TURN_BASED;

namespace {

constexpr int kVersusZOrder = 20;
constexpr int kButtonZOrder = 100;
constexpr int kUpdateButtonTouchPriority = -1;
constexpr float kVersusFade = 0.4f;
constexpr float kTitleFontSize = 18;
constexpr float kNameFontSize = 12;
constexpr float kNameInset = 8;
constexpr float kFrameInset = 6;
// The variant the match service is asked for: a constant base and the map variant in the bits
// above it.
constexpr int kVariantBase = 7;
// The step exceeds the base, so adding the two never carries into the variant's bits, and the mask
// keeps six bits of the variant. Variant 3 gives 7 + 16 * 3 = 55 and variant 63 gives 1015, while
// 64 would wrap to 0 and give 7 again.
constexpr int kVariantStep = 16;
constexpr int kVariantMask = 63;

qzutil::MultiplayerManager* manager() { return qzutil::MultiplayerManager::sharedInstance(); }

// Both the size and the pointer are checked, because writeMatchFile passes them on unchecked. The
// callbacks below use the answer to tell a match that already carries a game from an empty one.
bool hasData(const qzutil::TurnbasedMatch* match) {
  return match->getDataSize() != 0 && match->getData() != nullptr;
}

// A null participant counts as not local, so callers can pass the result of a lookup straight in.
bool isLocal(const qzutil::MultiplayerParticipant* participant) {
  return participant != nullptr &&
         participant->getPlayerIdentifier() == dunefront::PlayerProfile::sharedInstance()->getOnlineParticipantId();
}

qzutil::MultiplayerParticipant* participantOf(const qzutil::TurnbasedMatch* match, const std::string& id) {
  return manager()->getPlayerFromParticipantId(match->getMatchIdentifier(), id);
}

// The match file replaced by the received bytes, whole or not at all.
bool writeMatchFile(const std::string& path, const qzutil::TurnbasedMatch* match) {
  return cocos2d::AtomicFile::write(path, match->getData(), match->getDataSize());
}

// The faction the other side plays against a local faction, from the level's sides without the
// first neutral one; -1 when the level has no second side.
int opponentFaction(int levelId, int localFaction) {
  // With sides N, 1, 2 a local faction 1 gives 2, and a local faction 2 gives 1. With N, 1 alone,
  // faction 1 gives -1. A local faction that is not among the sides gets the first one that is
  // left.
  const dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(levelId);
  if (level == nullptr) return -1;
  std::vector<int> factions;
  bool neutralDropped = false;
  for (const auto& entry : level->getPlayerData()) {
    // Only the first neutral side is skipped; a second one stays in the list and can be returned
    // as the opponent.
    if (!neutralDropped && dunefront::Utility::getFactionSuffix(entry.factionId) == "N") {
      neutralDropped = true;
      continue;
    }
    factions.push_back(entry.factionId);
  }
  if (factions.empty()) return -1;
  if (factions[0] != localFaction) return factions[0];
  return factions.size() > 1 ? factions[1] : -1;
}

cocos2d::Label* makeLabel(const std::string& text, float size, const cocos2d::Color3B& colour) {
  cocos2d::Label* label =
      CustomLabel::createCustomLabel(text, LanguageConfig::getFontName(FONT_TYPE_BOLD), size, cocos2d::Size::ZERO,
                                     cocos2d::TextHAlignment::CENTER, cocos2d::TextVAlignment::CENTER);
  if (label != nullptr) label->setColor(colour);
  return label;
}

}  // namespace

void LoadingSceneGame::onLogout(const std::string&) {}

// Keeps exactly one reference on the held match. The new match is retained before the old one is
// released, and passing the match already held changes nothing, so repeated callbacks for one
// match don't add references. Null just drops the held match.
void LoadingSceneGame::holdMatch(qzutil::TurnbasedMatch* match) {
  if (match == match_) return;
  if (match != nullptr) match->retain();
  if (match_ != nullptr) match_->release();
  match_ = match;
}

void LoadingSceneGame::failOnline(const char* textKey) {
  showErrorMessage(qzutil::Language::getString(textKey));
  state_ = kStateError;
}

// The flags travel through LoadingSceneMenu to its createTargetScene(): toMainMenu false leads to
// the online level selection, true to the main menu, and mainMenuFlag matters only for the latter.
void LoadingSceneGame::leaveForMenus(bool toMainMenu, bool mainMenuFlag) {
  state_ = kStateLeaving;
  switchToScene(LoadingSceneMenu::createFromeMPEndscene(toMainMenu, mainMenuFlag));
}

// Picks one of three requests: a saved game asks the manager to check its games, an empty settings
// text starts a new match, and any other text is passed on as the match to play again. The saved
// game is tested first, so the text plays no part in that case.
void LoadingSceneGame::startOnlineRequest() {
  PauseOverlay::setIgnoreFlag(true);
  if (fromSavegame_) {
    manager()->checkGames("");
    return;
  }
  if (startSettings_.text.empty()) {
    const int variant = dunefront::OnlineMapConfig::getMapVariantId(levelId_);
    // Both values are tested before the request is built: a negative faction would turn into a
    // huge number in the unsigned cast below, and a negative variant would still leave bits behind
    // after masking.
    if (startSettings_.faction < 0 || variant < 0) {
      cocos2d::log("LoadingSceneGame: no online match for level %d with faction %d", levelId_, startSettings_.faction);
      failOnline("T_MULTIPLAYER_ERROR_STARTING");
      return;
    }
    manager()->startTurnBasedGame(true, 1, 1, static_cast<uint64_t>(startSettings_.faction),
                                  kVariantBase + kVariantStep * (variant & kVariantMask), "");
    return;
  }
  manager()->requestRematch(startSettings_.text, "");
}

void LoadingSceneGame::onTurnBasedMatchInitialized(const std::string& moduleId, qzutil::TurnbasedMatch* match) {
  if (match == nullptr) return;
  // A new match that already holds data is treated as a game in progress. The level, slot and
  // settings chosen for a new game are dropped and the resume path fills them from the match file.
  // Only the chosen faction is carried over the reset, and the file's own faction replaces it when
  // the header is read.
  if (hasData(match)) {
    levelId_ = -1;
    savegameSlot_ = -1;
    // Must be set before the resume call, which clears it again when the match has no usable data
    // of its own.
    fromSavegame_ = true;
    aiShow_ = false;
    const int faction = startSettings_.faction;
    startSettings_ = StartSettings();
    startSettings_.mode = GAME_MODE_ONLINE_TURN_BASED;
    startSettings_.faction = faction;
    onResumeTurnBasedGame(moduleId, match);
    // Reported after the resume call, because levelId_ is -1 until the header has been read there.
    dunefront::Analytics::onSelectedTBMPOpponent(levelId_, true);
    return;
  }
  holdMatch(match);
  // The flag is true when the match lists a single participant, that is, when nobody else has
  // joined yet.
  dunefront::Analytics::onSelectedTBMPOpponent(levelId_, match->getParticipantsIDs().size() == 1);
  initOnlineMultiplayerUi(startSettings_.faction, opponentFaction(levelId_, startSettings_.faction));
}

// Uses the match file only as a carrier: the received bytes are written, the header is read for
// level, settings and factions, and the file is removed on success and failure alike. The game
// then starts as a new one, with fromSavegame_ false, instead of being loaded from those bytes.
void LoadingSceneGame::onRematchInitialized(const std::string&, qzutil::TurnbasedMatch* match) {
  if (match == nullptr) return;
  const std::string& id = match->getMatchIdentifier();
  const std::string path = dunefront::Utility::getTBMPSavegameFilepath(id);
  bool written = false;
  if (hasData(match)) written = writeMatchFile(path, match);
  MatchDataHeader header;
  std::string reason;
  // The test of written comes first, so a file left from earlier under the same id is never read
  // in place of bytes that did not arrive. The reason stays empty in that case and the log leaves
  // it out.
  if (!written || header.read(path, reason) != MatchDataHeader::Result::kRead) {
    cocos2d::log("LoadingSceneGame: the rematch of match '%s' brought no readable match file%s%s", id.c_str(),
                 reason.empty() ? "" : ": ", reason.c_str());
    dunefront::Utility::removeTBMPSavegame(id);
    failOnline("T_MULTIPLAYER_ERROR_STARTING");
    return;
  }
  levelId_ = header.levelId;
  // The header's settings replace the whole structure, so the text the rematch was requested with
  // is saved around the assignment.
  const std::string text = startSettings_.text;
  startSettings_ = header.settings;
  startSettings_.text = text;
  fromSavegame_ = false;
  int localFaction = -1;
  int otherFaction = -1;
  const std::string active = match->getActiveParticipantID();
  // The faction of the participant on turn becomes the local one and any other entry sets the
  // opponent's. With A on faction 1, B on faction 2 and A active, the result is local 1 and other
  // 2. A side without an entry stays at -1.
  for (const auto& [participant, faction] : header.factions) {
    (participant == active ? localFaction : otherFaction) = faction;
  }
  dunefront::Utility::removeTBMPSavegame(id);
  holdMatch(match);
  startSettings_.startGold = 0;
  startSettings_.faction = localFaction;
  initOnlineMultiplayerUi(localFaction, otherFaction);
}

// Works in two steps: first it settles which bytes lie in the match file and reads their header,
// then it acts on the game state the service reports. States 1 to 3 lead to the end scene, 4 goes
// on into the game, 5 shows a waiting message and anything else returns to the main menu.
void LoadingSceneGame::onResumeTurnBasedGame(const std::string&, qzutil::TurnbasedMatch* match) {
  if (match == nullptr) return;
  const std::string& id = match->getMatchIdentifier();
  const std::string path = dunefront::Utility::getTBMPSavegameFilepath(id);
  const int state = match->getGameState();
  cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
  // Nothing is written in this case, so a file already at the path stays as it is and its header
  // is still read below.
  if (!hasData(match) || match->isPreviousMatchData()) {
    fromSavegame_ = false;
  } else if ((state == 1 || state == 2 || state == 3) && files->isFileExist(path)) {
    // A match that is over is shown from what this device kept of it.
  } else {
    // Reached by running matches, and by finished ones this device has no file for. What the
    // service sent then takes the place of any local copy.
    dunefront::Utility::removeTBMPSavegame(id);
    if (!writeMatchFile(path, match)) {
      cocos2d::log("LoadingSceneGame: the match file of match '%s' cannot be written", id.c_str());
      failOnline("T_MULTIPLAYER_ERROR_LOADING");
      return;
    }
  }

  int localFaction = -1;
  int otherFaction = -1;
  std::string winnerId;
  MatchDataHeader header;
  std::string reason;
  switch (header.read(path, reason)) {
    case MatchDataHeader::Result::kMissing:
      // No file is not an error: the factions stay at -1 and levelId_ keeps the value it had, and
      // the state switch below still runs.
      break;
    case MatchDataHeader::Result::kNewer:
      // The file comes from a newer game, so it is left untouched and the player gets the update
      // buttons. The match is not held, and the return skips the state switch, so no versus screen
      // appears behind the message.
      removeSpinner();
      showLoadingMessage(qzutil::Language::getString("T_MULTIPLAYER_UPDATE_REQUIRED"));
      initUpdateButtons();
      state_ = kStateWaitForBack;
      return;
    case MatchDataHeader::Result::kRefused:
      cocos2d::log("LoadingSceneGame: the match file of match '%s' is refused (%s); it is kept as %s", id.c_str(),
                   reason.c_str(), MatchDataHeader::asidePath(path).c_str());
      // The file is moved out of the way, not deleted, so its content stays available under the
      // path named in the log.
      MatchDataHeader::keepAside(path);
      failOnline("T_MULTIPLAYER_ERROR_LOADING");
      return;
    case MatchDataHeader::Result::kRead:
      levelId_ = header.levelId;
      // Just these four settings are taken over; the other members of startSettings_, such as the
      // text, keep their values.
      startSettings_.mode = header.settings.mode;
      startSettings_.settingsFlag = header.settings.settingsFlag;
      startSettings_.faction = header.settings.faction;
      startSettings_.startGold = header.settings.startGold;
      winnerId = header.winnerId;
      for (const auto& [participant, faction] : header.factions) {
        qzutil::MultiplayerParticipant* known = participantOf(match, participant);
        if (known == nullptr || isLocal(known)) {
          localFaction = faction;
          // The opponent's faction is worked out from the level's sides, not from the other header
          // entry, so levelId_ has to be set before this loop.
          otherFaction = opponentFaction(levelId_, faction);
        }
      }
      break;
  }

  const std::vector<std::string>& participants = match->getParticipantsIDs();
  switch (state) {
    case 1:
      holdMatch(match);
      // The local player counts as the winner unless the service reports participant state 4 for
      // the local participant. State 3 below works the same way with participant state 6.
      localPlayerWon_ = true;
      for (const std::string& participant : participants) {
        if (match->getParticipantState(participant) == 4 && isLocal(participantOf(match, participant))) {
          localPlayerWon_ = false;
        }
      }
      showEndScene_ = true;
      initOnlineMultiplayerUi(localFaction, otherFaction);
      break;
    case 2:
      holdMatch(match);
      // Here the winner comes from the header, not from participant states. When the winner id is
      // empty or matches no participant, the result stays a loss.
      localPlayerWon_ = false;
      for (const std::string& participant : participants) {
        if (participant != winnerId) continue;
        localPlayerWon_ = isLocal(participantOf(match, participant));
        break;
      }
      showEndScene_ = true;
      initOnlineMultiplayerUi(localFaction, otherFaction);
      break;
    case 3:
      holdMatch(match);
      localPlayerWon_ = true;
      for (const std::string& participant : participants) {
        if (match->getParticipantState(participant) == 6 && isLocal(participantOf(match, participant))) {
          localPlayerWon_ = false;
        }
      }
      showEndScene_ = true;
      initOnlineMultiplayerUi(localFaction, otherFaction);
      break;
    case 4:
      holdMatch(match);
      initOnlineMultiplayerUi(localFaction, otherFaction);
      break;
    case 5: {
      holdMatch(match);
      initOnlineMultiplayerUi(localFaction, otherFaction);
      qzutil::MultiplayerParticipant* active = match->getActiveParticipant();
      std::string text;
      // The wording depends on who is on turn: a local turn says that an opponent is awaited,
      // otherwise the active player's name is put into the text, or nothing when there is no
      // active participant.
      if (isLocal(active)) {
        text = qzutil::Language::getString("T_MULTIPLAYER_WAITING_FOR_OPPONENT");
      } else {
        text = qzutil::Language::getString("T_MULTIPLAYER_WAITING_FOR_TURN_TBMP");
        qzutil::Language::replaceParams("ARMYNAME", active != nullptr ? active->getPlayerName().c_str() : "", text);
      }
      showLoadingMessage(text);
      // Nothing failed here, yet the state is the one failOnline() sets. It is assigned after the
      // versus screen and the message are in place, so both stay visible.
      state_ = kStateError;
      break;
    }
    default:
      // An unknown state holds no match and shows no versus screen.
      leaveForMenus(true, false);
      break;
  }
}

// A quiet failure goes back to the online level selection without a message; otherwise the error
// text stays on this scene.
void LoadingSceneGame::onFailedToInitializeTurnBasedMatch(const std::string&, bool quiet) {
  cocos2d::log("MPError failedToInitialize Match");
  if (quiet) {
    leaveForMenus(false, false);
  } else {
    failOnline("T_MULTIPLAYER_ERROR_STARTING");
  }
}

// Unlike a failed start, a quiet failure here leads to the main menu, since both flags are true.
void LoadingSceneGame::onFailedToResumeTurnBasedGame(const std::string&, bool quiet) {
  cocos2d::log("MPError onFailedToResumeTurnBasedGame");
  if (quiet) {
    leaveForMenus(true, true);
  } else {
    failOnline("T_MULTIPLAYER_ERROR_LOADING");
  }
}

void LoadingSceneGame::onFailedToInitializeRematch(const std::string&, const std::string&) {
  failOnline("T_MULTIPLAYER_ERROR_STARTING");
}

std::string LoadingSceneGame::getMultiplayerHint() const {
  return startSettings_.settingsFlag == 1 ? qzutil::Language::getString("T_LOADING_HINT_MP_MODE_DM") : std::string();
}

// Builds the versus screen with the local side on the left. Every new node starts invisible and is
// collected in one list, so a single loop at the end fades them all in together. Factions of -1
// and a null match are accepted; the names then read as unknown.
void LoadingSceneGame::initOnlineMultiplayerUi(int localFaction, int otherFaction) {
  const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
  if (dunefront::PlayerProfile::sharedInstance()->hasAds()) AdBannerManager::requestAds(false);

  qzutil::MultiplayerParticipant* sides[2] = {nullptr, nullptr};
  if (match_ != nullptr) {
    qzutil::MultiplayerParticipant* active = match_->getActiveParticipant();
    qzutil::MultiplayerParticipant* next = match_->getNextParticipant();
    const bool localOnTurn = isLocal(active);
    // The participant on turn goes left when local. Otherwise the next participant is taken as the
    // local side without a further check.
    sides[0] = localOnTurn ? active : next;
    sides[1] = localOnTurn ? next : active;
  }

  std::vector<cocos2d::Node*> fading;
  // Null nodes are skipped, so a missing sprite frame costs only that picture. The raw pointers in
  // the list stay valid because the parent holds each node.
  auto place = [&](cocos2d::Node* node, const cocos2d::Vec2& anchor, const cocos2d::Vec2& at, cocos2d::Node* parent) {
    if (node == nullptr) return;
    node->setAnchorPoint(anchor);
    node->setPosition(at);
    node->setOpacity(0);
    parent->addChild(node, parent == this ? kVersusZOrder : 0);
    fading.push_back(node);
  };

  const dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(levelId_);
  const dunefront::CampaignData* campaign =
      level != nullptr ? dunefront::CampaignData::getCampaignDataById(level->getCampaignId()) : nullptr;
  const cocos2d::Color3B grey(64, 64, 64);
  place(makeLabel(campaign != nullptr ? qzutil::Language::getString(campaign->nameKey) : std::string(),
                  kTitleFontSize, grey),
        {0.5f, 0.5f}, {win.width / 2, 0.76f * win.height}, this);
  place(makeLabel(level != nullptr ? qzutil::Language::getString(level->nameMacro) : std::string(), kTitleFontSize,
                  grey),
        {0.5f, 0.5f}, {win.width / 2, 0.67f * win.height}, this);
  versusNode_ = cocos2d::Sprite::createWithSpriteFrameName("Vs");
  place(versusNode_, {0.5f, 0.5f}, {win.width / 2, 0.55f * win.height}, this);

  const int factions[2] = {localFaction, otherFaction};
  for (int side = 0; side < 2; ++side) {
    const bool left = side == 0;
    cocos2d::Sprite* frame = cocos2d::Sprite::createWithSpriteFrameName("AvatarFrame");
    place(frame, {left ? 0.0f : 1.0f, 0.5f}, {left ? kFrameInset : win.width - kFrameInset, 0.7f * win.height}, this);
    if (frame != nullptr) {
      const cocos2d::Size size = frame->getContentSize();
      cocos2d::Node* avatar = nullptr;
      if (sides[side] != nullptr) {
        avatar = sides[side]->getAvatar(cocos2d::Sprite::createWithSpriteFrameName("Avatar"), nullptr, true);
      } else if (cocos2d::Sprite* picture = cocos2d::Sprite::createWithSpriteFrameName("Avatar")) {
        avatar = cocos2d::Node::create();
        avatar->setContentSize(picture->getContentSize());
        picture->setPosition(picture->getContentSize().width / 2, picture->getContentSize().height / 2);
        avatar->addChild(picture);
      }
      if (avatar != nullptr) {
        avatar->setAnchorPoint({0.5f, 0.5f});
        avatar->setPosition(0.5f * size.width, 0.525f * size.height);
        frame->addChild(avatar);
        // By default cocos2d does not pass a node's opacity on to its children, so the picture
        // inside the avatar needs its own fade next to the frame's.
        if (!avatar->getChildren().empty()) {
          avatar->getChildren().front()->setOpacity(0);
          fading.push_back(avatar->getChildren().front());
        }
      }
    }

    // The frame name is the side plus the faction suffix: suffix N on the left gives NameLeftN.
    const std::string plateName =
        std::string(left ? "NameLeft" : "NameRight") + dunefront::Utility::getFactionSuffix(factions[side]);
    cocos2d::Sprite* plate = cocos2d::Sprite::createWithSpriteFrameName(plateName);
    namePlates_[side] = plate;
    place(plate, {left ? 0.0f : 1.0f, 0.5f}, {left ? 0.0f : win.width, 0.55f * win.height}, this);
    const std::string name = sides[side] != nullptr ? sides[side]->getPlayerName()
                                                    : qzutil::Language::getString("T_MULTIPLAYER_PLAYER_UNKNOWN");
    cocos2d::Label* label = makeLabel(name, kNameFontSize, cocos2d::Color3B::BLACK);
    nameLabels_[side] = label;
    if (plate != nullptr) {
      const cocos2d::Size size = plate->getContentSize();
      place(label, {left ? 0.0f : 1.0f, 0.5f}, {left ? kNameInset : size.width - kNameInset, 0.51f * size.height},
            plate);
    }
  }

  if (hintSubtitle_ != nullptr) {
    hintSubtitle_->setString(getMultiplayerHint());
    // The size is updated after the new text is set, since it depends on that text.
    hintSubtitle_->updateSize();
    hintSubtitle_->setVisible(true);
    hintSubtitle_->setOpacity(0);
    fading.push_back(hintSubtitle_);
  }
  for (cocos2d::Node* node : fading) node->runAction(cocos2d::FadeIn::create(kVersusFade));
}

void LoadingSceneGame::initUpdateButtons() {
  // The first button serves as the mark that both exist, so a repeated callback does not stack a
  // second pair.
  if (mainButton_ != nullptr) return;
  const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
  auto make = [this](const char* icon, const char* iconPressed, float iconX, bool mirrored,
                     const std::function<void(MenuButton*)>& click) {
    auto* button =
        MenuButtonSprite::createWithFrame<MenuButtonSprite>("ButtonLSPlay", "ButtonLSPlayPressed", "ButtonLSPlaySelect", click);
    if (mirrored && button->getMainFrameComponent() != nullptr) {
      if (cocos2d::Sprite* sprite = button->getMainFrameComponent()->getSprite()) sprite->setFlippedX(true);
    }
    const cocos2d::Size size = button->getContentSize();
    SpriteFrameComponent* iconComponent =
        SpriteFrameComponent::createFromSpriteFrameName(button, 1, icon, iconPressed, icon);
    button->addButtonComponent(iconComponent);
    if (cocos2d::Sprite* sprite = iconComponent->getSprite()) {
      sprite->setPosition(cocos2d::Vec2(size.width * iconX, size.height * 0.49f));
    }
    button->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    button->setVisible(false);
    // Ahead of the scene's own listener, which claims every touch.
    button->setTouchPriority(kUpdateButtonTouchPriority);
    addChild(button, kButtonZOrder);
    // This reference is on top of the one addChild() takes, so the member pointer outlives a
    // removal from the scene.
    button->retain();
    return button;
  };
  mainButton_ = make("IconCancel", "IconCancelPressed", 0.6f, true, [this](MenuButton* b) { onButtonClicked(b); });
  updateButton_ = make("IconConfirm", "IconConfirmPressed", 0.48f, false, [this](MenuButton* b) { onUpdateClicked(b); });
  const float width = mainButton_->getContentSize().width;
  // Both offsets use the width of the first button. At a width of 100 the centres lie 140 apart,
  // which leaves a gap of 40 between the buttons.
  mainButton_->setPosition(cocos2d::Vec2(win.width / 2 - 0.7f * width, 0.35f * win.height));
  updateButton_->setPosition(cocos2d::Vec2(win.width / 2 + 0.7f * width, 0.35f * win.height));
  fadeInButton(mainButton_, false);
  fadeInButton(updateButton_, true);
  touchListener_->setEnabled(true);
}

void LoadingSceneGame::onUpdateClicked(MenuButton*) {
  // The package name is appended directly, so the configured address has to end where the name is
  // to start.
  qzutil::Framework::openURL(dfplatform::StandInSettings::storeProductPage() + qzutil::Framework::getPackageName());
}

void LoadingSceneGame::showFinishedMatch() {
  if (gameScene_ == nullptr) return;
  // The game scene is never handed to the director on this path, so its enter callbacks are called
  // by hand and the flag records that they ran.
  gameScene_->onEnter();
  gameScene_->onEnterTransitionDidFinish();
  gameSceneEntered_ = true;
  if (startSettings_.mode != GAME_MODE_ONLINE_TURN_BASED) return;
  // The claim reaches the disk before the end scene pays the prize, so a stop in between
  // never pays it twice.
  const bool claimedBefore = gameScene_->isPrizePoolClaimed();
  gameScene_->setPrizePoolClaimed();
  if (localPlayerWon_ && !claimedBefore) gameScene_->saveGame();
  MultiplayerEndScene* end = MultiplayerEndScene::create(
      nullptr, match_, localPlayerWon_, gameScene_->getProfilePlayer(), gameScene_->getLevelId(),
      gameScene_->getStartSettings(), gameScene_->getPrizePool(), claimedBefore);
  switchToScene(end);
  // Runs whatever the outcome, so the mark is also stored for a lost match, which skipped the
  // first save.
  gameScene_->saveGame();
}
