// The game on phones and tablets of other shapes than the canvas: every shown
// button and bar lies whole inside the screen, and pieces that crowded each other
// once keep apart.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Slider.h"
#include "support/Game.h"

namespace {

using engine::GameObject;

struct Shape {
  const char* what;
  int width, height;
};

class ScreenShapesTest : public ::testing::TestWithParam<Shape> {};

// An object's rectangle on the canvas, as drawn.
struct Box {
  float left, right, bottom, top;
};

Box BoxOf(const GameObject& object) {
  const engine::Vec2 size = object.RectSize();
  const engine::Vec3 at = object.WorldPosition(), scale = object.WorldScale();
  const float w = std::abs(size.x * scale.x) / 2, h = std::abs(size.y * scale.y) / 2;
  return {at.x - w, at.x + w, at.y - h, at.y + h};
}

bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

TEST_P(ScreenShapesTest, ButtonsAndBarsAreInsideTheScreen) {
  const Shape& shape = GetParam();
  for (const char* scene : {"02.Menu", "03.Act3", "01.Ch1"}) {
    testing_support::GameRun run({.screenWidth = shape.width, .screenHeight = shape.height, .prefsDir = {}});
    run.Load("01.Intro");
    run.Frame();
    run.state().SetStage(scene[3] == 'A' ? 31 : 11);
    run.Load(scene);
    run.Wait(4);
    const engine::ScreenFit& fit = run.engine().screen();
    int buttons = 0;
    std::function<void(GameObject&)> walk = [&](GameObject& object) {
      if (!object.activeSelf()) return;
      const bool control = object.GetComponent<engine::Button>() || object.GetComponent<engine::Slider>();
      if (control && object.anchor != engine::Anchor::Cover) {
        const Box box = BoxOf(object);
        ++buttons;
        EXPECT_GE(box.left, fit.left() - 0.5f) << shape.what << " " << scene << " " << object.Path();
        EXPECT_LE(box.right, fit.right() + 0.5f) << shape.what << " " << scene << " " << object.Path();
        EXPECT_GE(box.bottom, fit.bottom() - 0.5f) << shape.what << " " << scene << " " << object.Path();
        EXPECT_LE(box.top, fit.top() + 0.5f) << shape.what << " " << scene << " " << object.Path();
      }
      for (size_t i = 0; i < object.children().size(); ++i) walk(*object.children()[i]);
    };
    walk(run.engine().sceneRoot());
    EXPECT_GE(buttons, 3) << shape.what << " " << scene;
  }
}

// Pieces that stand side by side, shown together, and must not cover each other.
TEST_P(ScreenShapesTest, NeighboursKeepApart) {
  const Shape& shape = GetParam();
  struct Pair {
    const char* scene;
    int stage;
    const char* one;
    const char* other;
  };
  const Pair pairs[] = {
      // Part 1's eight chapters: the last one's selection frame and the modes' marks.
      {"02.Menu", 0, "GO_ListPart1/OnClickCh7/GO_Selected", "GO_ListPart1/OnClickEasy/GO_Check1"},
      {"02.Menu", 0, "GO_ListPart1/OnClickCh7/GO_Selected", "GO_ListPart1/OnClickNormal/GO_Check2"},
      {"02.Menu", 0, "GO_ListPart1/OnClickCh7/GO_Selected", "GO_ListPart1/OnClickHard/GO_Check3"},
      // The share note between the last Part and the round buttons.
      {"02.Menu", 0, "GO_Copied", "Btn_Part3"},
      {"02.Menu", 0, "GO_Copied", "OnClickShare"},
  };
  for (const Pair& pair : pairs) {
    testing_support::GameRun run({.screenWidth = shape.width, .screenHeight = shape.height, .prefsDir = {}});
    run.Load("01.Intro");
    run.Frame();
    run.state().SetStage(pair.stage);
    run.Load(pair.scene);
    run.Wait(4);
    GameObject* one = run.Find(pair.one);
    GameObject* other = run.Find(pair.other);
    ASSERT_NE(one, nullptr) << pair.one;
    ASSERT_NE(other, nullptr) << pair.other;
    EXPECT_FALSE(Overlap(BoxOf(*one), BoxOf(*other))) << shape.what << " " << pair.scene << ": " << pair.one
                                                      << " covers " << pair.other;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenShapesTest,
                         ::testing::Values(Shape{"9:16", 1080, 1920}, Shape{"20:9", 1080, 2400},
                                           Shape{"3:4 tablet", 1536, 2048}));

}  // namespace
