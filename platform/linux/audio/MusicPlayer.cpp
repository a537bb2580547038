/*
 * Gives the game a handle on one music track. The factories open a source and the constructor
 * wraps it in a voice; from then on the controls are tasks handed to the service, which act on
 * that voice. The player keeps its own volume, pan, loop count and paused flag beside those tasks.
 * That flag alone decides whether play resumes the voice or starts it afresh.
 */
#include "MusicPlayer.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "MusicService.h"
#include "MusicVoice.h"
#include "base/Log.h"

namespace dfaudio {

namespace {

bool endsWith(const std::string& text, const std::string& suffix) {
  // The size test keeps the subtraction from wrapping on a path shorter than the suffix. Case
  // counts, so ".CAF" does not match ".caf".
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void refuse(const std::string& why, const std::string& path) {
  const std::string text = "Music player: " + why + ": " + path;
  cocos2d::log("Error: %s", text.c_str());
}

}  // namespace

MusicPlayer::MusicPlayer(std::shared_ptr<MusicService> service, std::unique_ptr<PcmSource> source)
    : service_(std::move(service)) {
  // Worked out before the voice takes the source over: 441000 frames at 44100 give 10 seconds.
  if (source->sampleRate() > 0) duration_ = static_cast<double>(source->totalFrames()) / source->sampleRate();
  voice_ = std::make_shared<MusicVoice>(std::move(source));
  // The voice is shared with the task, so it stays valid even if the player goes first; the
  // service goes in as a plain pointer, so the task does not keep it alive.
  service_->post([service = service_.get(), voice = voice_] {
    if (voice->attach()) service->addVoice(voice);
  });
}

std::unique_ptr<MusicPlayer> MusicPlayer::createWithData(const std::shared_ptr<MusicService>& service,
                                                         const Bytes& caf) {
  if (!service) return nullptr;
  std::unique_ptr<PcmSource> source = openCafSource(caf);
  if (!source) return nullptr;
  return std::unique_ptr<MusicPlayer>(new MusicPlayer(service, std::move(source)));
}

std::unique_ptr<MusicPlayer> MusicPlayer::createWithFile(const std::shared_ptr<MusicService>& service,
                                                         const std::string& path) {
  if (!service) return nullptr;
  const bool caf = endsWith(path, ".caf");
  if (!caf && !endsWith(path, ".ogg")) {
    // AAC would need a second decoder; no file of that kind ships.
    refuse("unsupported file type", path);
    return nullptr;
  }
  // Read in one go at its size: a track is megabytes, and a byte-wise read of the five in-game
  // tracks took most of the loading frame that opens them.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  // Opened at its end, the stream's position is the file's size; a file that did not open gives -1
  // and is refused below.
  const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  auto bytes = std::make_shared<std::vector<unsigned char>>(size > 0 ? static_cast<size_t>(size) : 0);
  if (size < 0 || !in.seekg(0) ||
      !in.read(reinterpret_cast<char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()))) {
    refuse("cannot read", path);
    return nullptr;
  }
  // An empty .caf file passes the read above and is refused here as not decodable.
  std::unique_ptr<PcmSource> source = caf ? openCafSource(bytes) : openOggSource(bytes);
  if (!source) {
    refuse("cannot decode", path);
    return nullptr;
  }
  return std::unique_ptr<MusicPlayer>(new MusicPlayer(service, std::move(source)));
}

MusicPlayer::~MusicPlayer() {
  service_->call([service = service_.get(), voice = voice_] { service->removeVoice(voice); });
}

void MusicPlayer::setFinishHandler(FinishHandler handler) {
  service_->post([voice = voice_, handler = std::move(handler)]() mutable { voice->setFinishHandler(handler); });
}

bool MusicPlayer::play() {
  // Refused before the paused flag or the id changes, so a later play still makes the same choice.
  if (!service_->isOpen()) return false;
  if (paused_) {
    paused_ = false;
    service_->post([voice = voice_] { voice->resume(); });
    return true;
  }
  // A fresh start takes the next id; resuming a pause does not.
  const unsigned id = ++playId_;
  service_->post([voice = voice_, id] { voice->start(id); });
  return true;
}

void MusicPlayer::pause() {
  paused_ = true;
  service_->post([voice = voice_] { voice->pause(); });
}

void MusicPlayer::stop() {
  // Clears the pause too, so the next play starts afresh instead of resuming.
  paused_ = false;
  service_->post([voice = voice_] { voice->stop(); });
}

// The value is not used: whatever time is asked for, the voice is told to rewind.
void MusicPlayer::setCurrentTime(double) {
  service_->post([voice = voice_] { voice->rewind(); });
}

void MusicPlayer::setNumberOfLoops(int loops) {
  loops_ = loops;
  service_->post([voice = voice_, loops] { voice->setLoops(loops); });
}

void MusicPlayer::setVolume(float volume) {
  // Clamped before it is kept and posted, so player and voice get the same value: 1.5 becomes 1.
  volume_ = std::min(1.0f, std::max(0.0f, volume));
  service_->post([voice = voice_, v = volume_] { voice->setVolume(v); });
}

void MusicPlayer::setPan(float pan) {
  pan_ = std::min(1.0f, std::max(-1.0f, pan));
  service_->post([voice = voice_, p = pan_] { voice->setPan(p); });
}

}  // namespace dfaudio
