#pragma once

#include <string>

#include "ui/buttons/ButtonEdgeFrames.h"
#include "ui/buttons/MenuButton.h"

// The stretchable background alone, for a body of a given width between the two edges. There is
// no factory: construct, initialise and autorelease it.
class MenuButtonSpriteWithFrames : public MenuButton {
 public:
  MenuButtonSpriteWithFrames() = default;

  bool initWithFrames(const std::string& edge, const std::string& body, const std::string& edgeSelect,
                      const std::string& bodySelect, const std::string& edgePressed, const std::string& bodyPressed,
                      float width, Callback onClick);

  void onClicked() override;
  void onFocusGained() override;
  void onFocusLost(bool clicked) override;
  void highlightStart() override;

  const ButtonEdgeFrames& getFrames() const { return frames_; }

 private:
  ButtonEdgeFrames frames_;
};
