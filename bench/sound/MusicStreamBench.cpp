// The music player's side streaming a shipped in-game track as its thread does, a refill pass
// every 10 ms of device time: the CPU the passes take per second of music, and how far ahead of
// the device the queue still reaches when a pass comes (the smallest margin seen). Arg 0 decodes
// the Ogg file as it plays; arg 1 reads the track decoded whole into an in-memory CAF file, as
// music was played before it streamed.
#include <benchmark/benchmark.h>

#include <AL/al.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#ifndef STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_HEADER_ONLY
#endif
#include <stb_vorbis.h>

#include "LoopbackAudio.h"
#include "MusicService.h"
#include "MusicVoice.h"
#include "PcmSource.h"
#include "ThreadCpu.h"
#include "TreePaths.h"
#include "qzutil/backend/AVAudioPlayer/CafFile.h"

namespace {

dfaudio::Bytes decodedCaf(const dfaudio::Bytes& ogg) {
  int channels = 0;
  int rate = 0;
  short* samples = nullptr;
  const int frames = stb_vorbis_decode_memory(ogg->data(), static_cast<int>(ogg->size()), &channels, &rate, &samples);
  dfaudio::Bytes caf = frames > 0 ? qzutil::buildCafFile(samples, frames, channels, rate) : nullptr;
  std::free(samples);
  return caf;
}

void BM_StreamShippedTrack(benchmark::State& state) {
  const std::string resources = dftest::resourceDir();
  if (resources.empty()) {
    state.SkipWithError(dftest::resourceTreeMissing().c_str());
    return;
  }
  std::ifstream in(resources + "/shared/sounds/music_ingame_1.ogg", std::ios::binary);
  const dfaudio::Bytes ogg = std::make_shared<const std::vector<unsigned char>>(std::istreambuf_iterator<char>(in),
                                                                                std::istreambuf_iterator<char>());
  const bool decodedWhole = state.range(0) == 1;
  const dfaudio::Bytes caf = decodedWhole ? decodedCaf(ogg) : nullptr;
  dftest::LoopbackAudio::install(dfaudio::AlDeviceRole::Music);
  auto service = dfaudio::MusicService::create(dfaudio::MusicService::Mode::Manual);
  ALCdevice* device = dftest::LoopbackAudio::lastDevice(dfaudio::AlDeviceRole::Music);
  constexpr int kSeconds = 60;
  constexpr int kPassesPerSecond = 100;
  const int chunk = dftest::LoopbackAudio::RATE / kPassesPerSecond;

  double passCpu = 0.0;
  double longestPass = 0.0;
  long long lowestAhead = LLONG_MAX;
  int rate = 0;
  for (auto _ : state) {
    std::unique_ptr<dfaudio::PcmSource> source =
        decodedWhole ? dfaudio::openCafSource(caf) : dfaudio::openOggSource(ogg);
    if (!source || !service->isOpen()) {
      state.SkipWithError("the track or the device did not open");
      break;
    }
    rate = source->sampleRate();
    auto voice = std::make_shared<dfaudio::MusicVoice>(std::move(source));
    service->post([&] {
      if (voice->attach()) service->addVoice(voice);
      voice->start(1);
    });
    service->pump();
    passCpu = longestPass = 0.0;
    lowestAhead = LLONG_MAX;
    for (int pass = 0; pass < kSeconds * kPassesPerSecond; ++pass) {
      dftest::LoopbackAudio::render(device, chunk);
      // Posted commands run first in a pass, so this sees the queue as the refill finds it.
      service->post([&] {
        ALint queued = 0;
        ALint processed = 0;
        ALint offset = 0;
        alGetSourcei(voice->sourceId(), AL_BUFFERS_QUEUED, &queued);
        alGetSourcei(voice->sourceId(), AL_BUFFERS_PROCESSED, &processed);
        alGetSourcei(voice->sourceId(), AL_SAMPLE_OFFSET, &offset);
        lowestAhead = std::min<long long>(lowestAhead,
                                          static_cast<long long>(queued) * dfaudio::MusicVoice::BLOCK_FRAMES - offset);
      });
      const double start = benchsupport::threadCpuSeconds();
      service->pump();
      const double spent = benchsupport::threadCpuSeconds() - start;
      passCpu += spent;
      longestPass = std::max(longestPass, spent);
    }
    service->call([&] { service->removeVoice(voice); });
  }
  state.counters["refill_cpu_ms_per_music_s"] = 1000.0 * passCpu / kSeconds;
  state.counters["longest_pass_ms"] = 1000.0 * longestPass;
  state.counters["lowest_margin_ms"] = rate > 0 ? 1000.0 * static_cast<double>(lowestAhead) / rate : 0.0;
  service->shutdown();
  dftest::LoopbackAudio::reset();
}

}  // namespace

BENCHMARK(BM_StreamShippedTrack)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
