// Registers arbitrary bytes as a keyed resource archive and reads entries through it, the
// way a damaged or tampered archive would be met at start-up.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/Data.h"
#include "qzutil/AssetLoader.h"

namespace {

// A private directory for the archive file, removed when the process ends.
struct WorkDirectory {
  WorkDirectory() {
    char pattern[] = "/tmp/df-fuzz-archive-XXXXXX";
    if (::mkdtemp(pattern)) path = pattern;
  }
  ~WorkDirectory() {
    if (path.empty()) return;
    std::remove((path + "/fuzz.archive").c_str());
    ::rmdir(path.c_str());
  }
  std::string path;
};

const std::string& workDirectory() {
  static const WorkDirectory dir;
  return dir.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (workDirectory().empty()) return 0;
  const std::string path = workDirectory() + "/fuzz.archive";
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);

  qzutil::AssetLoader* loader = qzutil::AssetLoader::getInstance();
  loader->reset();
  loader->setDefaultResourceRoot(workDirectory());
  loader->setSearchPaths({"sd", "hd/"});
  cocos2d::Data key;
  const unsigned char keyBytes[] = {0x5A, 0x01, 0xC3};
  key.copy(keyBytes, sizeof(keyBytes));
  if (!loader->addArchive("fuzz.archive", key)) return 0;
  for (const char* name : {"a.png", "sd/a.png", "data/level.dat", "l10n/en.strings", "#", "x#y"}) {
    std::string contents;
    cocos2d::ResizableBufferAdapter<std::string> buffer(&contents);
    loader->getContents(name, &buffer);
    loader->toFullPath(name);
  }
  loader->reset();
  return 0;
}
