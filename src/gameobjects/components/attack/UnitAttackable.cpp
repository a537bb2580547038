#include "gameobjects/components/attack/UnitAttackable.h"

#include "2d/Node.h"
#include "BackgroundMap/HexMap.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/units/Unit.h"
#include "qzutil/AudioPlayer.h"
#include "sound/SoundSystem.h"

namespace {

constexpr int kPlaying = 1;
constexpr size_t kShortestSoundName = 2;

}  // namespace

UnitAttackable::~UnitAttackable() { dropSoundPlayer(); }

void UnitAttackable::initComponent() { map_ = HexMap::currentMap; }

void UnitAttackable::dropSoundPlayer() {
  if (!soundPlayer_) return;
  soundPlayer_->setFinishCallback(nullptr);
  soundPlayer_->release();
  soundPlayer_ = nullptr;
}

std::string UnitAttackable::impactSoundFor(Unit* attacker, Unit* defender) {
  AttackComponent* weapon = attacker ? attacker->getCombatComp(defender) : nullptr;
  if (!weapon || !defender) return "";
  const int category = defender->getCategory();
  const auto& names = dunefront::sUnitCategories;
  if (category < 0 || category >= static_cast<int>(names.size())) return weapon->getImpactSound("");
  return weapon->getImpactSound(names[static_cast<size_t>(category)]);
}

void UnitAttackable::startImpactAnimation(Unit* attacker, Unit* defender) {
  Unit* owner = getOwnerUnit();
  const Context* context = owner->getContext();
  // Animations off: nothing shows, and only the skip ends the hit.
  if (!context || context->getFloat("animation.speed") == 0.0f) return;
  const std::string sound = impactSoundFor(attacker, defender);
  if (sound.size() >= kShortestSoundName) playSound(sound.c_str());
  // No impact skeleton is shown yet, so nothing else would end the hit.
  onImpactAnimationFinished();
}

void UnitAttackable::playImpactSound() {
  const std::string sound = impactSoundFor(getAttacker(), getDefender());
  if (getAttacker() && getDefender() && sound.size() >= kShortestSoundName) playSound(sound.c_str());
}

void UnitAttackable::playSound(const char* name) {
  dropSoundPlayer();
  if (!velmora::SoundSystem::hasInstance()) return;
  qzutil::AudioPlayer* player = velmora::SoundSystem::sharedInstance()->createPlayer(name);
  if (!player) return;
  player->retain();
  player->setVolume(1.0f);
  player->setFinishCallback([this](qzutil::AudioPlayer* finished) { stopSound(finished); });
  player->play();
  if (player->getCurrentState() == kPlaying) {
    soundPlayer_ = player;
  } else {
    player->setFinishCallback(nullptr);
    player->release();
  }
}

void UnitAttackable::stopSound(qzutil::AudioPlayer* player) {
  if (!player) return;
  // Dropped before stopping, so a finish callback raised by the stop finds nothing to stop.
  player->retain();
  if (player == soundPlayer_) dropSoundPlayer();
  player->stop();
  player->release();
}

void UnitAttackable::skipAnimation() {
  if (Unit* owner = getOwnerUnit()) owner->stopAllActions();
  if (soundPlayer_) stopSound(soundPlayer_);
  onImpactAnimationFinished();
}

void UnitAttackable::removeThisComponent() {
  dropSoundPlayer();
  map_ = nullptr;
  AbstractAttackable::removeThisComponent();
}
