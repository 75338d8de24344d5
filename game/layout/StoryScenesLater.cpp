#include "game/layout/StoryScenesLater.h"

#include <string_view>
#include <vector>

#include "engine/SceneManager.h"
#include "game/layout/StoryScene.h"
#include "game/story/Story2Controller.h"
#include "game/story/Story3Controller.h"

namespace game::layout {

namespace {

// The illustrations of Parts 2 and 3 (faded in over the stage by the cues).
constexpr std::string_view kIllustrations[] = {
    "Img_Illust/ch08_1",      // a fan of knives flying at Eva from Pig's arms
    "Img_Illust/ch10_1",      // the black ship carrying the Sea Star's blue light west
    "Img_Illust/ch10_2",      // the dark Star Tower over a sea that rises and roars
    "Img_Illust/ch13_1",      // Eva at the archive window, the dark Star Tower beyond
    "Img_Illust/ch16_1",      // Eva's fist bursting the falling wall of water
    "Img_Illust/ch16_2",      // Fiona's staff raised, a rainbow over the western marsh
    "Img_Illust/epilogue_1",  // everyone cheering the new Brawnelle outside the hall
};

// Pictures the scene gives to a portrait from the start.
constexpr std::string_view kJennifer = "Img_Character/44";
constexpr std::string_view kLeahReturned = "Img_Character/30";
constexpr std::string_view kLeahTruthful = "Img_Character/31";

// Portraits stand at the centre, facing right. Those that spend the chapter on the
// right-hand side turn to face the left, towards whoever stands opposite.
constexpr engine::Vec3 kCentre{0, kPortraitY, 0};
PortraitPlacement Left(std::string_view name, std::string_view sprite = {}) { return {name, sprite, kCentre, true}; }

struct Chapter {
  const char* scene;
  int part;  // 2 or 3: which controller plays it
  const char* background1;
  const char* background2;
  std::vector<std::string_view> illustrations{};
  bool smoke = false;
  bool knifeEvade = false;
  bool shuriken = false;
  bool rain = false;
  bool review = false;
  std::vector<PortraitPlacement> placements{};
};

const std::vector<Chapter>& Chapters() {
  static const std::vector<Chapter> kChapters = {
      {.scene = "08.Ch8", .part = 2, .background1 = "Img_Background/ch08_a", .background2 = "Img_Background/ch08_b",
       .illustrations = {kIllustrations[0]}, .smoke = true, .knifeEvade = true,
       .placements = {Left("Clam"), Left("Blowfish"), Left("Pig")}},
      {.scene = "09.Ch9", .part = 2, .background1 = "Img_Background/ch09_a", .background2 = "Img_Background/ch09_b",
       .placements = {Left("Clam"), Left("Blowfish"), Left("Duck")}},
      // Jin first stands where Mark stood, on the right; later he turns and crosses.
      {.scene = "10.Ch10", .part = 2, .background1 = "Img_Background/ch10_a", .background2 = "Img_Background/ch10_b",
       .illustrations = {kIllustrations[1], kIllustrations[2]},
       .placements = {Left("Mark"), {"Jin", {}, {200, kPortraitY, 0}, true}}},
      {.scene = "11.Ch11", .part = 2, .background1 = "Img_Background/ch11_a", .background2 = "Img_Background/ch11_b",
       .smoke = true, .shuriken = true, .review = true,
       .placements = {Left("Clam"), Left("Blowfish"), Left("Cow"), Left("Rabbit", kJennifer)}},
      {.scene = "12.Ch12", .part = 2, .background1 = "Img_Background/ch12_a", .background2 = "Img_Background/ch12_b",
       .placements = {Left("Clam"), Left("Blowfish"), Left("Tuna"), Left("Rachel"), Left("Linda")}},
      {.scene = "13.Ch13", .part = 2, .background1 = "Img_Background/ch13_a", .background2 = "Img_Background/ch13_b",
       .illustrations = {kIllustrations[3]}, .placements = {Left("Linda")}},
      // Clam comes in on the right, where Tuna stood.
      {.scene = "14.Ch14", .part = 3, .background1 = "Img_Background/ch14_a", .background2 = "Img_Background/ch14_b",
       .placements = {Left("Tuna"), Left("Blowfish"), Left("Vodi"), {"Clam", {}, {200, kPortraitY, 0}, true}}},
      {.scene = "15.Ch15", .part = 3, .background1 = "Img_Background/ch15_a", .background2 = "Img_Background/ch15_b",
       .placements = {Left("Leah", kLeahReturned)}},
      {.scene = "16.Ch16", .part = 3, .background1 = "Img_Background/ch16_a", .background2 = "Img_Background/ch16_b",
       .illustrations = {kIllustrations[4], kIllustrations[5]}, .knifeEvade = true, .rain = true,
       .placements = {Left("Fiona"), Left("Linda"), {"Leah", kLeahTruthful}}},
      // In the war council Eva takes the right and Vodi the left.
      {.scene = "17.Ch17", .part = 3, .background1 = "Img_Background/ch17_a", .background2 = "Img_Background/ch17_b",
       .placements = {Left("Eva"), Left("Linda"), Left("Rabbit", kJennifer)}},
      {.scene = "18.Ch18", .part = 3, .background1 = "Img_Background/ch18_a", .background2 = "Img_Background/ch18_b",
       .shuriken = true, .placements = {Left("Liam")}},
      {.scene = "19.Epilogue", .part = 3, .background1 = "Img_Background/epilogue_a",
       .background2 = "Img_Background/epilogue_b", .illustrations = {kIllustrations[6]},
       .placements = {Left("Linda")}},
  };
  return kChapters;
}

void Build(engine::GameObject& root, const Chapter& chapter) {
  const StorySceneLayout layout{.book = chapter.part == 2 ? story::Story2Book() : story::Story3Book(),
                            .background1 = chapter.background1,
                            .background2 = chapter.background2,
                            .illustrations = chapter.illustrations,
                            .smoke = chapter.smoke,
                            .knifeEvade = chapter.knifeEvade,
                            .shuriken = chapter.shuriken,
                            .rain = chapter.rain,
                            .review = chapter.review,
                            .placements = chapter.placements};
  if (chapter.part == 2)
    BuildStoryScene<story::Story2Controller>(root, layout);
  else
    BuildStoryScene<story::Story3Controller>(root, layout);
}

}  // namespace

void RegisterLaterStoryScenes(engine::SceneManager& scenes) {
  for (const Chapter& chapter : Chapters())
    scenes.Register(chapter.scene, [&chapter](engine::GameObject& root) { Build(root, chapter); });
}

}  // namespace game::layout
