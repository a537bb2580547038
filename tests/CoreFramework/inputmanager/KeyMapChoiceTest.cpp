/*
 * Checks which key map a device gets from its vendor and product ids, and how the list of maps is
 * put together from the resource file, the kept download and the built-in generic map. Files are
 * written before started(), which loads them; the tests then read the list in order, because its
 * first entry serves pads that match nothing.
 */
#include <string>
#include <vector>

#include "InputFixture.h"
#include "LogCapture.h"
#include "qzinternal/GenericKeyMap.h"

namespace {

using inputtest::InputTest;
using inputtest::keyMapFile;
using qzutil::InputManager;
using qzutil::InputTypes;
using qzutil::KeyMap;

class KeyMapChoiceTest : public InputTest {
 protected:
  // Gives the ids in list order, which the expectations depend on.
  std::vector<std::string> listed() {
    std::vector<std::string> ids;
    for (KeyMap* map : pads()->getKeyMaps()) ids.push_back(map->getVendorId() + ":" + map->getProductId());
    return ids;
  }
  std::string chosen(const std::string& vendor, const std::string& product) {
    KeyMap* map = pads()->getKeyMap(vendor, product);
    return map ? map->getVendorId() + ":" + map->getProductId() : "none";
  }
};

// The generic map is in the list only because no file supplied one. The default device has the ids
// 0000:0001, which match no map exactly, so it gets there by the fallback too.
TEST_F(KeyMapChoiceTest, WithoutFilesEveryDeviceGetsTheGenericMap) {
  started();
  EXPECT_EQ(listed(), std::vector<std::string>{"0000:0000"});
  EXPECT_EQ(chosen("045e", "028e"), "0000:0000");
  EXPECT_EQ(chosen("0000", "0001"), "0000:0000");
  qzutil::InputDevice* device = pads()->getDefaultDevice();
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->getIdentifier(), "<internal>");
  EXPECT_EQ(device->getDeviceName(), "<internal>");
  EXPECT_EQ(device->getVendorId(), "0000");
  EXPECT_EQ(device->getProductId(), "0001");
  EXPECT_TRUE(device->hasDefaultKeymap());
}

TEST_F(KeyMapChoiceTest, OneFileMapServesEveryPairAndNoGenericMapIsAdded) {
  dir.write("keymap.xml", keyMapFile({"1234:5678"}));
  started();
  EXPECT_EQ(listed(), std::vector<std::string>{"1234:5678"});
  EXPECT_EQ(chosen("1234", "5678"), "1234:5678");
  // The only map in the list is also its first, so it serves a pad it was not written for.
  EXPECT_EQ(chosen("9999", "9999"), "1234:5678");
  EXPECT_FALSE(pads()->getDefaultDevice()->hasDefaultKeymap());
}

TEST_F(KeyMapChoiceTest, AnUnknownPadGetsTheFirstMapOfTheList) {
  dir.write("keymap.xml", keyMapFile({"1111:1111", "2222:2222"}));
  started();
  EXPECT_EQ(chosen("2222", "2222"), "2222:2222");
  EXPECT_EQ(chosen("3333", "3333"), "1111:1111");
  // Both ids must match.
  EXPECT_EQ(chosen("2222", "1111"), "1111:1111");
}

TEST_F(KeyMapChoiceTest, TheKeptDownloadReplacesTheResourceMapOfTheSamePadAtTheEnd) {
  dir.write("keymap.xml", keyMapFile({"1111:1111", "2222:2222"}));
  dir.write(qzinternal::REMOTE_KEYMAP_FILE,
            R"(<keyMaps><keyMap vendorId="1111" productId="1111" name="kept"/></keyMaps>)");
  started();
  // The resource map for 1111:1111 is dropped and the kept one is appended, which leaves 2222:2222
  // first and so the fallback for unknown pads. The name below tells the two 1111:1111 maps apart.
  EXPECT_EQ(listed(), (std::vector<std::string>{"2222:2222", "1111:1111"}));
  EXPECT_EQ(pads()->getKeyMap("1111", "1111")->getName(), "kept");
}

TEST_F(KeyMapChoiceTest, ARefusedFileAddsNothingWithOneLineAndAMissingOneIsSilent) {
  // The keyMap element is never closed, so the file is refused as a whole and the generic map
  // steps in.
  dir.write("keymap.xml", "<keyMaps><keyMap vendorId=\"1\" productId=\"2\">");
  {
    dftest::LogCapture log;
    started();
    EXPECT_EQ(log.lines().size(), 1u);
  }
  EXPECT_EQ(listed(), std::vector<std::string>{"0000:0000"});
  // The maps are loaded when a manager starts, so a new one is needed to see the file missing.
  InputManager::purgeInstance();
  std::remove(dir.file("keymap.xml").c_str());
  dftest::LogCapture log;
  started();
  EXPECT_TRUE(log.lines().empty());
}

// Needs no manager or fixture. The pairs are native code and mapped key or axis; 306 and 2 are in
// neither table and must answer with the NONE values.
TEST(GenericKeyMapTest, EightButtonsSixAxesAndUnsignedTriggers) {
  KeyMap* map = qzinternal::createGenericKeyMap();
  EXPECT_EQ(map->getName(), "Generic Controller");
  EXPECT_TRUE(map->isGeneric());
  EXPECT_EQ(map->getLayout(), InputTypes::LAYOUT_NONE);
  EXPECT_EQ(map->getFlags(), 1);
  const std::pair<int, int> buttons[] = {{304, 6}, {305, 8},  {307, 7},  {308, 5},
                                         {310, 9}, {311, 10}, {317, 11}, {318, 12}};
  for (const auto& [native, key] : buttons) EXPECT_EQ(map->getKeyCode(native), key) << native;
  const std::pair<int, int> axes[] = {{0, 1}, {1, 2}, {11, 3}, {14, 4}, {17, 5}, {18, 6}};
  for (const auto& [native, axis] : axes) EXPECT_EQ(map->getAxis(native), axis) << native;
  EXPECT_EQ(map->getKeyCode(306), InputTypes::KEY_NONE);
  EXPECT_EQ(map->getAxis(2), InputTypes::AXIS_NONE);
  map->release();
}

}  // namespace
