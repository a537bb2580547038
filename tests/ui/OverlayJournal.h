/*
 * Records what overlays and popups do as short strings in one vector, so that a test can compare a
 * whole sequence of calls with a single expected list. The helpers append to whatever journal they
 * are given, and several may share one, in which case entries interleave in call order. They hold
 * a plain pointer and never check it, so the journal must be non-null and outlive them.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Popup.h"
#include "base/Ref.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/IGameEventReceiver.h"
#include "gameevents/Message.h"
#include "ui/FullscreenOverlay.h"

namespace uitest {

using Journal = std::vector<std::string>;

// The owner of an overlay: each callback writes its name to the journal.
class OverlayTarget : public cocos2d::Ref {
 public:
  explicit OverlayTarget(Journal* journal) : journal_(journal) {}
  void clicked() { journal_->push_back("clicked"); }
  void focusGained() { journal_->push_back("gained"); }
  void focusLost() { journal_->push_back("lost"); }

  // The cast turns a pointer to an OverlayTarget method into one to a Ref method, which is valid
  // only when it is invoked on an OverlayTarget.
  static cocos2d::SEL_CallFunc clickedSelector() { return static_cast<cocos2d::SEL_CallFunc>(&OverlayTarget::clicked); }
  static cocos2d::SEL_CallFunc gainedSelector() {
    return static_cast<cocos2d::SEL_CallFunc>(&OverlayTarget::focusGained);
  }
  static cocos2d::SEL_CallFunc lostSelector() { return static_cast<cocos2d::SEL_CallFunc>(&OverlayTarget::focusLost); }

 private:
  Journal* journal_;
};

// The game events an overlay sends, in order, e.g. "paused", "unpaused", "foreground".
class EventJournal : public IGameEventReceiver {
 public:
  explicit EventJournal(Journal* journal) : journal_(journal) {
    for (GameEvent event :
         {EVENT_GAME_PAUSED, EVENT_GAME_UNPAUSED, EVENT_APP_WILL_ENTER_FOREGROUND, EVENT_APP_ENTERED_BACKGROUND}) {
      GameEventDispatcher::sharedInstance()->registerEventReceiver(this, event, 0);
    }
  }
  // The dispatcher is a singleton that was handed a raw this, so the registration has to end with
  // the object.
  ~EventJournal() override { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }
  // A copy would never have registered itself, yet its destructor would unregister.
  EventJournal(const EventJournal&) = delete;
  EventJournal& operator=(const EventJournal&) = delete;

  void handleEvent(const Message& message) override {
    switch (message.getEventID()) {
      case EVENT_GAME_PAUSED:
        journal_->push_back("paused");
        break;
      case EVENT_GAME_UNPAUSED:
        journal_->push_back("unpaused");
        break;
      case EVENT_APP_WILL_ENTER_FOREGROUND:
        journal_->push_back("foreground");
        break;
      case EVENT_APP_ENTERED_BACKGROUND:
        journal_->push_back("background");
        break;
      default:
        break;
    }
  }

 private:
  Journal* journal_;
};

// A popup that answers the back key as told and notes each time it is asked.
class BackKeyPopup : public Popup {
 public:
  // Returns an autoreleased popup, so a caller that needs it beyond the current frame must retain
  // it or give it a parent.
  static BackKeyPopup* create(bool takesBackKey, Journal* journal, const std::string& name) {
    auto* popup = new BackKeyPopup(takesBackKey, journal, name);
    popup->init();
    popup->autorelease();
    return popup;
  }
  bool handleBackKey() override {
    // Noted before the answer is given, so a refused key leaves an entry too: the name "top" gives
    // "top back".
    journal_->push_back(name_ + " back");
    return takesBackKey_;
  }

 private:
  BackKeyPopup(bool takesBackKey, Journal* journal, std::string name)
      : takesBackKey_(takesBackKey), journal_(journal), name_(std::move(name)) {}
  bool takesBackKey_;
  Journal* journal_;
  std::string name_;
};

// Where a capture to be looked at goes: the gallery folder beside the built resource tree.
inline std::string galleryFile(const std::string& name) {
  // With DF_RES_DIR set to /build/res the folder is /build/gallery. Unset, "res" has an empty
  // parent, so it is gallery under the working directory.
  const char* res = std::getenv("DF_RES_DIR");
  const std::filesystem::path dir = std::filesystem::path(res != nullptr ? res : "res").parent_path() / "gallery";
  // Does nothing when the folder already exists, and throws if it cannot be made.
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

}  // namespace uitest
