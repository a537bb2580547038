/*
 * A test declares the modules it wants, starts the manager and then works from one of two ends. It
 * calls the manager and compares the lines the recording bridge kept, or it fires a message as the
 * platform would and steps the director to see which listeners heard it. The declaration has to
 * come before the start, because init builds the modules from it. Bridge answers are scripted per
 * function, or per function and module, and an unscripted call counts as false.
 */
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "LogCapture.h"
#include "base/Ref.h"

namespace {

using dftest::ClickListener;
using qzutil::DialogManager;

using DialogManagerTest = dftest::DialogTest;

// A delegate the manager holds a reference to, as the game's own delegates are.
class CountedListener : public ClickListener, public cocos2d::Ref {};

TEST_F(DialogManagerTest, AButtonMessageReadsItsWholeNumberAndReachesTheModulesDelegatesOrElseTheGlobalOnes) {
  // Alert gets a delegate of its own and Quiet none, so the same message can show both routes: a
  // module with delegates keeps the click from the global ones, and a module without them falls
  // through to those registered under the empty id.
  declare<DialogManager>({{"Alert", kPlatformType, {}}, {"Quiet", kPlatformType, {}}});
  DialogManager* manager = startManager();
  ClickListener own;
  ClickListener global;
  manager->addDelegate(&own, "Alert");
  manager->addDelegate(&global, "");

  struct Case {
    const char* module;
    std::vector<std::string> arguments;
    const char* ownHears;
    const char* globalHears;
  };
  // The button is the first argument read as one whole number: "-2" keeps its sign and "7", "9"
  // gives 7, while "x", "1x" and an empty list give 0 instead of dropping the click.
  const Case cases[] = {
      {"Alert", {"1"}, "Alert=1", nullptr},   {"Alert", {"x"}, "Alert=0", nullptr},
      {"Alert", {}, "Alert=0", nullptr},      {"Alert", {"1x"}, "Alert=0", nullptr},
      {"Quiet", {"-2"}, nullptr, "Quiet=-2"}, {"Quiet", {"7", "9"}, nullptr, "Quiet=7"},
  };
  for (const Case& c : cases) {
    own.heard.clear();
    global.heard.clear();
    bridge.fire("DialogManager", DialogManager::kMessageButtonPressed, c.module, c.arguments);
    EXPECT_TRUE(own.heard.empty() && global.heard.empty()) << "never before the next frame";
    step();
    const auto expect = [](const char* text) {
      return text ? std::vector<std::string>{text} : std::vector<std::string>{};
    };
    EXPECT_EQ(own.heard, expect(c.ownHears)) << c.module << " " << c.arguments.size();
    EXPECT_EQ(global.heard, expect(c.globalHears)) << c.module << " " << c.arguments.size();
  }
  // Both listeners are locals, while the manager lives until TearDown, so they leave its lists
  // before they go out of scope.
  manager->removeDelegate(&own, "Alert");
  manager->removeDelegate(&global, "");
}

TEST_F(DialogManagerTest, OtherMessagesAreIgnoredAndTheirBytesFreed) {
  declare<DialogManager>({{"Alert", kPlatformType, {}}});
  DialogManager* manager = startManager();
  ClickListener global;
  manager->addDelegate(&global, "");
  // Of the ids fired here, only 0 is delivered as a click. All five messages are queued ahead of
  // one step, so another id taken for a click would add a second entry to what global heard.
  for (int id : {1, 2, -1, 99}) bridge.fire("DialogManager", id, "Alert", {"1"}, {'a', 'b', 'c'});
  bridge.fire("DialogManager", 0, "Alert", {"1"}, {'d'});
  step();
  EXPECT_EQ(global.heard, std::vector<std::string>{"Alert=1"});
  manager->removeDelegate(&global, "");
}

TEST_F(DialogManagerTest, TheThreeRequestsReachThePlatformDialogAndReturnItsAnswer) {
  declare<DialogManager>({{"Alert", kPlatformType, {{"alert.text", "hi"}}}});
  DialogManager* manager = startManager();
  EXPECT_EQ(bridge.dictionary("Alert"), (std::map<std::string, std::string>{{"alert.text", "hi"}}));
  bridge.clearCalls();
  bridge.answer("DialogManager_requestDialog", 1);
  // An empty id stands for the only module when a single one is declared, which is why the bridge
  // line below names Alert.
  EXPECT_TRUE(manager->requestDialog(qzutil::DIALOG_REQUEST_DUE, ""));
  EXPECT_FALSE(manager->checkShowDialog(qzutil::DIALOG_REQUEST_ALWAYS, "Alert"));
  bridge.answer("DialogManager_checkShowDialog", 1);
  EXPECT_TRUE(manager->checkShowDialog(static_cast<qzutil::DialogRequestType>(7), "Alert"))
      << "an unnamed type passes unchanged";
  manager->sendDialogButtonPressed(1, "Alert");
  // The number at the end of a line is the request type or the button as passed: DUE is 0, ALWAYS
  // is 2, and the 7 shows that no range check alters it.
  EXPECT_EQ(bridge.lines(), (std::vector<std::string>{
                                "DialogManager_requestDialog Alert 0",
                                "DialogManager_checkShowDialog Alert 2",
                                "DialogManager_checkShowDialog Alert 7",
                                "DialogManager_sendDialogButtonPressed Alert 1",
                            }));
}

TEST_F(DialogManagerTest, AMissAnswersFalseWithTheModuleErrorAndADummyNeverShows) {
  DialogManager* manager = DialogManager::sharedInstance();
  // The bridge would say yes to both calls, so every false below is the manager's own answer.
  bridge.answer("DialogManager_requestDialog", 1);
  bridge.answer("DialogManager_checkShowDialog", 1);
  EXPECT_FALSE(manager->requestDialog(qzutil::DIALOG_REQUEST_ALWAYS, "InfoDialog")) << "not initialised";
  manager->init();
  bridge.clearCalls();
  dftest::LogCapture log;
  EXPECT_FALSE(manager->requestDialog(qzutil::DIALOG_REQUEST_ALWAYS, "Ghost"));
  EXPECT_FALSE(manager->checkShowDialog(qzutil::DIALOG_REQUEST_ALWAYS, "Ghost"));
  manager->sendDialogButtonPressed(0, "Ghost");
  EXPECT_TRUE(log.contains("Module Ghost not found in module list"));
  EXPECT_FALSE(manager->requestDialog(qzutil::DIALOG_REQUEST_ALWAYS, "")) << "four modules: the id is needed";
  EXPECT_TRUE(log.contains("No module identifier given"));
  EXPECT_EQ(manager->getModuleType("RemoveAds"), "dummy");
  EXPECT_FALSE(manager->requestDialog(qzutil::DIALOG_REQUEST_ALWAYS, "RemoveAds"));
  EXPECT_FALSE(manager->checkShowDialog(qzutil::DIALOG_REQUEST_ALWAYS, "RemoveAds"));
  manager->sendDialogButtonPressed(0, "RemoveAds");
  // Neither the unknown id nor the dummy reached the bridge, button presses included.
  EXPECT_TRUE(bridge.calls().empty());
}

// The dialog manager's rows among the registered types; the other managers' rows come and go
// with their own bridges.
std::vector<std::string> dialogTypesAmong(const std::vector<std::string>& registered) {
  std::vector<std::string> dialogs;
  for (const std::string& type : registered) {
    if (type == "info" || type == "rateme" || type == "metaconfig") dialogs.push_back(type);
  }
  return dialogs;
}

TEST_F(DialogManagerTest, TheShippedTypesMakeTheWrappersAroundTheirPlatformClassesAndThePool) {
  EXPECT_EQ(dialogTypesAmong(qzinternal::registerBackendTypes(qzinternal::backendTypeRegistrations())),
            (std::vector<std::string>{"info", "rateme", "metaconfig"}));
  DialogManager* manager = startManager();
  EXPECT_EQ(manager->getModuleType("InfoDialog"), "info");
  EXPECT_EQ(manager->getModuleType("RateMe"), "rateme");
  EXPECT_EQ(manager->getModuleType("DialogPool"), "metaconfig");
  auto* info = dynamic_cast<qzinternal::InfoDialogConnector*>(manager->getModule("InfoDialog", false));
  auto* rateMe = dynamic_cast<qzinternal::RateMeDialog*>(manager->getModule("RateMe", false));
  ASSERT_TRUE(info && rateMe);
  EXPECT_EQ(info->getInnerConnector()->getBackendClassName(), "DialogBackendInfo");
  EXPECT_EQ(rateMe->getInnerConnector()->getBackendClassName(), "DialogBackendRateMe");
  const std::vector<std::string> created = bridge.lines("DialogManager_createModule");
  // RateMe is created first, but InfoDialog is initialised first. The pool and the dummy RemoveAds
  // appear in neither list, as they make no such call on the bridge.
  EXPECT_EQ(created, (std::vector<std::string>{"DialogManager_createModule RateMe DialogBackendRateMe",
                                               "DialogManager_createModule InfoDialog DialogBackendInfo"}));
  EXPECT_EQ(bridge.lines("DialogManager_initModule"),
            (std::vector<std::string>{"DialogManager_initModule InfoDialog", "DialogManager_initModule RateMe"}));

  // The wrappers hand every operation to their platform dialog.
  bridge.clearCalls();
  bridge.answer("DialogManager_requestDialog", "InfoDialog", 1);
  EXPECT_TRUE(manager->requestDialog(qzutil::DIALOG_REQUEST_NOT_DONE, "InfoDialog"));
  EXPECT_FALSE(manager->checkShowDialog(qzutil::DIALOG_REQUEST_DUE, "InfoDialog"));
  manager->sendDialogButtonPressed(0, "InfoDialog");
  EXPECT_EQ(bridge.lines(), (std::vector<std::string>{"DialogManager_requestDialog InfoDialog 1",
                                                      "DialogManager_checkShowDialog InfoDialog 0",
                                                      "DialogManager_sendDialogButtonPressed InfoDialog 0"}));
  bridge.clearCalls();
  DialogManager::purgeInstance();
  EXPECT_EQ(bridge.lines("DialogManager_disposeModule").size(), 2u);
}

TEST_F(DialogManagerTest, WithoutABoundBridgeThePlatformTypesAreNotRegistered) {
  // A default-made bridge takes the place of the bound one. The types info and rateme need a bound
  // bridge and drop out; metaconfig works on other modules and stays.
  qzinternal::DialogBridge unbound;
  std::swap(unbound, qzinternal::DialogBridge::current());
  EXPECT_EQ(dialogTypesAmong(qzinternal::registerBackendTypes(qzinternal::backendTypeRegistrations())),
            std::vector<std::string>{"metaconfig"});
  // The bound bridge must be back before TearDown. The check above is an EXPECT, so this line runs
  // even when it fails.
  std::swap(unbound, qzinternal::DialogBridge::current());
}

}  // namespace
