#pragma once

namespace dunefront {

// How one damage is computed: which attack it belongs to (carried for the callers) and whether
// the random spread is drawn, averaged or left out.
class CalcDmgData {
 public:
  CalcDmgData(bool counterAttack, bool suppressAttack, bool includeRandom)
      : counterAttack_(counterAttack), suppressAttack_(suppressAttack), includeRandom_(includeRandom) {}
  CalcDmgData(bool counterAttack, bool suppressAttack, bool includeRandom, int preDamage, bool averageRandom)
      : counterAttack_(counterAttack),
        suppressAttack_(suppressAttack),
        includeRandom_(includeRandom),
        averageRandom_(averageRandom),
        preDamage_(preDamage) {}

  bool IsCounterAttack() const { return counterAttack_; }
  bool IsSuppressAttack() const { return suppressAttack_; }
  bool getIncludeRandomValues() const { return includeRandom_; }
  bool getAverageRandom() const { return averageRandom_; }
  // Health points taken from the attacker before its health factor is computed.
  int getPreDamage() const { return preDamage_; }

 private:
  bool counterAttack_ = false;
  bool suppressAttack_ = false;
  bool includeRandom_ = false;
  bool averageRandom_ = false;
  int preDamage_ = 0;
};

}  // namespace dunefront
