#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>

namespace dunefront {

// What each game-controller control plays in the game: one of the key actions of the key
// settings, or the back key. Read from key-map files (the shipped "keymap.xml" and a downloaded
// copy), whose controller lines look like
//
//   <button keyCode="7" action="T_KEY_ACTION_SELECT_ACTIVE"/>      framework key code 1-15
//   <pause action="T_KEY_ACTION_END_TURN"/>                         the pause (Start) button
//   <axisToButton axis="1" actionNegative="T_KEY_ACTION_CAMERA_LEFT"
//                 actionPositive="T_KEY_ACTION_CAMERA_RIGHT"/>      framework axis 1-6
//
// and "BACK" in place of an action names the back key. The controller families' own mappings
// in such a file (lines with a scanCode and no action) belong to the input framework and are
// passed over; a controller line that names an unknown control or action is left out with a log
// line and the rest are used.
class ControllerKeyMap {
 public:
  // The back key, beside the key actions.
  static constexpr int kBack = -2;
  static constexpr int kNone = -1;
  // Stands for the pause button among the buttons.
  static constexpr int kPauseButton = 0;
  // A file beyond this is refused whole: a key map of controller lines is a few hundred bytes.
  static constexpr size_t kMaxFileBytes = 256 * 1024;

  struct AxisActions {
    int negative = kNone;
    int positive = kNone;
  };

  // Reads "keymap.xml" from the resources, then the kept download in the writable path; a
  // download with controller lines of its own replaces the shipped ones.
  static ControllerKeyMap load();

  // The lines of one document; false when it is not XML the reader takes (nothing read).
  bool read(const char* bytes, size_t size, const std::string& source);
  // A file by full path; false when it is missing, too large or unreadable.
  bool readFile(const std::string& path);

  int actionForButton(int keyCode) const;
  AxisActions actionsForAxis(int axis) const;
  bool empty() const { return buttons_.empty() && axes_.empty(); }
  size_t lineCount() const { return buttons_.size() + axes_.size(); }

  // The key action named by its settings text ("T_KEY_ACTION_END_TURN"), kBack for "BACK",
  // kNone for anything else.
  static int actionNamed(const std::string& name);

  // Used by the reader.
  void setButton(int keyCode, int action) { buttons_[keyCode] = action; }
  void setAxis(int axis, AxisActions actions) { axes_[axis] = actions; }

 private:
  std::map<int, int> buttons_;
  std::map<int, AxisActions> axes_;
};

}  // namespace dunefront
