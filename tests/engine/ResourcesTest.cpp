// Resources by resource path: what exists loads, what is missing is an empty
// resource that the rest of the engine takes in its stride.
#include <gtest/gtest.h>

#include <array>

#include "EngineFixture.h"
#include "support/Files.h"
#include "engine/AudioSource.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneFiles.h"

namespace enginetest {
namespace {

using test_files::Write;

// Checks how assets are found, measured and noted, using small files the tests build themselves.
// SetUp fills a scratch folder, and a test opens an engine::Resources on it, or on its Data
// subfolder when lookups have to fail. The manifest tests need no disk: they add names to an
// engine::SceneFiles, format it, parse the text back and compare the lists. Wav, PngHead and Pair
// build headers byte by byte, so that damaged or shortened files can be fed to AudioLength and
// ImageFrame. The last test carries missing assets through a running scene.
class ResourcesTest : public ::testing::Test {
 protected:
  // GoogleTest makes a new fixture for each test, so a test may add to these files or overwrite
  // them without affecting the next.
  void SetUp() override {
    test_files::MakeFolders(root_ / "Data");
    test_files::MakeFolders(root_ / "Img");
    Write(root_ / "Data/Part1DataE.txt", "0\tTag\t[start]\n");
    // An SVG header is enough for the size; the sheet layout names two sprites.
    Write(root_ / "Img/star.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"32\"></svg>");
    // Written without its picture, Img/sheet.png: one test relies on that to get an empty sheet,
    // so a test that needs the sheet writes the picture itself.
    Write(root_ / "Img/sheet.sheet", "0 0 10 10 a\n");
    // Lies beside Data, not in it, so it exists on disk but outside a Resources opened on Data.
    Write(root_ / "secret.txt", "outside");
  }
  test_files::ScratchFolder root_{"brawnelle-res"};
};

TEST_F(ResourcesTest, ExistingResourcesLoad) {
  engine::Resources res(root_.path());
  // Callers leave out the extension: this finds Part1DataE.txt, and "Img/star" below finds
  // star.svg.
  EXPECT_EQ(res.LoadText("Data/Part1DataE"), "0\tTag\t[start]\n");
  const engine::SpriteRef star = res.LoadSprite("Img/star");
  ASSERT_FALSE(star->empty());
  EXPECT_EQ(star->w, 64);
  EXPECT_EQ(star->h, 32);
  // Compares the two references, not the sizes, so a second load that made an equal sprite would
  // fail here.
  EXPECT_EQ(res.LoadSprite("Img/star"), star) << "cached for the run";
}

TEST_F(ResourcesTest, MissingResourcesAreEmpty) {
  // Data itself is the asset folder here and holds a single text file, so the names asked of res
  // below match nothing.
  engine::Resources res(root_ / "Data");
  EXPECT_TRUE(res.LoadSprite("Img_Enemy3/05.shield")->empty());
  EXPECT_EQ(res.LoadSprite("Img_Enemy3/05.shield")->path, "Img_Enemy3/05.shield");
  EXPECT_TRUE(res.LoadClip("Music/Battle1")->empty());
  EXPECT_TRUE(res.LoadText("Data/Part9DataK").empty());
  EXPECT_TRUE(res.LoadSheet("Img_Main/UIMain").empty());
  // Needs the whole scratch folder, since here the layout has to exist while its picture does not.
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
  // This file exists one folder above the asset folder, so the empty text shows that the path was
  // refused, not that nothing was found.
  EXPECT_TRUE(res.LoadText("../secret").empty());
  EXPECT_TRUE(res.LoadText(root_ / "secret").empty());
  EXPECT_TRUE(res.LoadText("").empty());
}

// A WAV file in memory: a format chunk of 16000 bytes a second, then the given
// chunks, each an id, a claimed size and as many bytes as are really there.
struct Chunk {
  // Written as it stands, so it needs exactly four characters, such as "LIST" or "data".
  const char* id;
  uint32_t claimed;
  // Zero bytes put after the chunk header; fewer than claimed makes a chunk that is cut short or
  // lies about its size.
  size_t present;
};

// The chunk sizes may lie, but the outer RIFF size is true: it counts the body from "WAVE" on. No
// padding byte is added, so present should be even, as WAV chunks start at even offsets.
std::string Wav(std::initializer_list<Chunk> chunks) {
  auto le32 = [](uint32_t v) {
    // WAV numbers have their lowest byte first: 16000 is 0x3E80 and becomes 80 3E 00 00.
    return std::string{static_cast<char>(v & 0xff), static_cast<char>(v >> 8 & 0xff), static_cast<char>(v >> 16 & 0xff),
                       static_cast<char>(v >> 24 & 0xff)};
  };
  // The lengths are passed because these literals hold zero bytes, where a string made from a
  // plain literal would end. The sound is PCM, one channel, 8000 samples a second of two bytes
  // each, so n data bytes last n / 16000 seconds.
  std::string body = "WAVEfmt " + le32(16) + std::string("\x01\x00\x01\x00", 4) + le32(8000) + le32(16000) +
                     std::string("\x02\x00\x10\x00", 4);
  for (const Chunk& c : chunks) body += std::string(c.id) + le32(c.claimed) + std::string(c.present, '\0');
  return "RIFF" + le32(static_cast<uint32_t>(body.size())) + body;
}

// Whatever sizes a damaged header claims, reading it ends, and a clip is never
// longer than the sound the file holds.
TEST_F(ResourcesTest, EachSceneNotesEveryFileItAsksForOnceLoadedOrNot) {
  // Completes the sheet whose layout SetUp wrote; a file has to exist to be noted.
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
  // Six requests give five paths: the sheet brings two files, picture before layout, the second
  // star adds nothing and the missing sprite has no file.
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
  // A repeat: Of still lists the file once, at its first place.
  manifest.Add("01.Act1", "Img_Battle/act01.png");
  // The flag marks a file as first drawn. The mark has to survive Format and Parse, and the file
  // stays in Of as well.
  manifest.Add("02.Menu", "Img_Main/UIMain.png", true);
  const engine::SceneFiles read = engine::SceneFiles::Parse(manifest.Format());
  EXPECT_EQ(read.FirstDrawn("02.Menu"), std::vector<std::string>{"Img_Main/UIMain.png"});
  EXPECT_TRUE(read.FirstDrawn("01.Act1").empty());
  EXPECT_EQ(read.Of("01.Act1"), (std::vector<std::string>{"Img_Battle/act01.png", "Img_Enemy1/00.idle.png"}));
  EXPECT_EQ(read.Of("02.Menu"), std::vector<std::string>{"Img_Main/UIMain.png"});
  EXPECT_TRUE(read.Of("03.End").empty());
  EXPECT_EQ(read.scenes(), (std::vector<std::string>{"01.Act1", "02.Menu"}));
  manifest.Add("00.Prologue", "Img_Story/cover_part1.png");
  EXPECT_EQ(engine::SceneFiles::Parse(manifest.Format()).scenes(),
            (std::vector<std::string>{"01.Act1", "02.Menu", "00.Prologue"}))
      << "in the order first added, not by name";

  // The first five lines are skipped: a comment, an empty line, one without a tab, one without a
  // scene and one without a file. In the last line "first" as a third column does what true does
  // in Add.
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

TEST(SceneFiles, FilesShownLaterAreKeptApartFromTheScenesOwn) {
  engine::SceneFiles manifest;
  manifest.Add("01.Act1", "Img_Tutorial/1.png", true);
  manifest.AddLater("01.Act1", "Img_Tutorial/3.png");
  manifest.AddLater("01.Act1", "Img_Tutorial/1.png");  // its own already
  manifest.AddLater("01.Act1", "Img_Tutorial/2.png");
  // Add wins over an earlier AddLater: the file leaves the later list and joins the scene's own,
  // so either order of the two calls gives the same split.
  manifest.Add("01.Act1", "Img_Tutorial/2.png");  // read by the scene after all
  manifest.AddLater("01.Act1", "Img_Tutorial/3.png");
  // A scene with nothing but later files: Of is empty for it, yet scenes() lists it, and a
  // manifest of just such a line is not empty.
  manifest.AddLater("02.Act2", "Img_Tutorial/3.png");
  const engine::SceneFiles read = engine::SceneFiles::Parse(manifest.Format());
  EXPECT_EQ(read.Of("01.Act1"), (std::vector<std::string>{"Img_Tutorial/1.png", "Img_Tutorial/2.png"}))
      << "a runtime reads ahead only the scene's own files";
  EXPECT_EQ(read.FirstDrawn("01.Act1"), std::vector<std::string>{"Img_Tutorial/1.png"});
  EXPECT_EQ(read.Later("01.Act1"), std::vector<std::string>{"Img_Tutorial/3.png"});
  EXPECT_TRUE(read.Of("02.Act2").empty());
  EXPECT_EQ(read.Later("02.Act2"), std::vector<std::string>{"Img_Tutorial/3.png"});
  EXPECT_EQ(read.scenes(), (std::vector<std::string>{"01.Act1", "02.Act2"}));
  EXPECT_FALSE(engine::SceneFiles::Parse("02.Act2\tImg/a.png\tlater\n").empty());

  // A manifest written before there were later files reads as it did: every
  // line one of the scene's own.
  const engine::SceneFiles old = engine::SceneFiles::Parse("01.Act1\tImg/a.png\tfirst\n01.Act1\tImg/b.png\n");
  EXPECT_EQ(old.Of("01.Act1"), (std::vector<std::string>{"Img/a.png", "Img/b.png"}));
  EXPECT_TRUE(old.Later("01.Act1").empty());
  EXPECT_EQ(engine::SceneFiles::Parse("01.Act1\tImg/a.png\tlater\n", "/assets").Later("01.Act1"),
            std::vector<std::string>{"/assets/Img/a.png"});
}

// A trimmed sprite's line names its frame after its name; a line without those
// four columns, or with a frame that cannot hold its rectangle, is its own frame.
TEST_F(ResourcesTest, ASheetLineMayNameTheFrameItsSpriteWasCutFrom) {
  struct Case {
    const char* line;
    // A frame holds its sprite when offset plus size stays within it on both axes. "at_the_edge"
    // just fits, with 30 + 10 = 40 and 38 + 12 = 50; "too_small" has 31 + 10 = 41 against 40, so
    // it falls back to offset 0 0 and frame 10 12.
    std::array<int, 8> sprite;  // x y w h offsetX offsetY frameW frameH
  } cases[] = {
      {"4 6 10 12 plain", {4, 6, 10, 12, 0, 0, 10, 12}},
      {"4 6 10 12 trimmed 3 5 40 50", {4, 6, 10, 12, 3, 5, 40, 50}},
      {"4 6 10 12 at_the_edge 30 38 40 50", {4, 6, 10, 12, 30, 38, 40, 50}},
      {"4 6 10 12 too_small 31 0 40 50", {4, 6, 10, 12, 0, 0, 10, 12}},
      {"4 6 10 12 behind_the_frame -1 0 40 50", {4, 6, 10, 12, 0, 0, 10, 12}},
      {"4 6 10 12 half_a_frame 3 5", {4, 6, 10, 12, 0, 0, 10, 12}},
      {"4 6 10 12 huge 0 0 99999999 50", {4, 6, 10, 12, 0, 0, 10, 12}},
  };
  // Without a picture the sheet would load empty. These 29 bytes are the PNG signature (8), the
  // first chunk's length and type (8) and its data (13), giving 64 x 64; the count is passed
  // because the literal holds zero bytes.
  Write(root_ / "Img/sheet.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x40\0\0\0\x40\x08\x06\0\0\0", 29));
  std::string layout = "# x y w h name [offsetX offsetY frameW frameH]\n";
  for (const Case& c : cases) layout += std::string(c.line) + "\n";
  Write(root_ / "Img/sheet.sheet", layout);
  engine::Resources res(root_.path());
  const std::vector<engine::SpriteRef>& sprites = res.LoadSheet("Img/sheet");
  // The # line adds no sprite, so sprites and cases share their indexes; a different count stops
  // the test before the loop could run past the cases.
  ASSERT_EQ(sprites.size(), std::size(cases));
  for (size_t i = 0; i < sprites.size(); ++i) {
    const engine::Sprite& s = *sprites[i];
    EXPECT_EQ((std::array{s.x, s.y, s.w, s.h, s.offsetX, s.offsetY, s.frameW, s.frameH}), cases[i].sprite) << cases[i].line;
  }
  EXPECT_EQ(sprites[1]->path, "Img/sheet/trimmed");
}

// The head of a PNG of w x h, then chunks (type and data; the CRC is made).
std::string PngHead(uint32_t w, uint32_t h, std::initializer_list<std::pair<std::string, std::string>> chunks,
                    bool badCrc = false) {
  // PNG numbers have their highest byte first, the reverse of WAV.
  const auto be32 = [](uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16 & 0xff), static_cast<char>(v >> 8 & 0xff),
                       static_cast<char>(v & 0xff)};
  };
  // The length counts the data alone, while the checksum covers type and data but not the length.
  const auto chunk = [&](const std::string& type, const std::string& data, bool damaged) {
    // CRC-32 worked out bit by bit, lowest bit first: it starts from all ones and is inverted when
    // stored, as PNG requires.
    uint32_t crc = 0xffffffffu;
    for (unsigned char byte : type + data) {
      crc ^= byte;
      for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? 0xedb88320u ^ (crc >> 1) : crc >> 1;
    }
    return be32(static_cast<uint32_t>(data.size())) + type + data + be32(~crc ^ (damaged ? 1u : 0u));
  };
  std::string png = "\x89PNG\r\n\x1a\n" + chunk("IHDR", be32(w) + be32(h) + std::string("\x08\x06\0\0\0", 5), false);
  // Spoils the page chunk alone and leaves the offset whole, so the damaged case shows that a page
  // with a wrong checksum counts as absent.
  for (const auto& [type, data] : chunks) png += chunk(type, data, badCrc && type == "vpAg");
  return png + chunk("IDAT", "pixels", false);
}

// Nine bytes, the layout both chunks share: two numbers, highest byte first, then the unit, where
// 0 means pixels and 1 micrometres in oFFs. The unsigned cast turns -1 into four FF bytes.
std::string Pair(int32_t a, int32_t b, char unit = 0) {
  std::string data;
  for (int32_t v : {a, b})
    for (int shift = 24; shift >= 0; shift -= 8) data += static_cast<char>(static_cast<uint32_t>(v) >> shift & 0xff);
  return data + unit;
}

// A trimmed PNG names its frame before its pixels: its offset in an oFFs chunk,
// the frame's size in a vpAg chunk, both in pixels. Anything less than both,
// whole and holding the picture, leaves the picture its own frame.
TEST(PictureFrame, APngNamesItsFrameInItsPageChunks) {
  using Chunks = std::initializer_list<std::pair<std::string, std::string>>;
  // Kept in a named variable because the pairs behind an initializer_list live as long as the list
  // first made from them, and the cuts below use them again.
  const Chunks both = {{"oFFs", Pair(136, 100)}, {"vpAg", Pair(560, 800)}};
  // In "trimmed", 136 + 288 = 424 fits into 560 and 100 + 700 just fits into 800. In "a page too
  // small", 300 + 288 = 588 is past 560, so the picture becomes its own frame.
  struct Case {
    const char* what;
    std::string head;
    std::array<int, 6> frame;  // w h offsetX offsetY frameW frameH
  } cases[] = {
      {"untrimmed", PngHead(288, 700, {}), {288, 700, 0, 0, 288, 700}},
      {"trimmed", PngHead(288, 700, both), {288, 700, 136, 100, 560, 800}},
      {"page first", PngHead(288, 700, {{"vpAg", Pair(560, 800)}, {"oFFs", Pair(136, 100)}}), {288, 700, 136, 100, 560, 800}},
      {"behind a colour chunk", PngHead(288, 700, {{"gAMA", Pair(1, 2)}, {"oFFs", Pair(136, 100)}, {"vpAg", Pair(560, 800)}}),
       {288, 700, 136, 100, 560, 800}},
      {"an offset only", PngHead(288, 700, {{"oFFs", Pair(136, 100)}}), {288, 700, 0, 0, 288, 700}},
      {"a page only", PngHead(288, 700, {{"vpAg", Pair(560, 800)}}), {288, 700, 0, 0, 288, 700}},
      {"a damaged page", PngHead(288, 700, both, true), {288, 700, 0, 0, 288, 700}},
      {"an offset in micrometres", PngHead(288, 700, {{"oFFs", Pair(136, 100, 1)}, {"vpAg", Pair(560, 800)}}),
       {288, 700, 0, 0, 288, 700}},
      {"a page too small", PngHead(288, 700, {{"oFFs", Pair(300, 100)}, {"vpAg", Pair(560, 800)}}), {288, 700, 0, 0, 288, 700}},
      {"an offset before the page", PngHead(288, 700, {{"oFFs", Pair(-1, 100)}, {"vpAg", Pair(560, 800)}}),
       {288, 700, 0, 0, 288, 700}},
      {"a page past any picture", PngHead(288, 700, {{"oFFs", Pair(0, 0)}, {"vpAg", Pair(1 << 20, 800)}}),
       {288, 700, 0, 0, 288, 700}},
      {"a chunk claiming more than the file", PngHead(288, 700, {{"tEXt", ""}}).substr(0, 33) + "\x7f\0\0\0tEXt",
       {288, 700, 0, 0, 288, 700}},
      {"not a PNG", "GIF89a" + std::string(40, '\0'), {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const engine::PictureFrame f = engine::ImageFrame(c.head, false);
    EXPECT_EQ((std::array{f.w, f.h, f.offsetX, f.offsetY, f.frameW, f.frameH}), c.frame) << c.what;
  }
  // Cut anywhere, the head gives the frame only once both chunks are whole in it.
  const std::string whole = PngHead(288, 700, both);
  // The IDAT chunk takes 18 bytes: length 4, type 4, "pixels" 6 and checksum 4. The whole head has
  // 93, so the page ends at 75.
  const size_t pageEnds = whole.size() - 18;  // before the IDAT chunk
  for (size_t size = 0; size <= whole.size(); ++size) {
    const engine::PictureFrame f = engine::ImageFrame(std::string_view(whole).substr(0, size), false);
    // Width and height end at byte 24, after the signature (8) and the chunk's length and type
    // (8). Cuts of 24 to 74 bytes give the picture's own width; at 74 one byte of the page's
    // checksum is still missing.
    EXPECT_EQ(f.frameW, size < 24 ? 0 : size < pageEnds ? 288 : 560) << "cut at " << size;
  }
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
  // Claims almost 4 GiB but holds 1600 bytes, and 1600 / 16000 gives the 0.1 seconds expected
  // below.
  Write(root_ / "Data/Broken.wav", Wav({{"data", 0xFFFFFFF8u, 1600}}));
  engine::Resources res(root_.path());
  const engine::ClipRef clip = res.LoadClip("Data/Broken");
  ASSERT_FALSE(clip->empty());
  EXPECT_DOUBLE_EQ(clip->length, 0.1);
}

TEST_F(EngineTest, MissingPictureAndSoundDoNoHarm) {
  // Both pointers are filled in by the builder and used after it, which needs Scene to have run
  // the builder by the time it returns.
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
