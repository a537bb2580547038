#pragma once

#include <memory>
#include <string>
#include <vector>

#include "RecordingBridge.h"
#include "WritableDir.h"
#include "2d/Scene.h"
#include "UiStage.h"
#include "gamedata/AnalyticsSink.h"
#include "gameevents/IGameEventReceiver.h"

namespace dunefront {
class PlayerProfile;
}
namespace cocos2d {
class Node;
}
class ShopItem;
class ShopScene;

namespace shoptest {

// The waiting dots an offer shows.
int dotCount(const ShopItem* item);
// The shop's offer of that identifier, or null.
ShopItem* offerOf(ShopScene* shop, const std::string& identifier);

// The purchase events as "event first second".
class PurchaseEvents : public IGameEventReceiver {
 public:
  PurchaseEvents();
  ~PurchaseEvents() override;
  void handleEvent(const Message& message) override;
  std::vector<std::string> heard;
};

// The in-app purchase events sent to analytics, as "action label".
class PurchaseLog : public dunefront::AnalyticsSink {
 public:
  void enterView(const std::string& view) override { views.push_back(view); }
  void logEvent(const std::string& event, const std::string& parameter, int value) override;
  std::vector<std::string> purchases;
  std::vector<std::string> views;
};

// The shop's world at a phone frame size: the interface sheets, a fresh profile in a private
// writable folder, the billing manager of the shipped configuration with the game's purchase
// delegate and purchases available. Its module is served either by the recording bridge (the
// store's answers are fired by hand) or by the store stand-in itself, which answers as
// "standin.store.answer" says; it sells what the store catalogue holds when the stage is made.
class ShopStage {
 public:
  enum class Store { Recorded, StandIn };

  explicit ShopStage(float width = 480.0f, float height = 320.0f, Store store = Store::Recorded,
                     bool offscreenGL = false);
  ~ShopStage();
  ShopStage(const ShopStage&) = delete;
  ShopStage& operator=(const ShopStage&) = delete;

  dftest::UiStage& ui() { return *ui_; }
  void step(int frames = 1) { ui_->step(frames); }
  void seconds(float s);
  void tapCentre(const cocos2d::Node* node);
  dunefront::PlayerProfile& profile();

  // Recorded store: the bridge and the store's reports, delivered a frame later.
  dftest::RecordingBridge& bridge() { return bridge_; }
  void report(int message, const std::string& item, const std::string& value = "1");
  void announcePrice(const std::string& item, const std::string& price);
  // Store stand-in: how it answers the next purchases ("buy", "cancel" or an error code).
  void answerPurchasesWith(const std::string& answer);

  std::vector<std::string>& events() { return events_->heard; }
  // The sounds played since the last call whose names start with prefix, oldest first.
  std::vector<std::string> played(const std::string& prefix);
  PurchaseLog& analytics() { return log_; }

 private:
  void startBilling();

  std::unique_ptr<dftest::UiStage> ui_;
  dftest::WritableDir writable_;
  dftest::RecordingBridge bridge_;
  std::unique_ptr<PurchaseEvents> events_;
  PurchaseLog log_;
  Store store_;
};

}  // namespace shoptest
