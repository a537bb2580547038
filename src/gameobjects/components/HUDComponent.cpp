/*
 * Builds the display that floats over a unit, and switches, unfolds and bobs it. Init creates the
 * nodes, gives up if a needed one cannot be made, hangs them under a big and a small form and
 * enables the component, which puts the container on the map, registers for tasks and events and
 * brings the forms to a known start state. Each node field holds its own reference besides the
 * parent's, so nodes can leave the tree and return until releaseNodes drops them. The flags
 * small_, extended_ and idleRunning_ hold the state, and a transition to the state already reached
 * does nothing.
 */
#include "gameobjects/components/HUDComponent.h"

#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>

#include "2d/LabelAtlas.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "AppDelegate.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "CC_Helper.h"
#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "actions/ColorActions.h"
#include "actions/MoveActions.h"
#include "actions/Repeat.h"
#include "actions/Sequence.h"
#include "actions/TransformActions.h"
#include "base/Log.h"
#include "cocos2dextensions/CCColoredProgressTimer.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameobjects/NodeContainer.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/LeaderUnitComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"

namespace {

// Form actions: the fade out and hide, the scale in, the settle after bobbing.
constexpr int kTagFadeOut = 0;
constexpr int kTagFadeIn = 1;
constexpr int kTagSettle = 2;

// Indexed by the HUD_ICON_ values, so the names must stay in the order of that enum.
const char* const kIconFrames[HUD_ICON_COUNT] = {"iconAttackActive",      "iconSupplyActive",  "iconRepairActive",
                                                 "iconCaptureActive",     "iconRestockActive", "iconBoardActive",
                                                 "iconBoardBunkerActive", "iconAlertActive",   "iconSuppressedActive"};

const cocos2d::Color3B kHealthGreen(125, 197, 1);
const cocos2d::Color3B kPreviewRed(180, 25, 0);
const cocos2d::Color3B kRed(255, 0, 0);
const cocos2d::Color3B kWhite(255, 255, 255);

constexpr float kIconY = 6.25f;
constexpr float kResourceBarY = 6.0f;
constexpr float kResourceBarScale = 0.4f;

// Flag and wings are children of the big form, so these are offsets from its origin. Unfolding
// lifts the flag from 7 to 19.5.
const cocos2d::Vec2 kFlagUnfolded(0.0f, 19.5f);
const cocos2d::Vec2 kFlagFolded(0.0f, 7.0f);
const cocos2d::Vec2 kLeftWingUnfolded(8.6f, 8.55f);
const cocos2d::Vec2 kRightWingUnfolded(-8.6f, 8.55f);
const cocos2d::Vec2 kLeftWingFolded(-8.6f, -14.75f);
const cocos2d::Vec2 kRightWingFolded(8.6f, -14.75f);
// Points on the way that carry a wing outwards before it reaches its place: unfolding, the left
// wing's x goes from -8.6 to -12.9 and then to 8.6.
const cocos2d::Vec2 kLeftWingSwingOut(-12.9f, 5.9f);
const cocos2d::Vec2 kRightWingSwingOut(12.9f, 5.9f);
const cocos2d::Vec2 kLeftWingSwingIn(-12.9f, 4.425f);
const cocos2d::Vec2 kRightWingSwingIn(12.9f, 4.425f);
constexpr float kWingFoldedRotation = 78.0f;

// Overwrites the field without releasing what it held, so the field must be empty beforehand;
// buildIdleAction releases the old action first for this reason.
template <class T>
void retainInto(T*& field, T* node) {
  if (node) node->retain();
  field = node;
}

// Setting the field to null makes a repeated release harmless, which removeThisComponent needs
// because the destructor calls it again.
template <class T>
void releaseField(T*& field) {
  if (field) field->release();
  field = nullptr;
}

cocos2d::FiniteTimeAction* sineInOut(cocos2d::ActionInterval* action) { return cocos2d::EaseSineInOut::create(action); }

}  // namespace

HUDComponent::HUDComponent() { setType(COMPONENT_TYPE_HUD); }

HUDComponent::~HUDComponent() { HUDComponent::removeThisComponent(); }

HUDComponent* HUDComponent::createHUDComponentForUnit(Unit* unit, int priority, const char* name) {
  auto* component = new HUDComponent();
  if (!component->initHUDComponentForUnit(unit, priority, name)) {
    delete component;
    return nullptr;
  }
  component->autorelease();
  return component;
}

bool HUDComponent::initHUDComponentForUnit(Unit* unit, int priority, const char* name) {
  if (!unit || !ObjectComponent::initForObject(unit, priority, name, 0)) return false;
  unit_ = unit;
  map_ = HexMap::currentMap;
  // Some nodes may exist already when one fails, so they are released here. Setting unit_ to null
  // then keeps the destructor's removal from looking at the owner.
  if (!createNodes()) {
    releaseNodes();
    unit_ = nullptr;
    return false;
  }
  // The unit gets to know its display only once the nodes are complete; removeThisComponent takes
  // the pointer back.
  unit->setHudComp(this);
  assembleForms();
  // Must be read before enabling, since fadeIn shows nothing while this flag is set: in a cutscene
  // both forms start hidden.
  cutscene_ = unit->getContext() && unit->getContext()->getInt("cutscene.mode") == 1;
  enableComponent();
  return true;
}

// --- construction -------------------------------------------------------------------------------

bool HUDComponent::createNodes() {
  // Failures are collected instead of ending the method, so one run logs each frame that is not
  // loaded. The affected fields stay null, hence the null checks below.
  bool complete = true;
  auto frame = [&complete](const std::string& name) -> cocos2d::Sprite* {
    cocos2d::Sprite* sprite = cocos2d::Sprite::createWithSpriteFrameName(name);
    if (!sprite) {
      cocos2d::log("HUDComponent: the frame '%s' is not loaded", name.c_str());
      complete = false;
    }
    return sprite;
  };
  auto bar = [&complete](const char* file, const cocos2d::Color3B& color, float y) -> CCColoredProgressTimer* {
    CCColoredProgressTimer* timer = CCColoredProgressTimer::progressWithFile(file);
    if (!timer) {
      complete = false;
      return nullptr;
    }
    timer->setType(cocos2d::ProgressTimer::Type::BAR);
    // With the midpoint at the left edge and change along x alone, a percentage of 40 shows the
    // left 40 percent of the bar.
    timer->setMidpoint(cocos2d::Vec2(0.0f, 0.5f));
    timer->setBarChangeRate(cocos2d::Vec2(1.0f, 0.0f));
    timer->setColor(color);
    timer->setPositionY(y);
    return timer;
  };
  auto resourceBar = [&bar](const cocos2d::Color3B& color) -> CCColoredProgressTimer* {
    CCColoredProgressTimer* timer = bar("gfx/neutralBar.PNG", color, kResourceBarY);
    if (timer) {
      // Anchored at the left edge, so x is where the bar begins, whatever its width.
      timer->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
      timer->setScale(kResourceBarScale);
    }
    return timer;
  };
  auto icon = [&frame](const char* name, const cocos2d::Color3B& color) -> cocos2d::Sprite* {
    cocos2d::Sprite* sprite = frame(name);
    if (sprite) {
      sprite->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
      sprite->setPositionY(kIconY);
      sprite->setColor(color);
    }
    return sprite;
  };
  // The label scales divide by this factor, so a value of 0 or less is replaced by 1.
  const float factor = velmora::FONT_SIZE_FACTOR_NUMBER > 0 ? velmora::FONT_SIZE_FACTOR_NUMBER : 1.0f;
  auto numbers = [&complete, factor]() -> cocos2d::LabelAtlas* {
    // The digit cells grow with the factor and the scale shrinks them back: a factor of 2 cuts
    // cells of 12 by 18, and a scale of 1/2 shows them as 6 by 9.
    cocos2d::LabelAtlas* label = cocos2d::LabelAtlas::create("00", "gfx/numbers.PNG", static_cast<int>(6 * factor),
                                                             static_cast<int>(9 * factor), '0');
    if (!label) {
      cocos2d::log("HUDComponent: no digit labels from 'gfx/numbers.PNG'");
      complete = false;
    }
    return label;
  };

  const std::string suffix =
      dunefront::Utility::getFactionSuffix(unit_->getPlayer() ? unit_->getPlayer()->getFractionId() : -1);
  AttackHandlerComponent* weapons = unit_->getAttackHandlerComp();
  // Taken once. Nodes for supply, slots, ammo and fuel are created only if the unit has that row
  // now; otherwise their fields stay null.
  const hud_layout::Rows rows = currentRows();

  retainInto(badge_, frame("triangle"));
  retainInto(noAttackMarker_, frame("triangleShot"));
  if (noAttackMarker_) noAttackMarker_->setVisible(false);
  retainInto(enemyMarker_, frame("enemy" + suffix));
  retainInto(flag_, frame("triangleFlag" + suffix));

  retainInto(bigHealthBar_, bar("gfx/greenBar.PNG", kHealthGreen, 7.2f));
  retainInto(bigHealthPreviewBar_, bar("gfx/greenBar.PNG", kRed, 7.2f));
  retainInto(smallHealthBar_, bar("gfx/greenBar.PNG", kHealthGreen, -1.2f));
  retainInto(smallHealthPreviewBar_, bar("gfx/greenBar.PNG", kRed, -1.2f));
  for (CCColoredProgressTimer* preview : {bigHealthPreviewBar_, smallHealthPreviewBar_}) {
    if (preview) preview->setVisible(false);
  }

  retainInto(actionPointsLabel_, numbers());
  if (actionPointsLabel_) {
    actionPointsLabel_->setScale(1.0f / factor);
    actionPointsLabel_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    // A unit that can have no action points shows no number, rather than a lasting 0.
    actionPointsLabel_->setVisible(unit_->getMaxActionPoints() != 0);
  }

  retainInto(smallWings_, frame("smallWings"));
  if (smallWings_) smallWings_->setPositionY(0.3f);

  retainInto(extension_, frame(hud_layout::extensionFrame(rows)));
  if (extension_) {
    // Anchored at the bottom, so the vertical scaling in extend and retract makes the strip grow
    // up from its lower edge and sink back to it.
    extension_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.0f));
    extension_->setPositionY(9.8f);
  }

  retainInto(leftWing_, frame("wing"));
  retainInto(rightWing_, frame("wing"));
  // The anchors lie outside the sprite: at 1.2 the left wing's position is a fifth of its width
  // beyond its right edge, and the wing turns about that point. The right wing mirrors this with 1
  // - 1.2 = -0.2.
  if (leftWing_) leftWing_->setAnchorPoint(cocos2d::Vec2(1.2f, -0.2f));
  if (rightWing_) {
    rightWing_->setFlippedX(true);
    rightWing_->setAnchorPoint(cocos2d::Vec2(-0.2f, -0.2f));
  }

  if (rows.supply) {
    retainInto(suppliesIcon_, icon("supplies icon", kWhite));
    retainInto(suppliesBar_, resourceBar(hud_layout::kLight));
    retainInto(suppliesBackground_, resourceBar(hud_layout::kEmpty));
    retainInto(suppliesPreviewBar_, resourceBar(kPreviewRed));
    if (suppliesPreviewBar_) suppliesPreviewBar_->setVisible(false);
  }

  if (rows.slots) {
    // No null check is needed, as currentRows sets slots only for a unit with a transport
    // component.
    const int maxLoad = unit_->getTransportComp()->getMaxLoad();
    for (int i = 0; i < static_cast<int>(slotIcons_.size()); ++i) {
      cocos2d::Sprite* slot = frame("slot icon");
      if (slot) {
        slot->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
        slot->setPositionY(kIconY);
        slot->setColor(hud_layout::kLight);
        // The icons exist whatever the limit and the surplus is hidden: a maximum load of 2 shows
        // indexes 0 and 1.
        slot->setVisible(i < maxLoad);
      }
      retainInto(slotIcons_[static_cast<size_t>(i)], slot);
    }
  }

  if (rows.ammo) {
    retainInto(ammoIcon_, icon("ammo icon", kWhite));
    retainInto(ammoBar_, resourceBar(hud_layout::kLight));
    retainInto(ammoPreviewBar_, resourceBar(kPreviewRed));
    if (ammoPreviewBar_) ammoPreviewBar_->setVisible(false);
    retainInto(ammoBackground_, resourceBar(hud_layout::kEmpty));
  }

  // Depends on the weapons, not on the ammo row. An unarmed unit has no such marker, which is why
  // checkForLeader and setAttackDisplayFrame test for null.
  if (weapons) {
    retainInto(attacksLeftMarker_, frame("attackLeft"));
    if (attacksLeftMarker_) {
      attacksLeftMarker_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
      attacksLeftMarker_->setPositionY(-8.0f);
    }
  }

  if (rows.fuel) {
    retainInto(fuelIcon_, icon("fuel icon", kWhite));
    retainInto(fuelBar_, resourceBar(hud_layout::kLight));
    retainInto(fuelBackground_, resourceBar(hud_layout::kEmpty));
    retainInto(fuelPreviewBar_, resourceBar(kRed));
    // Kept visible but empty, whereas the supply and ammo previews are switched off through their
    // visibility.
    if (fuelPreviewBar_) fuelPreviewBar_->setPercentage(0.0f);
  }

  AirplaneComponent* airplane = unit_->getAirplaneComp();
  // Depends on the turn limit and not on rows.countdown, which follows the turns left and can
  // change during play.
  if (airplane && airplane->getMaxTurns() > 0) {
    retainInto(countdownIcon_, icon("countdown icon", hud_layout::kLight));
    retainInto(countdownLabel_, numbers());
    if (countdownLabel_) {
      countdownLabel_->setColor(hud_layout::kLight);
      countdownLabel_->setScale(0.8f / factor);
      const cocos2d::Size size = countdownLabel_->getContentSize();
      countdownLabel_->setContentSize(cocos2d::Size(size.width / factor, size.height / factor));
      countdownLabel_->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
      countdownLabel_->setPositionY(kIconY);
    }
  }

  for (int i = 0; i < HUD_ICON_COUNT; ++i) {
    cocos2d::Sprite* sprite = frame(kIconFrames[i]);
    if (sprite) sprite->setVisible(false);
    // A null icon also makes this method return false, so after a successful init the array is
    // full; addActionIconsToUnit and updatePosition rely on that.
    retainInto(actionIcons_[static_cast<size_t>(i)], sprite);
  }
  return complete;
}

// Runs after createNodes has reported success, so nodes every unit has are used unchecked, and the
// null tests are for the optional ones.
void HUDComponent::assembleForms() {
  // Resting height of both forms: three quarters of the unit's height plus half the badge. A unit
  // 80 high with a badge of 20 gives 60 + 10 = 70.
  baseY_ = unit_->getContentSize().height * 0.75f + badge_->getContentSize().height * 0.5f;
  const cocos2d::Vec2 formPosition(unit_->getContentSize().width * 0.5f, baseY_);

  retainInto(smallForm_, cocos2d::Node::create());
  smallForm_->setPosition(formPosition);
  smallForm_->addChild(enemyMarker_);
  // Added before the health bar and so drawn behind it: the red shows where the health bar ends
  // short of the preview.
  smallForm_->addChild(smallHealthPreviewBar_);
  smallForm_->addChild(smallHealthBar_);

  retainInto(bigForm_, cocos2d::Node::create());
  bigForm_->setPosition(formPosition);
  // The order here is the drawing order: wings and flag lie behind the badge, the marker, bars and
  // number in front of it.
  for (cocos2d::Node* child : std::initializer_list<cocos2d::Node*>{
           smallWings_, flag_, leftWing_, rightWing_, badge_, noAttackMarker_, bigHealthPreviewBar_, bigHealthBar_,
           actionPointsLabel_, attacksLeftMarker_, extension_}) {
    if (child) bigForm_->addChild(child);
  }

  retainInto(container_, NodeContainer::createWithOwnerObject(unit_, HexMap::LAYER_MAP_MARKERS));
  container_->addChild(bigForm_);
  container_->addChild(smallForm_);

  // In each resource row the background comes first, then the preview, then the current value, so
  // a preview is seen only beyond the end of the value bar.
  for (cocos2d::Node* child : std::initializer_list<cocos2d::Node*>{
           suppliesIcon_, suppliesBackground_, suppliesPreviewBar_, suppliesBar_, slotIcons_[0], slotIcons_[1],
           slotIcons_[2], ammoIcon_, ammoBackground_, ammoPreviewBar_, ammoBar_, fuelIcon_, fuelBackground_,
           fuelPreviewBar_, fuelBar_, countdownIcon_, countdownLabel_}) {
    if (child) extension_->addChild(child);
  }
}

// One second up and one second down by a fifth of the badge's height: with baseY_ at 70 and a
// badge of 20 the form moves between 70 and 74. The targets are absolute, so a new unit size calls
// for a new action, as in updatePosition.
void HUDComponent::buildIdleAction() {
  releaseIdleAction();
  const float x = unit_->getContentSize().width * 0.5f;
  const float lift = badge_->getContentSize().height * 0.2f;
  cocos2d::Action* bob = cocos2d::RepeatForever::create(
      cocos2d::Sequence::create(sineInOut(cocos2d::MoveTo::create(1.0f, cocos2d::Vec2(x, baseY_ + lift))),
                                sineInOut(cocos2d::MoveTo::create(1.0f, cocos2d::Vec2(x, baseY_))), nullptr));
  retainInto(idleAction_, bob);
}

void HUDComponent::releaseIdleAction() {
  // The form holds its own reference to a running action, so releasing the field alone would not
  // stop the bobbing.
  if (idleAction_ && bigForm_) bigForm_->stopAction(idleAction_);
  releaseField(idleAction_);
}

void HUDComponent::releaseNodes() {
  for (cocos2d::Node* node : std::initializer_list<cocos2d::Node*>{container_, bigForm_, smallForm_}) {
    if (node) node->stopAllActions();
  }
  // Has to come before bigForm_ is released, as the action is stopped on that node.
  releaseIdleAction();
  releaseField(container_);
  releaseField(bigForm_);
  releaseField(badge_);
  releaseField(noAttackMarker_);
  releaseField(actionPointsLabel_);
  releaseField(attacksLeftMarker_);
  releaseField(bigHealthBar_);
  releaseField(bigHealthPreviewBar_);
  releaseField(flag_);
  releaseField(smallWings_);
  releaseField(extension_);
  releaseField(suppliesIcon_);
  releaseField(suppliesBar_);
  releaseField(suppliesBackground_);
  releaseField(suppliesPreviewBar_);
  releaseField(countdownIcon_);
  releaseField(ammoIcon_);
  releaseField(ammoBar_);
  releaseField(ammoPreviewBar_);
  releaseField(ammoBackground_);
  releaseField(fuelIcon_);
  releaseField(fuelBar_);
  releaseField(fuelBackground_);
  releaseField(fuelPreviewBar_);
  for (cocos2d::Sprite*& slot : slotIcons_) releaseField(slot);
  releaseField(countdownLabel_);
  releaseField(leftWing_);
  releaseField(rightWing_);
  releaseField(smallForm_);
  releaseField(enemyMarker_);
  releaseField(smallHealthBar_);
  releaseField(smallHealthPreviewBar_);
  for (cocos2d::Sprite*& icon : actionIcons_) releaseField(icon);
}

void HUDComponent::registerTasks() {
  static const TaskIdentifier kTasks[] = {TASK_UNIT_ASSEMBLED,
                                          TASK_FADED_IN,
                                          TASK_FADED_OUT,
                                          OBJECT_TASK_CHANGE_VALUES,
                                          OBJECT_TASK_OBJECT_SELECTED,
                                          OBJECT_TASK_OBJECT_UNSELECTED,
                                          TASK_HUD_NEW_PATH,
                                          OBJECT_TASK_MOVEMENT_STARTED,
                                          OBJECT_TASK_MOVEMENT_FINISHED,
                                          TASK_HUD_MARK_ATTACK_TARGET,
                                          TASK_HUD_UNMARK_ATTACK_TARGET,
                                          OBJECT_TASK_ATTACK_HAS_FINISHED,
                                          TASK_HUD_COMBAT_PREVIEW,
                                          TASK_HUD_COMBAT_PREVIEW_END,
                                          TASK_HUD_FUEL_PREVIEW,
                                          TASK_HUD_FUEL_PREVIEW_END,
                                          TASK_HUD_SUPPLY_PREVIEW,
                                          TASK_HUD_AMMO_PREVIEW,
                                          TASK_HUD_MARK_SUPPLY_TARGET,
                                          TASK_HUD_UNMARK_SUPPLY_TARGET,
                                          TASK_SUPPLY_FINISHED,
                                          TASK_HUD_MARK_CAPTURE_TARGET,
                                          TASK_HUD_UNMARK_CAPTURE_TARGET,
                                          TASK_CAPTURE_FINISHED,
                                          TASK_HUD_MARK_BOARD_TARGET,
                                          TASK_HUD_UNMARK_BOARD_TARGET,
                                          TASK_LOADING_STARTED,
                                          TASK_CARGO_LOADING_FINISHED,
                                          TASK_CARGO_UNLOADING_FINISHED,
                                          TASK_AIRPLANE_WARNING_ON,
                                          TASK_AIRPLANE_WARNING_OFF,
                                          TASK_HUD_FADE_IN,
                                          TASK_HUD_FADE_OUT,
                                          TASK_AIRPLANE_LAND,
                                          TASK_AIRPLANE_TAKE_OFF,
                                          TASK_HUD_IDLE_ANIMATION_START,
                                          TASK_HUD_IDLE_ANIMATION_STOP,
                                          TASK_FORTIFY_APPLY,
                                          TASK_CAMOUFLAGE,
                                          OBJECT_TASK_ENABLE_INTERACTION_MODE,
                                          TASK_HUD_SUPPRESSED_ON,
                                          TASK_HUD_SUPPRESSED_OFF,
                                          TASK_HUD_MARK_OWN_TILE,
                                          TASK_HUD_SUPPRESSION_EVENT,
                                          TASK_UNIT_DESTROYED};
  // The handlers are registered under this component, so disableComponent can take them off with a
  // single removeTaskHandler call.
  for (TaskIdentifier task : kTasks) unit_->addTaskHandler(task, this);
}

void HUDComponent::registerEvents() {
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  dispatcher->registerEventReceiver(this, EVENT_TURN_STARTED, 100);
  dispatcher->registerEventReceiver(this, EVENT_REPLAY_START, 0);
  dispatcher->registerEventReceiver(this, EVENT_REPLAY_FINISHED, 0);
  dispatcher->registerEventReceiver(this, EVENT_CUTSCENE_STARTED, 10);
  dispatcher->registerEventReceiver(this, EVENT_CUTSCENE_STOPPED, 0);
  for (GameEvent event : {EVENT_SELECTION_CHANGED, EVENT_ATTACK_STARTED, EVENT_AOE_ATTACK_STARTED, EVENT_SUPPLY_STARTED,
                          EVENT_HUD_RETRACT_REQUEST, EVENT_HUD_EXTEND_REQUEST, EVENT_UNIT_CREATED_BY_UNIT}) {
    dispatcher->registerEventReceiver(this, event, 0);
  }
  // Tells removeThisComponent whether there is still something to unregister, since
  // disableComponent may have done it already.
  eventsRegistered_ = true;
}

void HUDComponent::addActionIconsToUnit() {
  const cocos2d::Size size = unit_->getContentSize();
  for (cocos2d::Sprite* icon : actionIcons_) {
    icon->setPosition(size.width * 0.5f, size.height * 0.5f);
    // Starts transparent, so the first showActionTargetIcon fades in from nothing.
    icon->setOpacity(0);
    // Attached to the unit itself and not to the container, so shrinking or switching a form
    // leaves the icons alone.
    if (!icon->getParent()) unit_->addChild(icon);
  }
}

void HUDComponent::removeActionIconsFromUnit() {
  for (cocos2d::Sprite* icon : actionIcons_) {
    if (!icon) continue;
    icon->stopAllActions();
    // The fields keep their references, so enableComponent can attach the same sprites again.
    icon->removeFromParentAndCleanup(true);
  }
}

// --- lifecycle ----------------------------------------------------------------------------------

void HUDComponent::enableComponent() {
  // The container is missing before a successful init and after removeThisComponent, so a removed
  // component cannot be enabled again.
  if (IsActivated() || !unit_ || !container_) return;
  registerTasks();
  addActionIconsToUnit();
  // Without a map the container gets no parent, and fadeIn and fadeOut then do nothing.
  if (map_ && !container_->getParent()) map_->addOnTile(0, 0, container_, container_->getLayer());
  buildIdleAction();
  ObjectComponent::enableComponent();
  // Set by hand so that both changes below really run. With duration 0 they take each form through
  // a fade: the small one ends hidden and the big one, outside a cutscene, at full scale.
  small_ = false;
  changeToSmall(0.0f);
  changeToBig(0.0f);
  // The same method for the strip: extend and then retract write each property once and leave
  // strip, flag and wings folded.
  extended_ = false;
  extend(0.0f);
  retract(0.0f);
  setHealthBars(2.0f);
  // Comes last, so that an event finds the forms already in their start state.
  registerEvents();
}

// Takes the display off the map but keeps its nodes; the idle action alone is dropped, and
// enableComponent builds a new one.
void HUDComponent::disableComponent() {
  if (!IsActivated()) return;
  if (getOwner()) getOwner()->removeTaskHandler(this);
  if (container_) {
    container_->stopAllActions();
    // The cleanup also ends the actions running on the children, such as a half-finished
    // unfolding.
    container_->removeFromParentAndCleanup(true);
  }
  removeActionIconsFromUnit();
  ObjectComponent::disableComponent();
  if (idleRunning_ && bigForm_ && idleAction_) bigForm_->stopAction(idleAction_);
  idleRunning_ = false;
  releaseField(idleAction_);
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  eventsRegistered_ = false;
}

void HUDComponent::removeThisComponent() {
  if (eventsRegistered_) {
    GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
    eventsRegistered_ = false;
  }
  // The container does not keep the unit alive: it must leave the map before the unit goes.
  if (container_) container_->removeFromParentAndCleanup(true);
  // Needs the icon fields, so it has to precede releaseNodes.
  removeActionIconsFromUnit();
  idleRunning_ = false;
  releaseNodes();
  // Only the first call may look at the owner: the component can outlive it.
  if (unit_) {
    Unit* unit = dynamic_cast<Unit*>(getOwner());
    // Cleared only if it still points here, so that a display set later is not cut off from its
    // unit.
    if (unit && unit->getHudComp() == this) unit->setHudComp(nullptr);
  }
  // Marks the removal as done: the call from the destructor skips the owner, and methods that test
  // unit_ return early.
  unit_ = nullptr;
}

// --- forms --------------------------------------------------------------------------------------

cocos2d::Node* HUDComponent::currentForm() const { return small_ ? smallForm_ : bigForm_; }

void HUDComponent::fadeIn(float duration) {
  if (!container_ || !container_->getParent() || cutscene_) return;
  cocos2d::Node* form = currentForm();
  // Both fades are stopped, because a fade out still running would hide the form at its end.
  // Stopping by tag spares the bobbing, which may be running on the same form.
  form->stopAllActionsByTag(kTagFadeOut);
  form->stopAllActionsByTag(kTagFadeIn);
  form->setVisible(true);
  if (duration == 0.0f) {
    // Applied directly and not through an action, so the state is right at once and does not wait
    // for the next frame.
    form->setScale(1.0f);
    return;
  }
  cocos2d::Action* grow = sineInOut(cocos2d::ScaleTo::create(duration, 1.0f));
  grow->setTag(kTagFadeIn);
  form->runAction(grow);
}

void HUDComponent::fadeOut(float duration) {
  if (!container_ || !container_->getParent()) return;
  cocos2d::Node* form = currentForm();
  form->stopAllActionsByTag(kTagFadeOut);
  form->stopAllActionsByTag(kTagFadeIn);
  if (duration == 0.0f) {
    // The same end state as the animated way below, so a later fadeIn grows the form from 0 width
    // and half height.
    form->setScale(0.0f, 0.5f);
    form->setVisible(false);
    return;
  }
  // Hidden only after the shrinking; hiding first would make the animation invisible.
  cocos2d::Action* shrink = cocos2d::Sequence::create(sineInOut(cocos2d::ScaleTo::create(duration, 0.0f, 0.5f)),
                                                      cocos2d::Hide::create(), nullptr);
  shrink->setTag(kTagFadeOut);
  form->runAction(shrink);
}

void HUDComponent::changeToSmall(float duration) {
  if (small_) return;
  // Both fades act on the current form, so the flag must change between them: the old form goes
  // out, the new one comes in.
  fadeOut(duration);
  small_ = true;
  fadeIn(duration);
}

void HUDComponent::changeToBig(float duration) {
  if (!small_) return;
  fadeOut(duration);
  small_ = false;
  fadeIn(duration);
}

void HUDComponent::extend(float t) {
  if (extended_) return;
  extended_ = true;
  // A retract may still be waiting in its delay; left running, it would fold and hide the strip in
  // the middle of the unfolding.
  for (cocos2d::Node* node : std::initializer_list<cocos2d::Node*>{extension_, flag_, leftWing_, rightWing_}) {
    node->stopAllActions();
  }
  extension_->setVisible(true);
  if (t == 0.0f) {
    extension_->setScale(1.0f);
    flag_->setPosition(kFlagUnfolded);
    for (auto [wing, place] : {std::pair{leftWing_, kLeftWingUnfolded}, std::pair{rightWing_, kRightWingUnfolded}}) {
      wing->setVisible(true);
      wing->setPosition(place);
      wing->setOpacity(255);
      wing->setRotation(0.0f);
    }
    return;
  }
  // The parts are staggered by multiples of t. With t = 0.2 the strip takes 0.2 seconds and the
  // flag 0.3, while the wings wait 0.15 and then move for 0.25 + 0.25, done at 0.65.
  extension_->runAction(sineInOut(cocos2d::ScaleTo::create(t, 1.0f)));
  flag_->runAction(sineInOut(cocos2d::MoveTo::create(1.5f * t, kFlagUnfolded)));
  for (auto [wing, swing, place] : {std::tuple{leftWing_, kLeftWingSwingOut, kLeftWingUnfolded},
                                    std::tuple{rightWing_, kRightWingSwingOut, kRightWingUnfolded}}) {
    cocos2d::FiniteTimeAction* path = cocos2d::Sequence::create(
        cocos2d::EaseSineIn::create(cocos2d::MoveTo::create(1.25f * t, swing)),
        cocos2d::Spawn::create(cocos2d::EaseSineOut::create(cocos2d::RotateTo::create(1.25f * t, 0.0f)),
                               sineInOut(cocos2d::MoveTo::create(1.25f * t, place)), nullptr),
        nullptr);
    // Shown only after the delay. The fade of 2.5 t then spans both legs of the path, 1.25 t each.
    wing->runAction(cocos2d::Sequence::create(
        cocos2d::DelayTime::create(0.75f * t), cocos2d::Show::create(),
        cocos2d::Spawn::create(path, cocos2d::FadeTo::create(2.5f * t, 255), nullptr), nullptr));
  }
}

void HUDComponent::retract(float t) {
  if (!extended_) return;
  extended_ = false;
  for (cocos2d::Node* node : std::initializer_list<cocos2d::Node*>{extension_, flag_, leftWing_, rightWing_}) {
    node->stopAllActions();
  }
  if (t == 0.0f) {
    extension_->setVisible(false);
    // Left flat, so an animated extend has a height to grow from.
    extension_->setScale(1.0f, 0.0f);
    flag_->setPosition(kFlagFolded);
    for (auto [wing, place, rotation] : {std::tuple{leftWing_, kLeftWingFolded, kWingFoldedRotation},
                                         std::tuple{rightWing_, kRightWingFolded, -kWingFoldedRotation}}) {
      wing->setVisible(false);
      wing->setPosition(place);
      wing->setRotation(rotation);
      wing->setOpacity(0);
    }
    return;
  }
  // Strip and flag wait 2 t, the time the wings need for their two legs. With t = 0.2 the wings
  // are gone at 0.4 seconds and the strip at 0.6.
  extension_->runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(2.0f * t),
                                                  sineInOut(cocos2d::ScaleTo::create(t, 1.0f, 0.0f)),
                                                  cocos2d::Hide::create(), nullptr));
  flag_->runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(2.0f * t),
                                             sineInOut(cocos2d::MoveTo::create(t, kFlagFolded)), nullptr));
  for (auto [wing, swing, place, rotation] :
       {std::tuple{leftWing_, kLeftWingSwingIn, kLeftWingFolded, kWingFoldedRotation},
        std::tuple{rightWing_, kRightWingSwingIn, kRightWingFolded, -kWingFoldedRotation}}) {
    // The reverse of unfolding: the wing swings out while it turns, then slides down to its folded
    // place. The right wing takes the opposite angle, -78 degrees.
    cocos2d::FiniteTimeAction* path = cocos2d::Sequence::create(
        cocos2d::Spawn::create(sineInOut(cocos2d::MoveTo::create(t, swing)),
                               cocos2d::EaseSineIn::create(cocos2d::RotateTo::create(t, rotation)), nullptr),
        cocos2d::EaseSineOut::create(cocos2d::MoveTo::create(t, place)), nullptr);
    wing->runAction(cocos2d::Sequence::create(
        cocos2d::Spawn::create(path, cocos2d::FadeTo::create(2.0f * t, 0), nullptr), cocos2d::Hide::create(), nullptr));
  }
}

// --- idle bobbing -------------------------------------------------------------------------------

void HUDComponent::startIdleAnimation() {
  if (idleRunning_ || !bigForm_) return;
  idleRunning_ = true;
  // Disabling drops the action, so it may have to be built again here.
  if (!idleAction_) buildIdleAction();
  bigForm_->runAction(idleAction_);
}

void HUDComponent::stopIdleAnimation(bool animated) {
  if (!idleRunning_) return;
  idleRunning_ = false;
  if (idleAction_) bigForm_->stopAction(idleAction_);
  if (animated) {
    // The form can be stopped at any height of its bob; this brings it back to rest in half a
    // second. Without animation it jumps there.
    cocos2d::Action* settle = cocos2d::EaseSineOut::create(
        cocos2d::MoveTo::create(0.5f, cocos2d::Vec2(unit_->getContentSize().width * 0.5f, baseY_)));
    settle->setTag(kTagSettle);
    bigForm_->runAction(settle);
  } else {
    bigForm_->setPositionY(baseY_);
  }
}

// --- markers and icons --------------------------------------------------------------------------

HexTile* HUDComponent::currentTile() const {
  if (!map_ || !unit_) return nullptr;
  // Looked up from the unit's map coordinates, so the markers follow those and not the unit's own
  // tile pointer.
  return map_->getTile(unit_->getMapPositionX(), unit_->getMapPositionY());
}

void HUDComponent::selectMarker(int kind) {
  if (HexTile* tile = currentTile()) tile->select(kind, false);
}

void HUDComponent::deselectMarker(int kind) {
  if (HexTile* tile = currentTile()) tile->deselect(kind);
}

void HUDComponent::displayUnitSelection(bool withPathMarker) {
  if (!currentTile()) return;
  if (withPathMarker) selectMarker(2);
  selectMarker(5);
}

// Does not know whether displayUnitSelection also set the path marker, so it takes off both kinds.
void HUDComponent::hideUnitSelection() {
  deselectMarker(2);
  deselectMarker(5);
}

cocos2d::Sprite* HUDComponent::getActionIcon(int icon) const {
  // Must come before the cast, which would turn -1 into a huge index.
  if (icon < 0 || icon >= HUD_ICON_COUNT) return nullptr;
  return actionIcons_[static_cast<size_t>(icon)];
}

cocos2d::Sprite* HUDComponent::getSlotIcon(int index) const {
  if (index < 0 || index >= static_cast<int>(slotIcons_.size())) return nullptr;
  return slotIcons_[static_cast<size_t>(index)];
}

void HUDComponent::showActionTargetIcon(int icon) {
  cocos2d::Sprite* sprite = getActionIcon(icon);
  if (!sprite) {
    cocos2d::log("HUDComponent: no action icon %d (0..8)", icon);
    return;
  }
  // The two methods do not call each other without end: hiding the suppressed icon skips the
  // branch in hideActionTargetIcon that shows it.
  if (icon != HUD_ICON_SUPPRESSED) hideActionTargetIcon(HUD_ICON_SUPPRESSED);
  // Ends a fade out still running, whose last step would hide the icon again.
  sprite->stopAllActions();
  sprite->setVisible(true);
  sprite->runAction(cocos2d::FadeTo::create(0.3f, 255));
  // Runs beside the fade and pulses between 85 and 100 percent, two seconds a round, until
  // something stops it.
  sprite->runAction(cocos2d::RepeatForever::create(cocos2d::Sequence::create(
      sineInOut(cocos2d::ScaleTo::create(1.0f, 0.85f)), sineInOut(cocos2d::ScaleTo::create(1.0f, 1.0f)), nullptr)));
}

void HUDComponent::hideActionTargetIcon(int icon) {
  cocos2d::Sprite* sprite = getActionIcon(icon);
  if (!sprite) {
    cocos2d::log("HUDComponent: no action icon %d (0..8)", icon);
    return;
  }
  // The suppressed icon shows whenever no other icon covers it.
  if (icon != HUD_ICON_SUPPRESSED && unit_ && unit_->isSuppressed()) showActionTargetIcon(HUD_ICON_SUPPRESSED);
  // Ends the endless pulse too. The scale stays where it was, and the next show pulses on from
  // there.
  sprite->stopAllActions();
  sprite->runAction(cocos2d::Sequence::create(cocos2d::FadeTo::create(0.3f, 0), cocos2d::Hide::create(), nullptr));
}

void HUDComponent::hideAllActionTargetIcons() {
  // On a suppressed unit, hiding another icon brings the suppressed one up. That icon has the last
  // index, so its own turn comes at the end and it is hidden as well.
  for (int icon = 0; icon < HUD_ICON_COUNT; ++icon) hideActionTargetIcon(icon);
}

// --- faction and leader -------------------------------------------------------------------------

void HUDComponent::updateFraction() {
  // Counted before the unit check, so calls without a unit count too.
  ++fractionUpdates_;
  if (!unit_) return;
  const std::string suffix =
      dunefront::Utility::getFactionSuffix(unit_->getPlayer() ? unit_->getPlayer()->getFractionId() : -1);
  cocos2d::SpriteFrameCache* frames = cocos2d::SpriteFrameCache::getInstance();
  // Only the frames are exchanged; the nodes keep their place in the form, and actions on the flag
  // go on.
  CC_Helper::setSpriteFrame(enemyMarker_, frames->getSpriteFrameByName("enemy" + suffix));
  CC_Helper::setSpriteFrame(flag_, frames->getSpriteFrameByName("triangleFlag" + suffix));
}

void HUDComponent::checkForLeader() {
  // Leaves out units without an attack marker, and leaders themselves, whose frame stays as it is.
  if (!unit_ || !attacksLeftMarker_ || unit_->getLeaderUnitComp()) return;
  Player* player = unit_->getPlayer();
  HexTile* tile = unit_->getCurrentTile();
  if (!player || !tile) return;
  bool buffed = false;
  for (Unit* leader : player->getLeaderUnits()) {
    LeaderUnitComponent* aura = leader ? leader->getLeaderUnitComp() : nullptr;
    HexTile* leaderTile = leader ? leader->getCurrentTile() : nullptr;
    // A leader that is on no tile at the moment lends no bonus.
    if (!aura || !leaderTile) continue;
    const int distance = PathFinder::getDistance(leader->getMapPositionX(), leader->getMapPositionY(),
                                                 unit_->getMapPositionX(), unit_->getMapPositionY());
    // The radius is inclusive: with a radius of 2, a unit at distance 2 is buffed and one at 3 is
    // not. One such leader is enough, so the search stops.
    if (distance <= aura->getRadius()) {
      buffed = true;
      break;
    }
  }
  // Chosen anew on each call, so a unit that has left the radius gets the plain frame back.
  cocos2d::SpriteFrame* frame =
      cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(buffed ? "attackLeftBuffed" : "attackLeft");
  CC_Helper::setSpriteFrame(attacksLeftMarker_, frame);
}

void HUDComponent::setAttackDisplayFrame(cocos2d::SpriteFrame* frame) {
  if (attacksLeftMarker_) CC_Helper::setSpriteFrame(attacksLeftMarker_, frame);
}

void HUDComponent::setWingDisplayFrames(cocos2d::SpriteFrame* wingFrame, cocos2d::SpriteFrame* smallWingsFrame) {
  // One frame serves both wings, as the right one was set to be flipped when it was created.
  CC_Helper::setSpriteFrame(leftWing_, wingFrame);
  CC_Helper::setSpriteFrame(rightWing_, wingFrame);
  CC_Helper::setSpriteFrame(smallWings_, smallWingsFrame);
}

// --- accessors ----------------------------------------------------------------------------------

cocos2d::Vec2 HUDComponent::getPosition() const { return container_ ? container_->getPosition() : cocos2d::Vec2(); }

void HUDComponent::setPositionh(float x, float y) {
  if (container_) container_->setPosition(x, y);
}

// How far the bobbing has lifted the big form above its rest height; 0 at rest or without a form.
float HUDComponent::getUpDownAnimCurrentDeltaY() const { return bigForm_ ? bigForm_->getPositionY() - baseY_ : 0.0f; }

void HUDComponent::setSmallWingsScale(float scale) {
  if (smallWings_) smallWings_->setScale(scale);
}

void HUDComponent::updatePosition() {
  if (!unit_ || !bigForm_) return;
  const cocos2d::Size size = unit_->getContentSize();
  for (cocos2d::Sprite* icon : actionIcons_) icon->setPosition(size.width * 0.5f, size.height * 0.5f);
  // Remembered beforehand, because stopIdleAnimation clears the flag.
  const bool running = idleRunning_;
  stopIdleAnimation(false);
  // The old action still aims at the former width. The new one takes the current width, while the
  // height stays the baseY_ set when the forms were assembled.
  buildIdleAction();
  const cocos2d::Vec2 formPosition(size.width * 0.5f, baseY_);
  bigForm_->setPosition(formPosition);
  smallForm_->setPosition(formPosition);
  if (running) startIdleAnimation();
}

namespace {

// Takes over frame, visibility and geometry, but not colour, opacity, children or actions. The
// copy is autoreleased, so the caller must add it to a parent or retain it.
cocos2d::Sprite* copyOf(cocos2d::Sprite* source) {
  if (!source) return nullptr;
  cocos2d::Sprite* copy = cocos2d::Sprite::createWithSpriteFrame(source->getSpriteFrame());
  if (!copy) return nullptr;
  copy->setVisible(source->isVisible());
  copy->setAnchorPoint(source->getAnchorPoint());
  copy->setScale(source->getScaleX(), source->getScaleY());
  copy->setRotation(source->getRotation());
  copy->setPosition(source->getPosition());
  copy->setFlippedX(source->isFlippedX());
  return copy;
}

}  // namespace

cocos2d::Sprite* HUDComponent::copyWings() { return copyOf(smallWings_); }

cocos2d::Sprite* HUDComponent::copyFlag() { return copyOf(flag_); }

cocos2d::Sprite* HUDComponent::copySpriteExtention() {
  cocos2d::Sprite* copy = copyOf(extension_);
  // Checked before anything is moved, so a failed copy leaves the strip with its rows.
  if (!copy) return nullptr;
  // The strip's rows come along: moved, not copied.
  cocos2d::Vector<cocos2d::Node*> children = extension_->getChildren();
  // Runs over a separate list, since removing a child changes the strip's own list of children.
  for (cocos2d::Node* child : children) {
    // Held while the child is between two parents. Removing it without cleanup keeps its actions.
    child->retain();
    child->removeFromParentAndCleanup(false);
    copy->addChild(child);
    child->release();
  }
  // The strip is now empty, yet the row fields still point at the moved nodes, so later changes to
  // them appear in the copy.
  return copy;
}

hud_layout::Rows HUDComponent::currentRows() const {
  hud_layout::Rows rows;
  if (!unit_) return rows;
  rows.supply = unit_->getSupplyComp() != nullptr;
  rows.fuel = unit_->consumesFuel();
  // A maximum below 0 means no ammo row, while a maximum of 0 still gets one.
  rows.ammo = unit_->getAttackHandlerComp() && unit_->getAttackHandlerComp()->getMaxAmmunition() >= 0;
  rows.slots = unit_->getTransportComp() && !unit_->getIsOccupiable();
  // The row is still there at 0 turns left and goes once the value is negative.
  rows.countdown = unit_->getAirplaneComp() && unit_->getAirplaneComp()->getTurnsLeft() >= 0;
  return rows;
}

bool HUDComponent::isCarriedOrHidden() const {
  return unit_ && (unit_->getIsHidden() || unit_->getTransportingUnit() != nullptr);
}
