/*
 * Starts the dialog manager on a bridge that records the settings its platform dialogs are created
 * with, and compares these with what the configuration declared. A test declares its modules,
 * calls startManager(), reads the bridge's dictionary or the manager's backend data, and purges
 * the instance before it starts another one. Two kinds of value are added on the way: defaults for
 * keys that the configuration leaves out, and answers taken over from the legacy files fb.cfg and
 * rateme.cfg. Those files have to be in place before startManager(), because the takeover happens
 * during the start.
 */
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Bytes.h"
#include "DialogFixture.h"
#include "LogCapture.h"
#include "qzinternal/InfoDialogConnector.h"
#include "qzinternal/LegacyDialogFile.h"
#include "qzinternal/RateMeDialog.h"
#include "qzutil/Framework.h"
#include "qzutil/FrameworkConstants.h"
#include "qzutil/Locale.h"

namespace {

using dftest::Bytes;
using qzinternal::FacebookLikeDialog;
using qzinternal::InfoDialogConnector;
using qzinternal::RateMeDialog;
using qzutil::DialogManager;
using Dictionary = std::map<std::string, std::string>;

using DialogWrapperTest = dftest::DialogTest;

// The count is explicit because a zero byte in a plain C string would end the text; zeros(4)
// really is four bytes long.
std::string zeros(size_t count) { return std::string(count, '\0'); }

// Tells an absent key from one that is present but empty: the first gives "<unset>", the second
// "". The legacy tests rely on this to show that a key was not written at all.
std::string value(const Dictionary& settings, const std::string& key) {
  auto found = settings.find(key);
  return found == settings.end() ? "<unset>" : found->second;
}

// Both maps are compared whole, so a key too many fails just as a wrong text does. An empty text
// counts as given: the second case sets info.back.button to "" and expects it back as "", not as
// the default "Close". A custom text ends up in info.message through getDefaultInfoText(), and its
// own key is passed on as well.
TEST_F(DialogWrapperTest, TheInfoDialogFillsOnlyItsMissingTextsBeforeItsPlatformDialogIsCreated) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> settings;
    Dictionary expected;
  };
  // Built with the same function that the dialog is checked against, so this test shows only that
  // the current package and locale are used; the escaping is pinned with fixed strings in the next
  // test.
  const std::string policy = InfoDialogConnector::buildPolicyUrl(
      qzutil::FrameworkConstants::FRAMEWORK_PRIVACY_POLICY_URL, qzutil::Framework::getPackageName(),
      qzutil::Framework::getCurrentLocale().toString());
  const Case cases[] = {
      {"shipped settings",
       {{"info.debug.logs", "none"}},
       {{"info.debug.logs", "none"},
        {"info.title", "About"},
        {"info.message", qzutil::Framework::getDefaultInfoText("")},
        {"info.policy.button", "Privacy"},
        {"info.policy.url", policy},
        {"info.back.button", "Close"}}},
      {"a title and a custom text of its own",
       {{"info.title", "Credits"}, {"info.custom.text", "Fonts by someone"}, {"info.back.button", ""}},
       {{"info.title", "Credits"},
        {"info.custom.text", "Fonts by someone"},
        {"info.message", qzutil::Framework::getDefaultInfoText("Fonts by someone")},
        {"info.policy.button", "Privacy"},
        {"info.policy.url", policy},
        {"info.back.button", ""}}},
  };
  for (const Case& c : cases) {
    declare<DialogManager>({{"InfoDialog", "info", c.settings}});
    DialogManager* manager = startManager();
    EXPECT_EQ(bridge.dictionary("InfoDialog"), c.expected) << c.name;
    EXPECT_EQ(manager->getBackendData("InfoDialog"), c.expected) << c.name;
    // Each case reuses the id "InfoDialog", so the manager has to go before the next declaration
    // can be tried in a new one.
    DialogManager::purgeInstance();
  }
  // Backs up the second case, which takes its expected message from the same function: the custom
  // text must really be part of the result.
  EXPECT_NE(qzutil::Framework::getDefaultInfoText("Fonts by someone").find("Fonts by someone"), std::string::npos);
}

TEST_F(DialogWrapperTest, ThePolicyAddressCarriesThePackageAndTheLocalePercentEncoded) {
  const std::string page = qzutil::FrameworkConstants::FRAMEWORK_PRIVACY_POLICY_URL;
  EXPECT_EQ(page.compare(0, 8, "https://"), 0);
  const std::string package = qzutil::Framework::getPackageName();
  const std::string locale = qzutil::Framework::getCurrentLocale().toString();
  EXPECT_EQ(InfoDialogConnector::buildPolicyUrl(page, package, locale), page + "?app=" + package + "&lng=" + locale)
      << "today's package and locale need no escape";
  // A raw &, = or # would split or end the query, so "a b&c=d" has to arrive as the single value
  // a%20b%26c%3Dd. The underscore in de_AT needs no escape.
  EXPECT_EQ(InfoDialogConnector::buildPolicyUrl("https://p.invalid/", "a b&c=d", "de_AT#x"),
            "https://p.invalid/?app=a%20b%26c%3Dd&lng=de_AT%23x");
}

// The defaults are static members of InfoDialogConnector and so outlive the manager. Changing one
// between two starts shows where the second start takes it from: computing it afresh would
// overwrite the marker, while keeping it lets the marker through to the dialog.
TEST_F(DialogWrapperTest, TheDefaultTextsAreComputedOnceAndKeptAcrossAPurge) {
  startManager();
  const Dictionary first = bridge.dictionary("InfoDialog");
  EXPECT_EQ(value(first, "info.title"), InfoDialogConnector::defaultTitle);
  DialogManager::purgeInstance();
  // A text that the localisation does not hold can only come from the kept defaults.
  const std::string kept = InfoDialogConnector::defaultPolicyButton;
  InfoDialogConnector::defaultPolicyButton = "kept from the first creation";
  startManager();
  const Dictionary second = bridge.dictionary("InfoDialog");
  // Put back as soon as the dictionary is read, since the static would carry the marker into later
  // tests of the same process.
  InfoDialogConnector::defaultPolicyButton = kept;
  EXPECT_EQ(value(second, "info.policy.button"), "kept from the first creation");
  EXPECT_EQ(value(second, "info.title"), value(first, "info.title"));
  EXPECT_EQ(value(second, "info.policy.url"), value(first, "info.policy.url"));
}

// A key that the configuration names wins even with an empty text: rateme.later.button stays "",
// while the absent rateme.message and rateme.rate.button are filled in. The three dialogs share
// one start and are compared whole, so a default that slipped from one into another would fail.
TEST_F(DialogWrapperTest, TheRateMeAndPurchaseDialogsKeepEveryTextTheConfigurationGives) {
  declare<DialogManager>({{"RateMe", "rateme", {{"rateme.title", "Stars?"}, {"rateme.later.button", ""}}},
                          {"Shop", "purchase", {{"purchase.store.item", "remove_ads"}}},
                          {"Like", "like", {{"facebook.has.liked", "0"}, {"facebook.message", "Hi"}}}});
  startManager();
  EXPECT_EQ(bridge.dictionary("RateMe"), (Dictionary{{"rateme.title", "Stars?"},
                                                     {"rateme.message", "Would you rate it?"},
                                                     {"rateme.rate.button", "Rate now"},
                                                     {"rateme.later.button", ""}}));
  EXPECT_EQ(bridge.dictionary("Shop"), (Dictionary{{"purchase.store.item", "remove_ads"},
                                                   {"purchase.title", "No more ads"},
                                                   {"purchase.message", "Remove the ads?"},
                                                   {"purchase.back.button", "No"},
                                                   {"purchase.store.button", "Buy"}}));
  EXPECT_EQ(bridge.dictionary("Like"),
            (Dictionary{{"facebook.has.liked", "0"},
                        {"facebook.title", "Like us"},
                        {"facebook.message", "Hi"},
                        {"facebook.back.button", "Not now"},
                        {"facebook.like.button", "Like"},
                        {"facebook.like.url", qzutil::FrameworkConstants::FRAMEWORK_LIKE_PAGE_URL}}));
}

// The flag is the fifth byte. The four before it do not matter, as the "abcd" case shows, nor does
// what follows it. A non-zero flag becomes "1", but a zero or missing one leaves the key unset
// rather than "0". The file is deleted even when it held nothing useful, so the next start has
// nothing to take over. With an answer already in the settings, the file is neither used nor
// removed.
TEST_F(DialogWrapperTest, TheLikeDialogTakesOverTheLegacyLikeOnce) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::pair<std::string, std::string>> settings;
    const char* hasLiked;
    bool fileGone;
  };
  const Case cases[] = {
      {"liked", Bytes().raw(zeros(4)).u8(1), {}, "1", true},
      {"any non-zero flag", Bytes().raw("abcd").u8(0x80).raw("more"), {}, "1", true},
      {"not liked", zeros(5), {}, "<unset>", true},
      {"ends before the flag", zeros(3), {}, "<unset>", true},
      {"empty", "", {}, "<unset>", true},
      {"answer already kept", Bytes().raw(zeros(4)).u8(1), {{"facebook.has.liked", "0"}}, "0", false},
  };
  for (const Case& c : cases) {
    const std::string path = writable.write("fb.cfg", c.bytes);
    declare<DialogManager>({{"Like", "like", c.settings}});
    DialogManager* manager = startManager();
    EXPECT_EQ(value(manager->getBackendData("Like"), "facebook.has.liked"), c.hasLiked) << c.name;
    // The bridge is asked too, because the value has to be in the settings before the platform
    // dialog is created from them.
    EXPECT_EQ(value(bridge.dictionary("Like"), "facebook.has.liked"), c.hasLiked) << c.name;
    EXPECT_EQ(std::filesystem::exists(path), !c.fileGone) << c.name;
    if (!c.fileGone) {
      EXPECT_EQ(dftest::readFile(path), c.bytes) << c.name;
    }
    DialogManager::purgeInstance();
    // Clears the file that the kept-answer case leaves behind; for a path that is already gone
    // this does nothing.
    std::filesystem::remove(path);
  }
}

TEST_F(DialogWrapperTest, TheRateMeDialogTakesOverTheLegacyStateOnce) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::pair<std::string, std::string>> settings;
    Dictionary expected;  // the three values
    bool fileGone;
  };
  // Lays out 17 bytes: four leading ones, the rated flag, the time as its low and then its high 32
  // bits, and the index, all little-endian. A time of 1700000000123 is stored as 3487918203
  // followed by 395, since 395 * 4294967296 + 3487918203 gives it back.
  const auto state = [](uint8_t rated, uint64_t time, uint32_t index) {
    return Bytes().raw("\x01\x02\x03\x04").u8(rated).le32(time & 0xffffffffu).le32(time >> 32).le32(index).data();
  };
  const char* hasRated = "rateme.has.rated";
  const char* nextTime = "rateme.next.notification.time";
  const char* timeoutIndex = "rateme.timeout.index";
  const Dictionary unset{{hasRated, "<unset>"}, {nextTime, "<unset>"}, {timeoutIndex, "<unset>"}};
  // The three keys are set together or not at all: a file whose fields are all zero sets none,
  // while a single non-zero field brings the zeros of the others along. The 9-byte file ends after
  // the low half of the time, so 0x01020304 gives 16909060, and the missing high half and index
  // count as 0. Time and index are signed: all bits set reads as -1, and 0xfffffffe as -2.
  const Case cases[] = {
      {"rated", state(1, 0, 0), {}, {{hasRated, "1"}, {nextTime, "0"}, {timeoutIndex, "0"}}, true},
      {"all zero", zeros(17), {}, unset, true},
      {"a prompt due later",
       state(0, 1700000000123ull, 3),
       {},
       {{hasRated, "0"}, {nextTime, "1700000000123"}, {timeoutIndex, "3"}},
       true},
      {"signed fields",
       state(2, ~0ull, 0xfffffffeu),
       {},
       {{hasRated, "1"}, {nextTime, "-1"}, {timeoutIndex, "-2"}},
       true},
      {"9 bytes: the time's low four",
       state(1, 0x0a0b0c0d01020304ull, 9).substr(0, 9),
       {},
       {{hasRated, "1"}, {nextTime, "16909060"}, {timeoutIndex, "0"}},
       true},
      {"longer than its fields",
       state(0, 0, 5) + "tail",
       {},
       {{hasRated, "0"}, {nextTime, "0"}, {timeoutIndex, "5"}},
       true},
      {"answer already kept",
       state(1, 5, 5),
       {{hasRated, "0"}},
       {{hasRated, "0"}, {nextTime, "<unset>"}, {timeoutIndex, "<unset>"}},
       false},
  };
  for (const Case& c : cases) {
    const std::string path = writable.write("rateme.cfg", c.bytes);
    declare<DialogManager>({{"RateMe", "rateme", c.settings}});
    DialogManager* manager = startManager();
    const Dictionary settings = manager->getBackendData("RateMe");
    Dictionary three;
    // The kept-answer case has only rateme.has.rated in its settings, and that alone must block
    // the takeover: the file's time 5 and index 5 may not appear beside it.
    for (const char* key : {hasRated, nextTime, timeoutIndex}) three[key] = value(settings, key);
    EXPECT_EQ(three, c.expected) << c.name;
    EXPECT_EQ(std::filesystem::exists(path), !c.fileGone) << c.name;
    if (!c.fileGone) {
      EXPECT_EQ(dftest::readFile(path), c.bytes) << c.name;
    }
    DialogManager::purgeInstance();
    std::filesystem::remove(path);
  }
}

// Two things that cannot be a legacy file, with opposite outcomes: a directory is left alone, an
// oversized file is deleted. In both cases the answers stay unset and the manager still starts.
TEST_F(DialogWrapperTest, ALegacyFileThatCannotBeOneIsRefusedWithALogLine) {
  // A directory is no answer and stays where it is.
  std::filesystem::create_directory(writable.file("rateme.cfg"));
  std::filesystem::create_directory(writable.file("fb.cfg"));
  dftest::LogCapture log;
  declare<DialogManager>({{"RateMe", "rateme", {}}, {"Like", "like", {}}});
  DialogManager* manager = startManager();
  EXPECT_EQ(value(manager->getBackendData("RateMe"), "rateme.has.rated"), "<unset>");
  EXPECT_EQ(value(manager->getBackendData("Like"), "facebook.has.liked"), "<unset>");
  EXPECT_TRUE(std::filesystem::is_directory(writable.file("rateme.cfg")));
  EXPECT_TRUE(std::filesystem::is_directory(writable.file("fb.cfg")));
  EXPECT_TRUE(log.contains("is not a readable file and is left in place"));
  DialogManager::purgeInstance();
  // The directories have to go first, because the files written next take the same names.
  std::filesystem::remove(writable.file("rateme.cfg"));
  std::filesystem::remove(writable.file("fb.cfg"));

  // Far too large to be one: deleted unread, so its bytes set nothing.
  const std::string huge = Bytes().raw(zeros(4)).u8(1).raw(zeros(qzinternal::kLegacyDialogFileLimit));
  const std::string ratePath = writable.write("rateme.cfg", huge);
  const std::string likePath = writable.write("fb.cfg", huge);
  // Drops the lines of the first start, so the last check looks at the second one alone.
  log.clear();
  // Nothing is declared again; the two modules declared above serve this start as well.
  manager = startManager();
  EXPECT_EQ(value(manager->getBackendData("RateMe"), "rateme.has.rated"), "<unset>");
  EXPECT_EQ(value(manager->getBackendData("Like"), "facebook.has.liked"), "<unset>");
  EXPECT_FALSE(std::filesystem::exists(ratePath));
  EXPECT_FALSE(std::filesystem::exists(likePath));
  EXPECT_TRUE(log.contains("is too large to be one and is deleted unread"));
}

}  // namespace
