#pragma once

#include <vector>

#include "2d/Node.h"
#include "ui/VolumeSlider.h"

namespace qzutil {
class AudioPlayer;
}
class MenuButton;

// The music, sound-effect and animation-speed sliders of the settings dialog and the pause
// menu's options page. Volumes follow the knob at once; every value goes into the profile when a
// drag ends, and a gun shot after the sound slider lets the player hear the new level.
class BasicSettingsNode : public cocos2d::Node, public VolumeSliderDelegate {
 public:
  // Autoreleased.
  static BasicSettingsNode* create(bool inGame);
  bool initNode(bool inGame);

  std::vector<VolumeSlider*> getSliders() const { return sliders_; }
  // This configuration has no check box.
  cocos2d::Node* getCheckBox() const { return nullptr; }
  void setWidgetsEnabled(bool enabled);
  void onPrivacyClicked(MenuButton* button);

  void onValueChanged(VolumeSlider* slider) override;
  void onFinishedDrag(VolumeSlider* slider) override;
  void onFinishedButtonPress(VolumeSlider* slider, qzutil::InputTypes::KeyCodes key) override;

 protected:
  BasicSettingsNode() = default;
  ~BasicSettingsNode() override;

 private:
  qzutil::AudioPlayer* previewPlayer_ = nullptr;
  VolumeSlider* musicSlider_ = nullptr;
  VolumeSlider* soundSlider_ = nullptr;
  VolumeSlider* speedSlider_ = nullptr;
  std::vector<VolumeSlider*> sliders_;
};
