// Writes sounds/<name>.ogg for every registered sound name. Until the synthesiser exists every sound
// is a placeholder tone; the names come from content/names/sounds.txt.
#include <cstdio>
#include <string>

#include "NameList.h"
#include "OggVorbisWriter.h"

// Handles one name at a time and stops at the first failure with exit code 1, leaving earlier
// sounds in place. The report is written only after the last sound succeeds.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: soundgen <sounds.txt> <output folder> <report.txt>\n");
    return 2;
  }
  content::NameList names;
  if (!names.load(argv[1], "effects")) {
    std::fprintf(stderr, "soundgen: %s\n", names.error().c_str());
    return 1;
  }
  std::string report;
  for (const content::NameEntry& entry : names.entries()) {
    // The family alone picks the format: music is stereo at 44100 Hz for half a second, or 22050
    // frames, and everything else is mono at 22050 Hz for 0.15 seconds.
    const bool music = entry.family == "music";
    const int channels = music ? 2 : 1;
    const int rate = music ? 44100 : 22050;
    std::string bytes;
    // Taking the serial from the name keeps the output identical from run to run.
    if (!encodeOggVorbis(placeholderTone(channels, rate, music ? 0.5 : 0.15), channels, rate, serialForName(entry.name),
                         bytes)) {
      std::fprintf(stderr, "soundgen: cannot encode %s\n", entry.name.c_str());
      return 1;
    }
    const std::string path = std::string(argv[2]) + "/" + entry.name + ".ogg";
    if (!content::writeWholeFile(path, bytes)) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
      return 1;
    }
    report += entry.family + "\t" + entry.name + "\n";
  }
  return content::writeWholeFile(argv[3], report) ? 0 : 1;
}
