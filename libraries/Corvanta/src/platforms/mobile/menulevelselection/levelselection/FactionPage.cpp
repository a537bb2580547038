/*
 * Wraps the faction selection node so that its member selectors end in plain callbacks. A tapped
 * tile calls a method of the page, which runs the matching function from the choices moved in at
 * creation. The free functions take any node and cast it, so a null or foreign page makes them do
 * nothing, or return null where a button is asked for.
 */
#include "platforms/mobile/menulevelselection/levelselection/FactionPage.h"

#include <utility>

#include "platforms/mobile/menulevelselection/factionselection/FactionButton.h"
#include "platforms/mobile/menulevelselection/factionselection/FactionSelectionNode.h"

namespace factionpage {

namespace {

// The faction tiles answer through member selectors of a target they do not retain; the page is
// its own target, so the choices live exactly as long as the tiles that call them.
class ChoicePage : public FactionSelectionNode {
 public:
  static ChoicePage* create(float heightReduction, Choices choices) {
    auto* page = new ChoicePage();
    // Stored before initSelection hands the page out as the selectors' target.
    page->choices_ = std::move(choices);
    // The selectors go in as tutorial, second, first, proceed, which differs from the numbering
    // used by button(). All four have the same type, so a swapped pair would still compile and
    // start the wrong choice.
    if (!page->initSelection(heightReduction, page, static_cast<Selector>(&ChoicePage::tutorialChosen),
                             static_cast<Selector>(&ChoicePage::secondChosen),
                             static_cast<Selector>(&ChoicePage::firstChosen),
                             static_cast<Selector>(&ChoicePage::proceedChosen))) {
      // The page is not in the autorelease pool yet, so a failed one is deleted directly.
      delete page;
      return nullptr;
    }
    page->autorelease();
    return page;
  }

 private:
  static void run(const std::function<void()>& choice) {
    // Calling an empty std::function throws, so a choice the caller left unset is skipped.
    if (choice) choice();
  }
  void tutorialChosen() { run(choices_.tutorial); }
  void secondChosen() { run(choices_.second); }
  void firstChosen() { run(choices_.first); }
  void proceedChosen() { run(choices_.proceed); }

  Choices choices_;
};

FactionSelectionNode* selection(cocos2d::Node* page) { return dynamic_cast<FactionSelectionNode*>(page); }

}  // namespace

cocos2d::Node* create(float heightReduction, Choices choices) {
  return ChoicePage::create(heightReduction, std::move(choices));
}

void startEnterAnimation(cocos2d::Node* page) {
  if (auto* node = selection(page)) node->startEnterAnimation();
}

void startExitAnimation(cocos2d::Node* page) {
  if (auto* node = selection(page)) node->startExitAnimation();
}

void disableButtons(cocos2d::Node* page) {
  if (auto* node = selection(page)) node->disableButtons();
}

cocos2d::Node* button(cocos2d::Node* page, int index) {
  FactionSelectionNode* node = selection(page);
  if (node == nullptr) return nullptr;
  switch (index) {
    case 0: return node->getFirstButton();
    case 1: return node->getSecondButton();
    case 2: return node->getTutorialButton();
    case 3: return node->getContinueButton();
    default: return nullptr;
  }
}

}  // namespace factionpage
