// The game on phones and tablets of other shapes than the canvas: every shown
// button and bar lies whole inside the screen.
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
        const engine::Vec2 size = object.RectSize();
        const engine::Vec3 at = object.WorldPosition(), scale = object.WorldScale();
        const float w = std::abs(size.x * scale.x) / 2, h = std::abs(size.y * scale.y) / 2;
        ++buttons;
        EXPECT_GE(at.x - w, fit.left() - 0.5f) << shape.what << " " << scene << " " << object.Path();
        EXPECT_LE(at.x + w, fit.right() + 0.5f) << shape.what << " " << scene << " " << object.Path();
        EXPECT_GE(at.y - h, fit.bottom() - 0.5f) << shape.what << " " << scene << " " << object.Path();
        EXPECT_LE(at.y + h, fit.top() + 0.5f) << shape.what << " " << scene << " " << object.Path();
      }
      for (size_t i = 0; i < object.children().size(); ++i) walk(*object.children()[i]);
    };
    walk(run.engine().sceneRoot());
    EXPECT_GE(buttons, 3) << shape.what << " " << scene;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenShapesTest,
                         ::testing::Values(Shape{"9:16", 1080, 1920}, Shape{"20:9", 1080, 2400},
                                           Shape{"3:4 tablet", 1536, 2048}));

}  // namespace
