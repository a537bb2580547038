/*
 * Exercises the three stores a mission script has on its host: whole numbers by name, lists of
 * whole numbers by name, and a dictionary whose keys carry the kind of the value as a suffix.
 * Values go in through Lua calls and are checked both from Lua and on the host. The later tests
 * save the stores as one block and load it into a restarted host. Loading replaces numbers and
 * lists but adds to the dictionary, and it changes nothing unless the whole block can be read.
 */
#include <string>
#include <vector>

#include "ScriptMatch.h"
#include "base/Array.h"
#include "base/Bool.h"
#include "base/Dictionary.h"
#include "base/Integer.h"
#include "base/String.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "scripts/ScriptManager.h"

// The script's value store, list store and typed dictionary, and the host's savegame block.

namespace {

// The host is not entered here, as the stores work without it.
class ScriptValue : public ScriptMatch {
 protected:
  void SetUp() override {
    ASSERT_TRUE(startMatch("empty_mission.lua"));
    ASSERT_TRUE(hostReady());
  }
  static ScriptManager* host() { return ScriptManager::sharedInstance(); }
  static cocos2d::__Dictionary* dictionary() { return host()->getDictionary(); }
  static std::string saved() {
    DataOutputStream* out = DataOutputStream::createInMemory();
    host()->save(out);
    return out->getBytes();
  }
  static bool load(const std::string& bytes, int version) {
    DataInputStream* in = DataInputStream::createWithData(bytes.data(), bytes.size());
    return host()->load(in, version);
  }
  // The dictionary's keys in its order.
  static std::vector<std::string> keys() {
    std::vector<std::string> all;
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(dictionary(), element) all.push_back(element->getStrKey());
    return all;
  }
};

struct DictCase {
  const char* value;      // Lua expression stored under "k"
  const char* storedKey;  // null: nothing is stored
  const char* readsBack;  // holds for r = readFromDict("k")
};

// The element types alone don't settle the kind: {1, 2} is kept as texts and reads back '1' and
// '2', while {1, 2, 3} is kept as numbers. Numbers lose their fraction towards zero, so 2.9 gives
// 2 and -3.7 gives -3. In a number list 'z' becomes 0, and in a text list a table becomes an empty
// text.
TEST_F(ScriptValue, StoreToDictPicksTheFirstKindThatFits) {
  const DictCase cases[] = {
      {"{1, 2}", "k_stringArray", "#r == 2 and r[1] == '1' and r[2] == '2'"},
      {"{1, 2, 3}", "k_numberArray", "#r == 3 and r[1] == 1 and r[3] == 3"},
      {"{1.5, '2', -3.7, 'z'}", "k_numberArray", "#r == 4 and r[1] == 1 and r[2] == 2 and r[3] == -3 and r[4] == 0"},
      {"{}", "k_boolArray", "type(r) == 'table' and #r == 0"},
      {"{true, false, true, false}", "k_boolArray", "#r == 4 and r[1] and not r[2] and r[3] and r[4] == false"},
      {"{true, 1, 2}", nullptr, "r == nil"},
      {"{nil, 'a', 1}", "k_stringArray", "r[2] == 'a' and r[3] == '1'"},
      {"{'x', 5, 'y', {}}", "k_stringArray", "#r == 4 and r[2] == '5' and r[4] == ''"},
      {"nil", "k_bool", "r == false"},
      {"true", "k_bool", "r == true"},
      {"'12'", "k_number", "r == 12"},
      {"2.9", "k_number", "r == 2"},
      {"-2.9", "k_number", "r == -2"},
      {"'desert'", "k_string", "r == 'desert'"},
      {"function() end", nullptr, "r == nil"},
      {"{{}}", nullptr, "r == nil"},
  };
  for (const DictCase& c : cases) {
    // Kinds don't overwrite each other, so the entry of the case before would otherwise still be
    // there and could answer the read.
    dictionary()->removeAllObjects();
    ASSERT_TRUE(start(std::string("ScriptManager:storeToDict('k', ") + c.value + ")")) << c.value;
    if (c.storedKey == nullptr) {
      EXPECT_TRUE(keys().empty()) << c.value;
    } else {
      EXPECT_EQ(keys(), std::vector<std::string>{c.storedKey}) << c.value;
    }
    // The function wrapped around the check lets it name the result r and use it several times
    // within a single expression.
    EXPECT_TRUE(
        holds(std::string("(function() local r = ScriptManager:readFromDict('k') return ") + c.readsBack + " end)()"))
        << c.value;
  }
  // A missing value is no nil: nothing is stored.
  dictionary()->removeAllObjects();
  ASSERT_TRUE(start("ScriptManager:storeToDict('k')"));
  EXPECT_TRUE(keys().empty());
}

// select('#', ...) counts the returned values, which tells a call that returns nothing from one
// that returns nil.
TEST_F(ScriptValue, StoreToDictHandsBackAValueOnlyForTheSingleKinds) {
  EXPECT_TRUE(holds("select('#', ScriptManager:storeToDict('a', {1, 2, 3})) == 0"));
  EXPECT_TRUE(holds("select('#', ScriptManager:storeToDict('a', print)) == 0"));
  EXPECT_TRUE(holds("select('#', ScriptManager:storeToDict('a', 4)) == 1"));
  EXPECT_FALSE(start("ScriptManager:storeToDict({}, 4)"));
  // The refusal is logged under setDictValue, not under the name the script calls.
  EXPECT_TRUE(logHas("error in function 'ScriptManager.setDictValue'."));
}

// The suffix makes four separate entries, and the number 7 used as a key turns into the text 7.
// Reading without a suffix tries the text first; once that is removed, the single number answers
// ahead of the number list.
TEST_F(ScriptValue, KindsOfOneKeyLiveSideBySideAndTheTextAnswersFirst) {
  ASSERT_TRUE(
      start("ScriptManager:storeToDict('k', 5) ScriptManager:storeToDict('k', {1, 2, 3})\n"
            "ScriptManager:storeToDict('k', 'text') ScriptManager:storeToDict(7, 'seven')"));
  EXPECT_EQ(keys(), (std::vector<std::string>{"k_number", "k_numberArray", "k_string", "7_string"}));
  EXPECT_TRUE(holds("ScriptManager:readFromDict('k') == 'text' and ScriptManager:readFromDict(7) == 'seven'"));
  dictionary()->removeObjectForKey("k_string");
  EXPECT_TRUE(holds("ScriptManager:readFromDict('k') == 5"));
  // Set again, a key moves to the end.
  ASSERT_TRUE(start("ScriptManager:storeToDict('k', 6)"));
  // k_number was the first entry; storing it again removes and appends it, so the order follows
  // the latest store.
  EXPECT_EQ(keys().back(), "k_number");
}

TEST_F(ScriptValue, TheValueAndListStores) {
  // The second argument of storeIntArray says how many leading elements must be numbers, not how
  // many are stored. With 2, the list {4, 5.5, 'x'} passes and is stored whole as 4, 5, 0. A nil
  // name is stored as the empty name, and 7.8 is cut to 7.
  ASSERT_TRUE(
      start("ScriptManager:storeValue('v', 7) ScriptManager:storeValue('v', 7.8)\n"
            "ScriptManager:storeValue(nil, 3)\n"
            "ScriptManager:storeIntArray('l', 2, {4, 5.5, 'x'})"));
  EXPECT_EQ(host()->getStoredValues(), (std::map<std::string, int>{{"", 3}, {"v", 7}}));
  EXPECT_EQ(host()->getIntArray("l"), (std::vector<int>{4, 5, 0}));
  // A missing name answers -1, so a script can't tell it from a stored -1.
  EXPECT_TRUE(holds("ScriptManager:getValue('v') == 7 and ScriptManager:getValue('none') == -1"));
  EXPECT_TRUE(holds("(function() local t = ScriptManager:readIntArray('l') return #t == 3 and t[2] == 5 end)()"));
  EXPECT_TRUE(holds("#ScriptManager:readIntArray('none') == 0"));
  // Deleting a name that isn't there is no error.
  ASSERT_TRUE(
      start("ScriptManager:deleteValue('v') ScriptManager:deleteValue('none') ScriptManager:deleteIntArray('l')"));
  EXPECT_TRUE(holds("ScriptManager:getValue('v') == -1 and #ScriptManager:readIntArray('l') == 0"));

  struct Refusal {
    const char* call;
    const char* text;
  };
  // Four elements are demanded of a list of three, then a text stands among the two that must be
  // numbers. The last two calls carry one argument too many.
  const Refusal refusals[] = {
      {"ScriptManager:storeIntArray('l', 4, {4, 5, 6})", "error in function 'ScriptManager.storeIntArray'."},
      {"ScriptManager:storeIntArray('l', 2, {4, 'x'})", "error in function 'ScriptManager.storeIntArray'."},
      {"ScriptManager:storeValue('v', 1, 2)", "error in function 'ScriptManager.storeValue'."},
      {"ScriptManager:getValue('v', 1)", "error in function 'ScriptManager.getValue'."},
  };
  for (const Refusal& r : refusals) {
    // Two refusals share the same message, so finding the text is not enough: the log must also
    // have grown.
    const size_t before = logSize();
    EXPECT_FALSE(start(r.call)) << r.call;
    EXPECT_GT(logSize(), before);
    EXPECT_TRUE(logHas(r.text)) << r.call;
  }
  EXPECT_TRUE(host()->getIntArray("l").empty()) << "a refused call stores nothing";
  // With 0 or -1 no element is checked, so even 'x' is accepted and stored as 0.
  ASSERT_TRUE(start("ScriptManager:storeIntArray('l', 0, {'x'}) ScriptManager:storeIntArray('m', -1, {})"));
  EXPECT_EQ(host()->getIntArray("l"), std::vector<int>{0});
}

TEST_F(ScriptValue, TheBlockReadsBackWhateverTheDictionaryOrder) {
  // One entry of each of the six kinds, with 't' stored twice: it moves to the end but still
  // counts once, hence six elements.
  ASSERT_TRUE(
      start("ScriptManager:storeToDict('t', 'text') ScriptManager:storeToDict('b', true)\n"
            "ScriptManager:storeToDict('n', -4) ScriptManager:storeToDict('s', {'a', 'b'})\n"
            "ScriptManager:storeToDict('l', {1, 2, 3}) ScriptManager:storeToDict('f', {false, true})\n"
            "ScriptManager:storeToDict('t', 'again')\n"
            "ScriptManager:storeValue('v', 9) ScriptManager:storeIntArray('arr', 2, {8, 9})"));
  const std::vector<std::string> order = keys();
  const std::string bytes = saved();
  EXPECT_TRUE(logHas("elements: 6"));
  // The restart gives a host with empty stores, so all that is read below comes from the block.
  ASSERT_TRUE(restartHost("empty_mission.lua"));
  ASSERT_TRUE(load(bytes, 7));
  EXPECT_EQ(keys(), order);
  EXPECT_EQ(host()->getStoredValues(), (std::map<std::string, int>{{"v", 9}}));
  EXPECT_EQ(host()->getIntArray("arr"), (std::vector<int>{8, 9}));
  EXPECT_TRUE(holds("ScriptManager:readFromDict('t') == 'again' and ScriptManager:readFromDict('b') == true"));
  EXPECT_TRUE(holds("ScriptManager:readFromDict('n') == -4 and ScriptManager:readFromDict('s')[2] == 'b'"));
  EXPECT_TRUE(holds("ScriptManager:readFromDict('l')[3] == 3 and ScriptManager:readFromDict('f')[2] == true"));
  // The same bytes again show that order and content both survived the round trip.
  EXPECT_EQ(saved(), bytes);
}

TEST_F(ScriptValue, OnlyVersionFiveAndLaterCarryTheListStore) {
  ASSERT_TRUE(
      start("ScriptManager:storeValue('saved', 1) ScriptManager:storeIntArray('saved', 1, {1})\n"
            "ScriptManager:storeToDict('saved', 'x')"));
  const std::string bytes = saved();
  struct Case {
    int version;
    std::vector<std::string> lists;
  };
  // For version 4 the list store is not read, so the list from the script's start stays. From 5 on
  // it is replaced by the saved one.
  const Case cases[] = {{4, {"setUp"}}, {5, {"saved"}}, {7, {"saved"}}};
  for (const Case& c : cases) {
    ASSERT_TRUE(restartHost("empty_mission.lua"));
    // What the script's start stored before the block is read.
    ASSERT_TRUE(
        start("ScriptManager:storeValue('setUp', 2) ScriptManager:storeIntArray('setUp', 1, {2})\n"
              "ScriptManager:storeToDict('setUp', 'y')"));
    // A version-4 block ends after the dictionary.
    const std::string block = c.version >= 5 ? bytes : bytes.substr(0, bytes.size() - (4 + 4 + 5 + 4 + 4));
    ASSERT_TRUE(load(block, c.version)) << c.version;
    std::vector<std::string> lists;
    for (const auto& entry : host()->getIntArrays()) lists.push_back(entry.first);
    EXPECT_EQ(lists, c.lists) << c.version;
    EXPECT_EQ(host()->getStoredValues(), (std::map<std::string, int>{{"saved", 1}})) << "the value store is replaced";
    EXPECT_EQ(keys(), (std::vector<std::string>{"setUp_string", "saved_string"})) << "the dictionary is kept";
  }
}

TEST_F(ScriptValue, ADamagedBlockLeavesTheStoresAsTheyWere) {
  ASSERT_TRUE(
      start("ScriptManager:storeValue('v', 1) ScriptManager:storeToDict('s', {'a', 'b', 'c'})\n"
            "ScriptManager:storeIntArray('l', 1, {1})"));
  // Taken before 'kept' is stored, so no block below contains that name.
  const std::string good = saved();
  // One dictionary entry whose suffix belongs to no known kind, between an empty value store and
  // an empty list store.
  DataOutputStream* strange = DataOutputStream::createInMemory();
  strange->writeInt32(0);
  strange->writeInt32(1);
  strange->writeSizedString("x_unknown");
  strange->writeInt32(0);
  strange->writeInt32(0);
  // The entry claims a million numbers with only four bytes left, so the count must not be
  // believed before the data is there.
  DataOutputStream* longList = DataOutputStream::createInMemory();
  longList->writeInt32(0);
  longList->writeInt32(1);
  longList->writeSizedString("x_numberArray");
  longList->writeInt32(1000000);
  longList->writeInt32(0);
  // The cuts fall inside the first count, at the very last byte, and 9 bytes before the end. That
  // last one leaves 8 of the list store's 17 bytes, so values and dictionary have been read in
  // full before the failure. The final block is a lone count with nothing behind it.
  const std::string cases[] = {
      good.substr(0, 2),    good.substr(0, good.size() - 1),    good.substr(0, good.size() - 9), strange->getBytes(),
      longList->getBytes(), std::string("\x7f\xff\xff\xff", 4),
  };
  // A load that filled the stores while still reading would lose 'kept', since the value store is
  // replaced and not added to.
  ASSERT_TRUE(start("ScriptManager:storeValue('kept', 5) ScriptManager:storeIntArray('kept', 1, {5})"));
  const std::vector<std::string> before = keys();
  for (const std::string& bytes : cases) {
    const size_t lines = logSize();
    EXPECT_FALSE(load(bytes, 7)) << bytes.size();
    EXPECT_GT(logSize(), lines);
    EXPECT_EQ(host()->getValue("kept"), 5);
    EXPECT_EQ(host()->getIntArray("kept"), std::vector<int>{5});
    EXPECT_EQ(keys(), before);
  }
}

}  // namespace
