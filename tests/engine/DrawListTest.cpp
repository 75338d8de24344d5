// The draw list paints what the desktop renderer paints, in its order: each shown
// object's image, text and particles, then its children; hidden subtrees and
// missing pictures draw nothing; a scroll view clips its children; rectangles are
// in canvas units from the top-left corner, y down, and also as the screen fit
// measures them (centre from the canvas's centre, y up, size before the fill).

#include <array>

#include "engine/DrawList.h"
#include "engine/Image.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "tests/engine/EngineFixture.h"

namespace enginetest {
namespace {

using Kind = engine::DrawCommand::Kind;

engine::SpriteRef SheetEntry(int x, int y, int w, int h) {
  return std::make_shared<const engine::Sprite>(engine::Sprite{.path = "Sheet/bar", .file = "Sheet.png", .x = x, .y = y, .w = w, .h = h, .frameW = w, .frameH = h});
}

TEST_F(EngineTest, DrawListFollowsTheTreeAndClipsScrollViews) {
  Scene("Drawn", [&](engine::GameObject& root) {
    engine::GameObject& back = root.CreateChild("Back");
    back.size = {720, 1280};
    back.AddComponent<engine::Image>().color = {1, 0, 0, 1};  // no sprite: a plain rectangle

    engine::GameObject& gauge = root.CreateChild("Gauge");
    gauge.position = {100, 200, 0};
    gauge.size = {200, 20};
    gauge.AddComponent<engine::Image>(SheetEntry(10, 20, 100, 10)).fillAmount = 0.5f;

    engine::GameObject& mirrored = root.CreateChild("Mirrored");
    mirrored.scale = {-1, 1, 1};
    mirrored.size = {50, 50};
    mirrored.AddComponent<engine::Image>(SheetEntry(0, 0, 40, 40)).fillAmount = 0.25f;

    engine::GameObject& hidden = root.CreateChild("Hidden");
    hidden.CreateChild("Inside").AddComponent<engine::Image>();
    hidden.SetActive(false);
    root.CreateChild("Missing").AddComponent<engine::Image>(std::make_shared<const engine::Sprite>());

    engine::GameObject& view = root.CreateChild("View");
    view.size = {300, 200};
    view.scale = {2, 2, 1};
    view.AddComponent<engine::ScrollView>();
    engine::GameObject& row = view.CreateChild("Row");
    row.size = {100, 40};
    row.AddComponent<engine::Text>("Hi", 30, engine::Color::White(), engine::Align::Left);
  });
  engine::DrawList list;
  list.Build(engine());
  const auto& c = list.commands();
  ASSERT_EQ(c.size(), 6u) << list.ToJson();

  EXPECT_EQ(c[0].kind, Kind::Fill);
  EXPECT_FLOAT_EQ(c[0].dst.x, 0);
  EXPECT_FLOAT_EQ(c[0].dst.h, 1280);

  EXPECT_EQ(c[1].kind, Kind::Sprite);  // the left half of the gauge, right of and above the centre
  EXPECT_FLOAT_EQ(c[1].dst.x, 360);
  EXPECT_FLOAT_EQ(c[1].dst.y, 430);
  EXPECT_FLOAT_EQ(c[1].dst.w, 100);
  EXPECT_EQ(c[1].srcW, 50);
  EXPECT_EQ(c[1].srcX, 10);

  EXPECT_EQ(c[2].kind, Kind::Sprite);  // mirrored: the shown quarter is the picture's right end
  EXPECT_TRUE(c[2].flipX);
  EXPECT_EQ(c[2].srcX, 30);
  EXPECT_EQ(c[2].srcW, 10);

  EXPECT_EQ(c[3].kind, Kind::Clip);
  EXPECT_FLOAT_EQ(c[3].dst.w, 600);
  EXPECT_EQ(c[4].kind, Kind::Text);
  EXPECT_EQ(c[4].wrapWidth, 100);
  EXPECT_FLOAT_EQ(c[4].scaleX, 2);
  EXPECT_FLOAT_EQ(c[4].dst.w, 200);
  EXPECT_EQ(c[5].kind, Kind::Unclip);

  // The fit's own form of each rectangle (what the desktop maps to pixels) is the
  // same rectangle: the gauge's centre and whole width, and its fill.
  EXPECT_FLOAT_EQ(c[1].centre.x, 100);
  EXPECT_FLOAT_EQ(c[1].centre.y, 200);
  EXPECT_FLOAT_EQ(c[1].size.x, 200);
  EXPECT_FLOAT_EQ(c[1].fill, 0.5f);
  for (const engine::DrawCommand& command : c) {
    if (command.kind == Kind::Unclip) continue;
    SCOPED_TRACE(static_cast<int>(&command - c.data()));
    EXPECT_FLOAT_EQ(command.dst.x, command.centre.x + 360 - command.size.x / 2);
    EXPECT_FLOAT_EQ(command.dst.y, 640 - command.centre.y - command.size.y / 2);
    EXPECT_FLOAT_EQ(command.dst.w, command.size.x * command.fill);
    EXPECT_FLOAT_EQ(command.dst.h, command.size.y);
  }

  const std::string json = list.ToJson();
  EXPECT_NE(json.find(R"({"op":"sprite","path":"Sheet/bar","dst":[360,430,100,20],"color":[1,1,1,1],"src":[10,20,50,10]})"),
            std::string::npos)
      << json;
}

// A sprite trimmed to a part of its frame draws exactly the part of the untrimmed
// frame's command that shows that part, whichever way it is turned and however
// much of it a gauge shows; its object is as big as the frame.
TEST_F(EngineTest, ATrimmedSpriteDrawsWhereItsPartOfTheWholeFrameWould) {
  // The frame is 40 x 30; the file keeps 10 x 8 of it from (12, 6), stored at
  // (100, 50) of its sheet.
  const auto whole = std::make_shared<const engine::Sprite>(
      engine::Sprite{.path = "Whole", .file = "Whole.png", .w = 40, .h = 30, .frameW = 40, .frameH = 30});
  const auto part = std::make_shared<const engine::Sprite>(engine::Sprite{
      .path = "Part", .file = "Part.png", .x = 100, .y = 50, .w = 10, .h = 8, .offsetX = 12, .offsetY = 6, .frameW = 40, .frameH = 30});
  struct Case {
    const char* what;
    bool flipX;
    engine::Vec3 scale;
    float fill;
    int shownFrom, shownTo;  // the columns of the frame drawn; none when equal
  } cases[] = {
      {"as it is", false, {2, 2, 1}, 1, 12, 22},
      {"mirrored by the image", true, {2, 2, 1}, 1, 12, 22},
      {"mirrored by its scale", false, {-2, 2, 1}, 1, 12, 22},
      {"upside down", false, {2, -2, 1}, 1, 12, 22},
      {"a gauge cutting through the part", false, {2, 2, 1}, 0.5f, 12, 20},
      {"a gauge past the part", false, {2, 2, 1}, 0.75f, 12, 22},
      {"a gauge short of the part", false, {2, 2, 1}, 0.25f, 0, 0},
      {"a mirrored gauge cutting through the part", true, {2, 2, 1}, 0.5f, 20, 22},
      {"a mirrored gauge short of the part", true, {2, 2, 1}, 0.25f, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject* trimmed = nullptr;
    Scene(c.what, [&](engine::GameObject& root) {
      for (const engine::SpriteRef& sprite : {whole, part}) {
        engine::GameObject& o = root.CreateChild(sprite->path);
        o.position = {30, -40, 0};
        o.scale = c.scale;
        engine::Image& image = o.AddComponent<engine::Image>(sprite);
        image.flipX = c.flipX;
        image.fillAmount = c.fill;
        trimmed = &o;
      }
    });
    EXPECT_EQ(trimmed->RectSize(), (engine::Vec2{40, 30})) << "a picture's own size is its frame's";
    engine::DrawList list;
    list.Build(engine());
    ASSERT_FALSE(list.commands().empty());
    const engine::DrawCommand& w = list.commands()[0];
    ASSERT_EQ(w.sprite, whole.get());
    if (c.shownFrom == c.shownTo) {
      EXPECT_EQ(list.commands().size(), 1u) << "nothing of the part shows";
      continue;
    }
    ASSERT_EQ(list.commands().size(), 2u);
    const engine::DrawCommand& p = list.commands()[1];

    // Where a column or row of the frame lands in the whole frame's command.
    const auto column = [&](float u) {
      const float step = w.dst.w / static_cast<float>(w.srcW);
      return w.flipX ? w.dst.x + (static_cast<float>(w.srcX + w.srcW) - u) * step : w.dst.x + (u - static_cast<float>(w.srcX)) * step;
    };
    const auto row = [&](float v) {
      const float step = w.dst.h / static_cast<float>(w.srcH);
      return w.flipY ? w.dst.y + (static_cast<float>(w.srcH) - v) * step : w.dst.y + v * step;
    };
    const float left = std::min(column(static_cast<float>(c.shownFrom)), column(static_cast<float>(c.shownTo)));
    const float top = std::min(row(6), row(14));
    EXPECT_NEAR(p.dst.x, left, 1e-3);
    EXPECT_NEAR(p.dst.w, std::abs(column(static_cast<float>(c.shownTo)) - column(static_cast<float>(c.shownFrom))), 1e-3);
    EXPECT_NEAR(p.dst.y, top, 1e-3);
    EXPECT_NEAR(p.dst.h, std::abs(row(14) - row(6)), 1e-3);
    EXPECT_EQ((std::array{p.srcX, p.srcY, p.srcW, p.srcH}), (std::array{100 + c.shownFrom - 12, 50, c.shownTo - c.shownFrom, 8}));
    EXPECT_EQ(p.flipX, w.flipX);
    EXPECT_EQ(p.flipY, w.flipY);
    // Its rectangle in the fit's form is the same one.
    EXPECT_FLOAT_EQ(p.dst.x, p.centre.x + 360 - p.size.x / 2);
    EXPECT_FLOAT_EQ(p.dst.y, 640 - p.centre.y - p.size.y / 2);
    EXPECT_FLOAT_EQ(p.dst.w, p.size.x * p.fill);
  }
}

}  // namespace
}  // namespace enginetest
