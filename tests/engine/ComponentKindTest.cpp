// Components are told apart by the kind noted as they are attached: the frame
// loop, the draw list and GetComponent never confuse one kind with another, a
// class built on an engine kind is that kind, and a controller's own class is
// found among the controllers.
#include "EngineFixture.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/TweenPlayer.h"

namespace enginetest {
namespace {

class Other : public engine::Behaviour {};

// A tween player of the game's own: still ticked by the frame loop.
class CountingTweenPlayer : public engine::TweenPlayer {};

TEST_F(EngineTest, EachComponentIsFoundAsItsOwnKindAndNoOther) {
  engine::GameObject* object = nullptr;
  Probe* probe = nullptr;
  Other* other = nullptr;
  engine::Image* image = nullptr;
  Scene("Kinds", [&](engine::GameObject& root) {
    object = &root.CreateChild("Thing");
    probe = &object->AddComponent<Probe>(log_, "Probe");
    other = &object->AddComponent<Other>();
    object->AddComponent<engine::AudioSource>();
    image = &object->AddComponent<engine::Image>();
  });
  EXPECT_EQ(object->GetComponent<engine::Behaviour>(), probe) << "the first controller";
  EXPECT_EQ(object->GetComponent<Probe>(), probe);
  EXPECT_EQ(object->GetComponent<Other>(), other) << "a later controller of another class";
  EXPECT_EQ(object->GetComponent<engine::Image>(), image);
  EXPECT_EQ(object->GetComponent<const engine::Image>(), image);
  EXPECT_NE(object->GetComponent<engine::AudioSource>(), nullptr) << "a kind the loop does not tell apart";
  EXPECT_EQ(object->GetComponent<engine::Text>(), nullptr);
  EXPECT_EQ(object->GetComponent<engine::Button>(), nullptr);
  EXPECT_EQ(object->GetComponent<CountingTweenPlayer>(), nullptr);
  EXPECT_TRUE(object->SendMessage("Ping"));
  EXPECT_TRUE(log_.Has("Probe.Ping")) << "a message reaches the controllers";
}

TEST_F(EngineTest, AClassBuiltOnAnEngineKindIsThatKind) {
  CountingTweenPlayer* player = nullptr;
  engine::GameObject* object = nullptr;
  Scene("Derived", [&](engine::GameObject& root) {
    object = &root.CreateChild("Mover");
    player = &object->AddComponent<CountingTweenPlayer>();
    player->tracks.push_back({.kind = engine::TweenKind::Move, .from = {}, .to = {60, 0, 0}, .duration = 1});
  });
  EXPECT_EQ(object->GetComponent<engine::TweenPlayer>(), player);
  EXPECT_EQ(object->GetComponent<CountingTweenPlayer>(), player);
  run_.Frames(30);
  EXPECT_GT(object->position.x, 0) << "the frame loop ticks it as a tween player";
  EXPECT_LT(object->position.x, 60) << "half way, not at the end";
}

}  // namespace
}  // namespace enginetest
