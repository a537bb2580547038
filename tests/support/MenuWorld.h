#pragma once

// The real game's menus on a UI stage, as the walking tests start them: a data directory of the
// test's own, a fresh profile, the levels and the menus' shared data as the application fills
// them before its first scene, and every log line kept. The end takes it all down again.
#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "TempDir.h"
#include "UiStage.h"

namespace dftest {

class MenuWorld {
 public:
  struct Options {
    float width = 480.0f;
    float height = 320.0f;
    // The English texts set up before the menus' data, and let go at the end.
    bool english = false;
  };

  explicit MenuWorld(const Options& options);
  ~MenuWorld();
  MenuWorld(const MenuWorld&) = delete;
  MenuWorld& operator=(const MenuWorld&) = delete;

  UiStage* stage() { return stage_.get(); }
  const std::string& dataPath() const { return writable_.path(); }
  // The log lines that read as a fault (an error, something missing, failed or impossible, a
  // frame not found), but those holding one of the expected fragments.
  std::vector<std::string> failureLines(const std::vector<std::string>& expected = {}) const;

 private:
  TempDir writable_;
  std::string savedWritable_;
  bool english_;
  std::unique_ptr<UiStage> stage_;
  std::unique_ptr<LogCapture> logs_;
};

}  // namespace dftest
