/*
 * Plays one named sound per click, with the name put together at that moment.
 */
#include "ui/buttons/components/SoundComponent.h"

#include <utility>

#include "sound/SoundSystem.h"

SoundComponent::SoundComponent(int priority) : SoundComponent(priority, DEFAULT_SOUND, DEFAULT_NUMBER) {}

SoundComponent::SoundComponent(int priority, std::string name, int number)
    : ButtonComponent(priority), name_(std::move(name)), number_(number) {
  autorelease();
}

// The defaults give sfx_button_small_2; with a number of 0 the name stays sfx_button_small_.
std::string SoundComponent::getSoundName() const { return number_ >= 1 ? name_ + std::to_string(number_) : name_; }

void SoundComponent::onClicked() { velmora::SoundSystem::sharedInstance()->playSound(getSoundName().c_str()); }
