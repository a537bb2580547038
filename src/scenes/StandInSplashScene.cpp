#include "scenes/StandInSplashScene.h"

#include <memory>

#include "2d/Sprite.h"
#include "base/Director.h"
#include "gamedata/PlayerProfile.h"
#include "qzutil/SoundEngine.h"
#include "sound/SoundSystem.h"

namespace dunefront {

StandInSplashScene* StandInSplashScene::create() {
  auto* scene = new StandInSplashScene();
  if (!scene->init()) {
    delete scene;
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

bool StandInSplashScene::init() {
  if (!cocos2d::Scene::init()) return false;
  cocos2d::Director* director = cocos2d::Director::getInstance();
  const cocos2d::Size size = director->getVisibleSize();
  const cocos2d::Vec2 origin = director->getVisibleOrigin();
  // A plain sprite over the whole visible area: the same batched path the game's art takes.
  cocos2d::Sprite* sand = cocos2d::Sprite::create();
  sand->setTextureRect(cocos2d::Rect(0.0f, 0.0f, size.width, size.height));
  sand->setColor(cocos2d::Color3B(kRed, kGreen, kBlue));
  sand->setPosition(origin + cocos2d::Vec2(size.width * 0.5f, size.height * 0.5f));
  addChild(sand);
  scheduleSoundStartup();
  return true;
}

void StandInSplashScene::scheduleSoundStartup() {
  // One sound step per frame, as the start-up takes them: the global sounds, then the menu
  // sounds, then the player's own volumes over both.
  auto state = std::make_shared<int>(kStateGlobalSounds);
  schedule(
      [this, state](float) {
        velmora::SoundSystem* sound = velmora::SoundSystem::sharedInstance();
        if (*state == kStateGlobalSounds) {
          sound->allocateGlobalSounds();
          *state = kStateMenuSounds;
          return;
        }
        sound->allocateMenuSounds();
        const PlayerProfile* profile = PlayerProfile::sharedInstance();
        qzutil::SoundEngine* engine = qzutil::SoundEngine::sharedInstance();
        engine->setVolume(qzutil::AUDIO_TYPE_MUSIC, profile->getMusicVolume());
        engine->setVolume(qzutil::AUDIO_TYPE_SFX, profile->getSoundVolume());
        unschedule(kSoundStartupKey);
      },
      kSoundStartupKey);
}

}  // namespace dunefront
