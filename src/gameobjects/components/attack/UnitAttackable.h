#pragma once

#include <string>

#include "gameobjects/components/attack/AbstractAttackable.h"

namespace qzutil {
class AudioPlayer;
}

class HexMap;

// The hit reception of a unit: the impact sound of the attacking weapon. With animations off
// the hit waits for the skip task; otherwise it ends in the same step.
class UnitAttackable : public AbstractAttackable {
 public:
  ~UnitAttackable() override;

  void initComponent() override;
  void startImpactAnimation(Unit* attacker, Unit* defender) override;
  void skipAnimation() override;
  void removeThisComponent() override;

  // Plays through the sound system; the player is kept only while it plays.
  void playSound(const char* name);
  void stopSound(qzutil::AudioPlayer* player);
  void playImpactSound();
  // The weapon's impact sound for the defender's category, "" when none.
  static std::string impactSoundFor(Unit* attacker, Unit* defender);

 private:
  void dropSoundPlayer();

  qzutil::AudioPlayer* soundPlayer_ = nullptr;
  HexMap* map_ = nullptr;
};
