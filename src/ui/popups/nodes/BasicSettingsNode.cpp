/*
 * Stacks three sliders and acts as their delegate. Starting values come from the sound engine for
 * the volumes and from the player profile for the speed. While a knob moves, only the engine is
 * updated; when the drag or key press ends, all three values are written to the profile, and the
 * speed also goes to the application context in inverted form. The node holds its own reference to
 * each slider and to the preview sound's player until it is destroyed.
 */
#include "ui/popups/nodes/BasicSettingsNode.h"

#include "base/Log.h"
#include "core/Context.h"
#include "core/Float.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "qzutil/AudioPlayer.h"
#include "qzutil/SoundEngine.h"
#include "sound/SoundSystem.h"

namespace {

constexpr float kMenuHeight = 140.0f;
constexpr float kInGameHeight = 120.0f;
constexpr int kSliderPriority = -2;
// The slider shows twice the stored speed: the stored value runs from 0 to 0.5.
constexpr float kSpeedPerSliderUnit = 0.5f;
const char* const kPreviewSound = "sfx_shot_mg";

}  // namespace

BasicSettingsNode* BasicSettingsNode::create(bool inGame) {
  auto* node = new BasicSettingsNode();
  node->initNode(inGame);
  node->autorelease();
  return node;
}

BasicSettingsNode::~BasicSettingsNode() {
  if (previewPlayer_) previewPlayer_->release();
  // This list holds the one reference taken for each slider; the three named fields point to the
  // same objects and must not be released as well. A new slider has to be put in the list to be
  // released here.
  for (VolumeSlider* slider : sliders_) slider->release();
}

bool BasicSettingsNode::initNode(bool inGame) {
  Node::init();
  qzutil::SoundEngine* engine = qzutil::SoundEngine::sharedInstance();
  const float music = engine->getVolume(qzutil::AUDIO_TYPE_MUSIC);
  const float sound = engine->getVolume(qzutil::AUDIO_TYPE_SFX);
  const float speed = dunefront::PlayerProfile::sharedInstance()->getAnimationSpeed();

  const float height = inGame ? kInGameHeight : kMenuHeight;
  const float quarter = height / 4.0f;
  struct Row {
    VolumeSlider** slot;
    float value;
    const char* icon;
    float rows;
    int z;
  };
  // Each row carries the address of its field, so one loop can fill all three. With the menu
  // height of 140 a quarter is 35 and the slider tops stand at 140, 105 and 70; in game they stand
  // at 120, 90 and 60. The falling z order draws an upper slider over the one below it.
  const Row rows[] = {{&musicSlider_, music, "IconMusic", 4.0f, 3},
                      {&soundSlider_, sound, "IconSounds", 3.0f, 2},
                      {&speedSlider_, speed / kSpeedPerSliderUnit, "IconSpeed", 2.0f, 1}};
  for (const Row& row : rows) {
    VolumeSlider* slider = VolumeSlider::createWithValues(row.value, row.icon);
    slider->retain();
    slider->setTouchPriority(kSliderPriority);
    slider->setIgnoresBlockedUI(true);
    // Set after the slider has its value, so creating it cannot call back into this node while the
    // other fields are still null.
    slider->setSliderDelegate(this);
    slider->setAnchorPoint(cocos2d::Vec2(0.5f, 1.0f));
    *row.slot = slider;
    sliders_.push_back(slider);
  }
  // Needs the finished first loop. The music slider's width serves for the whole node: all three
  // are centred on its middle.
  const float x = musicSlider_->getContentSize().width / 2.0f;
  for (const Row& row : rows) {
    (*row.slot)->setPosition(x, row.rows * quarter);
    addChild(*row.slot, row.z);
  }
  setContentSize(cocos2d::Size(musicSlider_->getContentSize().width, height));

  previewPlayer_ = velmora::SoundSystem::sharedInstance()->createPlayer(kPreviewSound);
  // Without a player the node works the same, only silently after a drag.
  if (previewPlayer_) {
    previewPlayer_->retain();
    previewPlayer_->setIsLooping(false);
  }
  return true;
}

void BasicSettingsNode::setWidgetsEnabled(bool enabled) {
  for (VolumeSlider* slider : sliders_) slider->setIsEnabled(enabled);
}

void BasicSettingsNode::onPrivacyClicked(MenuButton*) {
  // The privacy settings live with the consent popup in this configuration.
  cocos2d::log("BasicSettingsNode: no privacy dialog in this configuration");
}

void BasicSettingsNode::onValueChanged(VolumeSlider* slider) {
  qzutil::SoundEngine* engine = qzutil::SoundEngine::sharedInstance();
  // The speed slider matches neither line, so its value takes effect only when the drag ends.
  if (slider == musicSlider_) engine->setVolume(qzutil::AUDIO_TYPE_MUSIC, slider->getCurrentValue());
  if (slider == soundSlider_) engine->setVolume(qzutil::AUDIO_TYPE_SFX, slider->getCurrentValue());
}

void BasicSettingsNode::onFinishedDrag(VolumeSlider* slider) {
  if (slider == soundSlider_ && previewPlayer_) {
    // Stopped first, so that a shot still sounding from the drag before starts again from its
    // beginning.
    previewPlayer_->stop();
    previewPlayer_->play();
  }
  dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
  // All three values are stored whichever slider was moved, and saved together by the one call at
  // the end.
  profile->setMusicVolume(musicSlider_->getCurrentValue());
  profile->setSoundVolume(soundSlider_->getCurrentValue());
  if (speedSlider_) {
    // Undoes the doubling done for display: a stored 0.25 was shown as 0.5 and comes back as 0.25.
    // The context then gets 1 - 0.25 = 0.75, so a faster setting means a smaller number there.
    profile->setAnimationSpeed(speedSlider_->getCurrentValue() * kSpeedPerSliderUnit);
    dunefront::Utility::getApplicationContext()->set("animation.speed",
                                                     Float::createWithValue(1.0f - profile->getAnimationSpeed()));
  }
  profile->save();
}

void BasicSettingsNode::onFinishedButtonPress(VolumeSlider* slider, qzutil::InputTypes::KeyCodes) {
  slider->setCurrentValue(slider->getCurrentValue());
  // A key press ends like a drag, so it saves the values too and plays the preview for the sound
  // slider.
  onFinishedDrag(slider);
}
