// Tweens and their easings: values along the way, completion, unscaled time and
// the death of a tween with its object.
#include <cmath>

#include "EngineFixture.h"
#include "engine/Ease.h"
#include "engine/Image.h"
#include "engine/Tween.h"
#include "engine/TweenPlayer.h"

namespace enginetest {
namespace {

using engine::Ease;

// The curves are first checked as plain functions of t from 0 to 1. The later tests run tweens on
// scene objects, stepping frames of a sixtieth of a second and reading position, scale or alpha,
// so a tween of 0.5 seconds takes 30 frames. Completions are seen through captured flags or
// through the log of a probe that is called by name.
struct EaseCase {
  // Becomes part of the generated test's name, so it has to be unique and made of letters, digits
  // and underscores only.
  const char* name;
  Ease ease;
  float t, expected;
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, CurveValue) {
  // Out-quad is 1 - (1 - t)^2, so 0.3 gives 1 - 0.49 = 0.51. Out-back is in-back mirrored: at 0.7
  // it is 1 minus in-back at 0.3, which is 1 + 0.0802.
  EXPECT_NEAR(engine::Evaluate(GetParam().ease, GetParam().t), GetParam().expected, 1e-5);
}

// In-back with overshoot s = 1.70158: t^2 ((s + 1) t - s).
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseTest,
    ::testing::Values(EaseCase{"linear_quarter", Ease::Linear, 0.25f, 0.25f},
                      EaseCase{"out_quad_half", Ease::OutQuad, 0.5f, 0.75f},
                      EaseCase{"default_is_out_quad", Ease::Default, 0.3f, 0.51f},
                      EaseCase{"in_back_dips_below_start", Ease::InBack, 0.5f, -0.0876975f},
                      EaseCase{"in_back_deepest_point", Ease::InBack, 2 * 1.70158f / (3 * 2.70158f), -0.100004f},
                      EaseCase{"in_back_lands", Ease::InBack, 1, 1},
                      EaseCase{"out_back_overshoots", Ease::OutBack, 0.7f, 1.0801995f},
                      EaseCase{"every_curve_starts_at_zero", Ease::OutQuad, 0, 0}),
    [](const auto& param) { return std::string(param.param.name); });

class TweenTest : public EngineTest {
 protected:
  void SetUp() override {
    Scene("Tweens", [this](engine::GameObject& root) {
      target_ = &root.CreateChild("Target");
      target_->AddComponent<engine::Image>();
      AddProbe(root, "Receiver").logUpdates = false;
    });
  }
  engine::GameObject* target_ = nullptr;
};

TEST_F(TweenTest, MoveFollowsTheDefaultCurveAndCompletesOnce) {
  int completions = 0;
  engine().tweens().Move(*target_, {100, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
  run_.Frames(30);
  EXPECT_NEAR(target_->position.x, 75, 0.5) << "out-quad is three quarters there at half time";
  run_.Frames(30);
  EXPECT_FLOAT_EQ(target_->position.x, 100);
  EXPECT_EQ(completions, 1);
  run_.Frames(10);
  EXPECT_EQ(completions, 1);
  // Completing removes the tween, so the ten extra frames had nothing left that could call back
  // again.
  EXPECT_EQ(engine().tweens().count(), 0u) << "auto-killed once complete";
}

TEST_F(TweenTest, InBackScaleFirstGrowsThenShrinks) {
  engine().tweens().Scale(*target_, {0, 0, 0}, 1.0f).SetEase(Ease::InBack);
  float largest = 0;
  // Steps one frame at a time to catch the peak, which comes at about t = 0.42, near frame 25. The
  // scale runs from 1 to 0, so a curve value of -0.1 gives 1 + 0.1.
  for (int i = 0; i < 60; ++i) {
    run_.Frame();
    largest = std::max(largest, target_->scale.x);
  }
  EXPECT_NEAR(largest, 1.1, 0.01) << "the back curve pulls 10% the wrong way first";
  EXPECT_FLOAT_EQ(target_->scale.x, 0);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeStandsStill) {
  engine::GameObject& other = engine().sceneRoot().CreateChild("Other");
  engine().SetTimeScale(0);
  bool unscaledDone = false;
  engine().tweens().MoveX(*target_, 50, 0.5f).SetUnscaled(true).SetEase(Ease::Linear).OnComplete([&] { unscaledDone = true; });
  engine().tweens().MoveX(other, 50, 0.5f).SetEase(Ease::Linear);
  // Half of the unscaled tween's 30 frames, and linear, so 25 of 50. The other tween is still at
  // its start and needs its full 30 frames once time runs again.
  run_.Frames(15);
  EXPECT_NEAR(target_->position.x, 25, 0.5);
  EXPECT_FLOAT_EQ(other.position.x, 0) << "a scaled tween waits for time to run";
  run_.Frames(16);
  EXPECT_TRUE(unscaledDone);
  engine().SetTimeScale(1);
  run_.Frames(31);
  EXPECT_FLOAT_EQ(other.position.x, 50);
}

TEST_F(TweenTest, FadeDrivesTheImageAlpha) {
  engine().tweens().Fade(*target_, 0, 0.5f).SetEase(Ease::Linear);
  run_.Frames(15);
  EXPECT_NEAR(target_->GetComponent<engine::Image>()->color.a, 0.5, 0.02);
  run_.Frames(16);
  EXPECT_FLOAT_EQ(target_->GetComponent<engine::Image>()->color.a, 0);
}

TEST_F(TweenTest, ShakeEndsWhereItStarted) {
  // Set before the shake begins, as this is the place the object has to come back to.
  target_->position = {10, 20, 0};
  engine().tweens().Shake(*target_, 0.5f, {.strength = 30, .vibrato = 10, .randomness = 90, .snapping = false, .fadeOut = true});
  run_.Frames(10);
  EXPECT_NE(target_->position, (engine::Vec3{10, 20, 0})) << "it moves while shaking";
  // 40 frames in all, past the 30 of the shake. The comparison is exact, so the end has to restore
  // the start position and not merely come near it.
  run_.Frames(30);
  EXPECT_EQ(target_->position, (engine::Vec3{10, 20, 0}));
}

TEST_F(TweenTest, KilledWithItsTargetAndItsCompletionNeverCalled) {
  bool completed = false;
  engine().tweens().Move(*target_, {100, 0, 0}, 0.2f).OnComplete([&] { completed = true; });
  // A second tween on the same target, with a completion called by name instead of a lambda. The
  // flag covers only the first tween; the count of zero covers both.
  engine().tweens().Move(*target_, {0, 100, 0}, 0.2f).OnComplete(engine::Call(*target_, "Nothing"));
  run_.Frames(2);
  // Two of the 12 frames have passed, so both tweens die underway, and the 30 frames that follow
  // would have completed them.
  engine().Destroy(*target_);
  run_.Frames(30);
  EXPECT_FALSE(completed);
  EXPECT_EQ(engine().tweens().count(), 0u);
}

TEST_F(TweenTest, ConfiguredTweenCallsItsControllerByNameAtTheEnd) {
  engine::TweenPlayer* player = nullptr;
  engine::GameObject* mover = nullptr;
  Scene("Configured", [&](engine::GameObject& root) {
    engine::GameObject& receiver = root.CreateChild("Receiver");
    receiver.AddComponent<Probe>(log_, "Receiver").logUpdates = false;
    mover = &root.CreateChild("Mover");
    player = &mover->AddComponent<engine::TweenPlayer>();
    // A track is its kind, start, end and seconds: x from 0 to 40 in 15 frames.
    player->tracks = {{engine::TweenKind::MoveX, {0, 0, 0}, {40, 0, 0}, 0.25f}};
    player->onComplete = engine::Call(receiver, "CallbackEnd");
  });
  run_.Frames(15);
  EXPECT_EQ(log_.Count("Receiver.CallbackEnd"), 1) << "plays when shown, ends after a quarter second";
  EXPECT_FLOAT_EQ(mover->position.x, 40);
  player->Restart();
  EXPECT_FLOAT_EQ(mover->position.x, 0) << "a restart goes back to the start";
  // Pausing before any frame runs keeps x at 0. The 20 frames that follow would otherwise have
  // been enough for a second completion.
  player->Pause();
  run_.Frames(20);
  EXPECT_EQ(log_.Count("Receiver.CallbackEnd"), 1) << "paused";
  EXPECT_FLOAT_EQ(mover->position.x, 0);
  player->Play();
  run_.Frames(15);
  // The callback stays with the player and fires again for the second run, which took its full 15
  // frames after Play.
  EXPECT_EQ(log_.Count("Receiver.CallbackEnd"), 2);
}

}  // namespace
}  // namespace enginetest
