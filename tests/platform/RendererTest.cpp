// The scene renderer through its offscreen form: every test builds a small scene,
// takes a shot with SaveShot (the code the window draws with) and reads pixels
// back from the PNG.
#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/Image.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "platform/headless/Runtime.h"
#include "platform/sdl/OffscreenShot.h"
#include "tests/support/Shot.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::GameObject;

using test_shots::Rgb;
using test_shots::Shot;

// Renders small scenes to PNG files and compares chosen pixels with the colours the layout should
// put there. The fixture gives each test its own asset folder and a headless runtime reading from
// it. Take then registers a builder as a scene, loads it, runs one frame, saves the picture and
// opens it as a Shot. Shot::Canvas is probed in canvas units, with the origin at the centre and y
// upwards, and Shot::At in pixels from the top left. The runtime keeps its scene after Take
// returns, so a test can change an object and save a second picture.
void WritePicture(const fs::path& file, int w, int h, std::function<Rgb(int x, int y)> colour) {
  fs::create_directories(file.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Rgb c = colour(x, y);
      SDL_Rect px{x, y, 1, 1};
      SDL_FillRect(s, &px, SDL_MapRGBA(s->format, Uint8(c.r), Uint8(c.g), Uint8(c.b), 255));
    }
  // ASSERT_EQ needs a function returning void, which is why this helper reports failure through
  // the test and not by a result. A failure here leaves only this helper; SetUp carries on.
  ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
  SDL_FreeSurface(s);
}

// Compares each channel on its own, bounds included: 128 with tolerance 3 accepts 125 to 131.
// Alpha is not looked at.
MATCHER_P2(Near, expected, tolerance, "") {
  return std::abs(arg.r - expected.r) <= tolerance && std::abs(arg.g - expected.g) <= tolerance &&
         std::abs(arg.b - expected.b) <= tolerance;
}

constexpr Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0};

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests running side by side out of each other's files. A
    // parameterised test's name holds a slash, as in SpriteIsStretchedMirroredAndFilled/plain, so
    // its folder lies one level deeper; WritePicture creates the whole path.
    assets_ = fs::temp_directory_path() / ("brawnelle-render-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an interrupted run could hold an old shot.png, which a failed save would
    // then leave to be read.
    fs::remove_all(assets_);
    // A picture whose left half is red and right half blue, and a sheet of the two.
    WritePicture(assets_ / "Img/split.png", 4, 2, [](int x, int) { return x < 2 ? kRed : kBlue; });
    WritePicture(assets_ / "Img/sheet.png", 4, 2, [](int x, int) { return x < 2 ? kGreen : kBlue; });
    // The temporary stream closes at the end of this statement, so the layout is fully on disk
    // before the runtime is made.
    std::ofstream(assets_ / "Img/sheet.sheet") << "# x y w h name\n0 0 2 2 green\n2 0 2 2 blue\n";
    run_ = std::make_unique<platform::headless::Runtime>(platform::headless::Options{.prefsDir = {}, .assets = assets_});
  }
  void TearDown() override {
    // The runtime goes first, while the folder it was given still exists.
    run_.reset();
    fs::remove_all(assets_);
  }

  // Builds the scene on a screen of the shot's size, runs one frame and takes the shot.
  Shot Take(std::function<void(GameObject&)> build, int width = 720, int height = 1280) {
    // The device gets its size before the scene is loaded, so the frame runs with the same width
    // and height that SaveShot receives below.
    run_->device().screenWidth = width;
    run_->device().screenHeight = height;
    run_->engine().scenes().Register("Test", std::move(build));
    run_->Load("Test");
    run_->Frame();
    const fs::path png = assets_ / "shot.png";
    // EXPECT and not ASSERT, because this function returns a Shot and ASSERT would need a plain
    // return. After a failed save the Shot is still built, so a test that depends on it can check
    // ok().
    EXPECT_TRUE(platform::SaveShot(run_->engine(), png, width, height));
    return Shot(png);
  }

  // A null sprite makes the Image a plain rectangle of the given colour, so these tests need no
  // file. The reference returned lets the caller set the anchor afterwards.
  GameObject& Panel(GameObject& parent, const char* name, engine::Vec2 size, Color colour, engine::Vec3 at = {}) {
    GameObject& o = parent.CreateChild(name);
    o.size = size;
    o.position = at;
    o.AddComponent<engine::Image>(nullptr, colour);
    return o;
  }
  // The sprite is named without its extension: Img/split finds split.png, and Img/badge finds
  // badge.svg.
  GameObject& Picture(GameObject& parent, const std::string& sprite, engine::Vec2 size) {
    GameObject& o = parent.CreateChild("Picture");
    o.size = size;
    o.AddComponent<engine::Image>(run_->engine().resources().LoadSprite(sprite));
    return o;
  }

  fs::path assets_;
  std::unique_ptr<platform::headless::Runtime> run_;
};

// Screens of other shapes than the canvas show more canvas, with no bars: a
// covering background reaches every edge, anchored controls their corners, and
// the middle keeps its size.
TEST_F(RendererTest, EveryScreenShapeIsFilled) {
  struct Case {
    const char* what;
    int width, height;
  } cases[] = {{"a wider picture", 1000, 1280}, {"a 20:9 phone", 1080, 2400}, {"a tablet", 1536, 2048}};
  for (const Case& c : cases) {
    Shot shot = Take([&](GameObject& root) {
      Panel(root, "Back", {720, 1280}, {0, 1, 0, 1}).anchor = engine::Anchor::Cover;
      Panel(root, "Middle", {100, 100}, {1, 0, 0, 1});
      // On the 720 x 1280 canvas this 40-unit square spans x -360 to -320 and y 600 to 640,
      // exactly the top left corner. The anchor has to hold it there when the canvas grows.
      Panel(root, "Corner", {40, 40}, {0, 0, 1, 1}, {-340, 620, 0}).anchor = engine::Anchor::TopLeft;
    }, c.width, c.height);
    ASSERT_TRUE(shot.ok()) << c.what;
    EXPECT_EQ(shot.width(), c.width) << c.what;
    EXPECT_EQ(shot.height(), c.height) << c.what;
    const int w = c.width, h = c.height;
    // These points avoid the corner square and the middle panel, so only the covering background
    // can make them green.
    for (auto [x, y] : {std::pair{w - 1, h - 1}, {w / 2, h - 1}, {w - 1, h / 2}, {w / 4, h * 3 / 4}})
      EXPECT_THAT(shot.At(x, y), Near(kGreen, 2)) << c.what << " at " << x << "," << y;
    EXPECT_THAT(shot.At(2, 2), Near(kBlue, 2)) << c.what << ": the corner control is at the corner";
    // The smaller ratio wins, so the whole canvas fits. A 1080 x 2400 screen gives min(1.5, 1.875)
    // = 1.5: the red panel's edge is 75 pixels from the centre, between the probes at 67 and 82.
    const float scale = std::min(static_cast<float>(w) / 720, static_cast<float>(h) / 1280);
    const int inside = static_cast<int>(45 * scale), outside = static_cast<int>(55 * scale);
    EXPECT_THAT(shot.At(w / 2 + inside, h / 2), Near(kRed, 2)) << c.what;
    EXPECT_THAT(shot.At(w / 2 + outside, h / 2), Near(kGreen, 2)) << c.what << ": the middle keeps its size";
  }
}

TEST_F(RendererTest, NothingIsClippedToTheCanvas) {
  // A picture wider than the canvas shows on the extra canvas of a wide screen.
  Shot shot = Take([&](GameObject& root) { Panel(root, "Wide", {1000, 100}, {0, 1, 0, 1}); }, 1000, 1280);
  // The scale is 1 here, so pixel column 20 is canvas x -480, well past the canvas edge at -360.
  // Row 100 lies above the band, which covers rows 590 to 690.
  EXPECT_THAT(shot.At(20, 640), Near(kGreen, 2));
  EXPECT_THAT(shot.At(20, 100), Near(kBlack, 2));
}

TEST_F(RendererTest, LaterSiblingsDrawOnTopAndBringToFrontReorders) {
  GameObject* first = nullptr;
  Shot before = Take([&](GameObject& root) {
    first = &Panel(root, "Red", {200, 200}, {1, 0, 0, 1});
    Panel(root, "Blue", {200, 200}, {0, 0, 1, 1});
  });
  EXPECT_THAT(before.Canvas(0, 0), Near(kBlue, 2));
  // No frame runs between the reorder and the second shot, so the new order must show from the
  // object tree alone.
  first->SetAsLastSibling();
  ASSERT_TRUE(platform::SaveShot(run_->engine(), assets_ / "after.png", 720, 1280));
  EXPECT_THAT(Shot(assets_ / "after.png").Canvas(0, 0), Near(kRed, 2));
}

TEST_F(RendererTest, ChildrenFollowParentPositionAndScale) {
  Shot shot = Take([&](GameObject& root) {
    GameObject& parent = root.CreateChild("Parent");
    parent.position = {100, 100, 0};
    parent.scale = {2, 2, 1};
    Panel(parent, "Child", {20, 20}, {1, 0, 0, 1}, {50, 0, 0});  // world centre (200, 100), 40 wide
  });
  EXPECT_THAT(shot.Canvas(200, 100), Near(kRed, 2));
  // The child spans x 180 to 220, so 218 and 224 bracket its right edge. Without the parent's
  // scale it would end at 160 and both would be black.
  EXPECT_THAT(shot.Canvas(218, 100), Near(kRed, 2));
  EXPECT_THAT(shot.Canvas(224, 100), Near(kBlack, 2));
  EXPECT_THAT(shot.Canvas(100, 100), Near(kBlack, 2));
}

struct PictureCase {
  const char* name;
  bool flipX;
  float scaleX;
  // The share of the width that is drawn, counted from the left: 0.5 leaves canvas x -100 to 0, so
  // the probe at +50 finds black.
  float fill;
  Rgb left, right;  // canvas x -50 and +50 of a 200 x 100 picture at the centre
};

class PictureTest : public RendererTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PictureTest, SpriteIsStretchedMirroredAndFilled) {
  const PictureCase& c = GetParam();
  Shot shot = Take([&](GameObject& root) {
    GameObject& o = Picture(root, "Img/split", {200, 100});
    o.scale.x = c.scaleX;
    o.GetComponent<engine::Image>()->flipX = c.flipX;
    o.GetComponent<engine::Image>()->fillAmount = c.fill;
  });
  // Each half is one colour and the seam is at x 0, so both probes stand 50 units from any
  // blending. The wide tolerance allows for filtering when 4 pixels are stretched to 200 units.
  EXPECT_THAT(shot.Canvas(-50, 0), Near(c.left, 40));
  EXPECT_THAT(shot.Canvas(50, 0), Near(c.right, 40));
  EXPECT_THAT(shot.Canvas(-120, 0), Near(kBlack, 2)) << "outside the picture";
}

// Flipping and a negative scale each mirror the picture, and together they cancel out. The case
// names become part of the test names, where only letters, digits and underscores are allowed.
INSTANTIATE_TEST_SUITE_P(Pictures, PictureTest,
                         ::testing::Values(PictureCase{"plain", false, 1, 1, kRed, kBlue},
                                           PictureCase{"flipX", true, 1, 1, kBlue, kRed},
                                           PictureCase{"negative_scale", false, -1, 1, kBlue, kRed},
                                           PictureCase{"flip_and_negative_scale", true, -1, 1, kRed, kBlue},
                                           PictureCase{"half_filled", false, 1, 0.5f, kRed, kBlack},
                                           PictureCase{"empty_fill", false, 1, 0, kBlack, kBlack}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(RendererTest, SheetSpritesShowTheirOwnRectangle) {
  Shot shot = Take([&](GameObject& root) {
    const auto& sheet = run_->engine().resources().LoadSheet("Img/sheet");
    // Guards the indexing below. It leaves only this lambda, so the pixel checks after Take still
    // run.
    ASSERT_EQ(sheet.size(), 2u);
    GameObject& a = root.CreateChild("A");
    a.position = {-150, 0, 0};
    a.size = {100, 100};
    a.AddComponent<engine::Image>(sheet[0]);
    GameObject& b = root.CreateChild("B");
    b.position = {150, 0, 0};
    b.size = {100, 100};
    b.AddComponent<engine::Image>(sheet[1]);
  });
  EXPECT_THAT(shot.Canvas(-150, 0), Near(kGreen, 40));
  EXPECT_THAT(shot.Canvas(150, 0), Near(kBlue, 40));
}

// Rectangles that do not lie inside their sheet (a damaged layout, sizes whose
// sum no int holds) are missing pictures that keep their places: nothing is
// drawn for them, and the sprites after them are still the right ones.
TEST_F(RendererTest, SheetRectanglesOutsideTheSheetDrawNothing) {
  // Replaces the layout from SetUp before the sheet is first loaded. On the 4 x 2 sheet, 3 + 2
  // passes the right edge, -1 starts before the left one, and a width of 0 covers nothing; only
  // the last rectangle, columns 2 and 3, fits.
  std::ofstream(assets_ / "Img/sheet.sheet") << "2147483647 2147483647 2147483647 2147483647 huge\n"
                                                "3 0 2 2 over_the_edge\n-1 0 2 2 before_it\n0 0 0 2 empty\n"
                                                "2 0 2 2 blue\n";
  Shot shot = Take([&](GameObject& root) {
    const auto& sheet = run_->engine().resources().LoadSheet("Img/sheet");
    ASSERT_EQ(sheet.size(), 5u);
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(sheet[i]->empty()) << sheet[i]->path;
    EXPECT_FALSE(sheet[4]->empty());
    for (size_t i = 0; i < sheet.size(); ++i) {
      GameObject& o = root.CreateChild("S" + std::to_string(i));
      // Centres run from -280 to 280 in steps of 140, leaving 40 units between neighbours, so a
      // sprite drawn in the wrong place shows at another probe.
      o.position = {-280 + 140 * static_cast<float>(i), 0, 0};
      o.size = {100, 100};
      o.AddComponent<engine::Image>(sheet[i]);
    }
  });
  for (int i = 0; i < 4; ++i) EXPECT_THAT(shot.Canvas(static_cast<float>(-280 + 140 * i), 0), Near(kBlack, 2)) << i;
  EXPECT_THAT(shot.Canvas(280, 0), Near(kBlue, 40));
}

TEST_F(RendererTest, SvgPictureIsRasterisedAndStretched) {
  std::ofstream(assets_ / "Img/badge.svg")
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">"
         "<rect x=\"0\" y=\"0\" width=\"20\" height=\"20\" fill=\"#00ff00\"/>"
         "<rect x=\"20\" y=\"0\" width=\"20\" height=\"20\" fill=\"#0000ff\"/></svg>";
  Shot shot = Take([&](GameObject& root) { Picture(root, "Img/badge", {400, 200}); });
  // The 40 x 20 drawing is stretched tenfold, so the probes fall in the middle of each half, and y
  // 150 is 50 units above its top edge.
  EXPECT_THAT(shot.Canvas(-100, 0), Near(kGreen, 40));
  EXPECT_THAT(shot.Canvas(100, 0), Near(kBlue, 40));
  EXPECT_THAT(shot.Canvas(0, 150), Near(kBlack, 2));
}

TEST_F(RendererTest, NullSpriteIsASolidRectangleMissingFileDrawsNothing) {
  Shot shot = Take([&](GameObject& root) {
    Panel(root, "Grey", {100, 100}, {1, 1, 1, 0.5f}, {-200, 0, 0});
    GameObject& missing = Picture(root, "Img/not_there", {100, 100});
    missing.position = {200, 0, 0};
  });
  EXPECT_THAT(shot.Canvas(-200, 0), Near((Rgb{128, 128, 128}), 3)) << "white at half alpha over black";
  // Zero tolerance: a missing picture must not tint the background at all.
  EXPECT_THAT(shot.Canvas(200, 0), Near(kBlack, 0));
}

TEST_F(RendererTest, ScrollViewClipsItsContent) {
  Shot shot = Take([&](GameObject& root) {
    GameObject& view = root.CreateChild("View");
    view.size = {200, 200};
    GameObject& content = view.CreateChild("Content");
    Panel(content, "Big", {600, 600}, {1, 0, 0, 1});
    // The view stacks its content from its top edge: the panel's top sits at 88.
    view.AddComponent<engine::ScrollView>().content = content.handle();
    Panel(root, "After", {40, 40}, {0, 0, 1, 1}, {250, 0, 0});  // a later sibling is not clipped
  });
  EXPECT_THAT(shot.Canvas(0, 0), Near(kRed, 2));
  EXPECT_THAT(shot.Canvas(90, 80), Near(kRed, 2));
  EXPECT_THAT(shot.Canvas(-90, -95), Near(kRed, 2));
  // The panel reaches x 300 and down to y -512, so this point and the next are black only because
  // the view cuts it off at 100 units from its centre.
  EXPECT_THAT(shot.Canvas(150, 0), Near(kBlack, 2));
  EXPECT_THAT(shot.Canvas(0, -150), Near(kBlack, 2));
  EXPECT_THAT(shot.Canvas(250, 0), Near(kBlue, 2));
}

TEST_F(RendererTest, TextIsDrawnInEveryScriptAndAligned) {
  Shot shot = Take([&](GameObject& root) {
    int row = 0;
    for (auto align : {engine::Align::Left, engine::Align::Right}) {
      GameObject& label = root.CreateChild("Label");
      label.size = {600, 100};
      label.position = {0, 300.0f - 200.0f * static_cast<float>(row++), 0};
      label.AddComponent<engine::Text>("가나 かな Ag", 48, Color::White(), align);
    }
  });
  // Canvas rows 300 and 100 are pixel rows 340 and 540; the label spans x 60..660.
  const int leftRow = 340 - 30, rightRow = 540 - 30;
  EXPECT_GT(shot.LitIn(60, leftRow, 300, leftRow + 60), 200) << "left-aligned text starts at the left";
  // The text has to stay under 360 pixels wide: starting at 60, it must end before column 420 for
  // this count to be zero.
  EXPECT_EQ(shot.LitIn(420, leftRow, 660, leftRow + 60), 0);
  EXPECT_GT(shot.LitIn(420, rightRow, 660, rightRow + 60), 200) << "right-aligned text ends at the right";
  EXPECT_EQ(shot.LitIn(60, rightRow, 300, rightRow + 60), 0);
}

TEST_F(RendererTest, ShotRefusesNoSizeAndReportsAnUnwritableFile) {
  // The shot itself is not needed; the call only loads a scene for the saves below.
  Take([&](GameObject& root) { Panel(root, "P", {10, 10}, Color::White()); });
  EXPECT_FALSE(platform::SaveShot(run_->engine(), assets_ / "zero.png", 0, 100));
  fs::create_directories(assets_ / "folder.png");  // a folder where the file should go
  EXPECT_FALSE(platform::SaveShot(run_->engine(), assets_ / "folder.png", 720, 1280));
  // The failed save must not have replaced the folder with a file.
  EXPECT_TRUE(fs::is_directory(assets_ / "folder.png"));
}

}  // namespace
