/*
 * Compares actions with closed formulas and with the frames in which they finish. The first tests
 * call startWithTarget() and update() directly with a fraction from 0 to 1, which leaves the
 * scheduler out and makes the expected value a function of that fraction. The later ones run
 * actions on nodes of a running scene and advance it in steps, to check callbacks, carried-over
 * time, references, cloning and reversal. Recorded values go into local variables, so these have
 * to outlive the actions that write them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Recorders.h"
#include "SceneFixture.h"
#include "actions/Actions.h"

using namespace cocos2d;
using scenetest::TimeRecorder;

namespace {

class ActionFormulaTest : public scenetest::SceneFixture {};

// What a node looks like, for comparing against a formula.
struct Look {
  // Look values are filled by position, here and in the tests, so the field order matters:
  // exchanging the two scales would still compile and compare the wrong axes.
  Vec2 position;
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  float rotation = 0.0f;
  GLubyte opacity = 255;
  Color3B color = Color3B::WHITE;
  bool visible = true;
};

Look lookOf(const Node* node) {
  return Look{node->getPosition(), node->getScaleX(), node->getScaleY(), node->getRotation(),
              node->getOpacity(),  node->getColor(),  node->isVisible()};
}

// Floats get a small tolerance. Opacity and colour are compared exactly, because the formulas
// truncate to bytes just as the actions must.
void expectLook(const Look& actual, const Look& expected) {
  EXPECT_NEAR(actual.position.x, expected.position.x, 1e-4f);
  EXPECT_NEAR(actual.position.y, expected.position.y, 1e-4f);
  EXPECT_NEAR(actual.scaleX, expected.scaleX, 1e-5f);
  EXPECT_NEAR(actual.scaleY, expected.scaleY, 1e-5f);
  EXPECT_NEAR(actual.rotation, expected.rotation, 1e-4f);
  EXPECT_EQ(actual.opacity, expected.opacity);
  EXPECT_EQ(actual.color, expected.color);
  EXPECT_EQ(actual.visible, expected.visible);
}

// Every node starts at (10, 20), scale 2, rotation 30, opacity 200, colour (100, 50, 0).
void prepare(Node* node) {
  // None of these values is a node's default, so an action that assumed a start of 0, 1 or 255
  // instead of reading the node would miss its formula.
  node->setPosition(10, 20);
  node->setScale(2.0f);
  node->setRotation(30.0f);
  node->setOpacity(200);
  node->setColor(Color3B(100, 50, 0));
}

// Each case pairs a factory with a function that edits the starting look into the expected one at
// t. RotateTo 330 from 30 goes down 60 degrees to -30, not up 300. FadeTo at one half gives 200 -
// 72.5 = 127.5 and truncates to 127. Instant actions such as Hide ignore t, so they must already
// have acted at 0.
TEST_F(ActionFormulaTest, EveryActionClassAtZeroHalfAndOne) {
  struct Case {
    const char* name;
    std::function<FiniteTimeAction*()> make;
    std::function<void(Look&, float t)> expect;
  };
  const Case cases[] = {
      {"MoveBy", [] { return MoveBy::create(1, Vec2(4, -8)); },
       [](Look& l, float t) { l.position = Vec2(10 + 4 * t, 20 - 8 * t); }},
      {"MoveTo", [] { return MoveTo::create(1, Vec2(0, 0)); },
       [](Look& l, float t) { l.position = Vec2(10 - 10 * t, 20 - 20 * t); }},
      {"ScaleTo uniform", [] { return ScaleTo::create(1, 1.0f); },
       [](Look& l, float t) { l.scaleX = l.scaleY = 2 - t; }},
      {"ScaleTo per axis (wing fold)", [] { return ScaleTo::create(1, 0.0f, 1.0f); },
       [](Look& l, float t) {
         // The axes travel different distances from the shared start of 2: x to 0 and y to 1.
         l.scaleX = 2 - 2 * t;
         l.scaleY = 2 - t;
       }},
      {"RotateTo takes the short way", [] { return RotateTo::create(1, 330.0f); },
       [](Look& l, float t) { l.rotation = 30 - 60 * t; }},
      {"RotateBy", [] { return RotateBy::create(1, 360.0f); }, [](Look& l, float t) { l.rotation = 30 + 360 * t; }},
      {"FadeTo truncates", [] { return FadeTo::create(1, 55); },
       [](Look& l, float t) { l.opacity = static_cast<GLubyte>(200 - 145 * t); }},
      {"FadeIn", [] { return FadeIn::create(1); },
       [](Look& l, float t) { l.opacity = static_cast<GLubyte>(200 + 55 * t); }},
      {"FadeOut", [] { return FadeOut::create(1); },
       [](Look& l, float t) { l.opacity = static_cast<GLubyte>(200 - 200 * t); }},
      {"TintTo", [] { return TintTo::create(1, 0, 150, 255); },
       [](Look& l, float t) {
         // At one half this is (50, 100, 127), with 127.5 truncated.
         l.color = Color3B(static_cast<GLubyte>(100 - 100 * t), static_cast<GLubyte>(50 + 100 * t),
                           static_cast<GLubyte>(255 * t));
       }},
      {"DelayTime", [] { return DelayTime::create(1); }, [](Look&, float) {}},
      {"Place", [] { return Place::create(Vec2(-5, 7)); }, [](Look& l, float) { l.position = Vec2(-5, 7); }},
      {"Hide", [] { return Hide::create(); }, [](Look& l, float) { l.visible = false; }},
      {"Sequence splits time by duration",
       [] { return Sequence::create(MoveBy::create(1, Vec2(10, 0)), MoveBy::create(3, Vec2(0, 40)), nullptr); },
       [](Look& l, float t) {
         // Of 4 seconds the first move takes one and the second three. At t = 0.5, two seconds in,
         // the first is complete and the second a third done: (20, 33.33).
         const float first = std::min(1.0f, t * 4);
         const float second = std::max(0.0f, (t * 4 - 1) / 3);
         l.position = Vec2(10 + 10 * first, 20 + 40 * second);
       }},
      {"Spawn stretches to its longest child",
       [] { return Spawn::create(MoveBy::create(2, Vec2(10, 0)), FadeTo::create(1, 0), nullptr); },
       [](Look& l, float t) {
         // The spawn lasts 2 seconds and the fade 1, so at t = 0.5 the move is half way at x 15
         // while the opacity has reached 0 and then stays there.
         l.position = Vec2(10 + 10 * t, 20);
         l.opacity = static_cast<GLubyte>(200 - 200 * std::min(1.0f, 2 * t));
       }},
      {"Repeat adds up relative moves", [] { return Repeat::create(MoveBy::create(1, Vec2(6, 0)), 3); },
       [](Look& l, float t) { l.position = Vec2(10 + 18 * t, 20); }},
      {"EaseSineOut wraps a move", [] { return EaseSineOut::create(MoveBy::create(1, Vec2(0, 10))); },
       [](Look& l, float t) { l.position = Vec2(10, 20 + 10 * std::sin(t * 3.14159265f / 2)); }},
  };
  const float times[] = {0.0f, 0.5f, 1.0f};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* node = Node::create();
    prepare(node);
    FiniteTimeAction* action = c.make();
    // The action reads its starting values from the node here, so prepare() has to come first.
    action->startWithTarget(node);
    for (float t : times) {
      SCOPED_TRACE(t);
      action->update(t);
      // Rebuilt for each t, since the formulas count from the start and not from the previous t.
      // The numbers must match prepare().
      Look expected = Look{Vec2(10, 20), 2, 2, 30, 200, Color3B(100, 50, 0), true};
      c.expect(expected, t);
      expectLook(lookOf(node), expected);
    }
    action->stop();
  }
}

TEST_F(ActionFormulaTest, EasingsAtZeroHalfAndOne) {
  const float pi = 3.14159265358979f;
  struct Case {
    const char* name;
    std::function<ActionInterval*(ActionInterval*)> wrap;
    float atHalf;
  };
  const Case cases[] = {
      {"EaseSineIn", [](ActionInterval* a) { return EaseSineIn::create(a); }, 1 - std::cos(pi / 4)},
      {"EaseSineOut", [](ActionInterval* a) { return EaseSineOut::create(a); }, std::sin(pi / 4)},
      {"EaseSineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); }, 0.5f},
      {"EaseInOut rate 2", [](ActionInterval* a) { return EaseInOut::create(a, 2.0f); }, 0.5f},
      {"EaseInOut rate 0.2", [](ActionInterval* a) { return EaseInOut::create(a, 0.2f); }, 0.5f},
      {"EaseExponentialIn", [](ActionInterval* a) { return EaseExponentialIn::create(a); }, std::pow(2.0f, -5.0f)},
      {"EaseExponentialOut", [](ActionInterval* a) { return EaseExponentialOut::create(a); },
       1 - std::pow(2.0f, -5.0f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<float> seen;
    Node* node = Node::create();
    ActionInterval* eased = c.wrap(TimeRecorder::create(1.0f, &seen));
    eased->startWithTarget(node);
    eased->update(0.0f);
    eased->update(0.5f);
    eased->update(1.0f);
    ASSERT_EQ(seen.size(), 3u);
    // The ends are compared exactly. The bare exponential 2^(10(t - 1)) gives about 0.001 at t =
    // 0, so that end needs its own handling to pass.
    EXPECT_EQ(seen[0], 0.0f);
    EXPECT_NEAR(seen[1], c.atHalf, 1e-6f);
    EXPECT_EQ(seen[2], 1.0f);
  }
}

TEST_F(ActionFormulaTest, EaseInOutQuarterPointsFollowTheRate) {
  struct Case {
    float rate;
    float t;
    float expected;
  };
  const Case cases[] = {
      {2.0f, 0.25f, 0.125f},
      {2.0f, 0.75f, 0.875f},
      {0.2f, 0.25f, 0.5f * std::pow(0.5f, 0.2f)},
      {0.2f, 0.75f, 1 - 0.5f * std::pow(0.5f, 0.2f)},
  };
  for (const Case& c : cases) {
    std::vector<float> seen;
    Node* node = Node::create();
    auto* eased = EaseInOut::create(TimeRecorder::create(1.0f, &seen), c.rate);
    eased->startWithTarget(node);
    eased->update(c.t);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0], c.expected, 1e-6f) << "rate " << c.rate << " t " << c.t;
  }
}

// Instant actions in a sequence fire in order, and the further steps after they are done must not
// fire them again. The node passed to the callback is the one running the action.
TEST_F(ActionFormulaTest, InstantCallsFireOnceWithTheirArguments) {
  Node* node = runningNode();
  std::vector<std::string> calls;
  Node* seenNode = nullptr;
  node->runAction(Sequence::create(CallFunc::create([&] { calls.push_back("plain"); }), CallFuncN::create([&](Node* n) {
                                     seenNode = n;
                                     calls.push_back("node");
                                   }),
                                   Show::create(), nullptr));
  steps(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"plain", "node"}));
  EXPECT_EQ(seenNode, node);
}

// A receiver for the selector forms.
class Receiver : public Ref {
 public:
  void plain() { ++plainCalls; }
  // Stores the bare pointer without retaining it, so the payload's count reflects just the test
  // and the action.
  void withObject(Ref* object) { received = object; }
  int plainCalls = 0;
  Ref* received = nullptr;
};

// Follows reference counts through an action's life. The payload has one reference from new and
// one from the call; the second must last as long as the call object, not merely until it has
// fired.
TEST_F(ActionFormulaTest, CallWithObjectKeepsTheObjectForTheActionsLife) {
  auto* receiver = new Receiver();
  auto* payload = new Receiver();
  Node* node = runningNode();
  // Clearing the pool below drops autoreleased references, and the node is used again after that.
  node->retain();
  auto* call = CallFuncO::create(receiver, CC_CALLFUNCO_SELECTOR(Receiver::withObject), payload);
  // Keeps the call alive beyond its sequence, so that its hold on the payload can be observed
  // separately.
  call->retain();
  EXPECT_EQ(payload->getReferenceCount(), 2u);
  node->runAction(Sequence::create(DelayTime::create(0.25f), call, nullptr));
  steps(3);
  EXPECT_EQ(receiver->received, payload);
  // Drops the pool's references to the finished actions, leaving the call with the one taken
  // above.
  PoolManager::getInstance()->getCurrentPool()->clear();
  EXPECT_EQ(payload->getReferenceCount(), 2u) << "the call still exists";
  call->release();
  EXPECT_EQ(payload->getReferenceCount(), 1u);
  payload->release();

  node->runAction(CallFunc::create(receiver, CC_CALLFUNC_SELECTOR(Receiver::plain)));
  step();
  EXPECT_EQ(receiver->plainCalls, 1);
  // Once the finished action is gone, the receiver is back to the test's own reference, so neither
  // form of call leaked one.
  PoolManager::getInstance()->getCurrentPool()->clear();
  EXPECT_EQ(receiver->getReferenceCount(), 1u);
  receiver->release();
  node->release();
}

// Time left over when a run ends belongs to the next run. Restarting from zero instead would make
// the rotation lag a little more with each lap.
TEST_F(ActionFormulaTest, RepeatForeverCarriesTheOvershootIntoTheNextRun) {
  Node* node = runningNode();
  node->runAction(RepeatForever::create(RotateBy::create(1.0f, 360.0f)));
  // A zero step starts the action, so the steps that follow count in full: 5 * 0.25 is 1.25 turns,
  // or 450 degrees.
  step(0.0f);
  steps(5, 0.25f);
  EXPECT_NEAR(node->getRotation(), 450.0f, 1e-3f);
  // Reaches 2.75 turns in total. This single step is longer than a whole run, so the leftover has
  // to span more than one restart.
  step(1.5f);
  EXPECT_NEAR(node->getRotation(), 360.0f * 2.75f, 1e-3f);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1);
}

// A run without length uses up no time, so repeating until the frame's time is spent would not
// end. One completion a frame is the rule: 4 steps, 4 calls.
TEST_F(ActionFormulaTest, RepeatForeverOfAZeroLengthRunCompletesOncePerFrame) {
  Node* node = runningNode();
  int calls = 0;
  node->runAction(
      RepeatForever::create(Sequence::create(DelayTime::create(0.0f), CallFunc::create([&] { ++calls; }), nullptr)));
  steps(4);
  EXPECT_EQ(calls, 4);
}

// The sequence lasts 0.25 s beside a move of 1 s, so the spawn has to fill the rest of its time.
// The call must not fire again during that filling.
TEST_F(ActionFormulaTest, SpawnFiresAChildCallOnceAndRunsASequenceInside) {
  Node* node = runningNode();
  int calls = 0;
  node->runAction(Spawn::create(Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++calls; }), nullptr),
                                MoveBy::create(1.0f, Vec2(4, 0)), nullptr));
  steps(6);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(node->getPositionX(), 4.0f);
}

// The clone is taken while the original is half way through on another node, so it must carry over
// neither target nor progress.
TEST_F(ActionFormulaTest, CloneIsDeepAndReverseUndoes) {
  Node* a = runningNode();
  Node* b = runningNode();
  auto* original = Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), RotateBy::create(0.5f, 90.0f), nullptr);
  a->runAction(original);
  steps(2);
  b->runAction(original->clone());
  steps(5);
  EXPECT_EQ(a->getPosition(), Vec2(10, 0));
  EXPECT_EQ(b->getPosition(), Vec2(10, 0));
  EXPECT_FLOAT_EQ(b->getRotation(), 90.0f);

  // Reversal turns both the order and the children around: -90 degrees first, then 10 back to the
  // left, from where the clone ended.
  Sequence* back = original->reverse();
  ASSERT_NE(back, nullptr);
  b->runAction(back);
  steps(5);
  EXPECT_FLOAT_EQ(b->getPositionX(), 0.0f);
  EXPECT_FLOAT_EQ(b->getRotation(), 0.0f);
  // An absolute move does not know where it will start, so it has no reverse. A sequence
  // containing one gives null as a whole instead of a partial undo.
  EXPECT_EQ(MoveTo::create(1, Vec2())->reverse(), nullptr);
  EXPECT_EQ(Sequence::create(MoveTo::create(1, Vec2()), nullptr)->reverse(), nullptr);
}

// Factories answer null for an empty list, a null inner action or a repeat count of 0, so callers
// that build from variable input must check the result. Running null is also answered with null.
TEST_F(ActionFormulaTest, RefusedCompositions) {
  EXPECT_EQ(Sequence::create(Vector<FiniteTimeAction*>()), nullptr);
  EXPECT_EQ(Spawn::create(Vector<FiniteTimeAction*>()), nullptr);
  EXPECT_EQ(Repeat::create(nullptr, 3), nullptr);
  EXPECT_EQ(Repeat::create(DelayTime::create(1), 0), nullptr);
  EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
  EXPECT_EQ(EaseSineIn::create(nullptr), nullptr);
  EXPECT_EQ(runningNode()->runAction(nullptr), nullptr);
}

// Two longer compositions checked at the ends of their stages, where the eased values are exact.
TEST_F(ActionFormulaTest, GameCompositionsLandWhereTheyShould) {
  Node* node = runningNode();
  // Ability pulse: 1.1, 0.9, 1.0 and round again.
  auto* pulse = RepeatForever::create(Sequence::create(EaseSineOut::create(ScaleTo::create(0.25f, 1.1f)),
                                                       EaseSineInOut::create(ScaleTo::create(0.5f, 0.9f)),
                                                       EaseSineIn::create(ScaleTo::create(0.25f, 1.0f)), nullptr));
  pulse->setTag(100);
  node->runAction(pulse);
  // The first step starts the action and the second completes the 0.25 s stage. The 0.5 s stage
  // then takes two steps and the last stage one.
  step();
  step();
  EXPECT_FLOAT_EQ(node->getScale(), 1.1f);
  steps(2);
  EXPECT_FLOAT_EQ(node->getScale(), 0.9f);
  step();
  EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
  // The tag sits on the outer repeat, which is still found after a complete cycle because it does
  // not finish.
  EXPECT_EQ(node->getActionByTag(100), pulse);

  // Move step: eased move tagged 3, then a call.
  Node* unit = runningNode();
  bool arrived = false;
  // The callback compares the position itself, so it shows that the move had landed exactly on its
  // target before the next action in the sequence ran.
  auto* glide = EaseSineIn::create(MoveTo::create(0.5f, Vec2(30, 40)));
  glide->setTag(3);
  unit->runAction(
      Sequence::create(glide, CallFunc::create([&] { arrived = unit->getPosition() == Vec2(30, 40); }), nullptr));
  steps(3);
  EXPECT_TRUE(arrived);
}

}  // namespace
