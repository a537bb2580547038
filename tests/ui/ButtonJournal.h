#pragma once

#include <string>
#include <vector>

#include "ui/buttons/MenuButton.h"
#include "ui/buttons/components/ButtonComponent.h"

namespace uitest {

// What a button told its components and callbacks, in order.
using Journal = std::vector<std::string>;

// A component that writes its notifications to a journal, e.g. "c0 gained", "c1 lost 1".
class RecordingComponent : public ButtonComponent {
 public:
  static RecordingComponent* create(int priority, Journal* journal, const std::string& name) {
    auto* component = new RecordingComponent(priority, journal, name);
    component->autorelease();
    return component;
  }
  void onFocusGained() override { journal_->push_back(name_ + " gained"); }
  void onHoover() override { journal_->push_back(name_ + " hoover"); }
  void onFocusLost(bool clicked) override { journal_->push_back(name_ + " lost " + (clicked ? "1" : "0")); }
  void onClicked() override { journal_->push_back(name_ + " clicked"); }

 private:
  RecordingComponent(int priority, Journal* journal, std::string name)
      : ButtonComponent(priority), journal_(journal), name_(std::move(name)) {}
  Journal* journal_;
  std::string name_;
};

// Every callback of the button writes to the journal.
inline void recordCallbacks(MenuButton* button, Journal* journal) {
  button->setOnClickedCallback([journal](MenuButton*) { journal->push_back("click"); });
  button->registerOnFocusCallbacks([journal](MenuButton*) { journal->push_back("focus gained"); },
                                   [journal](MenuButton*) { journal->push_back("focus lost"); });
  button->registerOnPressReleasCallbacks([journal](MenuButton*) { journal->push_back("press"); },
                                         [journal](MenuButton*) { journal->push_back("release"); });
  button->registerOnMouseOverCallbacks([journal] { journal->push_back("over start"); },
                                       [journal] { journal->push_back("over end"); });
}

// A bare button of that size anchored at its centre, without the click sound.
inline MenuButton* bareButton(float width = 100.0f, float height = 40.0f) {
  auto* button = new MenuButton();
  button->autorelease();
  button->removeSoundButtonComponents();
  button->setContentSize(cocos2d::Size(width, height));
  button->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  return button;
}

}  // namespace uitest
