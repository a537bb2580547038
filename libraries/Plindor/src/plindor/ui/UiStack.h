#pragma once

#include <vector>

#include "actions/Action.h"
#include "plindor/ui/CCPtr.h"
#include "plindor/ui/IRenderTarget.h"
#include "plindor/ui/UiState.h"
#include "plindor/ui/UiView.h"
#include "plindor/ui/Widget.h"

namespace plindor {
namespace ui {

// The screens of an interface as views: a content view at the bottom, states pushed over it,
// a queue of states waiting for their turn and an overlay above everything. It opens, hides,
// reveals and closes the views as states come and go, keeps their z-order, moves the focus to
// the topmost state that takes it, swallows touches below the topmost modal state and fades a
// separation layer in below the topmost separated state (with the background optionally drawn
// into a render target).
class UiStack : public Widget {
 public:
  enum Index : int { INDEX_FRONT = 0, INDEX_BACK = 1 };
  static constexpr float kSeparationFade = 0.5f;

  static UiStack* create();
  static UiStack* findFrom(Widget* widget);
  ~UiStack() override;

  void setContentWidget(UiView* view);
  UiView* getContentWidget() const { return _contentView.get(); }
  void setOverlayWidget(UiView* view);
  UiView* getOverlayWidget() const { return _overlayView.get(); }
  void setSeparationLayerWidget(Widget* widget);
  Widget* getSeparationLayerWidget() const { return _separationWidget.get(); }
  // Not retained.
  void setBackgroundRenderTarget(IRenderTarget* target) { _backgroundTarget = target; }

  void pushUiStateOver(UiState* state);
  void pushUiStateExclusive(UiState* state);
  bool canPushUiStateExclusive();
  void pushUiStateQueued(UiState* state, Index index);
  void removeUiState(UiState* state);
  void clearUiStack();
  void clearVolatileStates();
  void clearNonStickyStates();

  UiState* getTop() const { return _states.empty() ? nullptr : _states.back().get(); }
  bool hasUiStackElements() const { return !_states.empty(); }
  bool isEmpty() const { return _states.empty(); }
  bool isStackVolatile() const;
  const std::vector<CCPtr<UiState>>& getStates() const { return _states; }
  const std::vector<CCPtr<UiState>>& getQueue() const { return _queue; }
  cocos2d::Node* getTouchBlockNode() const { return _touchBlock.get(); }
  cocos2d::Node* getSeparationNode() const { return _separationNode.get(); }
  bool isSeparationActive() const { return _separationActive; }

  void updateFocus();
  void updateLayers();
  void fireUiStackChanged();
  void checkUiStackQueue();
  void doCloseView(UiView* view);
  void doRemoveUiState(UiState* state);
  void openTouchBlockLayer(int z);
  void closeTouchBlockLayer();
  void openSeparationLayer(int z);
  void closeSeparationLayer();

  void onInitialize() override;
  Widget* findNextFocus(Widget* current, FocusDirection direction) override;
  using Widget::findNextFocus;
  void visit(cocos2d::Renderer* renderer, const cocos2d::Mat4& parentTransform, uint32_t parentFlags) override;
  using Widget::visit;

 protected:
  cocos2d::Size onMeasureChildren(const LayoutConstraints& constraints) override;
  void onLayoutChildren(const cocos2d::Rect& rect) override;

 private:
  void setView(CCPtr<UiView>& slot, UiView* view);
  void stopSeparationFade();

  CCPtr<UiView> _contentView;
  CCPtr<UiView> _overlayView;
  std::vector<CCPtr<UiState>> _states;
  std::vector<CCPtr<UiState>> _queue;
  IRenderTarget* _backgroundTarget = nullptr;
  CCPtr<cocos2d::Node> _touchBlock;
  CCPtr<cocos2d::Node> _separationNode;
  CCPtr<cocos2d::Action> _separationFade;
  bool _separationActive = false;
  CCPtr<Widget> _separationWidget;
};

}  // namespace ui
}  // namespace plindor
