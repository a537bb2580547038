#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "qzinternal/manager/InterstitialManager/InterstitialBackend.h"

namespace qzbridge {

// The request, time-out, ready and show rules every full-screen ad backend shares, turned into
// the interstitial bridge's callbacks. A module goes idle → pending (a request under way, its
// time-out running) → ready (an ad received) → showing → idle; a request while pending is
// ignored, one while ready reports the ready ad again, and one before set-up has finished is
// kept and replayed. Main thread only, except isInterstitialReady.
class AbstractInterstitialBackend : public InterstitialBackend,
                                    public std::enable_shared_from_this<AbstractInterstitialBackend> {
 public:
  AbstractInterstitialBackend(const std::string& moduleId, const BackendData& data);
  ~AbstractInterstitialBackend() override;

  void requestInterstitial() override;
  // Answers on the caller's thread, with a sequentially consistent read, whether this module holds a ready ad
  // that its source still has.
  bool isInterstitialReady() override;
  void showInterstitial() override;

  // What a subclass and its callback receivers call.
  void onInitalizationCompleted();
  void onInterstitialReceived();
  void generateSuccessCallback();
  // The time-out's target: a pending request fails with 0.
  void cancelRequest();
  // A load failure ends the pending request: timer, pending and ready flags go.
  void endPendingRequest();

  // The reward of a finished show; 0 means none.
  virtual int getInterstitialReward() { return 0; }
  const std::string& getModuleIdentifier() const { return mModuleIdentifier; }
  bool hasPendingRequest() const { return mHasPendingRequest; }

  static constexpr const char* kTimeoutKey = "interstitial.request.timeout";

 protected:
  enum RequestResult { kRequestUnderWay = 0, kRequestReadyAtOnce = 1, kRequestFailedAtOnce = 2 };

  virtual RequestResult doRequestInterstitial() = 0;
  // Whether the ad source itself still has an ad.
  virtual bool hasInterstitialReady() = 0;
  virtual void doShowInterstitial() = 0;

  // "<tag>(<module>): <operation>" with the lines, written only with debug logs on.
  void debugEntry(const std::string& operation, const std::vector<std::string>& lines = {}) const;

  std::string mModuleIdentifier;
  bool mEnableDebugLogs = false;
  std::string mLogTag;

 private:
  void stopRequestTimer();

  bool mHasInitializationCompleted = false;
  bool mRequestAfterInitalization = false;
  // Read by the readiness query on any thread.
  std::atomic<bool> mHasInterstitialReady{false};
  float mRequestTimeout = 20.0f;
  bool mHasPendingRequest = false;
  bool mRequestTimer = false;
};

}  // namespace qzbridge
