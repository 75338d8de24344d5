// A scene's calls by name are checked as it is built: a misspelt handler of a
// button, a configured tween or an animation event is reported to the log, asking
// calls nothing, the handler still does nothing when called and says so; a typed
// call into a destroyed controller is dropped.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "EngineFixture.h"
#include "engine/Action.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/TweenPlayer.h"
#include "engine/Wiring.h"

namespace enginetest {
namespace {

// Wires a button, a tween and an animation event to a door by method name, then checks what is
// called and what is reported. Build makes the scene and has to run before a test uses door. A
// call by name ends in Door::Invoke, which looks the name up in a table; names that fail appear as
// "unknown-call" events in the recorder. Door counts the calls that arrive, so a test can tell a
// name that was merely checked from one that was run.
class Door : public engine::Behaviour {
 public:
  int closes = 0;
  int ends = 0;
  std::vector<std::string> unknown;  // what its own data calls by and cannot resolve

  void OnClickClose() { ++closes; }
  void CallbackEnd() { ++ends; }
  bool Invoke(std::string_view method, std::optional<int> arg) override {
    // One table serves every door, since its entries are pointers to members and Call is given the
    // door to use. A new handler needs an entry here, or calls by its name will not find it.
    static const engine::MethodTable<Door> kMethods{{
        {"OnClickClose", &Door::OnClickClose},
        {"CallbackEnd", &Door::CallbackEnd},
    }};
    return kMethods.Call(*this, method, arg);
  }
  std::vector<std::string> UnknownNames() const override { return unknown; }
};

class WiringTest : public EngineTest {
 protected:
  // Null until Build runs; a further Build points it at the new scene's door.
  Door* door = nullptr;

  // A door controller, a close button, a configured tween and an animation, each
  // wired to the door by the given names.
  void Build(std::string click, std::string tweenEnd, std::string event, std::vector<std::string> unknown = {}) {
    // The names are captured by value, so the builder holds its own copies and does not depend on
    // Build's parameters.
    Scene("Wired", [this, click, tweenEnd, event, unknown](engine::GameObject& root) {
      engine::GameObject& doorObject = root.CreateChild("GO_Door");
      door = &doorObject.AddComponent<Door>();
      // Set while the scene is being built, so that the check made for the new scene sees these
      // names.
      door->unknown = unknown;
      root.CreateChild("GO_Close").AddComponent<engine::Button>().onClick.push_back(engine::Call(doorObject, click));
      engine::TweenPlayer& tween = root.CreateChild("GO_Fade").AddComponent<engine::TweenPlayer>();
      tween.tracks = {{engine::TweenKind::MoveX, {0, 0, 0}, {10, 0, 0}, 0.1f}};
      tween.onComplete = engine::Call(doorObject, tweenEnd);
      engine::Animator& animator = root.CreateChild("GO_Swing").AddComponent<engine::Animator>();
      // The event comes at 0.1 of a 0.2 long state, and the tween above also ends at 0.1, so a
      // wait of 0.5 covers both.
      animator.states.push_back({.name = "Swing", .length = 0.2f, .events = {{0.1f, engine::Call(doorObject, event)}}});
    });
  }

  std::vector<std::string> Unknown() { return run_.recorder().Events("unknown-call"); }
  static std::string Line(const std::string& object, const std::string& name) {
    return R"("event":"unknown-call","object":")" + object + R"(","name":")" + name + R"("})";
  }
  // Tests compare only the tail of a recorded line, so whatever stands before "event" does not
  // matter.
  static bool EndsWith(const std::string& line, const std::string& tail) {
    // The size test has to come first: with a longer tail the unsigned subtraction would wrap and
    // compare would throw.
    return line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
  }
};

TEST_F(WiringTest, RightNamesReportNothingAndCall) {
  Build("OnClickClose", "CallbackEnd", "CallbackEnd");
  EXPECT_TRUE(Unknown().empty());
  EXPECT_EQ(door->ends, 0) << "the check asks without calling";
  run_.Wait(0.5f);
  EXPECT_EQ(door->ends, 2) << "the tween's end and the animation event";
  run_.engine().Find("GO_Close")->GetComponent<engine::Button>()->Click();
  EXPECT_EQ(door->closes, 1);
  EXPECT_TRUE(Unknown().empty());
}

TEST_F(WiringTest, EachMisspeltHandlerIsReportedAsTheSceneIsBuilt) {
  struct Case {
    const char* what;
    std::string click, tweenEnd, event;
    std::string misspelt;
  } cases[] = {
      {"a button's click", "OnClickClos", "CallbackEnd", "CallbackEnd", "OnClickClos"},
      {"a tween's end", "OnClickClose", "CallbackEnf", "CallbackEnd", "CallbackEnf"},
      {"an animation event", "OnClickClose", "CallbackEnd", "callbackEnd", "callbackEnd"},
  };
  for (const Case& c : cases) {
    // The recorder keeps events across scenes; without this the second case would also count the
    // first one's report.
    run_.recorder().Clear();
    Build(c.click, c.tweenEnd, c.event);
    const std::vector<std::string> unknown = Unknown();
    ASSERT_EQ(unknown.size(), 1u) << c.what;
    EXPECT_TRUE(EndsWith(unknown[0], Line("GO_Door", c.misspelt))) << c.what << ": " << unknown[0];
    EXPECT_EQ(door->closes + door->ends, 0) << c.what << ": the check asks without calling";
  }
}

TEST_F(WiringTest, AMisspeltHandlerDoesNothingAndIsReportedEachTimeItIsCalled) {
  Build("OnClickClos", "CallbackEnd", "CallbackEnd");
  ASSERT_EQ(Unknown().size(), 1u);
  engine::Button* close = run_.engine().Find("GO_Close")->GetComponent<engine::Button>();
  close->Click();
  close->Click();
  EXPECT_EQ(door->closes, 0);
  // One report from building the scene and one for each of the two clicks.
  ASSERT_EQ(Unknown().size(), 3u);
  EXPECT_TRUE(EndsWith(Unknown().back(), Line("GO_Door", "OnClickClos")));
}

TEST_F(WiringTest, NamesAControllersOwnDataCannotResolveAreReportedWithItsObject) {
  Build("OnClickClose", "CallbackEnd", "CallbackEnd", {"PlayKnif", "Backgruond1"});
  const std::vector<std::string> unknown = Unknown();
  ASSERT_EQ(unknown.size(), 2u);
  EXPECT_TRUE(EndsWith(unknown[0], Line("GO_Door", "PlayKnif")));
  EXPECT_TRUE(EndsWith(unknown[1], Line("GO_Door", "Backgruond1")));
}

TEST_F(WiringTest, CallsIntoADestroyedObjectAreDroppedUnreported) {
  Build("OnClickClose", "CallbackEnd", "CallbackEnd");
  // Names a method the door lacks, so a call that got through would leave a report. It is made
  // after the scene was built and belongs to no component.
  engine::Action byName = engine::Call(door->gameObject(), "CallbackMissing");
  engine::Action typed = engine::Call(*door, &Door::CallbackEnd);
  typed();
  EXPECT_EQ(door->ends, 1);
  // The door's memory lasts until the frame ends, so its counter is read through this reference
  // before Frame and not after.
  Door& gone = *door;
  engine().Destroy(gone.gameObject());
  typed();  // destroyed at the end of the frame: already refused
  byName();
  EXPECT_EQ(gone.ends, 1);
  run_.Frame();
  typed();
  byName();
  EXPECT_TRUE(Unknown().empty()) << "a late call is not a misspelling";
}

}  // namespace
}  // namespace enginetest
