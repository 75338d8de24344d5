// Every button and slider a finger can reach, in every scene and popup, on the
// narrowest phone the game is made for (360 x 800 CSS pixels): each answers in an
// area at least 44 CSS pixels high and wide, and no neighbour's area takes a tap
// that lands on it. Every battle and every chapter is built by one builder, so one
// of each stands for all (chapter 11's scene has the review request besides); the
// intro has nothing to tap and an ending is one tap anywhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "support/Game.h"

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr float kLeastCssPixels = 44;

struct Box {
  float left, right, bottom, top;
  bool Holds(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
};

Box BoxAround(const GameObject& object, Vec2 size) {
  const engine::Vec3 at = object.WorldPosition(), scale = object.WorldScale();
  const float w = std::abs(size.x * scale.x) / 2, h = std::abs(size.y * scale.y) / 2;
  return {at.x - w, at.x + w, at.y - h, at.y + h};
}

// What a finger can press: a shown, enabled button or slider. A button that covers
// the whole screen (the story's "tap anywhere") is the ground the others stand on.
bool IsTarget(const GameObject& object) {
  if (object.anchor == engine::Anchor::Cover) return false;
  if (const auto* button = object.GetComponent<engine::Button>()) return button->interactable;
  if (const auto* slider = object.GetComponent<engine::Slider>()) return slider->interactable;
  return false;
}

// The object that answers a press at `point`, as the engine finds it.
const GameObject* Answering(engine::Engine& engine, Vec2 point) {
  for (const GameObject* o = engine.HitTest(point); o; o = o->parent())
    if (o->GetComponent<engine::Button>() || o->GetComponent<engine::Slider>() || o->GetComponent<engine::ScrollView>())
      return o;
  return nullptr;
}

struct Target {
  const GameObject* object;
  Box picture, touch;
};

class TouchTargets : public ::testing::Test {
 protected:
  testing_support::GameRun run_{{.screenWidth = 360, .screenHeight = 800, .prefsDir = {}}};

  void Enter(const std::string& scene, int stage) {
    run_.engine().prefs().SetBool("First", false);  // the tutorial is opened by its button
    run_.Load("01.Intro");
    run_.Frame();
    run_.state().SetMaxChapter(19);
    run_.state().SetStage(stage);
    run_.Load(scene);
    run_.Wait(4);
  }

  // Shows a popup the way its opener does and lets its entrance finish.
  void Open(const std::string& window, const std::function<void()>& setFlag) {
    setFlag();
    run_.Find(window)->SetActive(true);
    run_.Wait(1);
  }

  // Measures every target the screen shows now.
  void Check(const std::string& where) {
    engine::Engine& engine = run_.engine();
    const float cssPerUnit = engine.screen().scale;  // the screen's pixels are CSS pixels here
    std::vector<Target> targets;
    std::function<void(const GameObject&)> walk = [&](const GameObject& object) {
      if (!object.activeSelf()) return;
      // Under a popup's backdrop a control is out of reach: it is not the popup's.
      if (IsTarget(object) && Answering(engine, {object.WorldPosition().x, object.WorldPosition().y}) == &object)
        targets.push_back({&object, BoxAround(object, object.RectSize()), BoxAround(object, engine::TouchSize(object))});
      for (size_t i = 0; i < object.children().size(); ++i) walk(*object.children()[i]);
    };
    walk(engine.sceneRoot());
    ASSERT_FALSE(targets.empty()) << where;
    for (const Target& t : targets) {
      const float width = (t.touch.right - t.touch.left) * cssPerUnit;
      const float height = (t.touch.top - t.touch.bottom) * cssPerUnit;
      ++measured_;
      EXPECT_GE(std::min(width, height), kLeastCssPixels - 0.01f)
          << where << " " << t.object->Path() << ": " << width << " x " << height << " CSS px";
      // A tap anywhere in its area answers this target, except on a neighbour's
      // own picture.
      for (int i = 0; i <= 8; ++i)
        for (int j = 0; j <= 8; ++j) {
          const Vec2 p{t.touch.left + 0.5f + (t.touch.right - t.touch.left - 1) * static_cast<float>(i) / 8,
                       t.touch.bottom + 0.5f + (t.touch.top - t.touch.bottom - 1) * static_cast<float>(j) / 8};
          const GameObject* answer = Answering(engine, p);
          if (answer == t.object) continue;
          const bool onNeighbour = std::any_of(targets.begin(), targets.end(), [&](const Target& other) {
            return other.object == answer && other.picture.Holds(p);
          });
          EXPECT_TRUE(onNeighbour) << where << " " << t.object->Path() << ": a tap at (" << p.x << ", " << p.y
                                   << ") goes to " << (answer ? answer->Path() : std::string("nothing"));
        }
    }
  }

  int measured_ = 0;
};

TEST_F(TouchTargets, EveryControlOfEveryScreenTakesAFingertip) {
  // The main menu, its settings and its three chapter lists.
  Enter("02.Menu", 0);
  Check("menu");
  Open("GO_Setting", [&] { run_.state().SetShowOptionPopup(true); });
  Check("menu settings");
  run_.Find("GO_Setting")->SetActive(false);
  run_.state().SetShowOptionPopup(false);
  for (const char* part : {"OnClickPart1", "Btn_Part2", "Btn_Part3"}) {
    ASSERT_TRUE(run_.Tap(part)) << part;
    run_.Wait(1);
    Check(std::string("menu list ") + part);
    run_.Press(engine::Key::Back);
    run_.Wait(1);
  }

  // A battle: its buttons with Skip shown, its settings, its tutorial, its results.
  Enter("01.Act1", 11);
  run_.Find("GO_HUD/GO_Skip")->SetActive(true);
  Check("battle");
  ASSERT_TRUE(run_.Tap("OnClickSettings"));
  run_.Wait(1);
  Check("battle settings");
  run_.Press(engine::Key::Back);
  run_.Wait(1);
  ASSERT_TRUE(run_.Tap("OnClickTutorial"));
  run_.Wait(1);
  Check("battle tutorial");
  run_.Press(engine::Key::Back);
  run_.Wait(1);
  for (const char* result : {"GO_BtnNext", "GO_BtnRetry"}) {
    Enter("01.Act1", 11);
    run_.Find("GO_GameStatus")->SetActive(true);
    run_.Find(result)->SetActive(true);
    run_.Find("GO_BtnMainMenu")->SetActive(true);
    run_.Wait(0.5f);
    Check(std::string("battle result ") + result);
  }

  // A story scene, its settings and the review request of chapter 11's scene.
  Enter("11.Ch11", 111);
  run_.Wait(3);
  Check("story");
  ASSERT_TRUE(run_.Tap("OnClickSettings"));
  run_.Wait(1);
  Check("story settings");
  run_.Press(engine::Key::Back);
  run_.Wait(1);
  Open("GO_Review", [&] {
    run_.engine().SetTimeScale(0);
    run_.state().SetShowReview(true);
  });
  Check("story review");

  EXPECT_GT(measured_, 40) << "the walk reached the controls";
}

}  // namespace
