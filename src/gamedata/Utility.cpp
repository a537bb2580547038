/*
 * Holds the process-wide state behind the Utility class: the root context, the random generator
 * and the counters that block input and pause sound. Callers raise and lower the counters in
 * pairs, and input or sound stays held while a count is above zero.
 */
#include "gamedata/Utility.h"

#include <ctime>

#include "base/Log.h"
#include "core/Context.h"

namespace dunefront {

qzutil::Rand random;

namespace {

Context* applicationContext = nullptr;
int uiBlockCount = 0;
int uiBlockCountPause = 0;
int soundPauseCount = 0;
std::function<void()> pauseSound;
std::function<void()> resumeSound;

void runSoundHandler(const std::function<void()>& handler) {
  if (handler) handler();
}

}  // namespace

Context* Utility::getApplicationContext() {
  if (!applicationContext) {
    applicationContext = Context::createWithParent(nullptr);
    // This reference keeps the root alive until purgeApplicationContext releases it; a later get
    // then builds a new, empty one.
    applicationContext->retain();
  }
  return applicationContext;
}

void Utility::purgeApplicationContext() {
  if (!applicationContext) return;
  applicationContext->clearValues();
  applicationContext->release();
  applicationContext = nullptr;
}

unsigned long Utility::generateRandomSeed() { return static_cast<unsigned long>(std::time(nullptr)); }

void Utility::incrementBlockCount() { ++uiBlockCount; }

// Stops at 0, so a surplus decrement cannot cancel a later block.
void Utility::decrementBlockCount() { uiBlockCount = uiBlockCount <= 1 ? 0 : uiBlockCount - 1; }

bool Utility::isUIBlocked() { return uiBlockCount > 0; }

int Utility::getUIBlockCount() { return uiBlockCount; }

void Utility::resetBlockCount() { uiBlockCount = uiBlockCountPause = 0; }

// Must alternate with resumeUiBlock: a second pause would park 0 over the saved count, and
// resuming discards blocks added in between.
void Utility::pauseUiBlock() {
  uiBlockCountPause = uiBlockCount;
  uiBlockCount = 0;
}

void Utility::resumeUiBlock() { uiBlockCount = uiBlockCountPause; }

void Utility::setSoundPauseHandlers(std::function<void()> pause, std::function<void()> resume) {
  pauseSound = std::move(pause);
  resumeSound = std::move(resume);
}

void Utility::incrementSoundPauseCount() {
  ++soundPauseCount;
  runSoundHandler(pauseSound);
}

void Utility::decrementSoundPauseCount() {
  // Going from 2 to 1 keeps the sound paused; only reaching 0 or below runs the resume handler.
  if (--soundPauseCount > 0) return;
  soundPauseCount = 0;
  runSoundHandler(resumeSound);
}

void Utility::resetSoundPauseCount() {
  soundPauseCount = 0;
  runSoundHandler(resumeSound);
}

bool Utility::isSoundPaused() { return soundPauseCount > 0; }

int Utility::eucMod(int a, int b) {
  if (b == 0) return 0;
  // The 64-bit step avoids overflow for INT_MIN with -1. For a = -7, b = 3 the remainder -1
  // becomes 2.
  const long long remainder = static_cast<long long>(a) % b;
  const long long magnitude = b < 0 ? -static_cast<long long>(b) : b;
  return static_cast<int>(remainder < 0 ? remainder + magnitude : remainder);
}

}  // namespace dunefront
