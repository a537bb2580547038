/*
 * Brings up a working shop around a headless UI, lets a test act as player and store, and takes
 * everything down again. The constructor loads language, graphics and sound, resets the shared
 * game state and then starts billing, either on a recording bridge that is answered by hand or on
 * the StandIn store. Messages fired at the bridge are handled as frames are stepped, so the
 * helpers that fire one also step. Much of the state lives in process-wide singletons, which is
 * why the destructor undoes the setup in a careful order.
 */
#include "ShopStage.h"

#include <cmath>

#include "AppDelegate.h"
#include "ScriptedSoundBackend.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/Analytics.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/ProfileEnvironment.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "qzinternal/BackendTypeRegistration.h"
#include "qzinternal/BillingBridge.h"
#include "qzinternal/BillingCallbacks.h"
#include "qzinternal/ManagerConfiguration.h"
#include "qzinternal/NativeMessageHandler.h"
#include "qzinternal/PluginConfiguration.h"
#include "qzinternal/manager/BackendRegistry.h"
#include "platforms/mobile/ui/shop/ShopItem.h"
#include "qzutil/AdManager.h"
#include "qzutil/BillingManager.h"
#include "qzutil/Framework.h"
#include "qzutil/Language.h"
#include "qzutil/LanguageParserOSXStrings.h"
#include "qzutil/Locale.h"
#include "sound/SoundSystem.h"
#include "store/StoreCatalogue.h"
#include "store/StorePaymentQueue.h"
#include "ui/NotificationManager.h"
#include "scenes/ShopScene.h"
#include "ui/PauseOverlay.h"
#include "ui/shop/ShopScrollLayer.h"
#include "util/PurchaseDelegate.h"
#include "wrapper/UrlOpener.h"
#include "wrapper/UserDefaults.h"
#include "wrapper/WrapperHooks.h"

namespace shoptest {

namespace {

// Asks first whether the singleton exists, so the teardown also works for a test that never used
// it.
template <class Singleton>
void purge() {
  if (Singleton::hasInstance()) Singleton::purgeInstance();
}

}  // namespace

// Counts direct children by tag, so other children of the offer don't matter. A waiting offer
// gives 3, one at rest 0.
int dotCount(const ShopItem* item) {
  int dots = 0;
  for (const cocos2d::Node* child : item->getChildren()) dots += child->getTag() == ShopItem::kProgressDotTag ? 1 : 0;
  return dots;
}

// Searches column by column and returns the first offer with the identifier, or null when the
// pager doesn't show it, as with a like that has been paid.
ShopItem* offerOf(ShopScene* shop, const std::string& identifier) {
  ShopScrollLayer* pager = shop->getPager();
  for (int k = 0; k < pager->getColumnCount(); ++k) {
    for (cocos2d::Node* child : pager->getColumn(k)->getChildren()) {
      auto* item = dynamic_cast<ShopItem*>(child);
      if (item != nullptr && item->getItemIdentifier() == identifier) return item;
    }
  }
  return nullptr;
}

// The dispatcher is handed a bare pointer to this object, so the destructor has to unregister it
// before the memory goes.
PurchaseEvents::PurchaseEvents() {
  for (GameEvent event : {EVENT_GOLD_CHANGED, EVENT_PURCHASE_FINISHED}) {
    GameEventDispatcher::sharedInstance()->registerEventReceiver(this, event, 0);
  }
}

PurchaseEvents::~PurchaseEvents() { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }

// Flattens the message into text, so a test can compare a whole sequence of events with a list of
// strings. A message 116 with no arguments set reads "116 0 0".
void PurchaseEvents::handleEvent(const Message& message) {
  heard.push_back(std::to_string(message.getEventID()) + " " + std::to_string(message.getArg1()) + " " +
                  std::to_string(message.getArg2()));
}

// Lets through just the two event names the shop tests compare; other analytics are dropped, and
// the number in the last parameter is ignored.
void PurchaseLog::logEvent(const std::string& event, const std::string& parameter, int) {
  if (event == "Ingame" || event == "LevelSelection") purchases.push_back(event + " " + parameter);
}

ShopStage::ShopStage(float width, float height, Store store, bool offscreenGL)
    : ui_(std::make_unique<dftest::UiStage>(width, height, offscreenGL)), store_(store) {
  {
    // The parser lives only inside this block, so the language texts have to be read completely
    // during setup.
    qzutil::LanguageParserOSXStrings parser;
    qzutil::Language::setup(&parser, "l10n", qzutil::Locale::ENGLISH);
  }
  for (const char* sheet : {"gfx/hud_Global", "gfx/hud_Menu", "gfx/LoadingScreen"}) ui_->loadSheet(sheet);
  AppDelegate::fillSharedMenuData();
  NotificationManager::sharedInstance();
  // The scripted backend goes in before the global sounds are allocated, so they are made on it.
  // The journal is emptied afterwards, which keeps startup out of the tests' results.
  dftest::ScriptedSoundBackend::install();
  velmora::SoundSystem::sharedInstance()->allocateGlobalSounds();
  dftest::ScriptedSoundBackend::journal().clear();
  // From here on each frame also runs the framework's updates, and the billing messages depend on
  // that.
  cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
  qzinternal::NativeMessageHandler::startup();
  qzinternal::installConfigurationReaders();

  dunefront::PlayerProfile::purgeInstance();
  *dunefront::PlayerProfile::sharedInstance() =
      dunefront::PlayerProfile(dunefront::ProfileEnvironment::systemDefaults());
  dunefront::Utility::getApplicationContext()->setInt("game.tutorial", 0);
  dunefront::Utility::resetSoundPauseCount();
  PauseOverlay::setIgnoreFlag(false);
  dfplatform::UrlOpener::clearRecorded();
  // The sink is a member of this stage, so the destructor has to take it out again before the
  // member dies.
  dunefront::Analytics::setSink(&log_);
  events_ = std::make_unique<PurchaseEvents>();
  startBilling();
}

// Registers the appstore backends, connects the purchase delegate and asks whether purchases are
// available. The recording bridge answers nothing by itself, so the yes is fired by hand; the
// other store answers in its own time during the stepped frames.
void ShopStage::startBilling() {
  std::vector<qzinternal::BackendTypeRegistration> rows;
  for (const auto& row : qzinternal::backendTypeRegistrations()) {
    if (row.backendType == "appstore") rows.push_back(row);
  }
  if (store_ == Store::Recorded) {
    bridge_.install<qzinternal::BillingBridge>();
  } else {
    // Saved defaults and queued payments outlive a stage, so they are cleared before the backend
    // classes can see them.
    dfplatform::UserDefaults::resetStandard();
    dfplatform::StorePaymentQueue::resetShared();
    dfplatform::WrapperHooks::setMainQueue(
        [](std::function<void()> function) { qzutil::Framework::runOnGLThread(std::move(function)); });
    qzbridge::registerBackendClasses();
  }
  qzinternal::registerBackendTypes(rows);
  qzutil::BillingManager* billing = qzutil::BillingManager::sharedInstance();
  billing->init();
  billing->addDelegate(PurchaseDelegate::sharedInstance(), "");
  billing->requestInAppPurchaseAvailable("");
  if (store_ == Store::Recorded) {
    bridge_.fire("BillingManager", qzinternal::kBillingInAppPurchaseAvailable, "MyBilling", {"1"});
    step(2);
    // The calls made while starting up are dropped, so a test finds only its own requests.
    bridge_.clearCalls();
  } else {
    // Availability, then the products' information.
    step(8);
  }
}

ShopStage::~ShopStage() {
  // The shop's nodes leave first, with a few frames to finish, while the singletons they use are
  // still there.
  cocos2d::Director::getInstance()->replaceScene(cocos2d::Scene::create());
  step(3);
  NotificationManager::purgeInstance();
  events_.reset();
  dunefront::Analytics::setSink(nullptr);
  // The billing manager holds the delegate, so it goes first.
  purge<qzutil::BillingManager>();
  purge<PurchaseDelegate>();
  purge<qzutil::AdManager>();
  step(2);
  if (store_ == Store::StandIn) {
    dfplatform::StorePaymentQueue::resetShared();
    dfplatform::StoreCatalogue::reset();
    dfplatform::WrapperHooks::reset();
    dfplatform::UserDefaults::resetStandard();
  }
  dunefront::PlayerProfile::purgeInstance();
  // The sound system goes before the backend it plays through.
  velmora::SoundSystem::purgeInstance();
  dftest::ScriptedSoundBackend::uninstall();
  dunefront::Utility::getApplicationContext()->setInt("game.tutorial", 0);
  dunefront::Utility::resetSoundPauseCount();
  dunefront::Utility::resetBlockCount();
  PauseOverlay::setIgnoreFlag(false);
  // The hook is removed while the director still exists, so no later frame can call into a
  // framework that has been taken down.
  cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
  ui_.reset();
  qzutil::Language::setup(nullptr, "", qzutil::Locale::ENGLISH);
}

void ShopStage::seconds(float s) { ui_->step(static_cast<int>(std::ceil(s / cocos2d::HeadlessDriver::DEFAULT_DT))); }

void ShopStage::tapCentre(const cocos2d::Node* node) {
  const cocos2d::Size size = node->getContentSize();
  ui_->tap(node, {size.width / 2.0f, size.height / 2.0f});
}

// Hands out the shared instance itself, so a test can change it or assign a whole new profile to
// it.
dunefront::PlayerProfile& ShopStage::profile() { return *dunefront::PlayerProfile::sharedInstance(); }

// Plays the store's part: sends a billing message for one item and steps a frame, so the offers
// have reacted by the time it returns.
void ShopStage::report(int message, const std::string& item, const std::string& value) {
  bridge_.fire("BillingManager", message, "MyBilling", {item, value});
  step();
}

// Should come before an offer is created if the offer is to carry the price from the start.
void ShopStage::announcePrice(const std::string& item, const std::string& price) {
  bridge_.fire("BillingManager", qzinternal::kBillingItemInformationRecord, "MyBilling", {item, "Gold", price});
  step();
}

// Returns the sounds played since the last call whose names start with the prefix. The five
// characters of "play " are cut off, so "play sfx_menu_swipe_1" comes back as "sfx_menu_swipe_1".
std::vector<std::string> ShopStage::played(const std::string& prefix) {
  std::vector<std::string>& journal = dftest::ScriptedSoundBackend::journal();
  std::vector<std::string> found;
  const std::string wanted = "play " + prefix;
  for (const std::string& line : journal) {
    if (line.compare(0, wanted.size(), wanted) == 0) found.push_back(line.substr(5));
  }
  // Everything goes, including entries that didn't match, so a second call for another prefix
  // would find nothing from before.
  journal.clear();
  return found;
}

// Meant for a StandIn stage, which resets these defaults at both ends. Call it after the stage is
// built, or the answer is wiped.
void ShopStage::answerPurchasesWith(const std::string& answer) {
  dfplatform::UserDefaults::standard().setString("standin.store.answer", answer);
}

}  // namespace shoptest
