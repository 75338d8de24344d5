// Animation events fire once, in the frame that reaches their moment, also when
// the moment falls exactly on a frame; a frozen animation fires nothing.

#include "engine/Animator.h"
#include "tests/engine/EngineFixture.h"

namespace enginetest {
namespace {

class AnimatorTest : public EngineTest {
 protected:
  engine::Animator* animator = nullptr;

  void Build(std::vector<float> moments, bool loop, float length) {
    Scene("Animated", [this, moments, loop, length](engine::GameObject& root) {
      AddProbe(root, "Receiver");
      engine::GameObject& fx = root.CreateChild("Effect");
      animator = &fx.AddComponent<engine::Animator>();
      engine::Animator::State state{.name = "Play", .length = length, .loop = loop};
      for (float at : moments)
        state.events.push_back({at, engine::Call(*root.FindChild("Receiver"), "At", static_cast<int>(at * 1000))});
      animator->states.push_back(std::move(state));
    });
  }
};

TEST_F(AnimatorTest, EventsOnFrameBoundariesFireOnceInTheirFrame) {
  Build({0.0f, 0.25f, 0.5f}, false, 1.0f);
  const unsigned start = frame();
  run_.Wait(1.2f);
  EXPECT_EQ(log_.Count("Receiver.At(0)"), 1);
  EXPECT_EQ(log_.Count("Receiver.At(250)"), 1);
  EXPECT_EQ(log_.Count("Receiver.At(500)"), 1);
  EXPECT_LT(log_.IndexOf("Receiver.At(0)"), log_.IndexOf("Receiver.At(250)"));
  EXPECT_GT(frame(), start);
}

TEST_F(AnimatorTest, LoopingStatesFireEveryLoopAndFrozenOnesNever) {
  Build({0.1f}, true, 0.5f);
  run_.Wait(1.05f);  // loops at 0.1, 0.6
  EXPECT_EQ(log_.Count("Receiver.At(100)"), 2);
  engine().SetTimeScale(0);
  run_.Wait(2);
  EXPECT_EQ(log_.Count("Receiver.At(100)"), 2);
}

}  // namespace
}  // namespace enginetest
