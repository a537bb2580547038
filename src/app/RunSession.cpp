#include "app/RunSession.h"

#include "gamedata/Utility.h"
#include "qzutil/Rand.h"

namespace dunefront {

RunSession::RunSession(const CommandLine& options, cocos2d::Director* director, cocos2d::GLView* view)
    : options_(options), director_(director), view_(view) {}

RunSession::~RunSession() { stop(); }

bool RunSession::start() {
  // Play depends on the game's generator as much as on the scene, so the trace carries its state,
  // and that of the framework's shared generator, which voices and hints draw from at taps and
  // loads. Music draws elsewhere: its tracks end in real time.
  trace_.setExtraState([](cocos2d::StateHasher& h) {
    h.add(Utility::getRandom()->getCurrentSeed());
    h.add(qzutil::Rand::instance.getCurrentSeed());
  });
  if (!options_.traceHashPath.empty() && !trace_.start(director_, options_.traceHashPath)) return false;
  if (!options_.recordPath.empty() && !recorder_.start(director_, view_, options_.recordPath, options_.seed)) return false;
  if (!options_.replayPath.empty()) {
    if (!replayer_.load(options_.replayPath) || !replayer_.start(director_, view_)) return false;
  }
  return true;
}

void RunSession::stop() {
  replayer_.stop();
  recorder_.stop();
  trace_.stop();
}

}  // namespace dunefront
