#pragma once

#include <functional>

namespace cocos2d {
class Node;
}

// What the single-player level selection asks of its faction choice: which of the four ways on
// the player took, the choice's enter animation (whose end lowers the interface block the scene
// raised) and its exit animation.
namespace factionpage {

struct Choices {
  std::function<void()> tutorial;
  std::function<void()> second;
  std::function<void()> first;
  std::function<void()> proceed;
};

// As high as the window less heightReduction (the carousel's height that follows it); null when
// it cannot be made.
cocos2d::Node* create(float heightReduction, Choices choices);
void startEnterAnimation(cocos2d::Node* page);
void startExitAnimation(cocos2d::Node* page);
void disableButtons(cocos2d::Node* page);
// The buttons of the first side, the second side, the tutorial and Continue, in that order; for
// the tests, which tap them as a player does.
cocos2d::Node* button(cocos2d::Node* page, int index);

}  // namespace factionpage
