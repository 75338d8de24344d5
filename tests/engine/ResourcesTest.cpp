// Resources by resource path: what exists loads, what is missing is an empty
// resource that the rest of the engine takes in its stride.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "support/Files.h"
#include "engine/AudioSource.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneFiles.h"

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

// A WAV file in memory: a format chunk of 16000 bytes a second, then the given
// chunks, each an id, a claimed size and as many bytes as are really there.
struct Chunk {
  const char* id;
  uint32_t claimed;
  size_t present;
};

std::string Wav(std::initializer_list<Chunk> chunks) {
  auto le32 = [](uint32_t v) {
    return std::string{static_cast<char>(v & 0xff), static_cast<char>(v >> 8 & 0xff), static_cast<char>(v >> 16 & 0xff),
                       static_cast<char>(v >> 24 & 0xff)};
  };
  std::string body = "WAVEfmt " + le32(16) + std::string("\x01\x00\x01\x00", 4) + le32(8000) + le32(16000) +
                     std::string("\x02\x00\x10\x00", 4);
  for (const Chunk& c : chunks) body += std::string(c.id) + le32(c.claimed) + std::string(c.present, '\0');
  return "RIFF" + le32(static_cast<uint32_t>(body.size())) + body;
}

// Whatever sizes a damaged header claims, reading it ends, and a clip is never
// longer than the sound the file holds.
TEST_F(ResourcesTest, EachSceneNotesEveryFileItAsksForOnceLoadedOrNot) {
  Write(root_ / "Img/sheet.png", "");
  Write(root_ / "Img/beep.wav", "");
  engine::Resources res(root_.path());
  auto ask = [&] {
    res.LoadSprite("Img/star");
    res.LoadSheet("Img/sheet");
    res.LoadClip("Img/beep");
    res.LoadText("Data/Part1DataE");
    res.LoadSprite("Img/star");
    res.LoadSprite("Img/missing");
  };
  std::vector<std::string> expected;
  for (const char* file : {"Img/star.svg", "Img/sheet.png", "Img/sheet.sheet", "Img/beep.wav", "Data/Part1DataE.txt"})
    expected.push_back(root_ / file);
  res.BeginScene();
  ask();
  EXPECT_EQ(res.sceneFiles(), expected) << "in the order first asked, each once, nothing for what is missing";
  res.BeginScene();
  EXPECT_TRUE(res.sceneFiles().empty());
  ask();
  EXPECT_EQ(res.sceneFiles(), expected) << "from the cache, noted for the new scene all the same";
}

TEST(SceneFiles, ReadsWhatItWritesAndSkipsWhatIsNotALine) {
  engine::SceneFiles manifest;
  manifest.Add("01.Act1", "Img_Battle/act01.png");
  manifest.Add("01.Act1", "Img_Enemy1/00.idle.png");
  manifest.Add("01.Act1", "Img_Battle/act01.png");
  manifest.Add("02.Menu", "Img_Main/UIMain.png", true);
  const engine::SceneFiles read = engine::SceneFiles::Parse(manifest.Format());
  EXPECT_EQ(read.FirstDrawn("02.Menu"), std::vector<std::string>{"Img_Main/UIMain.png"});
  EXPECT_TRUE(read.FirstDrawn("01.Act1").empty());
  EXPECT_EQ(read.Of("01.Act1"), (std::vector<std::string>{"Img_Battle/act01.png", "Img_Enemy1/00.idle.png"}));
  EXPECT_EQ(read.Of("02.Menu"), std::vector<std::string>{"Img_Main/UIMain.png"});
  EXPECT_TRUE(read.Of("03.End").empty());

  const engine::SceneFiles odd = engine::SceneFiles::Parse(
      "# a comment\n\nno tab here\n\tno scene\n02.Menu\t\n02.Menu\tImg/a.png\r\n02.Menu\tImg/b.png\tfirst");
  EXPECT_EQ(odd.Of("02.Menu"), (std::vector<std::string>{"Img/a.png", "Img/b.png"}))
      << "Windows line ends and a last line without one read too";
  EXPECT_EQ(odd.FirstDrawn("02.Menu"), std::vector<std::string>{"Img/b.png"});
  EXPECT_EQ(engine::SceneFiles::Parse("02.Menu\tImg/a.png\n", "/assets").Of("02.Menu"),
            std::vector<std::string>{"/assets/Img/a.png"})
      << "joined to the asset folder, as the engine names its files";
  EXPECT_TRUE(engine::SceneFiles::Parse("").empty());
}

TEST(AudioLength, AnyHeaderEndsTheRead) {
  struct Case {
    const char* name;
    std::string file;
    double seconds;
  } cases[] = {
      {"whole file", Wav({{"data", 16000, 16000}}), 1.0},
      {"chunk claims 4 GiB less 8", Wav({{"LIST", 0xFFFFFFF8u, 4}, {"data", 16000, 16000}}), 0.0},
      {"odd chunk claims 4 GiB less 9", Wav({{"LIST", 0xFFFFFFF7u, 4}, {"data", 16000, 16000}}), 0.0},
      {"chunk claims 4 GiB", Wav({{"LIST", 0xFFFFFFFFu, 4}, {"data", 16000, 16000}}), 0.0},
      {"data of unknown length", Wav({{"data", 0xFFFFFFFFu, 8000}}), 0.5},
      {"data cut short", Wav({{"data", 16000, 4000}}), 0.25},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(engine::AudioLength(c.file), c.seconds) << c.name;
}

TEST_F(ResourcesTest, ADamagedSoundLoadsWithTheLengthItHolds) {
  Write(root_ / "Data/Broken.wav", Wav({{"data", 0xFFFFFFF8u, 1600}}));
  engine::Resources res(root_.path());
  const engine::ClipRef clip = res.LoadClip("Data/Broken");
  ASSERT_FALSE(clip->empty());
  EXPECT_DOUBLE_EQ(clip->length, 0.1);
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
