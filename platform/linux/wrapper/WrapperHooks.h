#pragma once

#include <functional>
#include <string>
#include <vector>

namespace dfplatform {

// How the wrapper talks upward. The framework registers these at start-up; the wrapper never
// includes the framework. Every hook may be left empty: tests of the wrapper alone install
// their own.
struct NativeAnswer {
  int receiver = 0;
  int message = 0;
  std::vector<std::string> arguments;
  std::vector<char> data;
};

// One HTTP exchange as the wrapper asks for it; the handler calls done exactly once, from any
// thread, with status 0 and no body when the request failed.
struct HttpExchange {
  std::string url;
  std::string method = "GET";
  std::vector<char> body;
  std::vector<std::pair<std::string, std::string>> headers;
};
using HttpDone = std::function<void(int status, std::vector<char> body)>;

class WrapperHooks {
 public:
  using AnswerSink = std::function<void(const NativeAnswer&)>;
  using MainQueue = std::function<void(std::function<void()>)>;
  using HttpHandler = std::function<void(const HttpExchange&, HttpDone)>;
  using LogSink = std::function<void(int level, const char* text)>;
  using ToastPresenter = std::function<void(const std::string& text, int milliseconds)>;

  static void setAnswerSink(AnswerSink sink);
  static void setMainQueue(MainQueue queue);
  static void setHttpHandler(HttpHandler handler);
  static void setLogSink(LogSink sink);
  static void setToastPresenter(ToastPresenter presenter);
  static void reset();

  // Receiver 0 means nobody asked: the answer is dropped here, as the framework would drop it.
  // Callable from any thread once the hooks are set.
  static void answer(NativeAnswer message);
  // Runs the function on the main thread after the current frame; inline without a queue.
  static void later(std::function<void()> function);
  static void http(const HttpExchange& exchange, HttpDone done);
  // Levels 0 verbose to 4 error. Without a sink, warnings and errors go to the engine log.
  static void log(int level, const std::string& text);
  static void presentToast(const std::string& text, int milliseconds);
};

}  // namespace dfplatform
