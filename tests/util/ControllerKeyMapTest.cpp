// The controller map: what the shipped key map gives each control, and a shipped or downloaded
// map with lines naming unknown controls or actions, which are left out with a log line while
// the rest are used.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "TempDir.h"
#include "WritableDir.h"
#include "gamedata/KeyBindings.h"
#include "platform/FileUtils.h"
#include "qzutil/InputTypes.h"
#include "util/ControllerKeyMap.h"

namespace {

using dunefront::ControllerKeyMap;
using qzutil::InputTypes;

// Read straight from the source tree, so these tests check the file in the repository and not a
// copy made by a build.
const std::string kShipped = std::string(DF_TEST_SOURCE_DIR) + "/../../Resources/shared/keymap.xml";

// Reads the shipped file and compares it control by control with the actions expected. Any log
// line fails the test, because a line is logged for each control or action name the reader does
// not know.
TEST(ControllerKeyMapTest, TheShippedMapPlaysTheKeyActionsOfTheGameScene) {
  ControllerKeyMap map;
  dftest::LogCapture log;
  ASSERT_TRUE(map.readFile(kShipped));
  // The message is built only when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  struct Case {
    int keyCode;
    int action;
  };
  const Case buttons[] = {
      {InputTypes::BUTTON_DPAD_UP, dunefront::KEY_ACTION_CAMERA_UP},
      {InputTypes::BUTTON_DPAD_DOWN, dunefront::KEY_ACTION_CAMERA_DOWN},
      {InputTypes::BUTTON_DPAD_LEFT, dunefront::KEY_ACTION_CAMERA_LEFT},
      {InputTypes::BUTTON_DPAD_RIGHT, dunefront::KEY_ACTION_CAMERA_RIGHT},
      {InputTypes::BUTTON_L1, dunefront::KEY_ACTION_ZOOM_OUT},
      {InputTypes::BUTTON_R1, dunefront::KEY_ACTION_ZOOM_IN},
      {InputTypes::BUTTON_X, dunefront::KEY_ACTION_SELECT_ACTIVE},
      {InputTypes::BUTTON_Y, dunefront::KEY_ACTION_SELECT_BUILDING},
      {InputTypes::BUTTON_L3, dunefront::KEY_ACTION_SELECT_COMMANDER},
      {ControllerKeyMap::kPauseButton, dunefront::KEY_ACTION_END_TURN},
      {InputTypes::BUTTON_B, ControllerKeyMap::kBack},
      {13, ControllerKeyMap::kBack},
      // Nothing of its own: no pointer, no confirm.
      {InputTypes::BUTTON_A, ControllerKeyMap::kNone},
      {InputTypes::BUTTON_R3, ControllerKeyMap::kNone},
  };
  for (const Case& c : buttons) {
    // Adds the key code to a failure message, since the expectation alone would not tell which row
    // of the table failed.
    SCOPED_TRACE(c.keyCode);
    EXPECT_EQ(map.actionForButton(c.keyCode), c.action);
  }
  // An axis carries two actions, one for each direction. On the vertical axis negative is down and
  // positive is up.
  EXPECT_EQ(map.actionsForAxis(InputTypes::AXIS_LEFT_X).negative, dunefront::KEY_ACTION_CAMERA_LEFT);
  EXPECT_EQ(map.actionsForAxis(InputTypes::AXIS_LEFT_X).positive, dunefront::KEY_ACTION_CAMERA_RIGHT);
  EXPECT_EQ(map.actionsForAxis(InputTypes::AXIS_LEFT_Y).negative, dunefront::KEY_ACTION_CAMERA_DOWN);
  EXPECT_EQ(map.actionsForAxis(InputTypes::AXIS_LEFT_Y).positive, dunefront::KEY_ACTION_CAMERA_UP);
  // An axis without an action still answers, with kNone for its sides.
  EXPECT_EQ(map.actionsForAxis(InputTypes::AXIS_RIGHT_X).negative, ControllerKeyMap::kNone);
}

// Feeds one map with good and bad lines mixed. A bad line must cost only itself: the good lines
// stand before, between and after the bad ones, so a reader that stopped at the first fault would
// lose the axis 3 line and the BACK button.
TEST(ControllerKeyMapTest, LinesNamingUnknownControlsOrActionsAreLeftOutWithALogLineAndTheRestUsed) {
  const std::string file =
      "<keyMaps>\n"
      "  <keyMap vendorId=\"045e\" productId=\"028e\" name=\"Pad\"><button scanCode=\"304\" keyCode=\"6\"/></keyMap>\n"
      "  <button keyCode=\"7\" action=\"T_KEY_ACTION_SELECT_ACTIVE\"/>\n"
      "  <button keyCode=\"42\" action=\"T_KEY_ACTION_END_TURN\"/>\n"
      "  <button keyCode=\"seven\" action=\"T_KEY_ACTION_END_TURN\"/>\n"
      "  <button keyCode=\"5\" action=\"T_KEY_ACTION_DANCE\"/>\n"
      "  <pause action=\"JUMP\"/>\n"
      "  <axisToButton axis=\"9\" actionNegative=\"T_KEY_ACTION_CAMERA_LEFT\"/>\n"
      "  <axisToButton axis=\"3\" actionNegative=\"T_KEY_ACTION_ZOOM_OUT\" actionPositive=\"FLY\"/>\n"
      "  <button keyCode=\"8\" action=\"BACK\"/>\n"
      "</keyMaps>\n";
  ControllerKeyMap map;
  dftest::LogCapture log;
  ASSERT_TRUE(map.read(file.data(), file.size(), "test.xml"));
  // In the order of the faults in the file, because the loop below pairs the first log line with
  // the first entry, and so on. The axis 3 line appears here for its unknown positive action
  // although its other half is used.
  const char* expected[] = {"button keyCode \"42\"", "button keyCode \"seven\"", "\"T_KEY_ACTION_DANCE\"",
                            "pause action \"JUMP\"", "axisToButton axis \"9\"", "\"FLY\""};
  // Fatal on a mismatch, since the loop indexes the log lines by the length of the expected list.
  ASSERT_EQ(log.lines().size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_NE(log.lines()[i].find(expected[i]), std::string::npos) << log.lines()[i];
    // Each line must also carry the name passed to read(), so that a reader of the log knows which
    // map it came from.
    EXPECT_NE(log.lines()[i].find("test.xml"), std::string::npos) << log.lines()[i];
  }
  EXPECT_EQ(map.actionForButton(7), dunefront::KEY_ACTION_SELECT_ACTIVE);
  EXPECT_EQ(map.actionForButton(8), ControllerKeyMap::kBack);
  // The control is known but its action is not, so the button stays without an action.
  EXPECT_EQ(map.actionForButton(5), ControllerKeyMap::kNone);
  EXPECT_EQ(map.actionForButton(6), ControllerKeyMap::kNone) << "the framework's own mapping is not a line of ours";
  EXPECT_EQ(map.actionForButton(ControllerKeyMap::kPauseButton), ControllerKeyMap::kNone);
  EXPECT_EQ(map.actionsForAxis(3).negative, dunefront::KEY_ACTION_ZOOM_OUT) << "the known half of the line";
  EXPECT_EQ(map.actionsForAxis(3).positive, ControllerKeyMap::kNone);
  // The lines for button 7, axis 3 and button 8. The half-used axis line counts as one, while the
  // six faults and the keyMap family add nothing.
  EXPECT_EQ(map.lineCount(), 3u);
}

// The shipped file found through the search paths, as the game finds it among its resources.
class ShippedInResources {
 public:
  // Copies the search paths before adding to them, so the destructor can put back exactly what was
  // there.
  ShippedInResources() : saved_(cocos2d::FileUtils::getInstance()->getSearchPaths()) {
    resources_.write("keymap.xml", dftest::readFile(kShipped));
    // Added at the front, so this copy is found ahead of a keymap.xml in any other search path.
    cocos2d::FileUtils::getInstance()->addSearchPath(resources_.path(), true);
  }
  // Runs before the members are destroyed, so the search paths stop naming the directory while
  // resources_ still exists.
  ~ShippedInResources() { cocos2d::FileUtils::getInstance()->setSearchPaths(saved_); }

 private:
  dftest::TempDir resources_;
  std::vector<std::string> saved_;
};

// Walks through the states a download can be in: absent, without controller lines, with them, cut
// short, and too large. Each load starts afresh from the files, and BUTTON_X tells which map won,
// because the shipped map gives it an action and none of the downloads do.
TEST(ControllerKeyMapTest, ADownloadedMapWithControllerLinesReplacesTheShippedOne) {
  dftest::WritableDir data;
  ShippedInResources resources;
  // Without a download, the shipped map.
  const ControllerKeyMap shipped = ControllerKeyMap::load();
  // The baseline for the checks below: if the shipped map were not found here, a later fallback to
  // it would prove nothing.
  ASSERT_EQ(shipped.actionForButton(InputTypes::BUTTON_X), dunefront::KEY_ACTION_SELECT_ACTIVE);

  // A download of controller families only leaves the shipped lines in force.
  data.write(qzinternal::REMOTE_KEYMAP_FILE,
             "<keyMaps><keyMap vendorId=\"1\" productId=\"2\"><button scanCode=\"1\" keyCode=\"6\"/></keyMap></keyMaps>");
  // The button inside the keyMap element belongs to that controller family and has no action, so
  // it does not count as a controller line.
  EXPECT_EQ(ControllerKeyMap::load().actionForButton(InputTypes::BUTTON_X), dunefront::KEY_ACTION_SELECT_ACTIVE);

  // The same key code 6 as before, but now directly under the root with an action, which makes it
  // a controller line.
  data.write(qzinternal::REMOTE_KEYMAP_FILE,
             "<keyMaps><button keyCode=\"6\" action=\"T_KEY_ACTION_SELECT_ACTIVE\"/></keyMaps>");
  const ControllerKeyMap downloaded = ControllerKeyMap::load();
  EXPECT_EQ(downloaded.actionForButton(InputTypes::BUTTON_A), dunefront::KEY_ACTION_SELECT_ACTIVE);
  // The download replaces the shipped map as a whole and is not merged into it: BUTTON_X loses its
  // shipped action because the download does not name it.
  EXPECT_EQ(downloaded.actionForButton(InputTypes::BUTTON_X), ControllerKeyMap::kNone);

  // A file that is no XML, or far too large, is not used at all.
  data.write(qzinternal::REMOTE_KEYMAP_FILE, "<keyMaps><button keyCode=");
  // The XML breaks off inside an attribute, so the shipped map is used again and not the download
  // that was loaded before.
  EXPECT_EQ(ControllerKeyMap::load().actionForButton(InputTypes::BUTTON_X), dunefront::KEY_ACTION_SELECT_ACTIVE);
  dftest::LogCapture log;
  // The spaces alone reach kMaxFileBytes and the tags push the file past it. It is otherwise well
  // formed and has a valid controller line, so only its size can be the reason it is refused.
  data.write(qzinternal::REMOTE_KEYMAP_FILE,
             "<keyMaps>" + std::string(ControllerKeyMap::kMaxFileBytes, ' ') +
                 "<button keyCode=\"6\" action=\"T_KEY_ACTION_SELECT_ACTIVE\"/></keyMaps>");
  EXPECT_EQ(ControllerKeyMap::load().actionForButton(InputTypes::BUTTON_X), dunefront::KEY_ACTION_SELECT_ACTIVE);
  EXPECT_TRUE(log.contains("larger than")) << "a refused file says so";
}

}  // namespace
