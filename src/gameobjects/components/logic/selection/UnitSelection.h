#pragma once

#include <string>
#include <vector>

#include "gameobjects/components/ObjectComponent.h"

namespace qzutil {
class AudioPlayer;
}

class Unit;

// Selects and deselects its unit on taps. A tapped unit is first offered to the unit selected
// before, which may take it as a target; the selection sound and voice play for the owner, and a
// long press shows the unit's fire range.
class UnitSelection : public ObjectComponent {
 public:
  UnitSelection() = default;
  ~UnitSelection() override;

  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
  void handleTask(const TaskData& task) override;

  void select();
  void unselect(bool notify);
  void playSound(const std::string& name);
  void stopSound(qzutil::AudioPlayer* player);
  std::string getDefaultSelectionSound() const;
  // Keeps the names that end in '0', '1' or '2'.
  void addSounds(const std::vector<std::string>& sounds);
  const std::vector<std::string>& getSounds() const { return selectionSounds; }

  bool isSelected() const { return selected; }
  bool isLongPressed() const { return longPressed; }
  qzutil::AudioPlayer* getCurrentSound() const { return currentSound; }
  static int getPlayCount() { return playCount; }
  static void setPlayCount(int count) { playCount = count; }

 private:
  void handleTap(int param1, int param2);
  void handleLongPress();
  void handleCargoLoadingFinished();
  void unmarkPath();

  Unit* unit = nullptr;
  bool selected = false;
  bool longPressed = false;
  qzutil::AudioPlayer* currentSound = nullptr;
  std::vector<std::string> selectionSounds;

  static int playCount;
};
