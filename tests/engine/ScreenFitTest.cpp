// The canvas on screens of every shape: the fit, the pixel mapping, and where
// anchored objects go (drawn and tapped alike).
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/ScreenFit.h"
#include "platform/headless/Runtime.h"

namespace {

using engine::Anchor;
using engine::ScreenFit;
using engine::Vec2;

// One half checks ScreenFit as plain arithmetic: each case gives a screen size with the scale and
// the visible canvas expected from it. The other half builds a scene in a headless runtime of a
// chosen size and reads where objects end up and what a tap hits. Both rest on a canvas of 720 by
// 1280 centred on the origin, so its edges lie at 360 and 640 either way.
struct FitCase {
  const char* what;
  int width, height;
  float scale;
  Vec2 visible;
};

class ScreenFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(ScreenFitTest, CanvasFitsWholeAndTheRestOfTheScreenIsMoreCanvas) {
  const FitCase& c = GetParam();
  // The expected scale is the smaller of width / 720 and height / 1280, and the visible canvas is
  // the screen divided by it. For 1080 by 2400 that is the smaller of 1.5 and 1.875, so 1.5, which
  // shows 720 by 1600.
  const ScreenFit fit = ScreenFit::For(c.width, c.height);
  EXPECT_FLOAT_EQ(fit.scale, c.scale) << c.what;
  EXPECT_NEAR(fit.visible.x, c.visible.x, 0.01) << c.what;
  EXPECT_NEAR(fit.visible.y, c.visible.y, 0.01) << c.what;
  // The visible rectangle's corners are the screen's corners.
  EXPECT_NEAR(fit.PixelX(fit.left()), 0, 0.01) << c.what;
  // A size of 0 counts as one pixel, so the far edge lies at 1 and not at 0.
  EXPECT_NEAR(fit.PixelX(fit.right()), std::max(c.width, 1), 0.01) << c.what;
  EXPECT_NEAR(fit.PixelY(fit.top()), 0, 0.01) << c.what;
  EXPECT_NEAR(fit.PixelY(fit.bottom()), std::max(c.height, 1), 0.01) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenFitTest,
    ::testing::Values(FitCase{"the canvas itself", 720, 1280, 1, {720, 1280}},
                      FitCase{"the first window", 450, 800, 0.625f, {720, 1280}},
                      FitCase{"a 20:9 phone", 1080, 2400, 1.5f, {720, 1600}},
                      FitCase{"a 4:3 tablet", 1536, 2048, 1.6f, {960, 1280}},
                      FitCase{"a landscape screen", 1920, 1080, 0.84375f, {2275.56f, 1280}},
                      FitCase{"no size: no division by zero", 0, 0, 1.0f / 1280, {1280, 1280}}));

TEST(ScreenFitMapping, PixelsAndCanvasUnitsAreInverse) {
  // Height decides here: 900 / 1280 is 0.703125. Canvas (-360, 640) therefore lands on pixel
  // (246.875, 0), from 500 - 253.125 and 450 - 450.
  const ScreenFit fit = ScreenFit::For(1000, 900);
  for (Vec2 p : {Vec2{0, 0}, Vec2{-360, 640}, Vec2{359, -639}, Vec2{120.5f, -33}}) {
    const Vec2 back = fit.ToCanvas(fit.PixelX(p.x), fit.PixelY(p.y));
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
  }
  // Canvas y grows upwards, pixel y downwards; the centre is the screen's centre.
  EXPECT_LT(fit.PixelY(100), fit.PixelY(0));
  EXPECT_FLOAT_EQ(fit.PixelX(0), 500);
  EXPECT_FLOAT_EQ(fit.PixelY(0), 450);
}

// A scene on a headless screen of a given size: objects at the canvas's corners
// and edges with anchors, and a background that covers.
class AnchorTest : public ::testing::Test {
 protected:
  // May be called several times in one test. Assigning the new runtime destroys the one before, so
  // object pointers from an earlier call must not be kept.
  void Build(int width, int height) {
    run_ = std::make_unique<platform::headless::Runtime>(
        platform::headless::Options{.screenWidth = width, .screenHeight = height, .prefsDir = {}});
    run_->engine().scenes().Register("Test", [](engine::GameObject& root) {
      auto place = [&](const char* name, engine::Vec3 at, Anchor anchor, Vec2 size) -> engine::GameObject& {
        engine::GameObject& o = root.CreateChild(name);
        o.position = at;
        o.size = size;
        o.anchor = anchor;
        o.AddComponent<engine::Image>();
        return o;
      };
      place("Background", {}, Anchor::Cover, {720, 1280});
      place("Middle", {0, 100, 0}, Anchor::None, {100, 100});
      // The anchored objects touch the canvas edge they are anchored to: this one is 100 wide and
      // high, so it reaches from -360 to -260 across and up to 640.
      place("TopLeft", {-310, 590, 0}, Anchor::TopLeft, {100, 100}).AddComponent<engine::Button>();
      place("BottomRight", {310, -590, 0}, Anchor::BottomRight, {100, 100});
      place("Top", {0, 600, 0}, Anchor::Top, {720, 80});
      place("Left", {-330, 0, 0}, Anchor::Left, {60, 60});
    });
    run_->Load("Test");
    run_->Frame();
  }
  // Gives the place after anchoring, unlike the local position. The name has to be one that Build
  // placed, since the result of Find is used directly.
  engine::Vec3 At(const char* name) { return run_->Find(name)->WorldPosition(); }

  std::unique_ptr<platform::headless::Runtime> run_;
};

TEST_F(AnchorTest, AnchoredObjectsKeepTheirDistanceToTheScreensEdges) {
  struct Case {
    const char* what;
    int width, height;
    // Half of what the screen shows beyond the canvas: at 20:9 it is (1600 - 1280) / 2 = 160, at
    // 4:3 it is (960 - 720) / 2 = 120.
    float dx, dy;  // the extra canvas on each side
  } cases[] = {{"9:16", 1080, 1920, 0, 0}, {"20:9", 1080, 2400, 0, 160}, {"4:3", 1536, 2048, 120, 0}};
  for (const Case& c : cases) {
    Build(c.width, c.height);
    EXPECT_FLOAT_EQ(At("Middle").x, 0) << c.what;
    EXPECT_FLOAT_EQ(At("Middle").y, 100) << c.what << ": the playing area stays put";
    EXPECT_FLOAT_EQ(At("TopLeft").x, -310 - c.dx) << c.what;
    EXPECT_FLOAT_EQ(At("TopLeft").y, 590 + c.dy) << c.what;
    EXPECT_FLOAT_EQ(At("BottomRight").x, 310 + c.dx) << c.what;
    EXPECT_FLOAT_EQ(At("BottomRight").y, -590 - c.dy) << c.what;
    EXPECT_FLOAT_EQ(At("Top").x, 0) << c.what;
    EXPECT_FLOAT_EQ(At("Top").y, 600 + c.dy) << c.what;
    EXPECT_FLOAT_EQ(At("Left").x, -330 - c.dx) << c.what;
    EXPECT_FLOAT_EQ(At("Left").y, 0) << c.what;
    EXPECT_FLOAT_EQ(run_->Find("TopLeft")->position.y, 590) << c.what << ": the local position is the authored one";
    // The covering background reaches every edge of the screen, evenly scaled.
    const engine::ScreenFit& fit = run_->engine().screen();
    // The background grows by the larger ratio so that no edge stays bare. At 20:9 that is 1600 /
    // 1280 = 1.25, giving 900 by 1600 and some excess at the sides.
    const Vec2 cover = run_->Find("Background")->RectSize();
    EXPECT_GE(cover.x / 2, fit.right() - 0.01f) << c.what;
    EXPECT_GE(cover.y / 2, fit.top() - 0.01f) << c.what;
    EXPECT_NEAR(cover.x / cover.y, 720.0f / 1280, 1e-5) << c.what;
  }
}

TEST_F(AnchorTest, TapsFindAnchoredObjectsWhereTheyAreShown) {
  Build(1080, 2400);
  // The button has moved up by 160 and now spans 700 to 800. A tap at 710 hits it there, though it
  // is above the authored top edge of 640.
  EXPECT_EQ(run_->engine().HitTest({-310, 710}), run_->Find("TopLeft"));
  EXPECT_NE(run_->engine().HitTest({-310, 590 - 60}), run_->Find("TopLeft")) << "no longer at its canvas place";
  // This point lies between the canvas's bottom at -640 and the screen's at -800, so only a
  // background that has grown can be hit.
  EXPECT_EQ(run_->engine().HitTest({0, -790}), run_->Find("Background")) << "the background covers the added canvas";
}

}  // namespace
