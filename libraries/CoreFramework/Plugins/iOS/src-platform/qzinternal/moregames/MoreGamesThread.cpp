#include "qzinternal/moregames/MoreGamesThread.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/FileUtils.h"
#include "qzinternal/moregames/MoreGamesPackage.h"
#include "qzutil/Framework.h"
#include "qzutil/HttpRequest.h"
#include "qzutil/StrUtil.h"
#include "wrapper/UserDefaults.h"
#include "wrapper/WrapperHooks.h"

namespace qzbridge {

namespace fs = std::filesystem;

namespace {

struct Worker {
  // A run still going when the process ends is waited for, never abandoned mid-install.
  ~Worker() {
    if (thread.joinable()) thread.join();
  }
  std::mutex lock;
  std::thread thread;
  std::atomic<bool> running{false};
};

Worker& worker() {
  static Worker shared;
  return shared;
}

void logError(const std::string& text) { dfplatform::WrapperHooks::log(4, text); }

std::string below(const std::string& base, const std::string& file) {
  return base.empty() || base.back() == '/' ? base + file : base + "/" + file;
}

}  // namespace

bool MoreGamesThread::start() {
  Run run;
  run.documentsPath = cocos2d::FileUtils::getInstance()->getWritablePath();
  dfplatform::UserDefaults& defaults = dfplatform::UserDefaults::standard();
  run.serverBase = defaults.getString(kServerKey, kDefaultServer);
  run.storedVersion = defaults.getString(kVersionKey, "");
  return start(run);
}

bool MoreGamesThread::start(const Run& run) {
  Worker& shared = worker();
  std::lock_guard<std::mutex> guard(shared.lock);
  if (shared.running.exchange(true)) {
    dfplatform::WrapperHooks::log(1, "More games: a download is under way, no second one starts");
    return false;
  }
  if (shared.thread.joinable()) shared.thread.join();
  shared.thread = std::thread([run] {
    work(run);
    worker().running = false;
  });
  return true;
}

void MoreGamesThread::join() {
  Worker& shared = worker();
  std::lock_guard<std::mutex> guard(shared.lock);
  if (shared.thread.joinable()) shared.thread.join();
}

bool MoreGamesThread::isRunning() { return worker().running; }

void MoreGamesThread::work(const Run& run) {
  const fs::path folder = fs::path(run.documentsPath) / "mg";
  std::error_code error;
  if (!fs::is_directory(folder, error) && !fs::create_directory(folder, error)) {
    logError("Documents path for saving the files does not exist and could not be created.");
    return;
  }
  const qzutil::HttpResult versionFile = qzutil::HttpRequest::get(below(run.serverBase, "ios.md5")).fetch();
  if (!versionFile.successful() || versionFile.getData().empty()) {
    logError("Error finding md5. Probably server down.");
    return;
  }
  const std::string version = qzutil::StrUtil::trim(versionFile.getContent());
  if (version == run.storedVersion && fs::exists(folder / "index.html", error)) return;

  const qzutil::HttpResult archive = qzutil::HttpRequest::get(below(run.serverBase, "ios.zip")).fetch();
  if (!archive.successful() || archive.getData().empty()) {
    logError("Error finding Zip. Probably no conection.");
    return;
  }
  const fs::path zipPath = folder / "ios.zip";
  {
    std::ofstream out(zipPath, std::ios::binary | std::ios::trunc);
    const std::vector<char>& bytes = archive.getData();
    if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
      logError("Error writing zip file to file system. Device full?");
      fs::remove(zipPath, error);
      return;
    }
  }
  switch (MoreGamesPackage::install(zipPath.string(), folder.string())) {
    case MoreGamesPackage::Result::kInstalled:
      // The user defaults belong to the main thread.
      qzutil::Framework::runOnGLThread([version] {
        dfplatform::UserDefaults::standard().setString(kVersionKey, version);
        dfplatform::UserDefaults::standard().synchronize();
      });
      break;
    case MoreGamesPackage::Result::kCannotOpen:
      logError("Error opening zip file, server copy might be broken.");
      break;
    case MoreGamesPackage::Result::kRefused:
    case MoreGamesPackage::Result::kFailed:
      logError("Error unpacking zip file. Device full?");
      break;
  }
  // Still there when the install did not take the folder's place.
  fs::remove(zipPath, error);
}

}  // namespace qzbridge
