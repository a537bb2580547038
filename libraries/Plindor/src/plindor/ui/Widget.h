#pragma once

#include <cstdint>
#include <vector>

#include "2d/Node.h"
#include "plindor/ui/BorderSpec.h"
#include "plindor/ui/CommandHandler.h"
#include "plindor/ui/LayoutConstraints.h"
#include "plindor/ui/WidgetTypes.h"
#include "plindor/ui/declarative/Property.h"

namespace plindor {
namespace ui {

// The base of the measure-and-layout toolkit: an engine node that also takes commands.
//
// Widgets form their own tree through parent-widget links beside the node tree (a parent may
// hold a child's node on any node inside itself). Layout runs in two passes driven by the
// hosting node: measure (what do you need under these constraints?) then layout (here is your
// rectangle). Setters only mark the layout dirty; the host lays out on its next visit.
//
// Focus is a path of focus children from the root; commands travel down it and climb back up
// until someone completes them. The parent, focus-child and last-focus links never own, and a
// widget that is destroyed drops every such link that names it, so none of them can dangle.
class Widget : public cocos2d::Node, public CommandHandler {
 public:
  // Widgets are made with Create<T>(), which runs init and the post-initialisation hook.
  Widget() = default;
  ~Widget() override;
  bool init() override;

  // --- widget tree ---
  void attachChildWidget(Widget* child);
  void attachChildWidgetOn(Widget* child, cocos2d::Node* node);
  void detachChildWidget(Widget* child);
  void reorderChildWidget(Widget* child, int z);
  Widget* getParentWidget() { return _parentWidget; }
  const Widget* getParentWidget() const { return _parentWidget; }
  // For hosts that stand between a tree and an embedding widget.
  void setParentWidget(Widget* parent);
  int getLayoutDepth() const;
  bool isDescendantOf(const Widget* other) const;
  bool isAncestorOf(const Widget* other) const;

  // --- borders, alignment, visibility ---
  void setInnerBorder(const BorderSpec& border);
  void setOuterBorder(const BorderSpec& border);
  const BorderSpec& getInnerBorder() const { return _innerBorder; }
  const BorderSpec& getOuterBorder() const { return _outerBorder; }
  void setHorizontalAlignment(HorizontalAlignment alignment);
  void setVerticalAlignment(VerticalAlignment alignment);
  HorizontalAlignment getHorizontalAlignment() const { return _horizontalAlignment; }
  VerticalAlignment getVerticalAlignment() const { return _verticalAlignment; }
  void setVisibility(Visibility visibility);
  Visibility getVisibility() const { return _visibility; }
  void invalidateLayout();
  bool isLayoutDirty() const { return _layoutDirty; }

  // --- measure and layout ---
  cocos2d::Size measure(const LayoutConstraints& constraints);
  cocos2d::Size measureChildren(const LayoutConstraints& constraints);
  const cocos2d::Size& getMeasuredSize() const;
  cocos2d::Size getMeasuredOuterSize() const;
  cocos2d::Size getMeasuredInnerSize() const;
  // The rectangle includes the outer border, in the coordinates of the node holding this one.
  void layout(const cocos2d::Rect& rect);
  const cocos2d::Size& getDimension() const { return _layoutRect.size; }
  const cocos2d::Rect& getLayoutRect() const { return _layoutRect; }

  static cocos2d::Rect applyAlignment(const cocos2d::Rect& rect, const cocos2d::Rect& area,
                                      HorizontalAlignment alignment);
  static cocos2d::Rect applyAlignment(const cocos2d::Rect& rect, const cocos2d::Rect& area,
                                      HorizontalAlignment alignment, HorizontalAlignment fallback);
  static cocos2d::Rect applyAlignment(const cocos2d::Rect& rect, const cocos2d::Rect& area,
                                      VerticalAlignment alignment);
  static cocos2d::Rect applyAlignment(const cocos2d::Rect& rect, const cocos2d::Rect& area, VerticalAlignment alignment,
                                      VerticalAlignment fallback);

  // --- visibility in the ancestors ---
  bool isVisibleInParents() const;
  // The rectangle is in the coordinates of this widget's node parent.
  virtual bool isVisibleRect(const cocos2d::Rect& rect) const;
  void requestWidgetBecomeVisibleInParents();
  virtual void requestAreaBecomeVisible(const cocos2d::Rect& rect);

  // --- commands ---
  Command::Result forwardCommand(const Command& command) override;

  // --- focus ---
  void setFocusable(bool focusable) { setCapability(Capability::Focusable, focusable); }
  bool isFocusable() const { return hasCapability(Capability::Focusable); }
  void setCapability(Capability capability, bool enabled);
  const uint32_t& getCapabilities() const { return _capabilities; }
  bool canCatchFocus(FocusDirection direction);
  FocusState getFocusState() const { return _focusState; }
  void updateFocusState(FocusState state);
  Widget* getFocusChild() const { return _focusChild; }
  Widget* getLastFocus() const { return _lastFocus; }
  Widget* findFocus();
  void requestFocus();
  void clearFocus();
  void clearChildFocus(Widget* child, bool upward);
  void clearFocusOfChild(Widget* descendant);
  void clearFocusState();
  bool forwardFocusToChildren(FocusDirection direction);

  virtual Widget* findNextFocus(FocusDirection direction);
  virtual Widget* findNextFocus(Widget* current, FocusDirection direction);
  virtual bool moveSelector(FocusDirection direction);
  virtual bool switchFocus(Widget* target, FocusDirection direction);
  virtual bool tryCatchFocus(FocusDirection direction);

  // --- debug drawing ---
  static void setLayoutDebugEnabled(bool enabled);
  static bool isLayoutDebugEnabled();
  void visit(cocos2d::Renderer* renderer, const cocos2d::Mat4& parentTransform, uint32_t parentFlags) override;
  using cocos2d::Node::visit;

  // Creation hooks, public so the factory can reach every widget class.
  virtual void onInitialize();
  virtual void onPostInitialize();

 protected:
  virtual cocos2d::Size onMeasure(const LayoutConstraints& constraints);
  virtual cocos2d::Size onMeasureChildren(const LayoutConstraints& constraints);
  // Both rectangles are in the widget's own coordinates; the second lies inside the inner border.
  virtual void onLayout(const cocos2d::Rect& rect);
  virtual void onLayoutChildren(const cocos2d::Rect& rect);
  // Runs before the new state is stored: getFocusState still gives the old one.
  virtual void onFocusStateChanged(FocusState state);
  Command::Result onCommand(const Command& command) override;

  void drawLayoutBorderInfo(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags);

 private:
  bool hasCapability(Capability capability) const;
  void attach(Widget* child, cocos2d::Node* node);
  // Maps a rectangle in this widget's node-parent space into its parent widget's.
  cocos2d::Rect rectInParentWidgetSpace(const cocos2d::Rect& rect) const;

  // Every non-owning link goes through here, so the target knows who names it.
  void link(Widget*& slot, Widget* target);
  void forgetLinksTo(const Widget* gone);
  void dropReferrer(const Widget* referrer);

  Widget* _parentWidget = nullptr;
  uint32_t _capabilities = 0;
  BorderSpec _innerBorder;
  BorderSpec _outerBorder;
  HorizontalAlignment _horizontalAlignment = HorizontalAlignment::Default;
  VerticalAlignment _verticalAlignment = VerticalAlignment::Default;
  Visibility _visibility = Visibility::Visible;
  cocos2d::Size _measuredSize;
  cocos2d::Rect _layoutRect;
  bool _layoutDirty = true;
  Widget* _focusChild = nullptr;
  Widget* _lastFocus = nullptr;
  FocusState _focusState = FocusState::Unfocused;
  // Widgets whose parent, focus-child or last-focus link names this one (once per link).
  std::vector<Widget*> _referrers;
};

extern const declarative::Property<Widget, BorderSpec> inner_border;
extern const declarative::Property<Widget, BorderSpec> outer_border;
extern const declarative::Property<Widget, HorizontalAlignment> horizontal_alignment;
extern const declarative::Property<Widget, VerticalAlignment> vertical_alignment;
extern const declarative::Property<Widget, Visibility> visibility;
extern const declarative::Property<Widget, bool> focusable;

}  // namespace ui
}  // namespace plindor
