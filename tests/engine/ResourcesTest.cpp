// Resources by resource path: what exists loads, what is missing is an empty
// resource that the rest of the engine takes in its stride.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "support/Files.h"
#include "engine/AudioSource.h"
#include "engine/Image.h"
#include "engine/Resources.h"

namespace enginetest {
namespace {

using test_files::Write;

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test_files::MakeFolders(root_ / "Data");
    test_files::MakeFolders(root_ / "Img");
    Write(root_ / "Data/Part1DataE.txt", "0\tTag\t[start]\n");
    // An SVG header is enough for the size; the sheet layout names two sprites.
    Write(root_ / "Img/star.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"32\"></svg>");
    Write(root_ / "Img/sheet.sheet", "0 0 10 10 a\n");
    Write(root_ / "secret.txt", "outside");
  }
  test_files::ScratchFolder root_{"brawnelle-res"};
};

TEST_F(ResourcesTest, ExistingResourcesLoad) {
  engine::Resources res(root_.path());
  EXPECT_EQ(res.LoadText("Data/Part1DataE"), "0\tTag\t[start]\n");
  const engine::SpriteRef star = res.LoadSprite("Img/star");
  ASSERT_FALSE(star->empty());
  EXPECT_EQ(star->w, 64);
  EXPECT_EQ(star->h, 32);
  EXPECT_EQ(res.LoadSprite("Img/star"), star) << "cached for the run";
}

TEST_F(ResourcesTest, MissingResourcesAreEmpty) {
  engine::Resources res(root_ / "Data");
  EXPECT_TRUE(res.LoadSprite("Img_Enemy3/05.shield")->empty());
  EXPECT_EQ(res.LoadSprite("Img_Enemy3/05.shield")->path, "Img_Enemy3/05.shield");
  EXPECT_TRUE(res.LoadClip("Music/Battle1")->empty());
  EXPECT_TRUE(res.LoadText("Data/Part9DataK").empty());
  EXPECT_TRUE(res.LoadSheet("Img_Main/UIMain").empty());
  EXPECT_TRUE(engine::Resources(root_.path()).LoadSheet("Img/sheet").empty()) << "a layout without its picture";
  // An entry of a missing sheet is a missing picture, never no sprite at all
  // (which would draw a plain rectangle).
  const engine::SpriteRef entry = res.SheetSprite("Img_Main/UIMain", 7);
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->empty());
  EXPECT_EQ(entry->path, "Img_Main/UIMain");
}

TEST_F(ResourcesTest, PathsStayInsideTheAssetFolder) {
  engine::Resources res(root_ / "Data");
  EXPECT_TRUE(res.LoadText("../secret").empty());
  EXPECT_TRUE(res.LoadText(root_ / "secret").empty());
  EXPECT_TRUE(res.LoadText("").empty());
}

TEST_F(EngineTest, MissingPictureAndSoundDoNoHarm) {
  engine::AudioSource* source = nullptr;
  engine::GameObject* picture = nullptr;
  Scene("S", [&](engine::GameObject& root) {
    picture = &root.CreateChild("Img_Enemy");
    picture->AddComponent<engine::Image>(engine().resources().LoadSprite("Img_Enemy1/00.idle"));
    source = &root.CreateChild("AS_Punch").AddComponent<engine::AudioSource>();
    source->clip = engine().resources().LoadClip("Sound/Punch");
  });
  source->Play();
  run_.Frames(2);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(picture->RectSize(), (engine::Vec2{0, 0})) << "a missing picture has no size";
  EXPECT_EQ(engine().HitTest({0, 0}), nullptr);
  EXPECT_EQ(engine().resources().Instantiate("Prefab/Panel_LogText", engine().sceneRoot()), nullptr) << "no such template";
  ASSERT_EQ(run_.recorder().Events("sound").size(), 1u) << "the attempt is still recorded";
}

}  // namespace
}  // namespace enginetest
