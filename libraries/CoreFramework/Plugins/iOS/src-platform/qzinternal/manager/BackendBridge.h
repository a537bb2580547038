#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "qzinternal/manager/BackendRegistry.h"
#include "qzinternal/manager/NativeCallback.h"
#include "wrapper/WrapperHooks.h"

namespace qzbridge {

// What every bridge class shares: its manager's receiver id and the table of its modules'
// backends, with the lifecycle and the three ways a request reaches a backend. Kind is the
// bridge's backend interface. The table is touched on the main thread only; the receiver id is
// read by callbacks from any thread.
template <class Kind>
class BackendBridge {
 public:
  static std::atomic<int> sNativeMessageReceiver;
  // Never destroyed: the managers are singletons let go at exit, after the statics of this
  // file may already be gone, and their connectors still dispose their modules here.
  static std::map<std::string, std::shared_ptr<Kind>>& sBackends;

  // A new receiver and an empty table. Backends still in the old table are disposed as
  // disposeModule would, so no store observer or controller hook outlives its backend.
  static void configure(int receiverId) {
    sNativeMessageReceiver.store(receiverId, std::memory_order_release);
    std::map<std::string, std::shared_ptr<Kind>> old;
    old.swap(sBackends);
    for (auto& entry : old) postDispose(std::move(entry.second));
  }

  static bool createModule(const std::string& moduleId, const std::string& className, const BackendData& data) {
    std::shared_ptr<Kind> backend = std::dynamic_pointer_cast<Kind>(BackendRegistry::create(className, moduleId, data));
    if (!backend) {
      // A class of another kind would not answer this bridge's requests: refused the same way.
      dfplatform::WrapperHooks::log(4, "Failed to create backend " + className);
      return false;
    }
    sBackends[moduleId] = std::move(backend);
    return true;
  }

  static void initModule(const std::string& moduleId) { setupBackend(moduleId); }

  // Looks the backend up now and runs its setup after the current frame.
  static void setupBackend(const std::string& moduleId) {
    queued(moduleId, [](Kind& backend) { backend.setup(); });
  }

  // Out of the table at once, so the module receives nothing more; dispose runs after the
  // current frame, the queued call holding the backend until then.
  static void disposeModule(const std::string& moduleId) {
    auto found = sBackends.find(moduleId);
    if (found == sBackends.end()) return;
    std::shared_ptr<Kind> backend = std::move(found->second);
    sBackends.erase(found);
    postDispose(std::move(backend));
  }

  // The cloud-storage form: dispose before the call returns.
  static void disposeModuleAtOnce(const std::string& moduleId) {
    auto found = sBackends.find(moduleId);
    if (found == sBackends.end()) return;
    std::shared_ptr<Kind> backend = std::move(found->second);
    backend->dispose();
    sBackends.erase(moduleId);
  }

  static std::shared_ptr<Kind> find(const std::string& moduleId) {
    auto found = sBackends.find(moduleId);
    return found == sBackends.end() ? nullptr : found->second;
  }

  // Posted whether or not the module has a backend; without one the task reaches nothing.
  template <class Request>
  static void queued(const std::string& moduleId, Request&& request) {
    std::shared_ptr<Kind> backend = find(moduleId);
    dfplatform::WrapperHooks::later([backend, request = std::forward<Request>(request)]() mutable {
      if (backend) request(*backend);
    });
  }

  // Posts nothing for a module without backend.
  template <class Request>
  static void queuedIfPresent(const std::string& moduleId, Request&& request) {
    std::shared_ptr<Kind> backend = find(moduleId);
    if (!backend) return;
    dfplatform::WrapperHooks::later(
        [backend, request = std::forward<Request>(request)]() mutable { request(*backend); });
  }

  // Runs the request at once; nothing without backend.
  template <class Request>
  static void atOnce(const std::string& moduleId, Request&& request) {
    if (std::shared_ptr<Kind> backend = find(moduleId)) request(*backend);
  }

  // The backend's answer at once, or fallback without backend.
  template <class Result, class Request>
  static Result immediate(const std::string& moduleId, Result fallback, Request&& request) {
    std::shared_ptr<Kind> backend = find(moduleId);
    return backend ? request(*backend) : fallback;
  }

  static void fire(int messageId, const std::string& moduleId, const std::vector<std::string>& texts = {},
                   const Data* bytes = nullptr) {
    fireNativeCallback(sNativeMessageReceiver.load(std::memory_order_acquire), messageId, moduleId, texts, bytes);
  }

 private:
  static void postDispose(std::shared_ptr<Kind> backend) {
    dfplatform::WrapperHooks::later([backend = std::move(backend)] { backend->dispose(); });
  }
};

template <class Kind>
std::atomic<int> BackendBridge<Kind>::sNativeMessageReceiver{0};
template <class Kind>
std::map<std::string, std::shared_ptr<Kind>>& BackendBridge<Kind>::sBackends =
    *new std::map<std::string, std::shared_ptr<Kind>>();

}  // namespace qzbridge
