/*
 * Resets the application context for a new match: it purges the old one, then gives the shared
 * keys their starting values and declares them modifiable.
 */
#include "core/Context.h"
#include "core/Float.h"
#include "core/Integer.h"
#include "gamedata/Utility.h"
#include "scenes/GameScene.h"

void GameScene::setupContext() {
  dunefront::Utility::purgeApplicationContext();
  Context* root = dunefront::Utility::getApplicationContext();
  for (const char* key : {"active.selection", "active.player", "watching.player"}) {
    // Null stands for nothing selected and nobody active; readers cast the value with
    // dynamic_cast, which turns null into null.
    root->set(key, nullptr);
    Context::declareModifiable(key);
  }
  root->set("animation.speed", Float::createWithValue(0.0f));
  Context::declareModifiable("animation.speed");
  root->set("damage.modifier", Integer::createWithValue(100));
  Context::declareModifiable("damage.modifier");
  Context::declareModifiable("aoe.combat");
  root->set("aoe.combat", Integer::createWithValue(-1));
  Context::declareModifiable("aoe.initial.attacker");
  root->set("aoe.initial.attacker", nullptr);
  Context::declareModifiable("aoe.counter.unit");
  root->set("aoe.counter.unit", nullptr);
}
