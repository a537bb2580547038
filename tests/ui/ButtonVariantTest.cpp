/*
 * Checks how the button variants lay themselves out, change frames, toggle and cope with missing
 * frames, without reading pixels. SetUp registers small frames of known size under short names,
 * and the tests work out expected positions from those sizes. Input goes through the stage's touch
 * and mouse calls, and the results are read from the sprites, flags and a journal of callbacks.
 * Buttons put on the scene start at the same spot, so a test that uses two of them moves one away
 * before touching it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "2d/Label.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "ButtonJournal.h"
#include "UiStage.h"
#include "base/AutoreleasePool.h"
#include "cocos2dextensions/CustomLabel.h"
#include "ui/buttons/MenuButtonLabel.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/buttons/MenuButtonSpriteWithFrames.h"
#include "ui/buttons/MenuButtonSpriteWithLabel.h"
#include "ui/buttons/MenuButtonSpriteWithLabelAndIcon.h"
#include "ui/buttons/MenuButtonSpriteWithLabelAndToggleIcon.h"
#include "ui/buttons/MenuButtonToggleSprite.h"
#include "ui/buttons/components/ScaleComponent.h"
#include "ui/buttons/components/SpriteFrameComponent.h"
#include "ui/buttons/components/SpriteFrameToggleComponent.h"

namespace {

using uitest::Journal;

// Looks up the frame to compare with, under the names that SetUp registers.
cocos2d::SpriteFrame* frame(const std::string& name) {
  return cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

cocos2d::Label* label(const std::string& text) {
  return CustomLabel::createCustomLabel(text, "GillSans", 12.0f, cocos2d::Size::ZERO, cocos2d::TextHAlignment::LEFT,
                                        cocos2d::TextVAlignment::TOP);
}

// The edge select frame is wider than the edge frame, so every (E - e) term shows.
constexpr float kE = 14.0f;
// With the select edge at 14 and this one at 10, the difference is 4 and its half is 2. Equal
// widths would let a layout that mixes up the two edges pass.
constexpr float kEdge = 10.0f;
constexpr float kIcon = 16.0f;
constexpr float kToggleIcon = 18.0f;
constexpr float kBodyHeight = 30.0f;

class ButtonVariantTest : public ::testing::TestWithParam<float> {
 protected:
  void SetUp() override {
    stage = std::make_unique<dftest::UiStage>(GetParam() * 1.5f, GetParam());
    struct Fixture {
      const char* name;
      float width;
      float height;
    };
    // OffPressed is left out, and ToggleIconFollowsItsFlag depends on that. Names starting with
    // "No" in the tests must stay unregistered too.
    const Fixture fixtures[] = {
        {"Edge", kEdge, kBodyHeight},
        {"EdgeSelect", kE, kBodyHeight},
        {"EdgePressed", kEdge, kBodyHeight},
        {"Body", 20, kBodyHeight},
        {"BodySelect", 20, kBodyHeight},
        {"BodyPressed", 20, kBodyHeight},
        {"Icon", kIcon, 16},
        {"IconPressed", kIcon, 16},
        {"On", kToggleIcon, 16},
        {"OnPressed", kToggleIcon, 16},
        {"Off", kToggleIcon, 16},
        {"Normal", 60, 30},
        {"Pressed", 60, 30},
        {"Select", 60, 30},
        {"PressedSelect", 60, 30},
    };
    for (const Fixture& f : fixtures) stage->addFixtureFrame(f.name, cocos2d::Size(f.width, f.height));
  }

  // Puts the button on the scene, which then keeps it alive, and steps one frame before it is
  // used. The centre anchor puts its middle at (240, 160).
  template <typename T>
  T* show(T* button) {
    stage->scene()->addChild(button);
    button->setPosition(cocos2d::Vec2(240, 160));
    stage->step();
    return button;
  }

  // The body is a stretched sprite, so its drawn width is scale times frame width: the 20-wide
  // frame at scale 2.4 gives 48.
  static float bodyWidth(const ButtonEdgeFrames& frames) {
    return frames.body()->getScaleX() * frames.body()->getContentSize().width;
  }

  std::unique_ptr<dftest::UiStage> stage;
};

// The expected geometry of one button, in the button's own coordinates. The label and icon fields
// count only when that part is passed to expectLayout.
struct Layout {
  const char* what;
  float width;
  float height;
  float body;
  cocos2d::Vec2 right;
  cocos2d::Vec2 left;
  cocos2d::Vec2 labelAt;
  cocos2d::Vec2 iconAt;
  cocos2d::Vec2 iconAnchor;
};

// The body width comes in as a number because bodyWidth is a protected member of the fixture, out
// of reach for this free function. The label and the icon may be null for variants that have none.
void expectLayout(const Layout& want, const MenuButton* button, const ButtonEdgeFrames& frames, float body,
                  const cocos2d::Label* text, const cocos2d::Sprite* icon) {
  SCOPED_TRACE(want.what);
  EXPECT_FLOAT_EQ(button->getContentSize().width, want.width);
  EXPECT_FLOAT_EQ(button->getContentSize().height, want.height);
  EXPECT_EQ(button->getAnchorPoint(), cocos2d::Vec2(0.5f, 0.5f));
  EXPECT_NEAR(body, want.body, 1e-3);
  // The body stays centred even where its width is less than the gap between the edges.
  EXPECT_EQ(frames.body()->getPosition(), cocos2d::Vec2(want.width / 2, want.height / 2));
  EXPECT_EQ(frames.rightEdge()->getPosition(), want.right);
  EXPECT_EQ(frames.leftEdge()->getPosition(), want.left);
  if (text != nullptr) {
    EXPECT_NEAR(text->getPosition().x, want.labelAt.x, 1e-3);
    EXPECT_NEAR(text->getPosition().y, want.labelAt.y, 1e-3);
  }
  if (icon != nullptr) {
    EXPECT_NEAR(icon->getPosition().x, want.iconAt.x, 1e-3);
    EXPECT_NEAR(icon->getPosition().y, want.iconAt.y, 1e-3);
    EXPECT_EQ(icon->getAnchorPoint(), want.iconAnchor);
  }
}

TEST_P(ButtonVariantTest, EdgeAndBodyLayouts) {
  // The text width depends on the font, so it is measured on a separate label with the same text,
  // and the other widths are built from it.
  const float L = label("Attack")->getContentSize().width;
  ASSERT_GT(L, 0.0f);
  const float H = kBodyHeight;
  // The label sits slightly above the middle: 30 * 0.53 = 15.9 instead of 15.
  const float labelY = H * 0.53f;

  auto* fitted = MenuButtonSpriteWithLabel::createWithFrameAndLabel<MenuButtonSpriteWithLabel>(
      "Edge", "Body", "EdgeSelect", "BodySelect", "EdgePressed", "BodyPressed", label("Attack"), nullptr,
      cocos2d::Size(0, 0));
  // Room is kept for two select edges although narrower ones are shown at rest, giving 28 + L. The
  // button therefore need not grow when it is highlighted.
  const float fw = 2 * kE + L;
  expectLayout({"label, size (0, 0)", fw, H, L, {fw, H / 2}, {0, H / 2}, {fw / 2, labelY}, {}, {}}, fitted,
               fitted->getFrames(), bodyWidth(fitted->getFrames()), fitted->getLabel(), nullptr);
  // This variant mirrors the right edge with a negative scale, while the frames-only variant below
  // uses the flip flag.
  EXPECT_FLOAT_EQ(fitted->getFrames().rightEdge()->getScaleX(), -1.0f);

  auto* wide = MenuButtonSpriteWithLabel::createWithFrameAndLabel<MenuButtonSpriteWithLabel>(
      "Edge", "Body", "EdgeSelect", "BodySelect", "EdgePressed", "BodyPressed", label("Attack"), nullptr,
      cocos2d::Size(200, 0));
  // The given width is the whole button, so the body gets what the select edges leave: 200 - 28 =
  // 172. The height of 0 still gives the frame height of 30.
  expectLayout({"label, size (200, 0)", 200, H, 200 - 2 * kE, {200, H / 2}, {0, H / 2}, {100, labelY}, {}, {}}, wide,
               wide->getFrames(), bodyWidth(wide->getFrames()), wide->getLabel(), nullptr);

  auto* bare = new MenuButtonSpriteWithFrames();
  bare->initWithFrames("Edge", "Body", "EdgeSelect", "BodySelect", "EdgePressed", "BodyPressed", 50, nullptr);
  bare->autorelease();
  // Here the width argument is the part between the edges, so 50 gives a button of 78.
  const float bw = 2 * kE + 50;
  // The body is narrower than the argument by half the edge difference: 50 - 2 = 48. The two label
  // variants above have no such term.
  expectLayout({"frames, width 50", bw, H, 50 - (kE - kEdge) / 2, {bw, H / 2}, {0, H / 2}, {}, {}, {}}, bare,
               bare->getFrames(), bodyWidth(bare->getFrames()), nullptr, nullptr);
  EXPECT_TRUE(bare->getFrames().rightEdge()->isFlippedX());

  // The icon, two edges, and one more edge width for spacing, shared out around the label and
  // icon: 16 + 42 + L = 58 + L.
  const float iw = kIcon + 3 * kE + L;
  // Distance from the button's side to the near side of the icon: 7 + 4 = 11.
  const float inset = kE / 2 + (kE - kEdge);
  // Works out as 58 + L - 28 - 2 = 28 + L.
  const float iconBody = iw - 2 * kE - (kE - kEdge) / 2;
  for (auto alignment : {MenuButtonSpriteWithLabelAndIcon::ICON_LEFT, MenuButtonSpriteWithLabelAndIcon::ICON_RIGHT}) {
    auto* withIcon = MenuButtonSpriteWithLabelAndIcon::createWithFrameAndLabelAndIcon<MenuButtonSpriteWithLabelAndIcon>(
        "Edge", "Body", "EdgeSelect", "BodySelect", "EdgePressed", "BodyPressed", label("Attack"), "Icon", alignment,
        nullptr);
    const bool left = alignment == MenuButtonSpriteWithLabelAndIcon::ICON_LEFT;
    // Both edges sit one unit further in than in the plain variants. The label is centred in the
    // space the icon leaves, so its x is 37 + L / 2 with the icon on the left and 21 + L / 2 with
    // it on the right. The icon is anchored on its outer side, so the inset holds for any icon
    // width.
    expectLayout({left ? "icon left" : "icon right",
                  iw,
                  H,
                  iconBody,
                  {iw - 1, H / 2},
                  {1, H / 2},
                  {left ? kIcon + (iw - kIcon) / 2 : (iw - kIcon) / 2, labelY},
                  {left ? inset : iw - inset, H * 0.55f},
                  {left ? 0.0f : 1.0f, 0.5f}},
                 withIcon, withIcon->getFrames(), bodyWidth(withIcon->getFrames()), withIcon->getLabel(),
                 withIcon->getIconSprite());
    // Body, right edge, left edge, label, icon.
    ASSERT_EQ(withIcon->getChildrenCount(), 5u);
    // Children of equal z order are drawn in the order they were added, so the body must be first
    // and the icon last to stay on top.
    EXPECT_EQ(withIcon->getChildren().at(0), withIcon->getFrames().body());
    EXPECT_EQ(withIcon->getChildren().at(4), withIcon->getIconSprite());
  }

  auto* toggleIcon = new MenuButtonSpriteWithLabelAndToggleIcon();
  toggleIcon->initWithFrameAndLabelAndToggleIcon("Edge", "Body", "EdgeSelect", "BodySelect", "EdgePressed",
                                                 "BodyPressed", label("Attack"), "On", "Off", nullptr);
  toggleIcon->autorelease();
  // Same sum as the icon variant with the wider icon: 18 + 42 + L = 60 + L.
  const float tw = kToggleIcon + 3 * kE + L;
  // Unlike the icon variant, the edges sit exactly at 0 and the full width, and the icon is at mid
  // height instead of 0.55 of it.
  expectLayout({"toggle icon",
                tw,
                H,
                tw - 2 * kE - (kE - kEdge) / 2,
                {tw, H / 2},
                {0, H / 2},
                {(tw - kToggleIcon) / 2, labelY},
                {tw - inset, H / 2},
                {1, 0.5f}},
               toggleIcon, toggleIcon->getFrames(), bodyWidth(toggleIcon->getFrames()), toggleIcon->getLabel(),
               toggleIcon->getIconSprite());
}

TEST_P(ButtonVariantTest, EdgeAndBodyStates) {
  Journal journal;
  auto* button =
      show(MenuButtonSpriteWithLabelAndIcon::createWithFrameAndLabelAndIcon<MenuButtonSpriteWithLabelAndIcon>(
          "Edge", "Body", "EdgeSelect", "BodySelect", "EdgePressed", "NoBodyPressed", label("Go"), "Icon",
          MenuButtonSpriteWithLabelAndIcon::ICON_LEFT, nullptr));
  // The sound components go first, so the button is tested without them, and the recorder then
  // writes its events to the journal.
  button->removeSoundButtonComponents();
  button->addButtonComponent(uitest::RecordingComponent::create(0, &journal, "c"));
  const ButtonEdgeFrames& frames = button->getFrames();
  const cocos2d::Vec2 centre(button->getContentSize().width / 2, 15);

  stage->touchBegan(button, centre);
  EXPECT_TRUE(frames.body()->isFrameDisplayed(frame("BodySelect"))) << "no body pressed frame: the select frames";
  // EdgePressed exists, yet the edges fall back as well: one missing pressed frame moves the whole
  // set to select, so edges and body never mix states.
  EXPECT_TRUE(frames.leftEdge()->isFrameDisplayed(frame("EdgeSelect")));
  // The button was given only "Icon"; the pressed look is found by adding "Pressed" to that name,
  // separately from the fallback of the body.
  EXPECT_TRUE(button->getIconSprite()->isFrameDisplayed(frame("IconPressed")));
  // The release at x = -50 is outside the button, and the resting frames must come back all the
  // same.
  stage->touchEnded(button, {-50, 15});
  EXPECT_TRUE(frames.body()->isFrameDisplayed(frame("Body")));
  EXPECT_TRUE(button->getIconSprite()->isFrameDisplayed(frame("Icon")));

  stage->mouseMove(button, centre);
  EXPECT_TRUE(frames.rightEdge()->isFrameDisplayed(frame("EdgeSelect")));
  EXPECT_TRUE(frames.rightEdge()->isFlippedX()) << "a frame switch keeps the mirroring";
  // Drops the entries from the press and the hover, so that only the end of the highlight is
  // compared.
  journal.clear();
  stage->mouseMove(button, {-50, 15});
  EXPECT_EQ(journal, (Journal{"c lost 0", "c lost 0"})) << "the icon variant ends its highlight twice";
  EXPECT_TRUE(frames.leftEdge()->isFrameDisplayed(frame("Edge")));

  auto* plain = show(MenuButtonSpriteWithLabel::createWithFrameAndLabel<MenuButtonSpriteWithLabel>(
      "Edge", "Body", "EdgeSelect", "BodySelect", "EdgePressed", "BodyPressed", label("Go"), nullptr, {}));
  // Moved off the first button, which still sits at (240, 160), so the touch reaches this one.
  plain->setPosition(cocos2d::Vec2(100, 60));
  const cocos2d::Vec2 plainCentre(plain->getContentSize().width / 2, 15);
  stage->touchBegan(plain, plainCentre);
  EXPECT_TRUE(plain->getFrames().body()->isFrameDisplayed(frame("BodyPressed")));
  stage->touchEnded(plain, plainCentre);
  EXPECT_TRUE(plain->getFrames().body()->isFrameDisplayed(frame("Body")));
  plain->setOpacity(100);
  // The opacity set on the button has to arrive at its parts, both the label and the edges.
  EXPECT_EQ(plain->getLabel()->getOpacity(), 100);
  EXPECT_EQ(plain->getFrames().rightEdge()->getOpacity(), 100);
  plain->setLabel(label("Again"));
  EXPECT_EQ(plain->getLabel()->getString(), "Again");
  // Body, two edges and one label. A count of five would mean that the replaced label is still
  // attached.
  EXPECT_EQ(plain->getChildrenCount(), 4u) << "the old label left";
}

TEST_P(ButtonVariantTest, ToggleIconFollowsItsFlag) {
  auto* button = new MenuButtonSpriteWithLabelAndToggleIcon();
  button->initWithFrameAndLabelAndToggleIcon("Edge", "Body", "EdgeSelect", "BodySelect", "EdgePressed", "BodyPressed",
                                             label("Music"), "On", "Off", nullptr);
  button->autorelease();
  show(button);
  const cocos2d::Vec2 centre(button->getContentSize().width / 2, 15);
  // The flag starts out active, so the first icon name is the one shown.
  EXPECT_TRUE(button->getIconSprite()->isFrameDisplayed(frame("On")));
  stage->touchBegan(button, centre);
  EXPECT_TRUE(button->getIconSprite()->isFrameDisplayed(frame("OnPressed")));
  // The flag changes in the middle of a press, when the icon would need the frame OffPressed.
  button->setActive(false);
  EXPECT_TRUE(button->getIconSprite()->isFrameDisplayed(frame("OnPressed"))) << "no pressed Off frame: the icon stays";
  stage->touchEnded(button, centre);
  EXPECT_FALSE(button->isActive()) << "a click leaves the flag to the creator";
  // The release goes back to the resting icon and picks it by the current flag, so the change made
  // during the press shows now.
  EXPECT_TRUE(button->getIconSprite()->isFrameDisplayed(frame("Off")));
}

TEST_P(ButtonVariantTest, SpriteButtonScalesOnlyWithoutPressAndSelectFrames) {
  // Neither the pressed nor the select name is registered, so this button has no frame to answer a
  // touch with and gets the scale effect instead.
  auto* scaling = show(MenuButtonSprite::createWithFrame<MenuButtonSprite>("Normal", "NoPressed", "NoSelect", nullptr));
  auto* framed = show(MenuButtonSprite::createWithFrame<MenuButtonSprite>("Normal", "Pressed", "Select", nullptr));
  // Searches the component list by type, because the component's position in it is not part of
  // what is tested.
  auto hasScale = [](MenuButton* b) {
    for (int i = 0; i < b->getButtonComponentCount(); ++i) {
      if (dynamic_cast<ScaleComponent*>(b->getButtonComponentAt(i)) != nullptr) return true;
    }
    return false;
  };
  EXPECT_TRUE(hasScale(scaling));
  EXPECT_FALSE(hasScale(framed));
  EXPECT_EQ(framed->getContentSize(), cocos2d::Size(60, 30)) << "the frame gives the size";

  // Both buttons were shown at the same place; this one must move before the touch meant for the
  // other.
  framed->setPosition(cocos2d::Vec2(100, 100));
  stage->touchBegan(scaling, {30, 15});
  // The scale is animated, so some frames have to pass before it reaches 1.2. The frame switch
  // below needs no step.
  stage->step(10);
  EXPECT_FLOAT_EQ(scaling->getScale(), 1.2f);
  stage->touchEnded(scaling, {30, 15});
  stage->touchBegan(framed, {30, 15});
  EXPECT_FLOAT_EQ(framed->getScale(), 1.0f);
  EXPECT_TRUE(framed->getMainFrameComponent()->getSprite()->isFrameDisplayed(frame("Pressed")));
  stage->touchEnded(framed, {30, 15});

  // A plain child that is not part of the button, to show that colour and opacity reach added
  // children as well as the main sprite.
  cocos2d::Node* badge = cocos2d::Node::create();
  framed->addChild(badge);
  framed->setColor(cocos2d::Color3B(200, 10, 10));
  framed->setOpacity(90);
  EXPECT_EQ(framed->getMainFrameComponent()->getSprite()->getColor(), cocos2d::Color3B(200, 10, 10));
  EXPECT_EQ(badge->getColor(), cocos2d::Color3B(200, 10, 10));
  EXPECT_EQ(badge->getOpacity(), 90);
  EXPECT_EQ(framed->getDisplayedOpacity(), 90);
  // The request must be ignored. The button has already given its children the opacity of 90, and
  // cascading would multiply it by 90 / 255 again and show them at about 31.
  framed->setCascadeOpacityEnabled(true);
  EXPECT_FALSE(framed->isCascadeOpacityEnabled());
}

TEST_P(ButtonVariantTest, ToggleGroupSwitchesTheOtherOffFirst) {
  Journal journal;
  // Destroyed at the end of the test while the buttons are still on the scene, which works because
  // a group lets go of its members when it dies.
  MenuButtonToggleSpriteGroup group;
  auto make = [&](const std::string& name) {
    auto* b = show(MenuButtonToggleSprite::createWithFrame<MenuButtonToggleSprite>(
        "Normal", "Pressed", "PressedSelect", "Select", [&journal, name](MenuButton* button) {
          journal.push_back(name + (static_cast<MenuButtonToggleSprite*>(button)->isActive() ? " on" : " off"));
        }));
    b->addToGroup(&group);
    return b;
  };
  MenuButtonToggleSprite* a = make("a");
  MenuButtonToggleSprite* b = make("b");
  b->setPosition(cocos2d::Vec2(100, 100));
  stage->tap(a, {30, 15});
  stage->tap(b, {30, 15});
  // Tapping b runs a's callback first, with a's flag already off, and b's afterwards. No callback
  // ever sees two active members.
  EXPECT_EQ(journal, (Journal{"a on", "a off", "b on"}));
  EXPECT_FALSE(a->isActive());
  EXPECT_FALSE(a->getToggleComponent()->getIsChecked()) << "the look follows";
  // A second tap on the active member turns it off, so the group may be left with none active.
  stage->tap(b, {30, 15});
  EXPECT_FALSE(b->isActive());
  EXPECT_FALSE(a->isActive()) << "clicking the active member activates no other";

  journal.clear();
  b->toggle(false);
  EXPECT_FALSE(b->getToggleComponent()->getIsChecked());
  // Setting the state from code changes both the flag and the look, as a click does.
  b->toggle(true);
  EXPECT_TRUE(b->isActive());
  EXPECT_TRUE(b->getToggleComponent()->getIsChecked());
  EXPECT_TRUE(journal.empty()) << "toggle runs no click callback";
}

TEST_P(ButtonVariantTest, DestroyedMemberLeavesItsGroups) {
  MenuButtonToggleSpriteGroup first;
  auto second = std::make_unique<MenuButtonToggleSpriteGroup>();
  auto* survivor = show(MenuButtonToggleSprite::createWithFrame<MenuButtonToggleSprite>(
      "Normal", "Pressed", "PressedSelect", "Select", nullptr));
  survivor->addToGroup(&first);
  {
    auto* gone = MenuButtonToggleSprite::createWithFrame<MenuButtonToggleSprite>("Normal", "Pressed", "PressedSelect",
                                                                                 "Select", nullptr);
    // Holds the button through the calls below; the release further down balances it, leaving the
    // reference that belongs to the autorelease pool.
    gone->retain();
    gone->addToGroup(&first);
    gone->addToGroup(second.get());
    // Makes this button the active one before it dies, the hardest case for the group, which has
    // to switch the active member off later.
    gone->onClicked();
    gone->release();
    // Clearing the pool drops the last reference, so the destructor runs here and not at some
    // later frame. The survivor is held by the scene.
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  }
  EXPECT_EQ(first.getMembers().size(), 1u);
  EXPECT_TRUE(second->getMembers().empty());
  // The group now looks for an active member to switch off, and must not reach the destroyed one.
  stage->tap(survivor, {30, 15});
  EXPECT_TRUE(survivor->isActive());
  survivor->addToGroup(second.get());
  second.reset();
  // The survivor had also joined the first group, but the pointer becomes null and does not go
  // back to it.
  EXPECT_EQ(survivor->getGroup(), nullptr) << "a destroyed group lets go of its members";
  // Without a group pointer the button must still work as a plain toggle.
  stage->tap(survivor, {30, 15});
  EXPECT_FALSE(survivor->isActive());
}

TEST_P(ButtonVariantTest, MissingFramesAreLoggedAndTheButtonStillClicks) {
  stage->driver().clearLog();
  int clicks = 0;
  auto* button =
      show(MenuButtonSpriteWithLabelAndIcon::createWithFrameAndLabelAndIcon<MenuButtonSpriteWithLabelAndIcon>(
          "NoEdge", "Body", "EdgeSelect", "BodySelect", "EdgePressed", "BodyPressed", label("Shop"), "Icon",
          MenuButtonSpriteWithLabelAndIcon::ICON_RIGHT, [&clicks](MenuButton*) { ++clicks; }));
  const auto& log = stage->driver().logLines();
  // One line has to name both the frame and the label text, so that the button can be found from
  // the log. Exactly one is expected, so the same gap must not be reported twice.
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& l) {
                            return l.find("'NoEdge'") != std::string::npos && l.find("'Shop'") != std::string::npos;
                          }),
            1);
  stage->tap(button, {button->getContentSize().width / 2, 15});
  // Hovering uses the highlight path with an incomplete set of frames, and must not count as a
  // click.
  stage->mouseMove(button, {button->getContentSize().width / 2, 15});
  EXPECT_EQ(clicks, 1);

  auto* missing = show(MenuButtonSprite::createWithFrame<MenuButtonSprite>("NoNormal", "", "", nullptr));
  // Without a normal frame there is no sprite at all, so code that uses the main sprite has to
  // allow for null.
  EXPECT_EQ(missing->getMainFrameComponent()->getSprite(), nullptr);
}

TEST_P(ButtonVariantTest, LabelButtonTakesItsLabelsSize) {
  const cocos2d::Color3B black = cocos2d::Color3B::BLACK;
  auto* button = new MenuButtonLabel();
  button->initWithString("Credits", "fonts/Merriweather-Bold.ttf", 14, 0, &black, nullptr);
  button->autorelease();
  show(button);
  ASSERT_NE(button->getLabel(), nullptr);
  // The size comes from the label, so the area that reacts to touches matches the text.
  EXPECT_EQ(button->getContentSize(), button->getLabel()->getContentSize());
  // TTF means the font file was loaded; a system font fallback in cocos2d-x would give another
  // label type.
  EXPECT_EQ(button->getLabel()->getLabelType(), cocos2d::Label::LabelType::TTF);
  button->setOpacity(40);
  EXPECT_EQ(button->getOpacity(), 40);
  stage->touchBegan(button, {5, 5});
  // There is no pressed frame for a label, so the press shows as the animated scale.
  stage->step(10);
  EXPECT_FLOAT_EQ(button->getScale(), 1.2f);

  auto* outlined = new MenuButtonLabel();
  outlined->initWithString("Credits", "fonts/Merriweather-Bold.ttf", 14, 2, &black, nullptr);
  outlined->autorelease();
  // The number after the font size is the outline width; the first button passed 0 and this one 2.
  EXPECT_EQ(outlined->getLabel()->getOutlineSize(), 2);
}

INSTANTIATE_TEST_SUITE_P(Frames, ButtonVariantTest, ::testing::Values(320.0f, 640.0f),
                         [](const ::testing::TestParamInfo<float>& info) {
                           return info.param > 400 ? std::string("960x640") : std::string("480x320");
                         });

}  // namespace
