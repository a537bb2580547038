#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "2d/Node.h"
#include "base/Types.h"
#include "math/Size.h"
#include "util/MySocialgamingDelegate.h"

namespace cocos2d {
class EventListenerCustom;
class Label;
class LayerColor;
class Sprite;
}  // namespace cocos2d

class CCScrollLayer;
class MenuButton;

// The base of every modal dialog: a stretchable plate of four sprite pieces around one content
// node, side buttons that slide out of the plate's edges, a grey-out of the scene behind, a scale
// animation with a sound to open and close, animated content switches and a scroll bar beside
// content taller than the window allows. It lives on the notification node, so it survives scene
// changes until it removes itself, and while it is shown the game counts as paused.
class Popup : public cocos2d::Node, public MySocialgamingDelegate {
 public:
  enum PopupSize : int32_t { POPUP_SIZE_SMALL = 0, POPUP_SIZE_LARGE = 1 };

  // Node tags of the side buttons: their state.
  enum ButtonTag { BUTTON_REMOVING = 0, BUTTON_SHOWN = 3, BUTTON_NEW = 4, BUTTON_HIDDEN = 5 };
  // Plate children that belong to the scroll bar.
  static constexpr int TAG_SCROLL = 1;
  static constexpr int ACTION_SLIDE_OUT = 111;
  static constexpr int ACTION_SLIDE_IN = 112;
  static constexpr int SIDE_BUTTON_PRIORITY = -501;

  // Where popups are shown. The game's notification manager installs its entry points here when
  // it starts.
  struct Presenter {
    std::function<void(Popup*)> display;
    // Called right after a popup has taken itself off the screen.
    std::function<void()> dismissed;
  };
  static void setPresenter(Presenter presenter);

  static const cocos2d::Color3B TEXT_COLOR_DEFAULT;

  // Autoreleased, or null when the plate cannot be built; null content becomes an empty node.
  static Popup* createWithNode(cocos2d::Node* content);
  static Popup* createWithNodeLarge(cocos2d::Node* content);

  bool initPopup(cocos2d::Node* content, PopupSize size);

  // On the notification node at once, above any popup already shown.
  void show(bool greyOut);
  // Starts the closing animation; from here on the popup is inert.
  void dismiss();

  // The confirm button on the left and the cancel button on the right; a press disables the
  // button, runs the target's selector when both are set, then closes the popup.
  MenuButton* addOkButton(cocos2d::Ref* target, cocos2d::SEL_CallFunc selector, bool unused = true);
  MenuButton* addCancelButton(cocos2d::Ref* target, cocos2d::SEL_CallFunc selector, bool unused = true);
  MenuButton* addButtonLeft(std::function<void(MenuButton*)> callback, const std::string& icon, bool unused = true);
  MenuButton* addButtonRight(std::function<void(MenuButton*)> callback, const std::string& icon, bool unused = true);
  void onOkClicked(MenuButton* button);
  void onCancelClicked(MenuButton* button);

  // Retires the shown side buttons and slides out the new ones.
  void updateButtons();

  void replaceContentNode(cocos2d::Node* content);
  void createContentNode(cocos2d::Ref* content);
  void removeContentNode();

  void setBackKeyBehaviour(std::function<void(MenuButton*)> function, cocos2d::Ref* target);
  void setHandleBackKeyLikeCancel(const bool& likeCancel) { handleBackKeyLikeCancel_ = likeCancel; }

  float getPopupPositionX() const;
  float getPopupPositionY() const;
  void setPopupPositionX(float x);
  void setPopupPositionY(float y);

  cocos2d::Node* getCurrentContentNode() const { return currentContentNode_; }
  cocos2d::Node* getMainContentNode() const { return mainContentNode_; }

  void creatScrollbar(cocos2d::Label* label);
  void contentMoved(cocos2d::Ref* sender);

  // The back key while this popup is the topmost one: true when the popup took it. Without a back
  // action of its own, a popup that still shows its default cancel button is cancelled by it.
  virtual bool handleBackKey();
  // Enter while this popup is the topmost one presses its confirm button (the first shown on the
  // left) as a tap would; true when the popup took the key, false when it has nothing to confirm.
  virtual bool handleConfirmKey();
  virtual void onOpened();
  void onSocialGamingGUIFinished(const std::string&) override {}
  virtual void resizeScreen();

  void onEnter() override;
  void onExit() override;

  // What the plate is made of now, for callers that place things on it.
  cocos2d::Node* getPlateNode() const { return plateNode_; }
  cocos2d::Sprite* getPlateMiddleLower() const { return plateMiddleLower_; }
  cocos2d::Sprite* getPlateMiddleUpper() const { return plateMiddleUpper_; }
  cocos2d::LayerColor* getGreyLayer() const { return greyLayer_; }
  CCScrollLayer* getScrollLayer() const { return scrollLayer_; }
  cocos2d::Node* getScrollHandleNode() const { return scrollHandleNode_; }
  const std::vector<MenuButton*>& getLeftButtons() const { return leftButtons_; }
  const std::vector<MenuButton*>& getRightButtons() const { return rightButtons_; }
  int getPlateWidth() const { return plateWidth_; }
  int getPlateHeight() const { return plateHeight_; }
  float getMarginX() const { return marginX_; }
  float getMarginY() const { return marginY_; }
  const cocos2d::Size& getContentAreaSize() const { return contentAreaSize_; }
  int getHandleTopY() const { return handleTopY_; }
  int getHandleBottomY() const { return handleBottomY_; }
  bool isDismissing() const { return dismissing_; }
  float getPlateScale() const { return plateScale_; }

 protected:
  Popup() = default;
  ~Popup() override;

  cocos2d::Node* mainContentNode_ = nullptr;

  // For dialogs that bring their own frame instead of the stretchable plate: the node (retained
  // here) that opens, closes and carries the side buttons, and the area they line up against.
  void adoptPlateNode(cocos2d::Node* plate, const cocos2d::Size& contentArea);

 private:
  MenuButton* createButton(const std::string& normal, const std::string& pressed, const std::string& selected,
                           std::function<void(MenuButton*)> callback, const std::string& icon, float iconOffset);
  void hideButtons();
  void showButtons();
  void hideSide(std::vector<MenuButton*>& side, float dx);
  void showSide(std::vector<MenuButton*>& side, float dx);
  void forgetButton(MenuButton* button);
  MenuButton* shownDefaultCancelButton() const;
  std::vector<MenuButton*> newButtons() const;
  void dropButtons(const std::vector<MenuButton*>& buttons);
  // Plate height for content of this height, capped below the window top: sets the middle pieces'
  // scales and places, and returns the new plate height. Animated over the given seconds when
  // positive.
  int growPlate(int baseHeight, float neededHeight, float reserve, float bannerHeight, float seconds);
  void placeMiddlePiece(cocos2d::Sprite* piece, float scaleY, float y, float seconds);
  void remove();
  void finishSwitch();

  cocos2d::Node* plateNode_ = nullptr;
  cocos2d::Node* currentContentNode_ = nullptr;
  cocos2d::Node* pendingContentNode_ = nullptr;
  cocos2d::SEL_CallFunc okSelector_ = nullptr;
  cocos2d::SEL_CallFunc cancelSelector_ = nullptr;
  cocos2d::Ref* cancelTarget_ = nullptr;
  cocos2d::Ref* okTarget_ = nullptr;
  // The button addCancelButton made; it counts only while it is still one of the right buttons.
  MenuButton* defaultCancelButton_ = nullptr;
  std::function<void(MenuButton*)> backKeyFunction_;
  cocos2d::Ref* backKeyTarget_ = nullptr;
  cocos2d::Node* scrollHandleNode_ = nullptr;
  cocos2d::LayerColor* greyLayer_ = nullptr;
  cocos2d::Sprite* plateTop_ = nullptr;
  cocos2d::Sprite* plateBottom_ = nullptr;
  cocos2d::Sprite* plateMiddleLower_ = nullptr;
  cocos2d::Sprite* plateMiddleUpper_ = nullptr;
  CCScrollLayer* scrollLayer_ = nullptr;
  cocos2d::Size contentAreaSize_;
  int textAlignment_ = 1;
  PopupSize popupSize_ = POPUP_SIZE_SMALL;
  int handleTopY_ = 0;
  int handleBottomY_ = 0;
  int plateWidth_ = 0;
  int plateHeight_ = 0;
  float plateScale_ = 1.0f;
  float marginX_ = 0.0f;
  float marginY_ = 0.0f;
  float heightDelta_ = 0.0f;
  bool isSwitchingContent_ = false;
  bool canUpdateButtons_ = true;
  bool handleBackKeyLikeCancel_ = false;
  bool dismissing_ = false;
  bool removing_ = false;
  std::vector<MenuButton*> leftButtons_;
  std::vector<MenuButton*> rightButtons_;
  // The buttons the running refresh is to show; never shown, so still tagged new.
  std::vector<MenuButton*> comingButtons_;
  cocos2d::EventListenerCustom* resizeListener_ = nullptr;
};
