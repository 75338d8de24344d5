// Scene loads by name, at once and in the background, with objects that survive.
#include "EngineFixture.h"

namespace enginetest {
namespace {

// Two registered builders, A and B, fill a scene with logging probes, and the tests switch between
// them to see when the active name, the log and the load's handle change. SetUp leaves A loaded
// and run for one frame, then moves Keeper out of the scene. Later loads pass it by, so its
// address can still be compared.
class SceneTest : public EngineTest {
 protected:
  void SetUp() override {
    engine().scenes().Register("A", [this](engine::GameObject& root) {
      AddProbe(root, "Keeper").logUpdates = false;
      AddProbe(root, "AController").logUpdates = false;
    });
    engine().scenes().Register("B", [this](engine::GameObject& root) { AddProbe(root, "BController").logUpdates = false; });
    run_.Load("A");
    run_.Frame();
    keeper_ = engine().sceneRoot().Find("Keeper");
    engine().DontDestroyOnLoad(*keeper_);
  }
  engine::GameObject* keeper_ = nullptr;
};

TEST_F(SceneTest, SyncLoadReplacesTheSceneAtTheNextFrame) {
  engine().scenes().Load("B");
  EXPECT_EQ(engine().scenes().activeName(), "A") << "nothing changes before the frame";
  EXPECT_FALSE(log_.Has("AController.OnDestroy"));
  run_.Frame();
  EXPECT_EQ(engine().scenes().activeName(), "B");
  EXPECT_TRUE(log_.Has("AController.OnDestroy"));
  EXPECT_TRUE(log_.Has("BController.Start"));
  EXPECT_LT(log_.IndexOf("AController.OnDestroy"), log_.IndexOf("BController.Awake")) << "the old scene goes first";
  // One event for A in SetUp and one for B here.
  EXPECT_EQ(run_.recorder().Events("scene").size(), 2u);
}

TEST_F(SceneTest, AsyncLoadReportsDoneWhenTheSceneIsIn) {
  auto op = engine().scenes().LoadAsync("B");
  ASSERT_TRUE(op);
  EXPECT_FALSE(op->isDone);
  run_.Frame();
  EXPECT_FALSE(op->isDone) << "a background load takes a frame";
  EXPECT_EQ(engine().scenes().activeName(), "A");
  run_.Frame();
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1);
  EXPECT_EQ(engine().scenes().activeName(), "B");
}

TEST_F(SceneTest, SurvivorsLiveOnWithoutStartingAgain) {
  // The second pass loads B over itself: a scene of the same name is still torn down and built
  // anew. Three frames are enough for either kind, as a background load is in after two.
  for (bool async : {false, true}) {
    if (async) engine().scenes().LoadAsync("B");
    else engine().scenes().Load("B");
    run_.Frames(3);
  }
  EXPECT_EQ(engine().scenes().activeName(), "B");
  EXPECT_EQ(log_.Count("BController.OnDestroy"), 1) << "the first B went with the second load";
  EXPECT_FALSE(log_.Has("Keeper.OnDestroy"));
  EXPECT_EQ(log_.Count("Keeper.Start"), 1);
  EXPECT_EQ(run_.Find("Keeper"), keeper_);
  EXPECT_EQ(keeper_->parent(), &engine().persistentRoot());
  EXPECT_EQ(log_.Count("Keeper.Awake"), 1);
}

TEST_F(SceneTest, UnknownSceneLeavesAnEmptyScene) {
  engine().scenes().Load("NoSuchScene");
  run_.Frame();
  EXPECT_EQ(engine().scenes().activeName(), "NoSuchScene");
  // With no builder under that name the old scene still goes and the new name still counts, but
  // nothing is created. Keeper is found because it hangs under the persistent root.
  EXPECT_TRUE(engine().sceneRoot().children().empty());
  EXPECT_NE(run_.Find("Keeper"), nullptr);
}

}  // namespace
}  // namespace enginetest
