// The order of the controllers' steps: creation order within a scene, a popup
// shown during a frame updating from the next one, hiding and destroying.
#include "EngineFixture.h"
#include "engine/Action.h"

namespace enginetest {
namespace {

TEST_F(EngineTest, ObjectCreatedFirstIsInitialisedBeforeOtherControllersStart) {
  Scene("Boot", [this](engine::GameObject& root) {
    AddProbe(root, "State");
    Probe& intro = AddProbe(root, "Intro");
    // A probe logs its own Start before calling onStart, so finding State.Start here proves that
    // the earlier sibling has fully started, not merely woken.
    intro.onStart = [this](Probe&) { log_.Add(log_.Has("State.Start") ? "Intro saw State ready" : "Intro too early"); };
    AddProbe(root, "Late").gameObject().CreateChild("Child").AddComponent<Probe>(log_, "Child");
  });
  // Four probes with two steps each make eight lines. Each object wakes and is enabled before the
  // next one wakes, a nested child after its parent, and no Start may come in between.
  const std::vector<std::string> firstSteps(log_.lines.begin(), log_.lines.begin() + 8);
  EXPECT_EQ(firstSteps, (std::vector<std::string>{"State.Awake", "State.OnEnable", "Intro.Awake", "Intro.OnEnable",
                                                  "Late.Awake", "Late.OnEnable", "Child.Awake", "Child.OnEnable"}));
  EXPECT_TRUE(log_.Has("Intro saw State ready"));
  EXPECT_LT(log_.IndexOf("Child.Start"), log_.IndexOf("State.Update@1")) << "every Start before the first Update";
}

TEST_F(EngineTest, PopupShownDuringAFrameUpdatesFromTheNextFrame) {
  Probe* popup = nullptr;
  Scene("Menu", [&](engine::GameObject& root) {
    Probe& opener = AddProbe(root, "Opener");
    opener.logUpdates = false;
    popup = &AddProbe(root, "Popup");
    // Hidden while the scene is still being built, so the popup has not woken by the time the
    // first frame runs.
    popup->gameObject().SetActive(false);
    // Opener was created before Popup and so updates earlier in the frame. Showing the popup from
    // here is the case where it could still slip into the same round of updates.
    opener.onUpdate = [&](Probe& self) {
      if (self.engine().time().frameCount == 4) popup->gameObject().SetActive(true);
    };
  });
  run_.Frames(2);  // frames 2 and 3
  EXPECT_FALSE(log_.Has("Popup.Awake")) << "a hidden object has not woken";
  const unsigned shownIn = 4;
  run_.Frame();
  EXPECT_TRUE(log_.Has("Popup.OnEnable"));
  EXPECT_FALSE(log_.Has("Popup.Start"));
  EXPECT_FALSE(log_.Has("Popup.Update@" + std::to_string(shownIn)));
  // Frame 5: the popup was enabled in frame 4, and its Start and first Update both come now, in
  // that order.
  run_.Frame();
  EXPECT_LT(log_.IndexOf("Popup.Start"), log_.IndexOf("Popup.Update@" + std::to_string(shownIn + 1)));
}

TEST_F(EngineTest, HidingAndShowingAgainDoesNotStartTwice) {
  Probe* p = nullptr;
  Scene("S", [&](engine::GameObject& root) { p = &AddProbe(root, "P"); });
  // Frame 1 ran visible, frames 2 and 3 run hidden, 4 and 5 visible again. Awake and Start happen
  // once in an object's life, while OnEnable follows each showing: once at creation and once here.
  p->gameObject().SetActive(false);
  run_.Frames(2);
  p->gameObject().SetActive(true);
  run_.Frames(2);
  EXPECT_EQ(log_.Count("P.Start"), 1);
  EXPECT_EQ(log_.Count("P.Awake"), 1);
  EXPECT_EQ(log_.Count("P.OnEnable"), 2);
  EXPECT_EQ(log_.Count("P.OnDisable"), 1);
  EXPECT_FALSE(log_.Has("P.Update@2")) << "no update while hidden";
}

TEST_F(EngineTest, HidingAParentHidesTheChildsController) {
  Probe* child = nullptr;
  engine::GameObject* parent = nullptr;
  Scene("S", [&](engine::GameObject& root) {
    parent = &root.CreateChild("Parent");
    child = &AddProbe(*parent, "Child");
  });
  parent->SetActive(false);
  EXPECT_TRUE(log_.Has("Child.OnDisable"));
  // The child's own flag is cleared while its parent is already hidden. Showing the parent then
  // must not bring the child back, so OnEnable stays at the one from creation.
  child->gameObject().SetActive(false);
  parent->SetActive(true);
  EXPECT_EQ(log_.Count("Child.OnEnable"), 1) << "a child hidden itself stays hidden";
}

TEST_F(EngineTest, DestroyedControllerGetsItsLastStepsAndNoLateCalls) {
  Probe* p = nullptr;
  Scene("S", [&](engine::GameObject& root) { p = &AddProbe(root, "P"); });
  // The action is made while the object is alive and would reach Probe::Invoke, which logs the
  // method's name. It is called once between Destroy and the next frame and once after that frame,
  // and must be dropped both times.
  engine::Action late = engine::Call(p->gameObject(), "CallbackLate");
  engine().Destroy(p->gameObject());
  late();
  run_.Frame();
  late();
  EXPECT_EQ(log_.Count("P.OnDisable"), 1);
  EXPECT_EQ(log_.Count("P.OnDestroy"), 1);
  EXPECT_FALSE(log_.Has("P.CallbackLate")) << "a call into a destroyed object is dropped";
  EXPECT_EQ(engine().sceneRoot().Find("P"), nullptr);
}

}  // namespace
}  // namespace enginetest
