// What the renderer keeps and what it lets go, and when a frame needs drawing:
// a frame the same as the one shown is reported unchanged, any change to what
// it shows is reported, a scene takes its pictures with it, the bytes held stay
// within the budget, a scene's pictures are read ahead on the decoder's thread,
// pictures are kept at the scale the window shows them at, and what an opaque
// cover hides is not read.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Image.h"
#include "engine/SceneFiles.h"
#include "engine/Text.h"
#include "platform/headless/Runtime.h"
#include "platform/sdl/Renderer.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;

// A software renderer on a surface, and the scene renderer on it.
class Target {
 public:
  Target(int width, int height, size_t budget) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    renderer_ = std::make_unique<platform::Renderer>(sdl_, fonts_, budget);
  }
  ~Target() {
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
  }
  platform::Renderer& renderer() { return *renderer_; }
  engine::ScreenFit fit() const { return engine::ScreenFit::For(surface_->w, surface_->h); }
  // The target's pixels as drawn.
  std::vector<Uint32> Pixels() const {
    SDL_RenderFlush(sdl_);
    const auto* first = static_cast<const Uint32*>(surface_->pixels);
    return {first, first + static_cast<size_t>(surface_->w) * static_cast<size_t>(surface_->h)};
  }
  // Works the frame out; draws it when it changed. Whether it changed.
  bool Frame(engine::Engine& engine) {
    const bool changed = renderer_->Prepare(engine, fit());
    if (changed) renderer_->DrawPrepared();
    return changed;
  }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  platform::Fonts fonts_;
  std::unique_ptr<platform::Renderer> renderer_;
};

constexpr int kSide = 64;                                 // of every test picture
// 64 * 64 * 4 = 16384 bytes. Budgets and expected byte counts below are multiples or fractions of
// this.
constexpr size_t kPictureBytes = size_t{kSide} * kSide * 4;  // one of them at full scale

class RendererCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together give each test its own folder, even when tests run in
    // parallel.
    assets_ = fs::temp_directory_path() / ("brawnelle-cache-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(assets_ / "Img");
    // Six files, p0 to p5, differing in their red value, which reaches 40 * 5 = 200 and so stays
    // within a byte.
    for (int i = 0; i < 6; ++i) {
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
      SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, Uint8(40 * i), 200, 100, 255));
      ASSERT_EQ(IMG_SavePNG(s, File(i).c_str()), 0);
      SDL_FreeSurface(s);
    }
    run_ = std::make_unique<platform::headless::Runtime>(platform::headless::Options{.prefsDir = {}, .assets = assets_});
  }
  void TearDown() override {
    // The runtime goes before the folder it was given as its assets.
    run_.reset();
    fs::remove_all(assets_);
  }

  // holdsPicture is asked with this full path, while LoadSprite in Add takes the same picture as
  // "Img/p0", without folder or extension.
  std::string File(int i) const { return (assets_ / "Img" / ("p" + std::to_string(i) + ".png")).string(); }
  engine::Engine& engine() { return run_->engine(); }

  // Loads a scene of one picture object per index (shown or not) and runs a frame.
  void LoadScene(const std::string& name, std::initializer_list<int> shown, std::initializer_list<int> hidden = {}) {
    // Capturing an initializer_list does not copy its elements; they live until the call of
    // LoadScene ends. The scene therefore has to be built inside this method, and must not be
    // loaded again by name later on.
    engine().scenes().Register(name, [this, shown, hidden](GameObject& root) {
      for (int i : shown) Add(root, i, true);
      for (int i : hidden) Add(root, i, false);
    });
    run_->Load(name);
    run_->Frame();
  }
  GameObject& Add(GameObject& root, int i, bool shown) {
    GameObject& o = root.CreateChild("P" + std::to_string(i));
    o.size = {kSide, kSide};
    // Pictures stand 80 apart and are 64 wide, so they never overlap: index 0 is centred at x
    // -200, index 5 at 200.
    o.position = {static_cast<float>(i * 80 - 200), 0, 0};
    // The sprite is asked for even when the object is hidden. That is how a scene can name a
    // picture it does not show yet, which the preload and release tests rely on.
    o.AddComponent<engine::Image>(engine().resources().LoadSprite("Img/p" + std::to_string(i)));
    o.SetActive(shown);
    return o;
  }

  // Lets the decoder thread work, a preload a millisecond, until `done` holds
  // (given whether the preload settled) or five seconds have gone; whether it held.
  template <typename Done>
  bool PreloadUntil(Target& target, Done done) {
    for (int tries = 0; tries < 5000; ++tries) {
      // `done` is asked after every Preload, so it may test the returned flag or look at what the
      // renderer holds by then.
      if (done(target.renderer().Preload(engine(), [] { return true; }))) return true;
      // The pause gives the decoder thread time to finish; 5000 tries of a millisecond make the
      // five seconds.
      SDL_Delay(1);
    }
    return false;
  }
  // The condition for tests that want the preload to run to its end: it passes the flag on as it
  // is.
  static bool Settled(bool settled) { return settled; }

  fs::path assets_;
  std::unique_ptr<platform::headless::Runtime> run_;
};

// Every case runs the same steps on a scene and a renderer of its own: first frame, unchanged
// frame, one change, steady again, then a forced redraw. A new property that affects drawing needs
// a row in the table.
TEST_F(RendererCacheTest, AFrameLikeTheOneShownIsUnchangedAndEveryChangeToItShows) {
  struct Case {
    const char* what;
    std::function<void(GameObject& picture, engine::Text& label)> change;
  };
  const Case cases[] = {
      {"moved", [](GameObject& o, engine::Text&) { o.position.x += 1; }},
      {"scaled", [](GameObject& o, engine::Text&) { o.scale.y = 0.5f; }},
      {"recoloured", [](GameObject& o, engine::Text&) { o.GetComponent<engine::Image>()->color.g = 0.5f; }},
      {"faded", [](GameObject& o, engine::Text&) { o.GetComponent<engine::Image>()->color.a = 0.9f; }},
      {"mirrored", [](GameObject& o, engine::Text&) { o.GetComponent<engine::Image>()->flipX = true; }},
      {"filled in part", [](GameObject& o, engine::Text&) { o.GetComponent<engine::Image>()->fillAmount = 0.5f; }},
      {"another picture",
       [this](GameObject& o, engine::Text&) { o.GetComponent<engine::Image>()->sprite = engine().resources().LoadSprite("Img/p5"); }},
      {"hidden", [](GameObject& o, engine::Text&) { o.SetActive(false); }},
      {"another text", [](GameObject&, engine::Text& t) { t.text = "Brawnelle!"; }},
      {"bold text", [](GameObject&, engine::Text& t) { t.bold = true; }},
      {"text recoloured", [](GameObject&, engine::Text& t) { t.color.r = 0.2f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* picture = nullptr;
    engine::Text* label = nullptr;
    // The builder stores the addresses of the objects it makes; they are set once the scene has
    // been built, and the change below works through them.
    engine().scenes().Register(c.what, [&](GameObject& root) {
      picture = &Add(root, 0, true);
      GameObject& text = root.CreateChild("Txt_Title");
      text.size = {400, 100};
      label = &text.AddComponent<engine::Text>("Brawnelle", 40);
    });
    run_->Load(c.what);
    run_->Frame();
    // A new renderer has no frame to compare with, so its first Prepare must report a change.
    Target target(720, 1280, platform::Renderer::kDefaultBudget);
    EXPECT_TRUE(target.Frame(engine())) << "the first frame is drawn";
    // The engine runs another frame on purpose: the comparison goes by what is shown, not by
    // whether the engine has moved on.
    run_->Frame();
    EXPECT_FALSE(target.Frame(engine())) << "nothing changed";
    c.change(*picture, *label);
    run_->Frame();
    EXPECT_TRUE(target.Frame(engine()));
    EXPECT_FALSE(target.Frame(engine())) << "and then it is steady again";
    // The scene is still the same here, so only the forgotten frame can make the next one count as
    // changed.
    target.renderer().Invalidate();
    EXPECT_TRUE(target.Frame(engine())) << "a window that lost its frame draws it again";
  }
}

// Pictures stand on whole pixels: something that bobs by fractions of a pixel (the
// story's "next" arrow) draws a new frame only when it reaches the next pixel.
TEST_F(RendererCacheTest, AMoveOfLessThanAPixelIsTheSameFrame) {
  GameObject* picture = nullptr;
  engine().scenes().Register("Bob", [&](GameObject& root) { picture = &Add(root, 0, true); });
  run_->Load("Bob");
  run_->Frame();
  Target target(360, 640, platform::Renderer::kDefaultBudget);  // half a pixel per canvas unit
  ASSERT_TRUE(target.Frame(engine()));
  const struct {
    float by;  // canvas units, from where it stood
    bool redrawn;
  } steps[] = {{0.4f, false}, {0.8f, false}, {1.2f, true}, {1.4f, false}, {4.0f, true}, {0.0f, true}};
  const float start = picture->position.y;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.by);
    picture->position.y = start + step.by;
    run_->Frame();
    EXPECT_EQ(target.Frame(engine()), step.redrawn);
  }
}

// A frame drawn where it changed, over the one the target kept, is the frame
// drawn whole: for a picture moved over others, recoloured, a text changed, a
// picture hidden (fewer commands: all of it is drawn).
TEST_F(RendererCacheTest, AFrameDrawnWhereItChangedIsTheFrameDrawnWhole) {
  GameObject* pictures[3] = {};
  engine::Text* label = nullptr;
  engine().scenes().Register("Parts", [&](GameObject& root) {
    for (int i = 0; i < 3; ++i) pictures[i] = &Add(root, i, true);
    GameObject& text = root.CreateChild("Txt_Title");
    text.size = {400, 100};
    text.position = {0, 200, 0};
    label = &text.AddComponent<engine::Text>("Brawnelle", 40);
  });
  run_->Load("Parts");
  run_->Frame();
  Target kept(360, 640, platform::Renderer::kDefaultBudget);
  ASSERT_TRUE(kept.renderer().Prepare(engine(), kept.fit()));
  kept.renderer().DrawChanges();
  const std::function<void()> changes[] = {
      [&] { pictures[0]->position.x += 50; },
      [&] { pictures[1]->GetComponent<engine::Image>()->color = {0.3f, 0.9f, 0.5f, 0.6f}; },
      [&] { label->text = "Brawnelle!"; },
      [&] { pictures[2]->SetActive(false); },
  };
  for (size_t i = 0; i < std::size(changes); ++i) {
    SCOPED_TRACE(i);
    changes[i]();
    run_->Frame();
    ASSERT_TRUE(kept.renderer().Prepare(engine(), kept.fit()));
    kept.renderer().DrawChanges();
    Target whole(360, 640, platform::Renderer::kDefaultBudget);
    whole.renderer().Draw(engine(), whole.fit());
    EXPECT_EQ(kept.Pixels(), whole.Pixels());
  }
}

// While the game's first picture is on its way, a frame with a picture leaves
// out the texts not rendered yet, and the frame after (drawn where it changed)
// is the frame drawn whole; a frame with only texts keeps them, and a text
// rendered already is never left out.
TEST_F(RendererCacheTest, PicturesFirstLeavesOutOnlyTextsNotRenderedYetBesideAPicture) {
  for (const bool withPicture : {true, false}) {
    SCOPED_TRACE(withPicture ? "a picture and a text" : "a text alone");
    const std::string scene = withPicture ? "Title" : "Words";
    engine().scenes().Register(scene, [&](GameObject& root) {
      if (withPicture) Add(root, 0, true);
      GameObject& text = root.CreateChild("Txt_Title");
      text.size = {400, 100};
      text.position = {0, 200, 0};
      text.AddComponent<engine::Text>("Brawnelle", 40).outline = {0, 0, 0, 1};
    });
    run_->Load(scene);
    run_->Frame();
    Target whole(360, 640, platform::Renderer::kDefaultBudget);
    whole.renderer().Draw(engine(), whole.fit());

    Target first(360, 640, platform::Renderer::kDefaultBudget);
    first.renderer().SetPicturesFirst(true);
    ASSERT_TRUE(first.renderer().Prepare(engine(), first.fit()));
    first.renderer().DrawChanges();
    EXPECT_EQ(first.renderer().leftOut(), withPicture);
    EXPECT_TRUE(first.renderer().showsPicture());
    EXPECT_EQ(first.Pixels() == whole.Pixels(), !withPicture);

    first.renderer().SetPicturesFirst(false);
    run_->Frame();
    EXPECT_EQ(first.renderer().Prepare(engine(), first.fit()), withPicture) << "the texts come in the next frame";
    first.renderer().DrawChanges();
    EXPECT_FALSE(first.renderer().leftOut());
    EXPECT_EQ(first.Pixels(), whole.Pixels());

    first.renderer().SetPicturesFirst(true);
    run_->Frame();
    EXPECT_FALSE(first.renderer().Prepare(engine(), first.fit())) << "a text rendered already stays";
    EXPECT_FALSE(first.renderer().leftOut());
  }
}

TEST_F(RendererCacheTest, ASceneThatGoesTakesItsPicturesAlongButNotThoseTheNextOneAsksFor) {
  Target target(720, 1280, platform::Renderer::kDefaultBudget);
  LoadScene("One", {0, 1, 2});
  target.Frame(engine());
  EXPECT_EQ(target.renderer().picturesHeld(), 3u);
  // Picture 1 was read for the first scene. The hidden object in the second one asks for it again,
  // and that alone keeps it from being dropped with 0 and 2.
  LoadScene("Two", {3}, {1});  // asks for picture 1, does not show it yet
  target.Frame(engine());
  EXPECT_FALSE(target.renderer().holdsPicture(File(0)));
  EXPECT_FALSE(target.renderer().holdsPicture(File(2)));
  EXPECT_TRUE(target.renderer().holdsPicture(File(1)));
  EXPECT_TRUE(target.renderer().holdsPicture(File(3)));
  // Pictures 1 and 3 remain: 2 * 16384 = 32768 bytes.
  EXPECT_EQ(target.renderer().bytesHeld(), 2 * kPictureBytes);
}

TEST_F(RendererCacheTest, PicturesHeldStayWithinTheBudgetAndWhatIsShownStays) {
  // Room for three of the five pictures, so the loop below has to drop one to show the next.
  Target target(720, 1280, 3 * kPictureBytes);
  LoadScene("All", {}, {0, 1, 2, 3, 4});
  std::vector<GameObject*> objects;
  for (int i = 0; i < 5; ++i) objects.push_back(run_->Find("P" + std::to_string(i)));
  // One picture after another, the way an enemy's poses follow one another.
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < 5; ++i) {
      // Exactly one object is shown per step. In the second round its picture has been dropped
      // meanwhile and must be read again.
      for (int j = 0; j < 5; ++j) objects[j]->SetActive(j == i);
      run_->Frame();
      target.Frame(engine());
      EXPECT_LE(target.renderer().bytesHeld(), 3 * kPictureBytes);
      EXPECT_TRUE(target.renderer().holdsPicture(File(i)));
    }
  // Two shown at once fit; the longest unused went first.
  objects[0]->SetActive(true);
  // The rounds end with 2, 3 and 4 held. Object 4 is still shown, so reading 0 pushes out 2, the
  // longest unused, and 3 stays. Picture 1 had already gone when 4 came in.
  run_->Frame();
  target.Frame(engine());
  EXPECT_TRUE(target.renderer().holdsPicture(File(0)));
  EXPECT_TRUE(target.renderer().holdsPicture(File(4)));
  EXPECT_TRUE(target.renderer().holdsPicture(File(3)));
  EXPECT_FALSE(target.renderer().holdsPicture(File(1)));
  EXPECT_FALSE(target.renderer().holdsPicture(File(2)));
}

TEST_F(RendererCacheTest, PreloadReadsTheScenesPicturesAheadAsFarAsTheBudgetGoes) {
  Target target(720, 1280, 3 * kPictureBytes);
  LoadScene("Ahead", {}, {0, 1, 2, 3});
  EXPECT_TRUE(target.Frame(engine())) << "an empty frame, drawn once";
  // Hidden objects cause no reading when a frame is prepared; only the preload below fetches their
  // pictures.
  EXPECT_EQ(target.renderer().picturesHeld(), 0u);
  ASSERT_TRUE(PreloadUntil(target, Settled));
  EXPECT_EQ(target.renderer().picturesHeld(), 3u);
  // The budget is spent in the order of the scene's objects, so 0, 1 and 2 get in and 3 is left
  // out.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(target.renderer().holdsPicture(File(i))) << i;
  EXPECT_FALSE(target.renderer().holdsPicture(File(3))) << "past the budget: read when it is shown";
  // Shown now, the read-ahead pictures are drawn as they are.
  run_->Find("P1")->SetActive(true);
  run_->Frame();
  EXPECT_TRUE(target.Frame(engine()));
  // Still the same three: showing picture 1 neither reads it a second time nor pushes another out.
  EXPECT_EQ(target.renderer().picturesHeld(), 3u);
}

TEST_F(RendererCacheTest, TheNextScenesPicturesAreReadWhileItIsExpectedAndKeptWhenItComes) {
  Target target(720, 1280, platform::Renderer::kDefaultBudget);
  engine::SceneFiles manifest;
  // The text file between the two pictures is never created. An entry that is no picture must not
  // keep the one after it from being read.
  for (const std::string& file : {File(3), (assets_ / "Data/Next.txt").string(), File(4)}) manifest.Add("Next", file);
  target.renderer().SetSceneFiles(manifest);
  LoadScene("Now", {0});
  target.Frame(engine());
  // Expect only announces the scene. "Now" stays the current one, and "Next" need not be
  // registered yet.
  engine().scenes().Expect("Next");  // its fade-out begins
  // The result is not looked at, because the assertions that follow tell which of the two pictures
  // is missing.
  PreloadUntil(target, [&](bool) { return target.renderer().holdsPicture(File(3)) && target.renderer().holdsPicture(File(4)); });
  ASSERT_TRUE(target.renderer().holdsPicture(File(3)));
  ASSERT_TRUE(target.renderer().holdsPicture(File(4)));
  EXPECT_TRUE(target.renderer().holdsPicture(File(0))) << "the scene still showing keeps its own";
  // Read once: gone from the disk now, they still show when the scene comes.
  fs::remove(File(3));
  fs::remove(File(4));
  LoadScene("Next", {3});  // shows one, the manifest says it reads the other
  target.Frame(engine());
  EXPECT_FALSE(target.renderer().holdsPicture(File(0)));
  EXPECT_TRUE(target.renderer().holdsPicture(File(3)));
  // No object in the scene uses picture 4; its entry in the manifest alone keeps it.
  EXPECT_TRUE(target.renderer().holdsPicture(File(4)));
  EXPECT_EQ(target.renderer().bytesHeld(), 2 * kPictureBytes);
}

TEST_F(RendererCacheTest, OnceTheNextSceneIsAskedForItsFirstPicturesAreReadAndTheGoingScenesUnshownOnesGo) {
  Target target(720, 1280, 3 * kPictureBytes);
  engine::SceneFiles manifest;
  // The flag marks picture 3 as one the scene needs first, and ReadyForNext waits for it. Picture
  // 4 has no flag, and the test expects nothing of it.
  manifest.Add("Next", File(3), true);
  manifest.Add("Next", File(4));
  target.renderer().SetSceneFiles(manifest);
  LoadScene("Going", {0}, {1, 2});
  target.Frame(engine());
  ASSERT_TRUE(PreloadUntil(target, Settled));
  // The shown picture and the two read ahead fill the budget, so nothing of the next scene fits
  // until something is let go.
  ASSERT_EQ(target.renderer().bytesHeld(), 3 * kPictureBytes) << "the going scene's own, read ahead";
  EXPECT_TRUE(target.renderer().ReadyForNext(engine())) << "nothing is on its way";

  // No engine frame is run after this call, so the going scene stays current to the end of the
  // test.
  engine().scenes().Load("Next");  // the switch comes at the next frame
  EXPECT_FALSE(target.renderer().ReadyForNext(engine()));
  // Dropping the unshown pictures 1 and 2 frees 2 * 16384 = 32768 bytes, enough for picture 3
  // beside the one still on screen.
  target.Frame(engine());  // the going scene's last frame
  EXPECT_TRUE(target.renderer().holdsPicture(File(0))) << "still shown";
  EXPECT_FALSE(target.renderer().holdsPicture(File(1))) << "never to show now";
  EXPECT_FALSE(target.renderer().holdsPicture(File(2)));
  EXPECT_TRUE(PreloadUntil(target, [&](bool) { return target.renderer().ReadyForNext(engine()); }));
  EXPECT_TRUE(target.renderer().holdsPicture(File(3))) << "read in the room the going scene made";
}

// The first scene is held until its first pictures are read, before any frame was
// prepared: they are read at the window's scale, and its first frame draws them
// as they are rather than reading them again.
TEST_F(RendererCacheTest, TheFirstScenesPicturesReadWhileItIsHeldAreTheOnesItsFirstFrameDraws) {
  Target target(360, 640, platform::Renderer::kDefaultBudget);  // pictures at half their size
  engine::SceneFiles manifest;
  manifest.Add("First", File(0), true);
  target.renderer().SetSceneFiles(manifest);
  engine().scenes().Register("First", [this](GameObject& root) { Add(root, 0, true); });
  engine().scenes().Load("First");
  target.renderer().FitPictures(target.fit());
  ASSERT_TRUE(PreloadUntil(target, [&](bool) { return target.renderer().ReadyForNext(engine()); }));
  ASSERT_EQ(target.renderer().bytesHeld(), kPictureBytes / 4) << "read at the window's scale";
  // The file changes colour: a first frame that read it again would show the new one.
  SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(red, nullptr, SDL_MapRGBA(red->format, 250, 0, 0, 255));
  ASSERT_EQ(IMG_SavePNG(red, File(0).c_str()), 0);
  SDL_FreeSurface(red);
  run_->Frame();
  EXPECT_TRUE(target.Frame(engine()));
  EXPECT_EQ(target.renderer().bytesHeld(), kPictureBytes / 4);
  const std::vector<Uint32> pixels = target.Pixels();
  const Uint32 centre = pixels[320 * 360 + 80];  // where picture 0 stands
  EXPECT_EQ(centre & 0xFFFFFF, 0x00C864u) << std::hex << centre << ": the picture as it was read ahead";
}

// Until the game shows a picture, the first scene may come once its backdrop
// (the largest of its first pictures, read first) is held, if it is opaque: that
// frame shows it, and the frame after is the whole frame. A backdrop that lets
// black show through waits for the rest.
TEST_F(RendererCacheTest, TheFirstScenesOpaqueBackdropMayShowBeforeItsOtherPictures) {
  for (const Uint8 alpha : {Uint8{255}, Uint8{200}}) {
    SCOPED_TRACE(int{alpha});
    const std::string backdrop = (assets_ / "Img" / ("backdrop" + std::to_string(alpha) + ".png")).string();
    SDL_Surface* big = SDL_CreateRGBSurfaceWithFormat(0, 4 * kSide, 4 * kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(big, nullptr, SDL_MapRGBA(big->format, 30, 60, 200, alpha));
    ASSERT_EQ(IMG_SavePNG(big, backdrop.c_str()), 0);
    SDL_FreeSurface(big);
    Target target(360, 640, platform::Renderer::kDefaultBudget);
    engine::SceneFiles manifest;
    const std::string scene = "First" + std::to_string(alpha);
    manifest.Add(scene, File(1), true);
    manifest.Add(scene, backdrop, true);
    target.renderer().SetSceneFiles(manifest);
    engine().scenes().Register(scene, [this, alpha](GameObject& root) {
      GameObject& back = root.CreateChild("Backdrop");
      back.size = {720, 1280};
      back.AddComponent<engine::Image>(engine().resources().LoadSprite("Img/backdrop" + std::to_string(alpha)));
      Add(root, 1, true);
    });
    engine().scenes().Load(scene);
    target.renderer().FitPictures(target.fit());
    ASSERT_TRUE(PreloadUntil(target, [&](bool) { return target.renderer().ReadyForNext(engine(), true); }));
    EXPECT_TRUE(target.renderer().holdsPicture(backdrop));
    if (alpha < 255) {
      EXPECT_TRUE(target.renderer().holdsPicture(File(1))) << "waited for";
    }

    run_->Frame();
    target.renderer().SetPicturesFirst(true);
    ASSERT_TRUE(target.renderer().Prepare(engine(), target.fit()));
    target.renderer().DrawChanges();
    EXPECT_TRUE(target.renderer().showsPicture());
    if (alpha == 255) {
      EXPECT_EQ(target.Pixels()[10 * 360 + 10] & 0xFFFFFF, 0x1E3CC8u) << "the backdrop";
    }

    target.renderer().SetPicturesFirst(false);
    run_->Frame();
    target.renderer().Prepare(engine(), target.fit());
    target.renderer().DrawChanges();
    EXPECT_FALSE(target.renderer().leftOut());
    Target whole(360, 640, platform::Renderer::kDefaultBudget);
    whole.renderer().Draw(engine(), whole.fit());
    EXPECT_EQ(target.Pixels(), whole.Pixels());
  }
}

TEST_F(RendererCacheTest, PicturesAreKeptAtTheWindowsScaleAndMadeAgainWhenItChangesMuch) {
  LoadScene("Scaled", {0});
  Target target(720, 1280, platform::Renderer::kDefaultBudget);
  platform::Renderer& renderer = target.renderer();
  // Prepare is called directly so that the window size can differ from the surface. At 360 / 720 =
  // 0.5 the picture is kept as 32 x 32, which is 4096 bytes, a quarter.
  renderer.Prepare(engine(), engine::ScreenFit::For(360, 640));
  EXPECT_EQ(renderer.bytesHeld(), kPictureBytes / 4);
  // 380 / 720 is about 0.53, near enough to 0.5 to go on using the smaller copy.
  renderer.Prepare(engine(), engine::ScreenFit::For(380, 676));
  EXPECT_EQ(renderer.bytesHeld(), kPictureBytes / 4) << "a small resize keeps what was made";
  renderer.Prepare(engine(), engine::ScreenFit::For(720, 1280));
  EXPECT_EQ(renderer.bytesHeld(), kPictureBytes) << "made again, at its own size";
  // The window scale is 2 here, but enlarging a 64 x 64 picture would add bytes and no detail.
  renderer.Prepare(engine(), engine::ScreenFit::For(1440, 2560));
  EXPECT_EQ(renderer.bytesHeld(), kPictureBytes) << "never above its own size";
}

TEST_F(RendererCacheTest, NothingUnderAnOpaqueCoverOfTheWholeCanvasIsReadOrDrawn) {
  // An opaque picture (no alpha channel), the size of the canvas.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 72, 128, 24, SDL_PIXELFORMAT_RGB24);
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 20, 30, 90));
  ASSERT_EQ(IMG_SavePNG(s, (assets_ / "Img/cover.png").c_str()), 0);
  SDL_FreeSurface(s);
  GameObject* cover = nullptr;
  // Children draw in the order they are created, so picture 0 lies under the cover and picture 1
  // over it.
  engine().scenes().Register("Covered", [&](GameObject& root) {
    Add(root, 0, true);
    cover = &root.CreateChild("Cover");
    // The 72 x 128 file is stretched tenfold; what counts as covering is the area drawn, not the
    // size of the file.
    cover->size = {720, 1280};
    cover->AddComponent<engine::Image>(engine().resources().LoadSprite("Img/cover"));
    Add(root, 1, true);  // above the cover
  });
  run_->Load("Covered");
  run_->Frame();
  Target target(720, 1280, platform::Renderer::kDefaultBudget);
  target.Frame(engine());
  EXPECT_FALSE(target.renderer().holdsPicture(File(0))) << "under the cover";
  EXPECT_TRUE(target.renderer().holdsPicture(File(1)));
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // Each change is just enough to let something through. A scale of 0.99, for one, makes the cover
  // 712.8 wide and bares 3.6 units on either side.
  const Case uncovering[] = {
      {"faded a little", [&] { cover->GetComponent<engine::Image>()->color.a = 0.99f; }},
      {"smaller than the canvas", [&] { cover->scale.x = 0.99f; }},
      {"moved off the edge", [&] { cover->position.y = 2; }},
      {"filled short of its right edge", [&] { cover->GetComponent<engine::Image>()->fillAmount = 0.99f; }},
  };
  for (const Case& c : uncovering) {
    SCOPED_TRACE(c.what);
    // The full cover is put back first, so that each case tests its own change alone.
    cover->GetComponent<engine::Image>()->color.a = 1;
    cover->GetComponent<engine::Image>()->fillAmount = 1;
    cover->scale.x = 1;
    cover->position.y = 0;
    c.change();
    run_->Frame();
    // Every case looks different from the one before it, and the first from the covered frame, so
    // a redraw is due each time.
    EXPECT_TRUE(target.Frame(engine()));
    EXPECT_TRUE(target.renderer().holdsPicture(File(0))) << "shows under the cover";
  }
}

}  // namespace
