// Taps through the hit test: the topmost shown object that catches taps answers,
// a press and release must land on the same button, a switch flips on a tap, the
// wheel scrolls the list under the pointer, and keys last one frame.
#include "EngineFixture.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"

namespace enginetest {
namespace {

// Pointer and key events are fed to a headless scene, and the tests check which object answers
// them. A test builds its scene with AddButton or AddList, sends taps through run_.TapAt or queues
// raw pointer events and runs a frame, then reads the outcome from the shared log, a recorder of
// taps or the control's own value. Pointer positions use the same units as object positions, with
// the canvas centre as the origin. The log keeps growing within a test, so a test that checks
// several taps exactly clears it in between.
class InputTest : public EngineTest {
 protected:
  // The click callback copies the name, because it runs long after the reference passed in here
  // may have gone. It writes to the fixture's log, which outlives the engine and so outlives the
  // button.
  engine::GameObject& AddButton(engine::GameObject& parent, const std::string& name, engine::Vec3 at, engine::Vec2 size) {
    engine::GameObject& o = parent.CreateChild(name);
    o.position = at;
    o.size = size;
    o.AddComponent<engine::Image>();
    o.AddComponent<engine::Button>().onClick.push_back([this, name] { log_.Add("click " + name); });
    return o;
  }
  // A 300-high list of ten 100-high lines: longer than it shows.
  engine::ScrollView& AddList(engine::GameObject& parent) {
    // Ten lines of 100 need 1000 units where the view shows 300, which gives the drag and wheel
    // tests room to scroll. The view refers to its content through a handle, not a pointer.
    engine::GameObject& o = parent.CreateChild("Scroll");
    o.size = {400, 300};
    engine::GameObject& content = o.CreateChild("Content");
    for (int i = 0; i < 10; ++i) content.CreateChild("Line" + std::to_string(i)).size = {380, 100};
    auto& view = o.AddComponent<engine::ScrollView>();
    view.content = content.handle();
    return view;
  }
};

TEST_F(InputTest, TopmostShownEnabledButtonTakesTheTap) {
  engine::GameObject *under = nullptr, *over = nullptr;
  Scene("S", [&](engine::GameObject& root) {
    under = &AddButton(root, "Under", {}, {200, 200});
    over = &AddButton(root, "Over", {50, 0, 0}, {200, 200});
  });
  // Under spans x from -100 to 100 and Over from -50 to 150, so the centre lies on both and only
  // their order decides.
  run_.TapAt({0, 0});
  EXPECT_TRUE(log_.Has("click Over")) << "the later sibling lies on top";
  EXPECT_FALSE(log_.Has("click Under"));

  under->SetAsLastSibling();
  log_.lines.clear();
  run_.TapAt({0, 0});
  // Comparing the whole log, not just looking for one line, also proves that Over did not click as
  // well.
  EXPECT_EQ(log_.lines, (std::vector<std::string>{"click Under"})) << "brought to the front";

  under->SetActive(false);
  log_.lines.clear();
  run_.TapAt({0, 0});
  EXPECT_EQ(log_.lines, (std::vector<std::string>{"click Over"})) << "a hidden button catches nothing";

  // This point is inside the hidden Under but left of Over's edge at -50. The log is not cleared
  // here, so a count of 1 is the click from the tap before.
  run_.TapAt({-90, 0});
  EXPECT_EQ(log_.Count("click Over"), 1) << "outside every shown button";
  EXPECT_NE(run_.recorder().Events("tap").back().find("\"missed\":true"), std::string::npos);
}

TEST_F(InputTest, SceneLiesOverTheSurvivorsAsItIsDrawn) {
  engine::GameObject* survivor = nullptr;
  Scene("S", [&](engine::GameObject& root) {
    survivor = &AddButton(root, "Survivor", {}, {200, 200});
    AddButton(root, "SceneButton", {}, {100, 100});
  });
  engine().DontDestroyOnLoad(*survivor);
  // SceneButton spans -50 to 50 and Survivor -100 to 100. The centre is therefore contested, while
  // 80 belongs to the survivor alone and shows that it still answers after the move.
  run_.TapAt({0, 0});
  run_.TapAt({80, 0});
  EXPECT_EQ(log_.lines, (std::vector<std::string>{"click SceneButton", "click Survivor"}));
}

TEST_F(InputTest, DisabledButtonOnTopCoversWhatLiesUnder) {
  engine::GameObject* over = nullptr;
  Scene("S", [&](engine::GameObject& root) {
    AddButton(root, "Under", {}, {200, 200});
    over = &AddButton(root, "Over", {}, {200, 200});
  });
  // A button that is not interactable still catches the tap, so the press is used up there and
  // does not fall through to Under.
  over->GetComponent<engine::Button>()->interactable = false;
  run_.TapAt({0, 0});
  EXPECT_TRUE(log_.lines.empty());
}

TEST_F(InputTest, BackdropPanelShieldsButtonsBelowIt) {
  engine::GameObject* panel = nullptr;
  Scene("S", [&](engine::GameObject& root) {
    AddButton(root, "Menu", {}, {200, 200});
    panel = &root.CreateChild("Backdrop");
    panel->size = {720, 1280};
    panel->AddComponent<engine::Image>(nullptr, engine::Color{0, 0, 0, 0.5f});
  });
  run_.TapAt({0, 0});
  EXPECT_TRUE(log_.lines.empty());
  // The panel has no button and no sprite, yet its rectangle stops the tap. Switching off this one
  // flag lets the same tap through to the menu button.
  panel->GetComponent<engine::Image>()->raycastTarget = false;
  run_.TapAt({0, 0});
  EXPECT_TRUE(log_.Has("click Menu"));
}

TEST_F(InputTest, PressAndReleaseMustBeOnTheSameButton) {
  Scene("S", [&](engine::GameObject& root) {
    AddButton(root, "Left", {-200, 0, 0}, {100, 100});
    AddButton(root, "Right", {200, 0, 0}, {100, 100});
  });
  // The press lies on Left, which spans -250 to -150, and the release on Right, which spans 150 to
  // 250. Each button gets half a tap, so neither may click.
  engine().QueuePointer({engine::PointerEvent::Down, {-200, 0}});
  run_.Frame();
  engine().QueuePointer({engine::PointerEvent::Up, {200, 0}});
  run_.Frame();
  EXPECT_TRUE(log_.lines.empty());
}

// A punch acts as the finger lands: on the press, once, wherever the finger then
// lifts; the tap is logged once, at the press. A menu button beside it still waits
// for its release.
TEST_F(InputTest, AButtonThatActsOnPressClicksBeforeTheRelease) {
  engine::GameObject* punch = nullptr;
  Scene("S", [&](engine::GameObject& root) {
    punch = &AddButton(root, "Punch", {-200, 0, 0}, {100, 100});
    AddButton(root, "Menu", {200, 0, 0}, {100, 100});
  });
  punch->GetComponent<engine::Button>()->actsOnPress = true;
  struct Case {
    // Both lists hold the whole log since the case began, so atRelease repeats the click of
    // atPress; a second click on the release would show up as an extra entry. A menu press that
    // slides off still counts as one tap although nothing clicks.
    const char* what;
    engine::Vec2 press, release;
    std::vector<std::string> atPress, atRelease;
    size_t taps;
  } cases[] = {
      {"a held punch", {-200, 0}, {-200, 0}, {"click Punch"}, {"click Punch"}, 1},
      {"a punch that slides off", {-200, 0}, {-200, 80}, {"click Punch"}, {"click Punch"}, 1},
      {"a punch released on the menu button", {-200, 0}, {200, 0}, {"click Punch"}, {"click Punch"}, 1},
      {"a menu tap", {200, 0}, {200, 0}, {}, {"click Menu"}, 1},
      {"a menu press that slides off", {200, 0}, {200, 80}, {}, {}, 1},
  };
  for (const Case& c : cases) {
    log_.lines.clear();
    // The recorder keeps its events across the cases, so each case counts only what it added.
    const size_t tapsBefore = run_.recorder().Events("tap").size();
    engine().QueuePointer({engine::PointerEvent::Down, c.press});
    run_.Frame();
    EXPECT_EQ(log_.lines, c.atPress) << c.what;
    run_.Frames(18);  // held 300 ms
    engine().QueuePointer({engine::PointerEvent::Up, c.release});
    run_.Frame();
    EXPECT_EQ(log_.lines, c.atRelease) << c.what;
    EXPECT_EQ(run_.recorder().Events("tap").size() - tapsBefore, c.taps) << c.what;
  }
  // Two thumbs on two punches: each lands once, on its own press.
  engine::GameObject& other = AddButton(*punch->parent(), "Other", {-200, 200, 0}, {100, 100});
  other.GetComponent<engine::Button>()->actsOnPress = true;
  log_.lines.clear();
  // The second press arrives while the first is still held. A click must come from each press in
  // turn, and the two releases must add none.
  for (const auto& [type, at] : std::vector<std::pair<engine::PointerEvent::Type, engine::Vec2>>{
           {engine::PointerEvent::Down, {-200, 0}},
           {engine::PointerEvent::Down, {-200, 200}},
           {engine::PointerEvent::Up, {-200, 0}},
           {engine::PointerEvent::Up, {-200, 200}}}) {
    engine().QueuePointer({type, at});
    run_.Frame();
  }
  EXPECT_EQ(log_.lines, (std::vector<std::string>{"click Punch", "click Other"}));
  // A disabled punch does nothing on the press either.
  punch->GetComponent<engine::Button>()->interactable = false;
  log_.lines.clear();
  run_.TapAt({-200, 0});
  EXPECT_TRUE(log_.lines.empty());
}

// A touch size larger than the picture answers around it; a smaller one leaves the
// picture answering whole.
TEST_F(InputTest, TheTouchSizeWidensWhereAButtonAnswers) {
  engine::GameObject* small = nullptr;
  Scene("S", [&](engine::GameObject& root) { small = &AddButton(root, "Small", {}, {100, 40}); });
  auto& button = *small->GetComponent<engine::Button>();
  struct Case {
    // The picture reaches 50 sideways and 20 up. With a touch size of 100 x 88 the reach upwards
    // becomes 44, so y 30 hits and y 45 misses, while x 60 still misses. With 20 x 20 the point
    // (45, 15) hits, because the picture itself still answers.
    engine::Vec2 touch, at;
    bool clicks;
  } cases[] = {
      {{}, {0, 30}, false},        {{100, 88}, {0, 30}, true},  {{100, 88}, {0, 45}, false},
      {{100, 88}, {60, 0}, false}, {{20, 20}, {45, 15}, true},
  };
  for (const Case& c : cases) {
    button.touchSize = c.touch;
    log_.lines.clear();
    run_.TapAt(c.at);
    EXPECT_EQ(log_.Has("click Small"), c.clicks) << c.touch.x << "x" << c.touch.y << " at " << c.at.x << "," << c.at.y;
  }
}

TEST_F(InputTest, ButtonInsideAScaledParentIsHitWhereItIsDrawn) {
  Scene("S", [&](engine::GameObject& root) {
    engine::GameObject& window = root.CreateChild("Window");
    window.position = {100, 100, 0};
    window.scale = {0.5f, 0.5f, 1};
    AddButton(window, "Close", {200, 0, 0}, {100, 100});  // drawn at (200, 100), 50 wide
  });
  // The parent's half scale puts the centre at 100 + 200 * 0.5 = 200 and leaves 25 on each side,
  // so 220 is inside and 230 outside.
  run_.TapAt({220, 100});
  EXPECT_TRUE(log_.Has("click Close"));
  log_.lines.clear();
  run_.TapAt({230, 100});
  EXPECT_TRUE(log_.lines.empty());
  ASSERT_TRUE(run_.Tap("Window/Close"));
  EXPECT_TRUE(log_.Has("click Close"));
}

TEST_F(InputTest, SliderFollowsTheDragWithinItsRange) {
  engine::Slider* slider = nullptr;
  std::vector<float> changes;
  Scene("S", [&](engine::GameObject& root) {
    engine::GameObject& o = root.CreateChild("Sli_Sound");
    o.size = {400, 40};
    slider = &o.AddComponent<engine::Slider>();
    slider->onValueChanged = [&](float v) { changes.push_back(v); };
  });
  // The track spans -200 to 200, so the value is (x + 200) / 400: the press at 0 gives 0.5, the
  // move to 100 gives 0.75, and 900 is held at 1. All four events are handled in one frame, in
  // order, and the release reports no further change.
  engine().QueuePointer({engine::PointerEvent::Down, {0, 0}});
  engine().QueuePointer({engine::PointerEvent::Move, {100, 5}});
  engine().QueuePointer({engine::PointerEvent::Move, {900, 5}});
  engine().QueuePointer({engine::PointerEvent::Up, {900, 5}});
  run_.Frame();
  EXPECT_FLOAT_EQ(slider->value(), 1) << "clamped at the end";
  EXPECT_EQ(changes, (std::vector<float>{0.5f, 0.75f, 1.0f}));
  slider->SetValue(-3);
  EXPECT_FLOAT_EQ(slider->value(), 0);
}

TEST_F(InputTest, ScrollViewDragsItsContentWithinItsLength) {
  engine::ScrollView* view = nullptr;
  Scene("S", [&](engine::GameObject& root) { view = &AddList(root); });
  run_.Frame();
  // Without room to scroll, the drags below would prove nothing.
  ASSERT_GT(view->maxScroll(), 0);
  engine().QueuePointer({engine::PointerEvent::Down, {0, 0}});
  engine().QueuePointer({engine::PointerEvent::Move, {0, 120}});
  engine().QueuePointer({engine::PointerEvent::Up, {0, 120}});
  run_.Frame();
  EXPECT_FLOAT_EQ(view->scroll(), 120);
  // The second drag starts from the 120 already scrolled and asks for far more than is left, so it
  // must stop at maxScroll.
  engine().QueuePointer({engine::PointerEvent::Down, {0, 0}});
  engine().QueuePointer({engine::PointerEvent::Move, {0, 5000}});
  run_.Frame();
  EXPECT_FLOAT_EQ(view->scroll(), view->maxScroll());
}

TEST_F(InputTest, WheelScrollsTheListUnderThePointerOnly) {
  engine::ScrollView* view = nullptr;
  Scene("S", [&](engine::GameObject& root) { view = &AddList(root); });
  run_.Frame();
  // Starting at the bottom leaves room for notches towards the top and puts the lower limit one
  // notch away.
  view->ScrollToBottom();
  const float bottom = view->scroll();
  ASSERT_GT(bottom, 0);
  // Away from the player: towards the top of the list, by the same step each notch.
  engine().QueuePointer({engine::PointerEvent::Wheel, {0, 0}, 1});
  run_.Frame();
  // The step is measured here, not assumed, so the checks below hold for whatever step the view
  // uses.
  const float oneNotch = bottom - view->scroll();
  EXPECT_GT(oneNotch, 0);
  // The list is one notch above the bottom, so two notches down would overshoot by one and must be
  // cut off at the end.
  engine().QueuePointer({engine::PointerEvent::Wheel, {0, 0}, -2});
  run_.Frame();
  EXPECT_FLOAT_EQ(view->scroll(), bottom) << "held at the bottom";
  engine().QueuePointer({engine::PointerEvent::Wheel, {0, 0}, 2});
  run_.Frame();
  EXPECT_FLOAT_EQ(view->scroll(), bottom - 2 * oneNotch);
  // Beside the list the wheel does nothing, and it is no press: nothing is tapped.
  engine().QueuePointer({engine::PointerEvent::Wheel, {300, 0}, 5});
  // The list is 400 wide and ends at x 200, so the pointer at 300 is beside it.
  run_.Frame();
  EXPECT_FLOAT_EQ(view->scroll(), bottom - 2 * oneNotch);
  EXPECT_EQ(run_.recorder().Events("tap").size(), 0u);
}

TEST_F(InputTest, ASwitchFlipsOnATapWhereverItLandsAndKeepsItsKnobInside) {
  engine::Slider* toggle = nullptr;
  engine::GameObject* knob = nullptr;
  Scene("S", [&](engine::GameObject& root) {
    engine::GameObject& o = root.CreateChild("S_Vibration");
    o.size = {140, 56};
    toggle = &o.AddComponent<engine::Slider>();
    toggle->wholeNumbers = toggle->tapToggles = true;
    knob = &o.CreateChild("Handle");
    knob->size = {52, 52};
    toggle->handle = knob->handle();
    // The switch starts on, so the first tap in the table turns it off.
    toggle->SetValue(1);
  });
  auto tapAt = [&](float x) {
    engine().QueuePointer({engine::PointerEvent::Down, {x, 0}});
    run_.Frame();
    engine().QueuePointer({engine::PointerEvent::Up, {x, 0}});
    run_.Frame();
  };
  // On the knob, on the empty side, at the middle: each tap flips it.
  struct Tap {
    float x;
    float after;
  } taps[] = {{42, 0}, {42, 1}, {-50, 0}, {0, 1}, {60, 0}};
  // The expected values simply alternate, wherever the tap lands: a switch that took its value
  // from the position would stay at 1 for the first tap at 42.
  for (const Tap& tap : taps) {
    tapAt(tap.x);
    EXPECT_FLOAT_EQ(toggle->value(), tap.after) << "tap at " << tap.x;
    // Half the knob is 26 and half the track 70, so the knob's centre may be at most 44 from the
    // middle.
    EXPECT_LE(std::abs(knob->position.x) + 26, 70) << "the knob sticks out of its track";
  }
  // A drag across it is no tap and changes nothing.
  engine().QueuePointer({engine::PointerEvent::Down, {-60, 0}});
  // The last tap left the switch off. Moving to the right end would turn an ordinary slider on, so
  // a value still at 0 shows that the drag was ignored.
  engine().QueuePointer({engine::PointerEvent::Move, {60, 0}});
  engine().QueuePointer({engine::PointerEvent::Up, {200, 0}});
  run_.Frame();
  EXPECT_FLOAT_EQ(toggle->value(), 0);
}

TEST_F(InputTest, BackKeyIsDownForExactlyOneFrame) {
  std::vector<unsigned> downIn;
  Scene("S", [&](engine::GameObject& root) {
    AddProbe(root, "P").onUpdate = [&](Probe& p) {
      // Noting the frame number each time the key reads as down turns the check into a count of
      // frames.
      if (p.engine().input().GetKeyDown(engine::Key::Back)) downIn.push_back(p.engine().time().frameCount);
    };
  });
  run_.Press(engine::Key::Back);
  // The extra frames give a key that stuck the chance to be seen again.
  run_.Frames(3);
  ASSERT_EQ(downIn.size(), 1u);
  EXPECT_FALSE(engine().input().GetKeyDown(engine::Key::Back));
}

}  // namespace
}  // namespace enginetest
